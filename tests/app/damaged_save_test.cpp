// A real saved game, damaged one way at a time, then started once through the headless driver:
// the player's progress is kept, or the game stops and says why. It is never silently reset.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/saved_game_fixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::quote;

// Every file under the save folder, with its content.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
  // Keys are paths relative to the folder, so snapshots of two different folders can be compared,
  // as the popup test does with the moved files. A missing folder gives an empty map instead of an
  // exception, and a file that cannot be read counts as empty. Folders themselves are not
  // recorded.
  std::map<std::string, std::string> out;
  std::error_code ec;
  for (const auto& f : fs::recursive_directory_iterator(folder, ec))
    if (f.is_regular_file()) out[fs::relative(f.path(), folder).string()] = engine::read_file(f.path()).value_or("");
  return out;
}

// Builds well-formed JSON, so that depth is the only thing wrong with it: nested('[', 2) gives
// [[]] and nested('{', 2) gives {"a":{"a":1}}. The innermost object needs a value, hence the 1.
// Loops rather than recursion keep a depth of 100,000 from using up the test's own stack.
std::string nested(char open, int depth) {
  const char close = open == '[' ? ']' : '}';
  std::string s;
  for (int i = 0; i < depth; ++i) s += open == '[' ? "[" : "{\"a\":";
  if (open == '{') s += "1";
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// Serves twice: as the text looked for in the log, and as the mark by which the test knows that
// the player must also see a toast.
const std::string kRebuilt = "rebuilding the login preferences";

// The outcome also picks the driver options: only a kept game is run until Main, since the other
// two never get there.
enum class Outcome {
  kept,     // the start loads the saved game
  stopped,  // the start ends with status 2 and a message; no file changes
  asked,    // the start waits on the unopened-save popup; no file changes
};

// Filled by position in the list below, so the order of the fields matters; the defaults let a
// simple case give just a name and its damage. The name becomes part of the scratch folder and of
// the test's name, so it must be unique and hold only letters, digits and underscores. An empty
// text skips the log check of a kept case, and an asked case does not use it.
struct Case {
  const char* name;
  std::function<void(const fs::path& user)> damage;
  std::string args;            // extra driver options
  Outcome outcome = Outcome::kept;
  std::string says;            // a text the driver's output (stopped) or the log (kept) holds
};

// Replaces the file byte for byte and leaves any backup beside it alone, which is what lets a case
// damage one copy and not the other.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

void drop(const fs::path& file) { fs::remove(file); }

std::string log_of(const fs::path& user) { return engine::read_file(user / "pawspa.log").value_or(""); }

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class DamagedSave : public ::testing::TestWithParam<Case> {};

// Copies the saved game into a scratch folder, damages the copy and starts the driver on it once.
// A kept case is judged by the dump, the progress and the log; the other two must also leave every
// file under Save as it was.
TEST_P(DamagedSave, OneStartKeepsTheProgressOrStopsWithAReason) {
  const Case& c = GetParam();
  testsupport::ScratchDir dir(std::string("damaged-") + c.name);
  const fs::path user = dir.path / "user";
  std::string error;
  ASSERT_TRUE(testsupport::SavedGameFixture::copy_to(user, &error)) << error;
  c.damage(user);
  // Taken after the damage, so that only changes made by the start itself count. The log and the
  // settings lie outside Save and are free to change.
  const auto before = snapshot(user / "Save");

  const std::string dump = dir.file("out.json");
  const std::string common = "--user-dir " + quote(user.string()) + " --clock " + testsupport::kFixtureClock + " " + c.args;
  if (c.outcome == Outcome::kept) {
    auto r = testsupport::run_headless(common + " --until Main --seconds 2 --dump " + quote(dump));
    ASSERT_EQ(r.status, 0) << r.output;
    auto d = testsupport::read_json(dump);
    // 2 is the load type of a saved game; a start that makes a new game reports 1.
    EXPECT_EQ(d["boot"]["LoadType"], 2) << "the start took the new-game road";
    std::string why;
    EXPECT_TRUE(testsupport::progress_kept(user, &why)) << why;
    if (!c.says.empty()) { EXPECT_NE(log_of(user).find(c.says), std::string::npos) << log_of(user); }
    if (c.says == kRebuilt) {  // and the player is told, once
      int told = 0;
      for (const auto& line : d["toast"]["sent"])
        if (line.get<std::string>().starts_with("Your settings could not be read")) ++told;
      EXPECT_EQ(told, 1) << d["toast"].dump(1);
    }
    // A start that loads the game may write to its files, so the comparison at the end is not for
    // this case.
    return;
  }
  if (c.outcome == Outcome::stopped) {
    auto r = testsupport::run_headless(common + " --seconds 2 --dump " + quote(dump));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
  } else {
    // Waiting on the popup is not an error: the run uses up its five seconds, ends with status 0
    // and is still in the Loading scene, with that one popup and no other.
    auto r = testsupport::run_headless(common + " --seconds 5 --dump " + quote(dump));
    ASSERT_EQ(r.status, 0) << r.output;
    auto d = testsupport::read_json(dump);
    EXPECT_EQ(d["scene"], "Loading");
    EXPECT_EQ(d["boot"]["popups"], nlohmann::json::array({"UI-Popup_SaveUnopened"}));
  }
  EXPECT_EQ(snapshot(user / "Save"), before) << "a file of the saved game changed";
}

const fs::path kPrefs = "prefs.json";

void damage_prefs(const fs::path& user, const std::string& text) { write(user / kPrefs, text); }

// Half of a JSON object has lost its closing brace, so the result cannot be parsed, though its
// beginning looks right.
std::string truncated(const fs::path& file) {
  const std::string text = engine::read_file(file).value_or("");
  return text.substr(0, text.size() / 2);
}

// The player's record with one value of the wrong type, written over the file only.
void wrong_typed_record(const fs::path& user) {
  // The record is sealed again with the shipped key, so the file opens normally and the fault
  // shows only when the field is read. The keep rule leaves the good backup in place, and the case
  // relies on it.
  nlohmann::json r = testsupport::open_record(testsupport::player_record(user));
  r["UserData_Apple"] = "lots";
  pawspa::write_save_file(testsupport::player_record(user), engine::seal_text(testsupport::shipped_save_key(), r.dump()),
                          pawspa::BackupRule::keep);
}

// Sixteen characters long, so it passes the check that refuses a short key and the start goes on
// to try the saved files with it.
const std::string kWrongKey = R"({"save_file_key": "OtherKeyForTests"})";

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSave,
    ::testing::Values(
        // A damaged or missing preferences file: its backup, else the saved game itself.
        Case{"prefs_garbage", [](const fs::path& u) { damage_prefs(u, "\x01\x02 not json {"); }},
        Case{"prefs_truncated", [](const fs::path& u) { damage_prefs(u, truncated(u / kPrefs)); }},
        Case{"prefs_array", [](const fs::path& u) { damage_prefs(u, "[]"); }},
        Case{"prefs_deleted", [](const fs::path& u) { drop(u / kPrefs); }},
        Case{"prefs_wrong_type", [](const fs::path& u) {
               // This text parses as JSON and the backup is untouched, yet the case expects the
               // preferences to be rebuilt from the saved game.
               damage_prefs(u, R"({"GuestConnected":"1","LoginType":2})");
             }, "", Outcome::kept, kRebuilt},
        Case{"prefs_and_backup_garbage", [](const fs::path& u) {
               // Neither copy can be parsed, the backup being an array cut short, so only the
               // saved game is left to rebuild from.
               damage_prefs(u, "garbage");
               write(u / "prefs.json.bak", "[1,2");
             }, "", Outcome::kept, kRebuilt},
        Case{"prefs_and_backup_deleted", [](const fs::path& u) {
               // Unlike prefs_deleted, this takes the backup too, so there is nothing to fall back
               // on but the saved game.
               drop(u / kPrefs);
               drop(u / "prefs.json.bak");
             }, "", Outcome::kept, kRebuilt},
        // A record that opens with a wrong-typed value: its clean backup.
        Case{"record_wrong_type", wrong_typed_record, "", Outcome::kept, "field UserData_Apple"},
        // JSON nested 100,000 deep: unreadable, so the file's own fallback.
        Case{"prefs_nested", [](const fs::path& u) { damage_prefs(u, nested('[', 100000)); }, "", Outcome::kept,
             "preferences loaded from their backup"},
        Case{"settings_nested", [](const fs::path& u) { write(u / "settings.json", nested('{', 100000)); }, "",
             Outcome::kept, "settings file"},
        Case{"backend_store_nested", [](const fs::path& u) { write(u / "Backend/local_backend.json", nested('[', 100000)); },
             "", Outcome::kept, "local backend store is not readable (nested deeper than 256 levels)"},
        Case{"record_nested", [](const fs::path& u) {
               // Sealed with the right key, so the file opens and it is the parser's depth limit
               // that turns it down. The backup stays good.
               pawspa::write_save_file(testsupport::player_record(u),
                                       engine::seal_text(testsupport::shipped_save_key(), nested('{', 100000)),
                                       pawspa::BackupRule::keep);
             }, "", Outcome::kept, "nested deeper than 256 levels"},
        // A missing data folder or a bad key: a clear error before anything is touched.
        Case{"no_data_folder", [](const fs::path&) {}, "--data-dir /nonexistent-pawspa-data", Outcome::stopped,
             "data folder"},
        Case{"short_key", [](const fs::path&) {}, "--set save_file_key=short", Outcome::stopped, "save_file_key"},
        Case{"numeric_key", [](const fs::path&) {}, "--set save_file_key=1234567890123456", Outcome::stopped,
             "save_file_key"},
        Case{"user_settings_short_key", [](const fs::path& u) { write(u / "settings.json", R"({"save_file_key":42})"); },
             "", Outcome::stopped, "save_file_key"},
        // A wrong key of the right size opens nothing: the player is asked, nothing is set aside.
        Case{"wrong_key", [](const fs::path& u) { write(u / "settings.json", kWrongKey); }, "", Outcome::asked},
        Case{"wrong_key_without_prefs", [](const fs::path& u) {
               // With no preferences left, the start could look like a first one. The files under
               // Save must still lead to the question and not to a new game.
               write(u / "settings.json", kWrongKey);
               drop(u / kPrefs);
               drop(u / "prefs.json.bak");
             }, "", Outcome::asked}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Here the backup cannot help, because it holds the same bad value. The start must load the rest
// of the record and must not overwrite the backup. The plain TEST may share the suite's name,
// since the parameterised cases are registered under Cases/DamagedSave.
TEST(DamagedSave, AWrongTypedValueInFileAndBackupKeepsTheOtherValuesAndTheBackup) {
  testsupport::ScratchDir dir("damaged-both-wrong-typed");
  const fs::path user = dir.path / "user";
  std::string error;
  ASSERT_TRUE(testsupport::SavedGameFixture::copy_to(user, &error)) << error;
  wrong_typed_record(user);
  // The helper above changed the file alone. Saving the same record once more puts the first bad
  // copy into the backup.
  testsupport::seal_record(testsupport::player_record(user),
                           testsupport::open_record(testsupport::player_record(user)));  // the bad one twice
  const fs::path bak = pawspa::backup_path(testsupport::player_record(user));
  const std::string bak_before = engine::read_file(bak).value_or("");
  auto r = testsupport::run_headless("--user-dir " + quote(user.string()) + " --clock " + testsupport::kFixtureClock +
                                     " --until Main --seconds 70 --dump " + quote(dir.file("o.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  // The record is opened again after the run, so the checks see what the game left on disk. A
  // missing name or day falls back to an empty text or 0 and fails the comparison without
  // throwing.
  const nlohmann::json record = testsupport::open_record(testsupport::player_record(user));
  EXPECT_EQ(record.value("UserData_StoreName", ""), testsupport::kFixtureSpaName);
  EXPECT_EQ(record.value("UserData_D_Day", 0), testsupport::kFixtureDay);
  EXPECT_EQ(engine::read_file(bak).value_or(""), bak_before) << "the backup was rotated away";
  EXPECT_NE(log_of(user).find("[warning] Saved table JsonData_00_UserData.json: saved JsonData_00_UserData field UserData_Apple"), std::string::npos) << log_of(user);
}

// The two answers of the unopened-save popup.
TEST(DamagedSave, TheUnopenedSavePopupQuitsTouchingNothingOrMovesTheOldGameAside) {
  testsupport::ScratchDir dir("damaged-wrong-key-answers");
  const fs::path user = dir.path / "user";
  std::string error;
  ASSERT_TRUE(testsupport::SavedGameFixture::copy_to(user, &error)) << error;
  write(user / "settings.json", kWrongKey);
  // Both answers are measured against this one snapshot. That works because quitting must change
  // nothing, so the second run finds the same files, the same wrong key and the same popup.
  const auto before = snapshot(user / "Save");
  const std::string common = "--user-dir " + quote(user.string()) + " --clock " + testsupport::kFixtureClock;

  dir.write("quit.txt", "wait 3\nboot_press UI-Popup_SaveUnopened/Btn_Quit\nwait 1\n");
  auto quit = testsupport::run_headless(common + " --script " + quote(dir.file("quit.txt")));
  ASSERT_EQ(quit.status, 0) << quit.output;
  EXPECT_EQ(snapshot(user / "Save"), before);

  dir.write("new.txt", "wait 3\nboot_press UI-Popup_SaveUnopened/Btn_NewGame\nwait 5\n");
  // No "--until Main" here: the popup holds the start in Loading, and the script has to press its
  // button there first.
  auto fresh = testsupport::run_headless(common + " --script " + quote(dir.file("new.txt")) + " --dump " +
                                         quote(dir.file("new.json")));
  ASSERT_EQ(fresh.status, 0) << fresh.output;
  EXPECT_EQ(testsupport::read_json(dir.file("new.json"))["scene"], "Main");
  // The old files are whole in one dated folder; the new game has its own.
  std::map<std::string, std::string> moved;
  // If no folder was made, the moved files stay an empty map and the comparison below fails.
  // Relative keys make the files in the dated folder match those once directly under Save.
  for (const auto& e : fs::directory_iterator(user / "Save"))
    if (e.is_directory()) {
      EXPECT_TRUE(e.path().filename().string().starts_with("Unopened-20")) << e.path();
      moved = snapshot(e.path());
    }
  EXPECT_EQ(moved, before);
  EXPECT_TRUE(fs::exists(testsupport::player_record(user)));
}

}  // namespace
