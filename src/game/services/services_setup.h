#pragma once
// Wiring of the channel services: the component kinds their designs name, the title scene's
// objects that live for the whole run (the SDK bridge, the minors' limiter, the first-run notice,
// FirebaseManager), the main scene's ad dispatcher and web client (`HttpRequestCore`).
#include "engine/core/world.h"

namespace pawspa {

void register_service_components(engine::World& world);
void build_title_services(engine::World& world);
void build_main_services(engine::World& world);

}  // namespace pawspa
