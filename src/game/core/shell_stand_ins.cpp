/*
 * Forwards the shell's requests to SdkManager, the three picture and ad requests differing only in
 * the VideoType passed to ShowAd. Each looks the manager up at the call, and a request made while
 * there is none is dropped silently.
 */
#include "game/core/shell_stand_ins.h"

#include "engine/ui/design.h"
#include "game/services/sdk_manager.h"

namespace pawspa {

void sdk_interstitial(engine::World& world, int request) {
  if (auto* sdk = SdkManager::instance(world)) sdk->ShowAd(SdkManager::VideoType::IntersAd, {}, "", request);
}

void sdk_native(engine::World& world, int request) {
  if (auto* sdk = SdkManager::instance(world)) sdk->ShowAd(SdkManager::VideoType::NativePic, {}, "", request);
}

void sdk_hide_native(engine::World& world, int request) {
  if (auto* sdk = SdkManager::instance(world)) sdk->ShowAd(SdkManager::VideoType::HideNativePic, {}, "", request);
}

void sdk_you_meng(engine::World& world, const std::string& id, const std::string& name) {
  if (auto* sdk = SdkManager::instance(world)) sdk->ShowYouMeng(id, name);
}

// Builds a label from the position and looks nothing up: 3 gives "strId[3]".
std::string analytics_id(int position) { return "strId[" + std::to_string(position) + "]"; }

}  // namespace pawspa
