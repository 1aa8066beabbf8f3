#pragma once
#include "engine/core/world.h"

namespace pawspa {

// The driver's commands for the massage room ("massage buy K", "massage equip KEY POS", "cheat
// massage-objects", "cheat massage-skills", "cheat rest-objects", "cheat hair-objects") and the dump
// sections "massage_room", "massage_skills" and "counter", with the facility shop's section.
void register_massage_commands(engine::World& world);

}  // namespace pawspa
