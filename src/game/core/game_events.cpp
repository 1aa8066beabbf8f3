#include "game/core/game_events.h"

#include <string>

#include "game/core/call_trace.h"
#include "game/core/core_hooks.h"

namespace pawspa {

namespace {

std::string call(const char* name, int a, int b) {
  return std::string(name) + "(" + std::to_string(a) + "," + std::to_string(b) + ")";
}

}  // namespace

void Count_Achievement(engine::World& world, int type, int value) {
  if (auto& f = core_hooks(world).events.Count_Achievement)
    f(world, type, value);
  else
    trace_call(world, call("Count_Achievement", type, value));
}

void Count_DailyQuest(engine::World& world, int type, int value) {
  if (auto& f = core_hooks(world).events.Count_DailyQuest)
    f(world, type, value);
  else
    trace_call(world, call("Count_DailyQuest", type, value));
}

void Get_Report(engine::World& world, int position) {
  if (auto& f = core_hooks(world).events.Get_Report)
    f(world, position);
  else
    trace_call(world, "Get_Report(" + std::to_string(position) + ")");
}

bool Check_BoosterPack(engine::World& world) {
  auto& f = core_hooks(world).events.Check_BoosterPack;
  return f && f(world);
}

}  // namespace pawspa
