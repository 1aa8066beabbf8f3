/*
 * Checks how the player record is put together from the shipped resource, the saved file, the
 * GetAttendReward preference and, for the login and upload times, two callbacks. Each case
 * prepares these sources first, then builds a fresh SavedTables on the shared env and loads, so
 * nothing carries over in the tables themselves. Results are read from UserData, from the content
 * that would be saved, or from the file written.
 */
#include "game/player/json_user_data.h"

#include "engine/text/datetime_format.h"
#include "engine/storage/prefs.h"
#include "game/tables/saved_tables.h"
#include "game/save/table_fixture.h"

namespace pawspa::test {
namespace {

using nlohmann::json;

// The shipped record with every one of the 19 fields.
json shipped_record() {
  // Amounts are quoted text here but plain numbers in saved_record(), so the tests compare with
  // the loaded form of this record, not with this raw one.
  return json{{"UserData_StoreName", "Felindo"},     {"UserData_Apple", "1500"},
              {"UserData_Honor", "0"},               {"UserData_Wool", "10"},
              {"UserData_Churu", "30"},              {"UserData_Counter_Apple", "0"},
              {"UserData_Trash_Count", "0"},         {"UserData_Hair_Open", "0"},
              {"UserData_Massage_Training", "0"},    {"UserData_Hair_Training", "0"},
              {"UserData_Hair_Salestand_Open", "0"}, {"UserData_Hair_Salestand_Cooltime", "0"},
              {"UserData_D_Day", "0"},               {"UserData_Free_Employee", "0"},
              {"UserData_Login_Time", ""},           {"UserData_Upload_Time", ""},
              {"UserData_TrainAdventure_Time", "0"}, {"UserData_TrainAdventure_Reward", "0"},
              {"UserData_GetAttendance", "0"}};
}

// A saved record that differs from the shipped one in every field.
json saved_record() {
  // A field equal to its shipped value would hide which source was used. The fractions 12.5, 8.25
  // and 60.5 are exact in binary, so they survive the round trip and compare equal.
  return json{{"UserData_StoreName", "Miau"},         {"UserData_Apple", 77},
              {"UserData_Honor", 12.5},               {"UserData_Wool", 3},
              {"UserData_Churu", 4},                  {"UserData_Counter_Apple", 5},
              {"UserData_Trash_Count", 2},            {"UserData_Hair_Open", 1},
              {"UserData_Massage_Training", 1},       {"UserData_Hair_Training", 1},
              {"UserData_Hair_Salestand_Open", 2},    {"UserData_Hair_Salestand_Cooltime", 8.25},
              {"UserData_D_Day", 9},                  {"UserData_Free_Employee", 1},
              {"UserData_Login_Time", "3/4/2026 10:00:00 AM"}, {"UserData_Upload_Time", "3/3/2026 9:00:00 PM"},
              {"UserData_TrainAdventure_Time", 60.5}, {"UserData_TrainAdventure_Reward", 6},
              {"UserData_GetAttendance", 1}};
}

class PlayerRecordTest : public TableFixture {
 protected:
  PlayerRecordTest() {
    resources["00_Json/JsonData_00_UserData"] = shipped_record().dump();
    resources["00_Json/JsonData_99_Daily_Quest_List"] = "[]";
    // The tables reach the preferences through this pointer, so what a test sets in prefs is what
    // a load sees.
    env.prefs = &prefs;
  }
  // The loaded record as it would be saved.
  json loaded(SavedTables& t) { return json::parse(t.user_data.save_content().dump()); }

