/*
 * Forwards the hub's calls to the SdkManager in use and does nothing when there is none.
 */
#include "game/services/sdk_hooks.h"

#include "game/services/sdk_manager.h"

namespace pawspa {

void SdkManagerHooks::Show_Ad(engine::World& w, Ad ad, int request) {
  auto* sdk = SdkManager::instance(w);
  if (!sdk) return;
  // Any kind other than Interstitial and Native becomes HideNativePic. ShowAd notes these three
  // kinds but sends none of them to the SDK.
  const auto type = ad == Ad::Interstitial ? SdkManager::VideoType::IntersAd
                    : ad == Ad::Native     ? SdkManager::VideoType::NativePic
                                           : SdkManager::VideoType::HideNativePic;
  sdk->ShowAd(type, {}, "", request);
}

void SdkManagerHooks::You_Meng(engine::World& w, const std::string& id, const std::string& name) {
  if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(id, name);
}

// Position 4 gives "Achievement"; -1 or 5 gives an empty text instead of reading outside the
// array.
std::string SdkManagerHooks::Analytics_Id(int position) const {
  return position >= 0 && position < static_cast<int>(Consts::strId.size())
             ? Consts::strId[static_cast<std::size_t>(position)]
             : "";
}

}  // namespace pawspa
