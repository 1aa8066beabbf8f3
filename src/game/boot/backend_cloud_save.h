#pragma once
// BackendCloudSave: keeps one copy of the whole game (SaveCloudData) in the backend's per-player
// data under "CloudData". An upload writes the whole copy at once and is never retried; a read
// hands the copy's honor and date to the start-up check or to the cloud-save popup. A reply that
// is not JSON, lacks `Cloud_User`[0] or `Cloud_Date`, or holds an honor that is not a number ends
// its handling with one log line; nothing is thrown. The keeper is kept across scene loads.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "game/save/save_cloud_data.h"

namespace pawspa {

class BackendCloudSave final : public engine::Singleton<BackendCloudSave> {
 public:
  static constexpr const char* kKey = kCloudDataKey;
  // A stored copy younger than this is not replaced at start-up.
  static constexpr double kAutoUpdateSeconds = 1800;

  // Builds a new copy from the live tables, dates it by a fresh network time and uploads it.
  void CloudUpdate();
  void BackendUpdateCloudData(const SaveCloudData& data);
  // Reads the copy for the cloud-save popup.
  void OnGetCloudData();
  // Reads the copy for the start-up check.
  void OnGetCloudData_forAutoUpdate();
  // Uploads when the stored copy is at least kAutoUpdateSeconds old and has less honor.
  void CompareTime();
  void OnError(const std::string& error);

  double auto_honor = 0;
  std::string auto_date;

  // What the driver and the tests look at.
  int uploads_sent = 0;
  int uploads_done = 0;
  int uploads_failed = 0;

  // The honor and date of a stored copy's text; nullopt (with the reason) when it is not a copy.
  struct CopyFacts {
    double honor = 0;
    std::string date;
  };
  static std::optional<CopyFacts> ReadCopy(const std::string& text, std::string& why);
  // The stored copy as this run last knew it (the last successful upload or read).
  std::optional<CopyFacts> stored;

 protected:
  void on_awake() override;
};

}  // namespace pawspa
