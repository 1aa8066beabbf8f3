/*
 * Gives access to a world's registered hooks, and runs them as step lists or as a popup opens.
 */
#include "game/core/core_hooks.h"

#include "engine/core/service.h"
#include "engine/ui/popup.h"

namespace pawspa {

CoreHooks::CoreHooks(engine::World&) {}

CoreHooks& core_hooks(engine::World& world) { return engine::ensure_service<CoreHooks>(world); }

void run_steps(engine::World& world, const CoreHooks::Steps& steps) {
  // Empty entries are skipped because calling an empty std::function throws.
  for (const auto& step : steps)
    if (step) step(world);
}

engine::Popup* open_popup(engine::World& world, std::string_view name) {
  engine::Popup* popup = engine::popups(world).show(name);
  if (!popup) return nullptr;
  auto& opened = core_hooks(world).popup_opened;
  // The readying hook runs after the popup is shown, and a name without one still opens.
  if (auto it = opened.find(name); it != opened.end() && it->second) it->second(world, *popup);
  return popup;
}

}  // namespace pawspa
