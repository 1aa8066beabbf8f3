/*
 * Joins target and argument text without a separator, so "UI_Store.Buy_Complete_Apple" with
 * "(2,0)" is traced as "UI_Store.Buy_Complete_Apple(2,0)".
 */
#include "game/services/ad_stand_ins.h"

#include "game/core/call_trace.h"

namespace pawspa {

void call_reward_target(engine::World& world, std::string_view target, const std::string& args) {
  trace_call(world, std::string(target) + args);
}

void open_store(engine::World& world) { trace_call(world, "ResourcesManager.Popup_Open_Store"); }

}  // namespace pawspa
