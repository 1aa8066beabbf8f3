#include "desktop/engine_bridge.h"

#include "engine/world.h"

namespace desktop {

void EngineBridge::read(DrawList& /*out*/) const {}

void EngineBridge::pointer(PointerPhase phase, double /*x*/, double /*y*/) {
  if (phase == PointerPhase::press) pressed_ = true;
  if (phase == PointerPhase::release) pressed_ = false;
}

void EngineBridge::back_key() { world_.log().debug("desktop: back key"); }

}  // namespace desktop
