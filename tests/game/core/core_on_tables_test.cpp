// The game manager and the clock on the table manager's saved tables, reached through the boot
// road: the shipped tutorial rows decide the start of play, a new day resets the store rows and
// writes the store file at once, and the game-wide save rewrites every file.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/text/datetime_format.h"
#include "engine/storage/files.h"
#include "engine/core/world.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/boot/scene_setup.h"
#include "game/core/game_manager.h"
#include "game/core/time_manager.h"
#include "game/core/test_devices.h"
#include "support/temp_dir.h"

namespace pawspa::testing {
namespace {

namespace fs = std::filesystem;

class CoreOnTables : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    engine::WorldOptions o;
    o.data_dir = fs::path(PAWSPA_TEST_DATA_DIR) / "core_tables";
    o.user_dir = user.path();
    o.log_to_file = false;
    auto c = std::make_unique<engine::VirtualDeviceClock>(engine::DateTime::from_civil_or_min({2024, 3, 5, 23, 58}), 9 * 60);
    clock = c.get();
    o.device_clock = std::move(c);
    world = std::make_unique<engine::World>(std::move(o));
    provide_test_devices(*world);
    ASSERT_TRUE(play_from_title(*world, kFrame));
  }

  SavedTables& tables() { return *JsonManager::instance(*world)->tables(); }
  std::map<std::string, std::string> files() {
    std::map<std::string, std::string> out;
    for (const auto& f : fs::directory_iterator(user.path() / "Save"))
      if (f.path().extension() == ".json") out[f.path().filename().string()] = engine::read_file(f.path()).value_or("");
    return out;
  }
  // Lets the save writer finish what it was given.
  void settle() {
    tables().env.writer->flush();
    world->frame(kFrame);
  }

  testsupport::TempDir user;
  std::unique_ptr<engine::World> world;
  engine::VirtualDeviceClock* clock = nullptr;
};

TEST_F(CoreOnTables, ANewDayResetsTheStoreRowsAndWritesTheStoreAtOnce) {
  auto& gm = *GameManager::instance(*world);
  auto& tm = *TimeManager::instance(*world);
  EXPECT_EQ(gm.counters().guest_requests, 1);  // the shipped tutorial rows are done
  gm.GameSave();
  settle();
  const auto before = files();
  EXPECT_EQ(before.size(), 26u);
  ASSERT_TRUE(before.contains("JsonData_20_Shop.json"));

  // The start-up stored the login time; the first check after midnight is a new day.
  auto& user_row = tables().user_data.UserData;
  EXPECT_TRUE(user_row.UserData_Login_Time.starts_with("3/5/2024 11:58:")) << user_row.UserData_Login_Time;
  clock->set_local(engine::DateTime::from_civil_or_min({2024, 3, 6, 0, 1}));
  tm.GetServerTime(TimeType::DayChange);
  EXPECT_TRUE(tm.Change_Day);
  EXPECT_EQ(user_row.UserData_D_Day, 5);
  EXPECT_EQ(user_row.UserData_GetAttendance, 0);
  EXPECT_EQ(user_row.UserData_Free_Employee, 0);
  auto& store = tables().store;
  for (auto* list : {&store.List_Data_Store_Apple, &store.List_Data_Store_Wool}) {
    ASSERT_EQ(list->size(), 5u);
    EXPECT_EQ((*list)[0].Shop_Buy_Count, 0);
    EXPECT_EQ((*list)[4].Shop_Buy_Count, 0);
    EXPECT_EQ((*list)[1].Shop_Buy_Count, 2);
  }
  settle();
  const auto after_day = files();
  EXPECT_NE(after_day.at("JsonData_20_Shop.json"), before.at("JsonData_20_Shop.json"));
  EXPECT_NE(after_day.at("JsonData_00_UserData.json"), before.at("JsonData_00_UserData.json"));
  EXPECT_EQ(after_day.at("JsonData_14_Tutorial.json"), before.at("JsonData_14_Tutorial.json"));

  // The game-wide save rewrites every file again.
  gm.GameSave();
  settle();
  const auto after_save = files();
  EXPECT_EQ(after_save.size(), before.size());
  for (const auto& [name, content] : after_day) EXPECT_NE(after_save.at(name), content) << name;
}

}  // namespace
}  // namespace pawspa::testing
