#pragma once
// Json_UserData: the player's own record, the one saved table that is a single object.
// Its step of the table load also loads the daily quests, which read the honor balance.
#include <functional>
#include <string>

#include "game/player/data_user.h"
#include "game/save/save_records.h"
#include "game/save/saved_table.h"

namespace pawspa {

class Json_UserData final : public SavedTable {
 public:
  static constexpr TableInfo kInfo{"JsonData_00_UserData", "UserData", "GetUserData Success", true};
  explicit Json_UserData(TableEnv& env) : SavedTable(env, kInfo) {}

  Data_User UserData;

  // The daily quests, loaded inside this table's step after the record (set by whoever owns both
  // tables): their new-game step, or their existing player's step.
  SavedTable* daily_quest = nullptr;
  // The login manager's backend login time as text; fills an empty shipped login time.
  std::function<std::string()> login_time_text;
  // The game clock's current time as text (ServerTime.Now). Stands in when the backend time is
  // not known yet at the new-game step (empty, or still the earliest representable date), so a
  // first start never counts years of offline time.
  std::function<std::string()> now_text;

  // New game: the shipped record, one load step, the daily quests' new game, then the file.
  void Parsing_Json_UserData();
  void Parsing();
  // The time text a new game stores when the shipped login or upload time is empty.
  std::string New_Game_Time() const;
  // Existing player: the saved object key by key over the shipped one; one load step; then the
  // daily quests' existing-player step. Writes nothing.
  void Load_Json_UserData();
  void Save_Json_UserData() { write_save(); }

  void new_game_step() override { Parsing_Json_UserData(); }
  void merge_step() override { Load_Json_UserData(); }
  nlohmann::ordered_json save_content() const override;
  std::string save_text() const override;
  ReadIssues check_saved(const nlohmann::json& saved) override;
  std::string_view cloud_key() const override { return SaveData_User::cloud_key; }

 protected:
  void cloud_shipped() override { Parsing(); }
  // The copy's list holds the one record: merged as the load merges, without the daily quests.
  void cloud_merge() override;

 private:
  // The saved object in localJson key by key over the shipped one, with a waiting attendance
  // reward taken from the preferences.
  void merge_record();
};

}  // namespace pawspa
