#pragma once
// Stand-in for the quest step the floor calls before the quest lines are built: it records its
// call in the world's call trace. The quest lines replace this file.
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

// Json_AilyQuest.PutData_AilyQuest_Value: adds to one quest of the Aily line.
inline void PutData_AilyQuest_Value(engine::World& world, int id, int value) {
  trace_call(world, "Json_AilyQuest.PutData_AilyQuest_Value(" + std::to_string(id) + "," + std::to_string(value) + ")");
}

}  // namespace pawspa
