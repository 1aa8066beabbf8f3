#pragma once
// JsonManager, the table manager: the save folder, the load counter and the 26 saved tables,
// kept across scene loads. The load sequence (load order, timed steps, preferences) builds on it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object.h"

namespace pawspa {

class SavedTables;
class SaveWriter;

class JsonManager final : public engine::Singleton<JsonManager> {
 public:
  JsonManager();
  ~JsonManager() override;

  bool hasCloud = false;          // read by the game manager's start-up; no operation sets it
  std::int32_t loadCount = 0;     // each saved table adds 1 when its rows are ready, each asset group 1
  std::int32_t LoadType = 0;      // 1 new game, 2 existing player
  std::string SavePath;           // the private data folder + "/Save"
  std::int32_t jsonCount = 26;    // the number of saved tables
  std::int32_t assetCount = 35;   // loadCount once the tables and the 9 asset groups are done

  // Resource names of the tables whose saved progress could not be read at this start; the
  // player is told once per table.
  std::vector<std::string> unreadableTables;

  // The saved tables; null until the manager is awake in a world.
  SavedTables* tables() const { return tables_.get(); }

  // The setting that holds the save-file key string.
  static constexpr const char* kSaveKeySetting = "save_file_key";

 protected:
  void on_awake() override;
  void on_duplicate_awake() override;
  void on_application_pause(bool paused) override;
  void on_application_quit() override;
  void on_destroy() override;

 private:
  void prepare_save_folder();
  std::unique_ptr<SaveWriter> writer_;
  std::unique_ptr<SavedTables> tables_;
};

}  // namespace pawspa
