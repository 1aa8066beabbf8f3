/*
 * Drives a developer panel that measures, downloads and opens the scene named by its catalogue
 * label. The buttons wired in awake start the work, and the operation handles kept in assetbundle
 * and loadScene are polled by update to refresh the progress labels. A download that succeeds
 * leads straight into the scene load, while a label with nothing left to download goes there at
 * once. Completion callbacks pass through while_alive, because an operation can outlast the panel.
 */
#include "game/developer/remote_asset_dem.h"

#include "engine/text/text_format.h"
#include "engine/ui/design.h"
#include "engine/ui/ui.h"

namespace pawspa {

namespace {

// The percentage is truncated, not rounded: 0.999 shows as 99, so 100 appears only once the
// fraction reaches 1.
void show(engine::Label* label, const char* pattern, double fraction) {
  if (label) label->set_text(engine::format(pattern, {static_cast<int>(fraction * 100)}));
}

}  // namespace

// The product is computed in 32-bit float and widened only for formatting; 52,428,800 bytes give
// 52.4288 and so "52.4Mb".
std::string download_size_text(std::int64_t bytes) {
  return engine::format_fixed(static_cast<double>(static_cast<float>(bytes) * 0.000001f), 1) + "Mb";
}

// The callback holds only a weak reference to alive_, which on_destroy resets. After that the lock
// fails and the callback does nothing instead of calling into a destroyed panel.
std::function<void()> RemoteAssetDem::while_alive(void (RemoteAssetDem::*f)()) {
  std::weak_ptr<RemoteAssetDem*> token = alive_;
  return [token, f] {
    if (auto me = token.lock()) ((*me)->*f)();
  };
}

void RemoteAssetDem::awake() {
  if (Btn_GetDownloadSize) Btn_GetDownloadSize->on_click.add([this] { GetDownloadSize(); });
  if (Btn_Download) Btn_Download->on_click.add([this] { DownloadToAssetBundle(); });
  if (Btn_CachingClear) Btn_CachingClear->on_click.add([this] { CachingClear(); });
}

void RemoteAssetDem::start() {
  show(downloadingProgress, "Downloading : {0}%", 0);
  show(loadingProgress, "Loading : {0}%", 0);
}

// A handle is null until its operation starts, and a released one is no longer valid, so its label
// keeps the last text written.
void RemoteAssetDem::update(double) {
  if (assetbundle && assetbundle->valid()) show(downloadingProgress, "Downloading : {0}%", assetbundle->percent_complete);
  if (loadScene && loadScene->valid()) show(loadingProgress, "Loading progress: {0}%", loadScene->percent_complete);
}

void RemoteAssetDem::GetDownloadSize() {
  auto size = asset_catalogue(world()).download_size(scene);
  if (!size) {
    world().log().error("asset catalogue: no label " + scene);
    return;
  }
  if (downloadSize) downloadSize->set_text(download_size_text(*size));
}

void RemoteAssetDem::DownloadToAssetBundle() {
  engine::World& w = world();
  auto& catalogue = asset_catalogue(w);
  auto size = catalogue.download_size(scene);
  if (!size) {
    w.log().error("asset catalogue: no label " + scene);
    return;
  }
  w.log().info("asset catalogue: " + scene + " download size " + std::to_string(*size));
  // A size of 0 means the label is already cached, so the cache must not be cleared on this path:
  // the load reads from it.
  if (*size <= 0) {
    AssetBundleLoadScene();
    return;
  }
  // This empties the whole cache, so designs cached for other labels go too.
  catalogue.clear_cache();
  assetbundle = catalogue.download_dependencies(scene, while_alive(&RemoteAssetDem::DownloadAssetBundleComplete));
}

void RemoteAssetDem::DownloadAssetBundleComplete() {
  if (!assetbundle || !assetbundle->succeeded) {
    world().log().error("asset download failed: " + (assetbundle ? assetbundle->error : std::string("none running")));
    return;
  }
  world().log().info("asset download done: " + scene);
  // Releasing the handle stops update from writing the download label; the object itself stays
  // until assetbundle is replaced.
  assetbundle->released = true;
  AssetBundleLoadScene();
}

void RemoteAssetDem::AssetBundleLoadScene() {
  loadScene = asset_catalogue(world()).load_scene(scene, while_alive(&RemoteAssetDem::LoadSceneCompleted));
}

void RemoteAssetDem::LoadSceneCompleted() {
  // (The scene load replaces the panel's own scene, so this runs only when it failed early.)
  if (!loadScene || !loadScene->succeeded) {
    world().log().error("scene load failed: " + (loadScene ? loadScene->error : std::string("none running")));
    return;
  }
  world().log().info("scene loaded: " + loadScene->name);
}

void RemoteAssetDem::CachingClear() {
  if (!asset_catalogue(world()).clear_cache()) world().log().error("the asset cache could not be cleared");
}

void RemoteAsset_Back::awake() {
  if (auto* button = object().get_component<engine::Button>())
    button->on_click.add([this] { world().scenes().load(0); });
}

void register_remote_asset_components(engine::ComponentFactory& f) {
  f.add<RemoteAsset_Back>("RemoteAsset_Back", [](RemoteAsset_Back&, engine::FieldReader&) {});
  f.add<RemoteAssetDem>("RemoteAssetDem", [](RemoteAssetDem& c, engine::FieldReader& r) {
    r.read("scene", c.scene);
    r.ref("downloadSize", c.downloadSize, false);
    r.ref("downloadingProgress", c.downloadingProgress, false);
    r.ref("loadingProgress", c.loadingProgress, false);
    r.ref("Btn_GetDownloadSize", c.Btn_GetDownloadSize, false);
    r.ref("Btn_Download", c.Btn_Download, false);
    r.ref("Btn_CachingClear", c.Btn_CachingClear, false);
  });
}

}  // namespace pawspa
