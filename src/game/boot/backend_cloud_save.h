#pragma once
// Stand-in for BackendCloudSave: records each call in the world's call trace and does nothing else. The
// whole-game cloud copy replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class BackendCloudSave final : public engine::Singleton<BackendCloudSave> {
 public:
  void OnGetCloudData_forAutoUpdate() { trace_call(world(), "BackendCloudSave.OnGetCloudData_forAutoUpdate"); }
  void CloudUpdate() { trace_call(world(), "BackendCloudSave.CloudUpdate"); }
};

}  // namespace pawspa
