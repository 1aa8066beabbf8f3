#pragma once
// Stand-in for ResourcesManager: records each call in the world's call trace and does nothing else. The
// currency manager replaces this file.

#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class ResourcesManager final : public engine::Singleton<ResourcesManager> {
 public:
  void Load_Data() { trace_call(world(), "ResourcesManager.Load_Data"); }
  // The HUD store badge, shown or hidden.
  void Store_Notice(bool show) { trace_call(world(), std::string("ResourcesManager.Store_Notice(") + (show ? "true" : "false") + ")"); }
};

}  // namespace pawspa
