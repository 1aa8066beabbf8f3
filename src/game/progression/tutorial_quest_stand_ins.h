#pragma once
// Stand-ins for the tutorial and quest steps the floor calls before the tutorial and the quest
// lines are built. Each records its call in the world's call trace; the first-service step also
// marks its chapter done (as the real step does), so that later checks find it done. The tutorial
// and quest Parts replace this file.
#include <string>

#include "engine/core/world.h"
#include "game/core/boot_layer.h"
#include "game/core/call_trace.h"

namespace pawspa {

// Json_Tutorial.Complete_Tutorial_Working: the first-service chapter (140) done and saved.
inline void Complete_Tutorial_Working(engine::World& world) {
  trace_call(world, "Json_Tutorial.Complete_Tutorial_Working");
  auto& boot = boot_layer(world);
  boot.set_Tutorial_Get(TutorialList::Tutorial_Working, 1);
  boot.Save_Json_Tutorial();
}

// Json_Tutorial.Complete_Tutorial_Rest_Instant: the instant-rest chapter (170) done and saved (its
// analytics event and reminders come with the tutorial).
inline void Complete_Tutorial_Rest_Instant(engine::World& world) {
  trace_call(world, "Json_Tutorial.Complete_Tutorial_Rest_Instant");
  auto& boot = boot_layer(world);
  boot.set_Tutorial_Get(TutorialList::Tutorial_Rest_Instant, 1);
  boot.Save_Json_Tutorial();
}

// The salon's three chapters the developer grant marks done (sales stand, wig crafting, wig sale).
inline void Complete_Tutorial_Salestand_Complete(engine::World& world) {
  trace_call(world, "Json_Tutorial.Complete_Tutorial_Salestand_Complete");
}
inline void Complete_Tutorial_Craft_Wig(engine::World& world) { trace_call(world, "Json_Tutorial.Complete_Tutorial_Craft_Wig"); }
inline void Complete_Tutorial_Sale_Wig(engine::World& world) { trace_call(world, "Json_Tutorial.Complete_Tutorial_Sale_Wig"); }

// Json_AilyQuest.PutData_AilyQuest_Value: adds to one quest of the Aily line.
inline void PutData_AilyQuest_Value(engine::World& world, int id, int value) {
  trace_call(world, "Json_AilyQuest.PutData_AilyQuest_Value(" + std::to_string(id) + "," + std::to_string(value) + ")");
}

}  // namespace pawspa
