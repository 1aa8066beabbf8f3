#pragma once
// Stand-in for the public effect pool, until the object pools are built (they replace this file):
// 30 hidden cloud puffs, handed out first free, each recorded. A puff goes back by being hidden.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class Pooling_PublicEffect final : public engine::Singleton<Pooling_PublicEffect> {
 public:
  static constexpr int kClouds = 30;
  std::vector<engine::GameObject*> List_Effect_Cloud;

  // Makes the puffs under the pool's object.
  void Fill() {
    for (int i = 0; i < kClouds; ++i) {
      auto& puff = world().create_object("Effect_Cloud_" + std::to_string(i), &object());
      puff.set_active(false);
      List_Effect_Cloud.push_back(&puff);
    }
  }
  engine::GameObject* GetPooled_Effect_Cloud() {
    trace_call(world(), "Pooling_PublicEffect.GetPooled_Effect_Cloud");
    for (auto* p : List_Effect_Cloud)
      if (!p->active_in_hierarchy()) return p;
    return nullptr;
  }
};

}  // namespace pawspa
