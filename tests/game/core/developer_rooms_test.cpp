// Room 3 exists only in a developer build: there the water park is built hidden and the camera
// refuses it until the developer switch opens it; any other build has no such room at all.
#include "hud_fixture.h"

#include <filesystem>

#include "game/core/developer_rooms.h"
#include "game/guests/path_manager.h"
#ifdef PAWSPA_DEVELOPER_BUILD
#include "game/waterpark/waterpark_room.h"
#endif

namespace pawspa::testing {
namespace {

class DeveloperRooms : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    namespace fs = std::filesystem;
    const fs::path anim = fs::path(PAWSPA_SOURCE_DATA_DIR) / "Animation";
    if (fs::exists(anim) && !fs::exists(data.path() / "Animation"))
      fs::copy(anim, data.path() / "Animation", fs::copy_options::recursive);
  }
  // From the hair salon, one swipe further east.
  int swipe_past_the_salon() {
    screen().Room_Num = 2;
    screen().Swipe_Direction("E");
    return screen().Room_Num;
  }
};

#ifdef PAWSPA_DEVELOPER_BUILD

TEST_F(DeveloperRooms, TheWaterParkWaitsHiddenUntilTheDeveloperSwitch) {
  play();
  EXPECT_TRUE(developer_rooms_built());
  auto* room = world->find_object("Rooms/Room_Waterpark");
  ASSERT_NE(room, nullptr);
  EXPECT_FALSE(room->active_self());
  EXPECT_DOUBLE_EQ(room->transform().local_position.x, ScreenControl::kRoomX[3]);
  EXPECT_EQ(swipe_past_the_salon(), 2);
  // The eight path lists the test guests' move table reads, with their exact lengths.
  const std::vector<std::size_t> lengths{7, 8, 8, 8, 8, 6, 7, 6};
  std::size_t k = 0;
  for (auto& [name, list] : PathManager::instance(*world)->waterpark_lists()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(list->size(), lengths[k++]);
  }
  ASSERT_TRUE(Cheat_Open_Waterpark(*world));
  EXPECT_TRUE(screen().Cheat_Pool);
  EXPECT_TRUE(room->active_in_hierarchy());
  run(0.5);
  EXPECT_EQ(swipe_past_the_salon(), 3);
}

TEST_F(DeveloperRooms, TheDeveloperSettingOpensItAtStart) {
  world->settings().set(kWaterparkSetting, true);
  play();
  auto* room = world->find_object("Rooms/Room_Waterpark");
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->active_in_hierarchy());
  EXPECT_TRUE(screen().Cheat_Pool);
}

#else

TEST_F(DeveloperRooms, ABuildWithoutTheDeveloperOptionHasNoRoom3) {
  play();
  EXPECT_FALSE(developer_rooms_built());
  EXPECT_EQ(world->find_object("Rooms/Room_Waterpark"), nullptr);
  EXPECT_FALSE(screen().Cheat_Pool);
  EXPECT_EQ(swipe_past_the_salon(), 2);
}

#endif

}  // namespace
}  // namespace pawspa::testing
