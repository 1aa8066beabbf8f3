/*
 * Imitates a remote asset service with files shipped in the game's data. A label is looked up in
 * the catalogue, its design is copied into a cache in the user folder after a timed wait, and
 * load_scene builds a scene from that cached copy. Downloads and loads return an AssetOperation at
 * once, which a routine then updates frame by frame. A label has to be downloaded before its scene
 * can load.
 */
#include "game/developer/local_asset_catalogue.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/service.h"
#include "engine/storage/json_read.h"
#include "engine/ui/design.h"

namespace pawspa {

namespace fs = std::filesystem;

namespace {

// A plain file name: letters, digits, '_', '-' and '.', not starting with a dot.
bool plain_name(const std::string& s) {
  // Labels and design names become parts of paths; without separators or a leading dot, a name can
  // only mean an entry directly inside its folder.
  if (s.empty() || s.front() == '.' || s.size() > 100) return false;
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
  });
}

std::string cache_file(const std::string& label) { return std::string(LocalAssetCatalogue::kCacheFolder) + "/" + label + ".json"; }

std::string scene_name(const std::string& label) { return "RemoteAsset_" + label; }

// The download: its fraction grows with the time passed, then the design is copied into the cache.
engine::Routine download(engine::World& w, std::shared_ptr<AssetOperation> op, std::optional<std::string> design,
                         std::string label, double seconds, std::function<void()> done) {
  double elapsed = 0;
  while (design && elapsed < seconds) {
    co_await engine::next_frame();
    // Unscaled time lets the download go on while the game clock is stopped.
    elapsed += w.clock().unscaled_delta_time();
    // A wait of zero seconds never enters the loop, so this does not divide by zero.
    op->percent_complete = std::min(1.0, elapsed / seconds);
  }
  // There is no wait from here to the end, so a caller polling between frames sees is_done
  // together with the final result or error.
  op->is_done = true;
  std::optional<std::string> text;
  // Resources are loaded by name without extension, so "room.json" is asked for as "room".
  if (design) text = w.resources().load_text(std::string(LocalAssetCatalogue::kFolder) + "/" + fs::path(*design).stem().string());
  if (!text) {
    op->error = design ? "the catalogue's design " + *design + " is missing" : "the catalogue has no label " + label;
  } else if (!w.has_user_folder() || !w.user_folder().create_folder(LocalAssetCatalogue::kCacheFolder) ||
             !w.user_folder().write_text(cache_file(label), *text)) {
    op->error = "the cache under the user folder cannot be written";
  } else {
    op->succeeded = true;
    op->percent_complete = 1;
  }
  if (done) done();
}

engine::Routine follow_load(engine::World& w, std::shared_ptr<AssetOperation> op,
                            std::shared_ptr<engine::SceneLoad> load, std::function<void()> done) {
  // A null load skips the loop and ends as done but not succeeded.
  while (load && !load->is_done) {
    op->percent_complete = load->progress;
    co_await engine::next_frame();
  }
  op->is_done = true;
  op->succeeded = load != nullptr;
  op->percent_complete = 1;
  if (op->succeeded) w.log().info("scene loaded: " + op->name);
  if (done) done();
}

}  // namespace

// Reads the catalogue afresh on each call. An unknown label, unreadable JSON and an entry with a
// wrong type all give nullopt, so callers cannot tell them apart.
std::optional<LocalAssetCatalogue::Entry> LocalAssetCatalogue::entry(const std::string& label) const {
  if (!plain_name(label)) return std::nullopt;
  auto text = world_.resources().load_text(std::string(kFolder) + "/catalogue");
  if (!text) return std::nullopt;
  auto parsed = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
  if (!parsed.is_object() || !parsed.contains(label) || !parsed[label].is_object()) return std::nullopt;
  const auto& e = parsed[label];
  if (!e.contains("bytes") || !e["bytes"].is_number_integer() || !e.contains("design") || !e["design"].is_string())
    return std::nullopt;
  Entry out{e["bytes"].get<std::int64_t>(), e["design"].get<std::string>()};
  if (!plain_name(out.design)) return std::nullopt;
  return out;
}

bool LocalAssetCatalogue::cached(const std::string& label) const {
  return plain_name(label) && world_.has_user_folder() && world_.user_folder().exists(cache_file(label));
}

// Zero means the label is already in the cache, while nullopt means the catalogue has no usable
// entry for it.
std::optional<std::int64_t> LocalAssetCatalogue::download_size(const std::string& label) const {
  auto e = entry(label);
  if (!e) return std::nullopt;
  return cached(label) ? 0 : e->bytes;
}

std::shared_ptr<AssetOperation> LocalAssetCatalogue::download_dependencies(const std::string& label,
                                                                           std::function<void()> done) {
  auto op = std::make_shared<AssetOperation>();
  op->name = label;
  auto e = entry(label);
  // The floor of one byte per second keeps a zero or negative setting from breaking the division.
  // At the default speed, 5,000,000 bytes take 2.5 seconds.
  const double speed = std::max(1.0, world_.settings().get_double(kSpeedKey, 2'000'000));
  const double seconds = e ? static_cast<double>(std::max<std::int64_t>(e->bytes, 0)) / speed : 0;
  std::optional<std::string> design;
  if (e) design = e->design;
  // Started for an unknown label too: the routine then skips the wait, records the error and still
  // calls done.
  world_.run_routine(download(world_, op, design, label, seconds, std::move(done)), "RemoteAsset.download");
  return op;
}

std::shared_ptr<AssetOperation> LocalAssetCatalogue::load_scene(const std::string& label, std::function<void()> done) {
  auto op = std::make_shared<AssetOperation>();
  op->name = scene_name(label);
  std::optional<std::string> text;
  if (cached(label)) text = world_.user_folder().read_text(cache_file(label));
  std::shared_ptr<const engine::Design> design;
  if (text) {
    // A cached file that does not parse leaves design null, so it takes the same failure path as a
    // label that was never downloaded.
    try {
      design = engine::Designs::parse(*text, cache_file(label));
    } catch (const engine::DesignError& err) {
      op->error = err.what();
    }
  } else {
    op->error = "the label " + label + " is not downloaded";
  }
  engine::World* w = &world_;
  if (!design) {
    op->is_done = true;
    // Posted to the queue instead of called here, so the caller holds the returned operation
    // before its callback runs.
    if (done) w->main_queue().post([done] { done(); });
    return op;
  }
  auto& scenes = world_.scenes();
  // A scene name is registered once, and the builder shares ownership of the parsed design, which
  // therefore outlives this call. Later loads of the same label reuse that first design.
  if (!scenes.has_scene(op->name))
    scenes.add_scene(op->name, -1, [design](engine::World& sw) { engine::designs(sw).instantiate(design); });
  auto load = scenes.load_async(op->name);
  world_.run_routine(follow_load(world_, op, load, std::move(done)), "RemoteAsset.load");
  return op;
}

bool LocalAssetCatalogue::clear_cache() {
  // Without a user folder nothing can have been cached, which counts as success; so does a cache
  // folder that does not exist, since remove_all reports no error for it.
  if (!world_.has_user_folder()) return true;
  std::error_code ec;
  fs::remove_all(world_.user_folder().path(kCacheFolder), ec);
  return !ec;
}

LocalAssetCatalogue& asset_catalogue(engine::World& world) { return engine::ensure_service<LocalAssetCatalogue>(world); }

}  // namespace pawspa
