#pragma once
// Stand-in for ResourcesManager: records each call in the world's call trace and does nothing else. The
// currency manager replaces this file.

#include <string>

#include "engine/core/world.h"
#include "game/core/boot_layer.h"
#include "game/core/call_trace.h"

namespace pawspa {

class ResourcesManager final : public engine::Singleton<ResourcesManager> {
 public:
  // Records the call and takes the honor balance from the player record, so the windows that
  // compare with it see the player's honor.
  void Load_Data() {
    trace_call(world(), "ResourcesManager.Load_Data");
    Value_Honor = boot_layer(world()).UserData_Honor();
  }
  double Value_Honor = 0;
  // The currency bar's sorting order.
  void SortLayer_Resources(int order) {
    trace_call(world(), "ResourcesManager.SortLayer_Resources(" + std::to_string(order) + ")");
  }
  // The HUD store badge, shown or hidden.
  void Store_Notice(bool show) { trace_call(world(), std::string("ResourcesManager.Store_Notice(") + (show ? "true" : "false") + ")"); }
};

}  // namespace pawspa
