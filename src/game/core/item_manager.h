#pragma once
// Stand-in for ItemManager: records each call in the world's call trace and does nothing else. The
// item manager (pick-ups and litter) replaces this file. It already holds the four HUD icon
// anchors, world objects over the currency bar's icons that flyers and pick-ups fly to.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class ItemManager final : public engine::Singleton<ItemManager> {
 public:
  void Initialize_Trash() { trace_call(world(), "ItemManager.Initialize_Trash"); }

  engine::GameObject* UI_Apple_Icon = nullptr;
  engine::GameObject* UI_Honor_Icon = nullptr;
  engine::GameObject* UI_Churu_Icon = nullptr;
  engine::GameObject* UI_Wool_Icon = nullptr;
};

}  // namespace pawspa
