#pragma once
// The shell's SDK requests, and the base of stand-in windows that record each call made on them
// in the world's call trace and do nothing else (each goes when its owner is built).
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {


// The shell's requests to the SDK bridge, in one place (through CoreHooks.sdk): interstitial and
// native-picture requests (which change nothing in the game) and the analytics hook, with an
// analytics id by position (the stand-in "strId[N]") or the bridge's own id at a position.
void sdk_interstitial(engine::World& world, int request);
void sdk_native(engine::World& world, int request);
void sdk_hide_native(engine::World& world, int request);
void sdk_you_meng(engine::World& world, const std::string& id, const std::string& name);
std::string analytics_id(int position);
std::string sdk_analytics_id(engine::World& world, int position);

// A window that records every call made on it as "<class>.<operation>".
class StandInWindow : public engine::Component {
 protected:
  void record(const std::string& class_name, const std::string& operation) {
    trace_call(world(), class_name + "." + operation);
  }
};

}  // namespace pawspa
