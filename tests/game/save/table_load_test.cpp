// The table manager's load at start-up: new game, existing player, legacy reads, the bar.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "game/boot/boot_fixture.h"
#include "engine/storage/cipher.h"
#include "game/text/json_text_data.h"
#include "game/save/table_env.h"
#include "game/boot/assets_manager.h"
#include "game/core/game_manager.h"

namespace pawspa::testing {
namespace {

using platform::BackendOp;
namespace fs = std::filesystem;

// Plays complete game launches in a simulated world and checks where the saved tables come from:
// the shipped rows, the save files or the legacy backend. A test calls start(), sets up the
// backend or disk for that launch, then runs frames until a scene or popup appears. Calling
// start() again in the same test plays a later launch over the files the earlier one left, which
// is why most tests begin with first_start(). The later checks compare save files, load counters,
// backend calls and the loading bar with what that launch should have done.
std::string read_all(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A table file gone together with its backup (a lone missing file loads its backup).
void remove_with_backup(const fs::path& file) {
  fs::remove(file);
  // The suffix is appended to the whole file name instead of replacing its extension.
  fs::remove(file.string() + ".bak");
}

// A new game's report file holds one saved record per shipped report row, in the shipped order,
// with nothing counted yet.
void expect_new_game_report(const std::string& saved_text) {
  // With exceptions turned off, broken text parses to a discarded value, so the array check below
  // fails and prints the text instead of the parse throwing.
  const auto saved = nlohmann::json::parse(saved_text, nullptr, false);
  const auto shipped =
      nlohmann::json::parse(read_all(fs::path(PAWSPA_SOURCE_DATA_DIR) / "00_Json/JsonData_15_Report.json"), nullptr, false);
  ASSERT_TRUE(saved.is_array()) << saved_text;
  ASSERT_TRUE(shipped.is_array());
  // The loop indexes both arrays with one counter, so unequal sizes have to end the check here.
  ASSERT_EQ(saved.size(), shipped.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    // The save holds the index as a number and the shipped file holds it as text, so 7 has to be
    // turned into "7" before the two can match.
    EXPECT_EQ(std::to_string(saved[i]["index"].get<int>()), shipped[i]["index"].get<std::string>()) << i;
    EXPECT_EQ(saved[i]["Report_Check_num"], 0) << i;
    EXPECT_EQ(saved[i]["Report_Get"], 0) << i;
  }
}

// The write time is kept beside the content because a file rewritten with identical bytes would
// look untouched by content alone.
struct FileState {
  std::string content;
  fs::file_time_type written;
};

class TableLoad : public BootFixture {
 protected:
  std::map<std::string, FileState> save_files() const {
    std::map<std::string, FileState> out;
    // Tables without a file are left out of the map, so its size is the number of save files on
    // disk.
    for (const auto& t : saved_tables())
      if (fs::exists(save_file(t.table))) out[t.table] = {read_all(save_file(t.table)), fs::last_write_time(save_file(t.table))};
    return out;
  }
  // The JSON inside a save file, opened with the key of the settings.
  std::string opened(const fs::path& p) const {
    return engine::open_text(world->settings().get_string("save_file_key"), read_all(p)).text;
  }
  // One complete first start.
  void first_start() {
    start();
    ASSERT_TRUE(run_until_scene("Main"));
    // Flushing comes last so that callers compare files whose queued writes have finished.
    flush_saves();
  }
};

TEST_F(TableLoad, FirstStartWritesEverySaveFileAndSendsTheEventsOnce) {
  first_start();
  EXPECT_EQ(tables()->LoadType, 1);
  // 35 is 26 saved tables plus 9 asset groups.
  EXPECT_EQ(tables()->loadCount, 35);
  EXPECT_EQ(world->prefs().get_int("GuestConnected"), 1);
  EXPECT_EQ(world->prefs().get_int("LoginType"), 2);
  EXPECT_EQ(save_files().size(), 26u);
  for (const auto& t : saved_tables()) EXPECT_FALSE(read_all(save_file(t.table)).empty()) << t.table;
  expect_new_game_report(opened(save_file("Json_Report")));
  EXPECT_EQ(analytics->count("Tutorial0_OpenApp"), 1);
  EXPECT_EQ(analytics->count("Tutorial1_EnterGame (Login)"), 1);
  // A new game has nothing to fetch, so no legacy key may be asked for.
  EXPECT_EQ(backend->count(BackendOp::get_user_data), 0);
  EXPECT_TRUE(world->log().contains("Guest Login Complete"));
}

// A device clock that moves with the frames but, like a device's, is not driven by them: the game
// then waits for its files frame by frame instead of letting the writer finish in place.
class DeviceLikeClock final : public engine::DeviceClock {
 public:
  engine::DateTime utc_now() const override { return utc_; }
  int utc_offset_minutes() const override { return 9 * 60; }
  void on_frame(double s) override { utc_ = utc_.add_seconds(s); }

 private:
  engine::DateTime utc_ = engine::DateTime::from_civil_or_min({2025, 1, 1, 0, 0, 0, 0});
};

TEST_F(TableLoad, OnASlowDiskANewGameCountsAsLoadedOnlyOnceEveryFileIsWritten) {
  start({.settings = {{JsonManager::kWriteDelaySetting, 20}}});
  // The clock is swapped before the loop below runs its first frame, so the whole wait for the
  // files happens under it.
  world->set_device_clock(std::make_unique<DeviceLikeClock>());
  std::int64_t loaded_at = -1;  // the frame the last asset group reported
  std::size_t files_when_connected = 0;
  // The frame limit turns a load that never connects into a failed assertion instead of an endless
  // loop.
  for (int i = 0; i < 5'000'000 && world->prefs().get_int("GuestConnected", 0) == 0; ++i) {
    world->frame(kFrame);
    // tables() can still be null in the early frames, and the test on loaded_at keeps the first
    // frame that reached the count rather than the latest.
    if (loaded_at < 0 && tables() && tables()->loadCount >= tables()->assetCount) loaded_at = world->frame_count();
  }
  ASSERT_EQ(world->prefs().get_int("GuestConnected", 0), 1);
  // Counted in the frame that set GuestConnected and without a flush; flushing first would hide a
  // preference set before the last file was written.
  files_when_connected = save_files().size();
  EXPECT_EQ(files_when_connected, 26u);
  // The wait took frames: the game went on while the writer worked (26 files at 20 ms each).
  EXPECT_GT(world->frame_count() - loaded_at, 1);
  EXPECT_TRUE(run_until_scene("Main", 10000));
}

TEST_F(TableLoad, SecondStartReadsEveryFileAndWritesNone) {
  first_start();
  const auto before = save_files();
  start();
  ASSERT_TRUE(run_until_scene("Main"));
  flush_saves();
  EXPECT_EQ(tables()->LoadType, 2);
  EXPECT_EQ(tables()->loadCount, 35);
  EXPECT_EQ(backend->count(BackendOp::get_user_data), 0);
  const auto after = save_files();
  ASSERT_EQ(after.size(), 26u);
  // Both the bytes and the write time must match, so even a rewrite with equal content fails here.
  for (const auto& [table, state] : before) {
    EXPECT_EQ(after.at(table).content, state.content) << table;
    EXPECT_EQ(after.at(table).written, state.written) << table;
  }
  EXPECT_EQ(analytics->events.size(), 0u);
  EXPECT_TRUE(world->log().contains("Load Complete"));
}

TEST_F(TableLoad, AnUnreadableSaveIsToldOnceWhenTheSpaOpens) {
  first_start();
  // Both copies are spoiled, because an intact backup would be loaded in place of the main file
  // and nothing would be reported.
  for (const char* suffix : {"", ".bak"}) {
    const fs::path p = save_file("Json_Report").string() + suffix;
    if (fs::exists(p)) std::ofstream(p, std::ios::trunc) << "not a save file";
  }
  start();
  ASSERT_TRUE(run_until_scene("Main"));
  world->run_for(2.0);
  auto* gm = GameManager::instance(*world);
  ASSERT_NE(gm, nullptr);
  EXPECT_EQ(gm->last_system_message(), Json_TextData::instance(*world)->GetTextData(kSaveUnreadableTextKey));
  EXPECT_TRUE(tables()->unreadableTables.empty());  // told, so not told again
  // This parse throws on bad text, so reaching 57 also shows that the spoiled file was replaced by
  // a readable one.
  EXPECT_EQ(nlohmann::json::parse(opened(save_file("Json_Report"))).size(), 57u);  // starts from the shipped rows
}

TEST_F(TableLoad, AMissingFileIsReadFromItsLegacyKeyAlone) {
  first_start();
  remove_with_backup(save_file("Json_Report"));
  start();
  // Set after start() and before any frame runs, so the answer is in place when the load asks for
  // it.
  backend->user_data["Report"] = R"([{"index":1,"Report_Get":1}])";
  ASSERT_TRUE(run_until_scene("Main"));
  // The total and the count for "Report" are both 1, so the 25 tables that still have files asked
  // for nothing.
  EXPECT_EQ(backend->count(BackendOp::get_user_data), 1);
  EXPECT_EQ(backend->count(BackendOp::get_user_data, "Report"), 1);
  EXPECT_EQ(tables()->loadCount, 35);
  EXPECT_FALSE(fs::exists(save_file("Json_Report"))) << "the load writes nothing; the next save does";
}

TEST_F(TableLoad, AnEmptyLegacyKeyGivesTheShippedRowsAndWritesTheFile) {
  first_start();
  remove_with_backup(save_file("Json_Report"));
  start();
  ASSERT_TRUE(run_until_scene("Main"));
  // The key was asked for and held nothing. Unlike a key with data, that leads to the shipped rows
  // being written at once.
  EXPECT_EQ(backend->count(BackendOp::get_user_data, "Report"), 1);
  EXPECT_TRUE(fs::exists(save_file("Json_Report")));
}

TEST_F(TableLoad, AFailedLegacyReadStopsOnTheNoInternetPopupAndItsButtonRetries) {
  first_start();
  remove_with_backup(save_file("Json_Report"));
  start();
  backend->user_data["Report"] = "[]";
  // Two failures cover the first read and the first retry, so the third read succeeds and the
  // count below is 3.
  backend->fail_next(BackendOp::get_user_data, 2);
  ASSERT_TRUE(run_until_popup("UI-Popup_NeedInternet"));
  // Many idle frames show that the load stays at the popup and does not move on by itself.
  frames(600);
  EXPECT_EQ(world->scenes().active_scene(), "Loading");
  EXPECT_LT(tables()->loadCount, tables()->jsonCount);
  EXPECT_FALSE(fs::exists(save_file("Json_Report"))) << "a failed read is never taken as no data";

  ASSERT_TRUE(press("UI-Popup_NeedInternet/Btn_Retry"));
  ASSERT_TRUE(run_until_popup("UI-Popup_NeedInternet"));
  ASSERT_TRUE(press("UI-Popup_NeedInternet/Btn_Retry"));
  ASSERT_TRUE(run_until_scene("Main"));
  EXPECT_EQ(backend->count(BackendOp::get_user_data, "Report"), 3);
  EXPECT_EQ(backend->count(BackendOp::login), 1) << "the retry is the read, not a new login";
  // The "[]" answer counts as data although it has no rows, so the load leaves the file unwritten,
  // as with any legacy answer.
  EXPECT_FALSE(fs::exists(save_file("Json_Report")));
}

TEST_F(TableLoad, AnUnansweredLegacyReadTimesOutAndALateReplyIsIgnored) {
  first_start();
  remove_with_backup(save_file("Json_Report"));
  start({.settings = {{JsonManager::kLegacyReadTimeoutKey, 2.0}}});
  backend->hold(BackendOp::get_user_data);
  ASSERT_TRUE(run_until_popup("UI-Popup_NeedInternet", 200));
  // The popup must not come before the two-second limit set above.
  EXPECT_GE(world->clock().time(), 2.0);
  const int count = tables()->loadCount;
  // The hold is lifted first so that the retry is answered normally; the old reply is then
  // delivered by hand.
  backend->hold(BackendOp::get_user_data, false);
  backend->deliver_pending();  // the late answer of the timed-out read
  frames(5);
  EXPECT_EQ(tables()->loadCount, count);
  ASSERT_TRUE(press("UI-Popup_NeedInternet/Btn_Retry"));
  ASSERT_TRUE(run_until_scene("Main"));
  // Counting the late reply as well as the retry would give 36.
  EXPECT_EQ(tables()->loadCount, 35);
}

TEST_F(TableLoad, GuestConnectedZeroOverASavedGameLoadsItAndRebuildsThePreference) {
  first_start();
  // Taken before the second start, so the last check can prove that the saved rows survived it.
  const std::string report = opened(save_file("Json_Report"));
  world->prefs().set_int("GuestConnected", 0);
  world->prefs().save();
  start();
  ASSERT_TRUE(run_until_scene("Main"));
  EXPECT_EQ(tables()->LoadType, 2) << "a new game would overwrite the saved one";
  EXPECT_EQ(world->prefs().get_int("GuestConnected"), 1);
  EXPECT_TRUE(world->log().contains("rebuilding the login preferences"));
  EXPECT_EQ(opened(save_file("Json_Report")), report);
}

TEST_F(TableLoad, TheBarNeverPassesOneHalfBeforeTheMainSceneLoadAndNeverGoesBack) {
  // The first pass is a new game and the second loads the files that pass wrote; the flag itself
  // just labels failures.
  for (bool existing : {false, true}) {
    start();
    double last = 0, max_before = 0;
    bool reached_half = false;
    ASSERT_TRUE(world->run_until(
        [&] {
          if (auto* ls = LoadingScene::instance(*world)) {
            const double f = ls->Fill();
            EXPECT_TRUE(ls->progressbar && ls->progressbar->fill_amount() == f) << "the designed bar shows the fill";
            if (tables() && tables()->loading()) {
              EXPECT_TRUE(ls->Loading_Object && ls->Loading_Object->active_self());
            }
            EXPECT_GE(f, last);
            last = f;
            // The highest fill is recorded only until the scene load starts, because the second
            // half of the bar belongs to that load.
            if (!ls->scene_load_started()) max_before = std::max(max_before, f);
            if (f >= 0.5) reached_half = true;
          }
          return world->scenes().active_scene() == "Main";
        },
        2000, kFrame));
    EXPECT_LE(max_before, 0.5) << existing;
    EXPECT_TRUE(reached_half);
    EXPECT_GT(last, 0.5);
  }
  // The half is reached at 34, so 35 shows that the value is held there and does not run past it.
  for (int n : {0, 17, 26, 34, 35}) EXPECT_LE(JsonManager::Load_Fill(n), 0.5) << n;
  EXPECT_DOUBLE_EQ(JsonManager::Load_Fill(34), 0.5);
}

TEST_F(TableLoad, ThePreloadAddsNineAndEveryStepWaits) {
  start();
  ASSERT_TRUE(world->run_until([&] { return tables() && tables()->loadCount >= 26; }, 2000, kFrame));
  // Checked exactly, because the frame that finishes the tables must not count an asset group too.
  EXPECT_EQ(tables()->loadCount, 26);
  const double t0 = world->clock().time();
  ASSERT_TRUE(world->run_until([&] { return tables()->loadCount == 35; }, 2000, kFrame));
  // Nine groups have eight gaps of 0.05 s between them, so at least 0.4 s must pass; the tiny
  // allowance absorbs rounding in the sum.
  EXPECT_GE(world->clock().time() - t0, 8 * 0.05 - 1e-9);
  auto* assets = AssetsManager::instance(*world);
  EXPECT_EQ(assets->groups_done(), 9);
  EXPECT_EQ(assets->Anim_Objects_Massage_Pond.size(), tables()->tables()->massage_object.List_Massage_Pond.size());
  EXPECT_EQ(assets->Anim_Objects_Hair_Train.size(), tables()->tables()->hair_object.List_Hair_Train.size());
  EXPECT_EQ(assets->Anim_Staff_Massage.size(), 20u);
  // Numbers start at 1 and are padded to two digits.
  EXPECT_EQ(AssetsManager::numbered_paths("P_", 3), (std::vector<std::string>{"P_01", "P_02", "P_03"}));
}

TEST_F(TableLoad, HasCloudIsASettingTrueByDefault) {
  start();
  ASSERT_TRUE(run_until_scene("Loading"));
  EXPECT_TRUE(tables()->hasCloud);
  // The setting is given before the launch, so this start reads false where the one above fell
  // back to true.
  start({.settings = {{JsonManager::kHasCloudKey, false}}});
  ASSERT_TRUE(run_until_scene("Loading"));
  EXPECT_FALSE(tables()->hasCloud);
}

}  // namespace
}  // namespace pawspa::testing
