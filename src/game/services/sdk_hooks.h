#pragma once
// The SDK bridge's side of the hub (CoreHooks.sdk): the hub's ad requests and analytics events go
// to the scene's SdkManager, with the bridge's own analytics ids (Consts.strId).
#include "game/core/core_hooks.h"

namespace pawspa {

class SdkManagerHooks final : public SdkHooks {
 public:
  void Show_Ad(engine::World& w, Ad ad, int request) override;
  void You_Meng(engine::World& w, const std::string& id, const std::string& name) override;
  std::string Analytics_Id(int position) const override;
};

}  // namespace pawspa
