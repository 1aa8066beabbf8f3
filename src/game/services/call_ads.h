#pragma once
// CallAds: the main scene's holder of an ad network's objects (a video, an interstitial and a
// banner, none made in this edition). Its two `Paid` forms only write their arguments to the debug
// log; nothing in the game calls them.
#include "engine/core/world.h"

namespace pawspa {

class CallAds final : public engine::Singleton<CallAds> {
 public:
  engine::GameObject* video = nullptr;
  engine::GameObject* interstitial = nullptr;
  engine::GameObject* banner = nullptr;
  bool bannerShowing = false;

  void Paid(int amount, bool completed);
  void Paid(bool completed);
};

}  // namespace pawspa
