#pragma once
// Sets the sorting order of the canvas it sits on; for scene bindings (no game code calls it).
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_ResourceSort final : public engine::Singleton<UI_ResourceSort> {
 public:
  void Sort(int order) {
    if (auto* canvas = object().get_component<engine::Canvas>()) canvas->sorting_order = order;
  }
};

}  // namespace pawspa
