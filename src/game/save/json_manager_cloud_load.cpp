// The table manager's whole-game restore: the request, the read of the copy (a file's text or
// the backend's "CloudData"), its refusal, and the restore itself, which runs in the loading
// scene in place of the saved game's load.
#include "game/save/json_manager.h"

#include "game/save/save_cloud_data.h"
#include "game/save/saved_table.h"
#include "game/save/table_load_road.h"
#include "game/save/table_set.h"

namespace pawspa {

void JsonManager::Request_CloudLoad(std::optional<std::string> copy_text) {
  cloud_request_ = std::move(copy_text);
  world().log().info(std::string("cloud restore asked for, from ") +
                     (cloud_request_->has_value() ? "a file" : "the backend's copy") + "; it runs at the next load");
}

void JsonManager::Start_CloudLoad(int guest) {
  std::optional<std::string> text = std::move(*cloud_request_);
  cloud_request_.reset();
  if (text) {
    CloudLoad_Read(*text, guest);
    return;
  }
  cloud_reading_ = true;
  // A failed read asks for a connection and is sent again, as a table's legacy read is.
  Request_LegacyData(kCloudDataKey, [this, guest](const platform::BackendData& data) {
    cloud_reading_ = false;
    const auto it = data.find(kCloudDataKey);
    if (it == data.end()) {
      CloudLoad_Refused("the backend holds no cloud copy", guest);
      return;
    }
    CloudLoad_Read(it->second, guest);
  });
}

void JsonManager::CloudLoad_Read(const std::string& text, int guest) {
  std::string why;
  std::optional<nlohmann::json> copy = read_cloud_copy(text, why);
  if (!copy) {
    CloudLoad_Refused(why, guest);
    return;
  }
  // Operations still under way (a paid hire not yet picked) belong to the game being replaced.
  drop_pending_records();
  LoadType = 2;
  Data_CloudLoad(*copy);
}

void JsonManager::CloudLoad_Refused(const std::string& why, int guest) {
  world().log().warning("cloud restore refused: " + why + "; no table was touched, the saved game loads as it stands");
  tell_player(kCloudRefusedTextKey);
  Choose_LoadRoad(guest);
}

void JsonManager::Data_CloudLoad(const nlohmann::json& cloud) {
  engine::Log& log = world().log();
  if (!tables_) {
    log.error("no saved tables: the cloud copy is not restored");
    return;
  }
  if (loading() || cloud_loading()) {
    log.warning("a table load is running; cloud restore ignored");
    return;
  }
  const auto order = tables_->cloud_load_order();
  start_routine(Run_CloudLoad({order.begin(), order.end()}, cloud), "Data_CloudLoad");
}

engine::Routine JsonManager::Run_CloudLoad(std::vector<SavedTable*> order, nlohmann::json cloud) {
  newGameWriting = false;
  co_await until_server_time_settled(world());
  for (SavedTable* table : order) {
    table->Load_From_Cloud(cloud);
    co_await engine::wait_seconds(0.01);
  }
  co_await Finish_Load(LoadRoad::cloud);
}

}  // namespace pawspa
