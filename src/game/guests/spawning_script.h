#pragma once
// The headless driver's commands for guest arrivals, the promote button, boost mode and night,
// and the dump's "spawning" section.
//
//   spawn [DRAW]            one spawn decision (DRAW 0-99 fixes its draw)
//   promote                 one press of the promote button
//   boost offer             the offer check with a winning draw (shows when the rules allow)
//   boost open|start|decline  the offer button pressed, the boost ad watched, the popup declined
//   guest leave KIND        one guest of that kind leaves (ordinary, HumanBird, EmperorNyang,
//                           Giraffe, Hotdog, SpaceShip, SpaceRabbit, Polibear, Cricket)
//   night 0|1|switch|off    ChangeNightTime(0 or 1), SwitchNightTime, OffNightTime
//   promote-guide moving    the promotion hint shown and its own bobbing (UI_PromoteGuide.Moving)
#include "engine/core/world.h"

namespace pawspa {

void register_spawning_script(engine::World& world);

}  // namespace pawspa
