#pragma once
// The driver's commands for the balances, the reward bursts and the toast, and the dump
// sections "currencies", "toast" and "pools".
#include "engine/core/world.h"

namespace pawspa {

void register_currency_script(engine::World& world);

}  // namespace pawspa
