#pragma once
// The dump section `notifications`: what the reminder service was asked and what it showed.
#include "engine/core/world.h"

namespace app {

void register_notification_section(engine::World& world);

}  // namespace app
