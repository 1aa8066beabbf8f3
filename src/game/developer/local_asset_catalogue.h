#pragma once
// The remote asset catalogue the developer demo panel talks to, played from a trusted local
// folder (data/developer/RemoteAssets/catalogue.json: label -> download size in bytes and one of
// our scene designs in that folder). Nothing comes from the network and nothing from outside the
// folder: a design path that leaves it, or a label not listed, is refused. A download copies the
// label's design into a cache under the user folder ("RemoteAssetCache/"), at a pace set by the
// developer setting "remote_asset_bytes_per_second"; a scene load builds the cached design as a
// scene of its own and loads it in place of the open one.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/world.h"

namespace pawspa {

// A running catalogue operation: its completion fraction and, once done, whether it worked.
struct AssetOperation {
  std::string name;
  double percent_complete = 0;  // 0 to 1
  bool is_done = false;
  bool succeeded = false;
  std::string error;
  bool valid() const { return !released; }
  bool released = false;
};

class LocalAssetCatalogue {
 public:
  static constexpr const char* kFolder = "developer/RemoteAssets";
  static constexpr const char* kCacheFolder = "RemoteAssetCache";
  static constexpr const char* kSpeedKey = "remote_asset_bytes_per_second";

  explicit LocalAssetCatalogue(engine::World& world) : world_(world) {}

  // The label's download size in bytes (0 when it is cached already), or nullopt for a label
  // the catalogue does not list.
  std::optional<std::int64_t> download_size(const std::string& label) const;
  // Starts the download of the label's dependencies; `done` runs on the main thread when it ends.
  std::shared_ptr<AssetOperation> download_dependencies(const std::string& label, std::function<void()> done);
  // Loads the label's cached scene in place of the open one.
  std::shared_ptr<AssetOperation> load_scene(const std::string& label, std::function<void()> done);
  // Empties the cache; false when it could not be emptied.
  bool clear_cache();
  bool cached(const std::string& label) const;

 private:
  struct Entry {
    std::int64_t bytes = 0;
    std::string design;  // file name inside the trusted folder
  };
  std::optional<Entry> entry(const std::string& label) const;
  engine::World& world_;
};

LocalAssetCatalogue& asset_catalogue(engine::World& world);

}  // namespace pawspa