  engine::Preferences prefs;
};

TEST_F(PlayerRecordTest, SavedFieldsOverrideTheShippedOnesKeyByKey) {
  // The baseline is loaded before the first saved file is written, and gives the shipped values in
  // the same form as the results below.
  const json shipped_as_loaded = [&] {
    SavedTables t(env);
    t.user_data.Parsing();
    return loaded(t);
  }();
  // Drop one key at a time (and all at once): that field keeps the shipped value, all others the saved ones.
  const json full = saved_record();
  std::vector<std::vector<std::string>> drops;
  for (auto it = full.begin(); it != full.end(); ++it) drops.push_back({it.key()});
  // An empty list drops nothing, so this last of the 20 passes expects all 19 fields from the
  // save.
  drops.push_back({});
  for (const auto& drop : drops) {
    json saved = saved_record();
    for (const auto& k : drop) saved.erase(k);
    write_saved("JsonData_00_UserData", saved);
    SavedTables t(env);
    t.user_data.CheckData();
    const json got = loaded(t);
    for (auto it = full.begin(); it != full.end(); ++it) {
      const bool dropped = std::find(drop.begin(), drop.end(), it.key()) != drop.end();
      // With UserData_Apple dropped, for example, the shipped 1500 must come back instead of 77,
      // while UserData_Wool stays at the saved 3.
      EXPECT_EQ(got[it.key()], dropped ? shipped_as_loaded[it.key()] : it.value()) << it.key();
    }
  }
}

TEST_F(PlayerRecordTest, GetAttendRewardPreferenceReplacesTheSavedFlagOnce) {
  // A preference of 0 or 1 beats the saved flag (0 over a saved 1 gives 0) and then reads as -1,
  // so a later load keeps the record's own flag. A stored -1 counts as no preference.
  struct Case {
    std::optional<int> pref;
    int saved_flag;
    int want_flag;
    int want_pref_after;  // -1 also stands for "absent"
  } cases[] = {
      {1, 0, 1, -1}, {0, 1, 0, -1}, {std::nullopt, 1, 1, -1}, {-1, 0, 0, -1}, {std::nullopt, 0, 0, -1},
  };
  for (const auto& c : cases) {
    // The preferences and the log belong to the fixture and outlive a pass; a leftover value or
    // log line would decide the next case.
    prefs.delete_all();
    if (c.pref) prefs.set_int("GetAttendReward", *c.pref);
    json saved = saved_record();
    saved["UserData_GetAttendance"] = c.saved_flag;
    write_saved("JsonData_00_UserData", saved);
    log.clear();
    SavedTables t(env);
    t.user_data.CheckData();
    // The -99 only labels an absent preference in a failure message, apart from a stored -1.
    EXPECT_EQ(t.user_data.UserData.UserData_GetAttendance, c.want_flag) << c.pref.value_or(-99);
    EXPECT_EQ(prefs.get_int("GetAttendReward", -1), c.want_pref_after);
    EXPECT_EQ(logged("Get Attendance : "), c.pref && *c.pref != -1);
  }
}

TEST_F(PlayerRecordTest, NewGameTakesTheClockWhenTheLoginTimeIsNotKnownYet) {
  // The earliest date, formatted as text, is how a login time that has not arrived looks. It is
  // formatted here so that it matches the loader's text exactly.
  const std::string earliest = engine::format_general(engine::DateTime::min());
  // The order of choice is the shipped text, the login time if it is neither empty nor the
  // earliest date, then the clock. With no clock wired, the earliest date itself stays.
  struct Case {
    std::string shipped_login;
    std::optional<std::string> login;  // login manager's time text (nullopt: not wired)
    std::optional<std::string> now;    // the game clock's time text
    std::string want;
  } cases[] = {
      {"", "1/2/2026 8:00:00 AM", "3/4/2026 10:00:00 AM", "1/2/2026 8:00:00 AM"},  // the backend time
      {"", earliest, "3/4/2026 10:00:00 AM", "3/4/2026 10:00:00 AM"},              // not arrived yet
      {"", "", "3/4/2026 10:00:00 AM", "3/4/2026 10:00:00 AM"},
      {"", std::nullopt, "3/4/2026 10:00:00 AM", "3/4/2026 10:00:00 AM"},
      {"5/6/2026 7:00:00 PM", earliest, "3/4/2026 10:00:00 AM", "5/6/2026 7:00:00 PM"},  // shipped wins
      {"", earliest, std::nullopt, earliest},
  };
  for (const auto& c : cases) {
    json shipped = shipped_record();
    shipped["UserData_Login_Time"] = c.shipped_login;
    shipped["UserData_Upload_Time"] = c.shipped_login;
    resources["00_Json/JsonData_00_UserData"] = shipped.dump();
    SavedTables t(env);
    // The callbacks copy their text, and a nullopt leaves the callback unset, which is the unwired
    // case.
    if (c.login) t.user_data.login_time_text = [v = *c.login] { return v; };
    if (c.now) t.user_data.now_text = [v = *c.now] { return v; };
    // This load starts from the shipped record: the file saved by the pass before holds another
    // login time, yet does not affect the result.
    t.user_data.Parsing_Json_UserData();
    EXPECT_EQ(t.user_data.UserData.UserData_Login_Time, c.want) << c.login.value_or("(none)");
    EXPECT_EQ(t.user_data.UserData.UserData_Upload_Time, c.want);
    // The chosen time must be in the saved file as well, without a separate save call.
    EXPECT_EQ(json::parse(saved_text("JsonData_00_UserData"))["UserData_Login_Time"], c.want);
  }
}

}  // namespace
}  // namespace pawspa::test
