// With the developer tools the water park is built hidden and the camera refuses room 3 until the
// developer switch opens it.
#include "game/core/rooms_fixture.h"

#include "game/developer/developer_install.h"
#include "game/guests/path_manager.h"
#include "game/waterpark/waterpark_room.h"

namespace pawspa::testing {
namespace {

class WithDeveloperTools : public DeveloperRooms {
 protected:
  void SetUp() override {
    DeveloperRooms::SetUp();
    install_developer_tools(*world);
  }
};

TEST_F(WithDeveloperTools, TheWaterParkWaitsHiddenUntilTheDeveloperSwitch) {
  play();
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

TEST_F(WithDeveloperTools, TheDeveloperSettingOpensItAtStart) {
  world->settings().set(kWaterparkSetting, true);
  play();
  auto* room = world->find_object("Rooms/Room_Waterpark");
  ASSERT_NE(room, nullptr);
  EXPECT_TRUE(room->active_in_hierarchy());
  EXPECT_TRUE(screen().Cheat_Pool);
}

}  // namespace
}  // namespace pawspa::testing
