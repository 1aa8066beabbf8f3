#pragma once
// RemoteAssetDem: the developer panel that asks the asset catalogue for a label's download size,
// downloads the label's dependencies (skipped when nothing is left to download), opens its scene
// in place of the open ones and clears the cache; its labels follow the running download and
// scene load.
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "game/developer/local_asset_catalogue.h"

namespace engine {
class ComponentFactory;
class Label;
class Button;
}

namespace pawspa {

class RemoteAssetDem final : public engine::Component {
 public:
  std::string scene;  // the catalogue label
  engine::Label* downloadSize = nullptr;
  engine::Label* downloadingProgress = nullptr;
  engine::Label* loadingProgress = nullptr;
  // The panel's three buttons (design values).
  engine::Button* Btn_GetDownloadSize = nullptr;
  engine::Button* Btn_Download = nullptr;
  engine::Button* Btn_CachingClear = nullptr;
  std::shared_ptr<AssetOperation> assetbundle;
  std::shared_ptr<AssetOperation> loadScene;

  void GetDownloadSize();
  void DownloadToAssetBundle();
  void CachingClear();
  void AssetBundleLoadScene();
  void DownloadAssetBundleComplete();
  void LoadSceneCompleted();

 protected:
  void awake() override;
  void start() override;
  void update(double dt) override;
  void on_destroy() override { alive_.reset(); }

 private:
  // Runs `f` on this panel if it still exists when a catalogue operation ends.
  std::function<void()> while_alive(void (RemoteAssetDem::*f)());
  std::shared_ptr<RemoteAssetDem*> alive_ = std::make_shared<RemoteAssetDem*>(this);
};

// The demo scene's way back: its button loads the title scene.
class RemoteAsset_Back final : public engine::Component {
 protected:
  void awake() override;
};

// Bytes as the panel shows them: bytes x 0.000001 with one decimal, then "Mb" (1,234,567: "1.2Mb").
std::string download_size_text(std::int64_t bytes);

void register_remote_asset_components(engine::ComponentFactory& factory);

}  // namespace pawspa
