#include "game/guests/guest_behaviour_tree.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/render.h"
#include "game/core/call_trace.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage_rest/data_massage_table.h"
#include "game/rooms/massage_rest/massage_manager.h"

namespace pawspa {

void Guest_BehaviourTree::record(const char* operation) {
  trace_call(world(), std::string("Guest_BehaviourTree.") + operation);
}

void Guest_BehaviourTree::fixed_update(double) {
  auto* marker = promote_Luna ? promote_Luna->get_component<engine::SpriteRenderer>() : nullptr;
  if (!marker || !guest_sprite) return;
  marker->sorting_layer = guest_sprite->sorting_layer;
  marker->sorting_order = guest_sprite->sorting_order - 1;
}

void Guest_BehaviourTree::start() {
  staff_tired = 1.0;
  nowStaffAble = false;
}

void Guest_BehaviourTree::on_disable() {
  // Routines end with the object's activity; its walks are tweens, which would run on.
  engine::kill_tweens(object());
}

void Guest_BehaviourTree::Invite_Guest() { record("Invite_Guest"); }
void Guest_BehaviourTree::Invite_Guest_Tutorial() { record("Invite_Guest_Tutorial"); }
void Guest_BehaviourTree::Get_GeustData() { record("Get_GeustData"); }
void Guest_BehaviourTree::Decide_Behaviour() { record("Decide_Behaviour"); }
void Guest_BehaviourTree::Decide_Behaviour_Tutorial() { record("Decide_Behaviour_Tutorial"); }
void Guest_BehaviourTree::Enter_Massage() { record("Enter_Massage"); }
void Guest_BehaviourTree::Enter_Hair() { record("Enter_Hair"); }
void Guest_BehaviourTree::Move_Massage() { record("Move_Massage"); }
void Guest_BehaviourTree::Move_Hair() { record("Move_Hair"); }
void Guest_BehaviourTree::Waiting_Massage() { record("Waiting_Massage"); }
void Guest_BehaviourTree::Waiting_Hair() { record("Waiting_Hair"); }
void Guest_BehaviourTree::Remove_Massage_Waiting() { record("Remove_Massage_Waiting"); }
void Guest_BehaviourTree::Remove_Hair_Waiting() { record("Remove_Hair_Waiting"); }
void Guest_BehaviourTree::GetRand_Report_Dictionary20() { record("GetRand_Report_Dictionary20"); }
void Guest_BehaviourTree::GetRand_Report_MassageSkill_20() { record("GetRand_Report_MassageSkill_20"); }
void Guest_BehaviourTree::GetRand_Report_Monkey_Trio() { record("GetRand_Report_Monkey_Trio"); }
void Guest_BehaviourTree::ReceiveService_Auto() { record("ReceiveService_Auto"); }
void Guest_BehaviourTree::Complete_Hair() { record("Complete_Hair"); }

bool Guest_BehaviourTree::Check_Empty_Massage() const {
  auto* room = MassageManager::instance(world());
  if (!room) return false;
  for (auto* o : room->List_Massage) {
    auto* table = o ? o->get_component<Data_MassageTable>() : nullptr;
    if (table && table->isEnable && table->isEmpty) return true;
  }
  return false;
}

bool Guest_BehaviourTree::Check_Empty_Hair() const {
  for (auto* chair : world().find_components<Data_Hair_Chair>(true))
    if (chair->isEnable && chair->isEmpty) return true;
  return false;
}

bool Guest_BehaviourTree::Check_Empty_Place() {
  record("Check_Empty_Place");
  if (Check_Empty_Massage()) {
    GS = Guest_State::Massage_Waiting;
    Enter_Massage();
    return true;
  }
  if (Check_Empty_Hair()) {
    GS = Guest_State::Hair_Waiting;
    Enter_Hair();
    return true;
  }
  return false;
}

void Guest_BehaviourTree::Exit_Guest() {
  GS = Guest_State::None;
  object().set_active(false);
}

}  // namespace pawspa
