// The table manager in a world: the save folder, the key from the settings, the tables, and
// saves written off the main thread whose results come back through the main-thread queue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "engine/core/world.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/tables/table_world.h"

namespace pawspa {
namespace {

namespace fs = std::filesystem;

fs::path fresh_user_folder() {
  return fs::temp_directory_path() /
         ("pawspa-jm-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
}

// The shipped tables of a new game under the game's own save writer.
TableWorld game_world(const fs::path& user) {
  return make_table_world(table_world_options(user), {}, 1.0 / 60.0, TableWorldWriter::the_games);
}

TEST(JsonManagerTest, OwnsTheTablesAndWritesThemIntoTheSaveFolder) {
  const fs::path user = fresh_user_folder();
  {
    TableWorld made = game_world(user);
    engine::World& world = *made.world;
    JsonManager& manager = *made.manager;
    ASSERT_EQ(JsonManager::instance(world), &manager);
    EXPECT_EQ(manager.SavePath, (user / "Save").string());
    EXPECT_TRUE(fs::is_directory(user / "Save"));
    EXPECT_EQ(manager.jsonCount, 26);
    EXPECT_EQ(manager.assetCount, 35);
    ASSERT_NE(manager.tables(), nullptr);
    EXPECT_EQ(manager.loadCount, 26);
    // No login time yet: the clock's time, never the earliest representable date.
    const std::string login = manager.tables()->user_data.UserData.UserData_Login_Time;
    EXPECT_FALSE(login.empty());
    EXPECT_EQ(login.find("0001"), std::string::npos) << login;
    world.run_until([&] { return fs::exists(user / "Save" / "JsonData_00_UserData.json"); }, 600);
    manager.tables()->save_all();
  }
  // Leaving the world finished every queued write.
  for (const char* name : {"JsonData_00_UserData", "JsonData_15_Report", "JsonData_99_Daily_Quest_List"}) {
    EXPECT_TRUE(fs::exists(user / "Save" / (std::string(name) + ".json"))) << name;
  }
  std::error_code ec;
  fs::remove_all(user, ec);
}

// The pause and the quit come back only once every save of the frame is on the disk, in one
// round each.
TEST(JsonManagerTest, PauseAndQuitReturnOnlyOnceTheSavesAreFlushed) {
  const fs::path user = fresh_user_folder();
  {
    TableWorld made = game_world(user);
    engine::World& world = *made.world;
    JsonManager& manager = *made.manager;
    world.frame(1.0 / 60.0);
    for (bool quit : {false, true}) {
      manager.tables()->user_data.UserData.UserData_Apple += 5;
      manager.tables()->user_data.Save_Json_UserData();
      world.frame(1.0 / 60.0);  // the batch stands: written, not flushed
      manager.tables()->report.Save_Json_Report();
      const std::uint64_t rounds = manager.Save_Stats().flush_rounds;
      if (quit)
        world.quit();
      else
        world.set_paused(true);
      const SaveWriterStats after = manager.Save_Stats();
      EXPECT_EQ(after.unflushed, 0u) << (quit ? "quit" : "pause");
      EXPECT_EQ(after.flush_rounds, rounds + 1) << (quit ? "quit" : "pause");
      if (!quit) world.set_paused(false);
    }
  }
  std::error_code ec;
  fs::remove_all(user, ec);
}

}  // namespace
}  // namespace pawspa
