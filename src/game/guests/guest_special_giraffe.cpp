/*
 * Takes the giraffe through a chain of walks, each given the next step as its callback:
 * Move_Special_Guest claims a table, Massage_Special_Guest walks to it and Action_Special_Guest
 * lies down. Target_Table and Table_Num hold the claim until on_leave gives it up. on_leave has to
 * run before Walk_Out, because it stores the table's number in left_table_, which picks the way
 * out.
 */
#include "game/guests/guest_special_giraffe.h"

#include <algorithm>

#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "game/guests/path_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/waiting_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"

namespace pawspa {

namespace {

constexpr double kBelowBed = 0.4;
constexpr int kBookNumber = 2;
constexpr int kRunawayReport = 53;
// Indexed by table number from 0, so table 0 leaves by List_TableOutPath_01 and table 5 by
// List_TableOutPath_06.
constexpr const char* kOutLists[] = {"List_TableOutPath_01", "List_TableOutPath_02", "List_TableOutPath_03",
                                     "List_TableOutPath_04", "List_TableOutPath_05", "List_TableOutPath_06"};

Data_MassageTable* table_at(MassageManager& room, std::size_t k) {
  return room.List_Massage[k] ? room.List_Massage[k]->get_component<Data_MassageTable>() : nullptr;
}

}  // namespace

void Guest_Special_Giraffe::Invite_Special_Guest() {
  isAction = false;
  Tap_Count = 0;
  Target_Table = nullptr;
  Table_Num = -1;
  left_table_ = -1;
  reset_chase();
  Special_Guest_Pattern::Invite_Special_Guest();
}

void Guest_Special_Giraffe::Move_Special_Guest() {
  if (!in_room()) return;
  auto* room = MassageManager::instance(world());
  // A null room skips the loop, so the giraffe joins the waiting line just as when no table is
  // free.
  for (std::size_t k = 0; room && k < room->List_Massage.size(); ++k) {
    auto* table = table_at(*room, k);
    if (!table || !table->isEnable || !table->isEmpty) continue;
    isAction = true;
    Table_Num = static_cast<int>(k);
    Target_Table = table;
    // Claimed before the walk starts, so that a search made meanwhile finds the table taken.
    // on_leave compares Guest with this object before it frees the table.
    table->isEmpty = false;
    table->Guest = &object();
    walk("List_Table_Enter_Path", 0, [this] { Massage_Special_Guest(); });
    return;
  }
  if (auto* line = WaitingManager::instance(world())) line->Enter_Waiting(object());
}

void Guest_Special_Giraffe::Massage_Special_Guest() {
  sort("Room_Main", 2);
  walk("List_TablePath", Table_Num, [this] { Action_Special_Guest(); });
  auto* pool = Pooling_Guest::instance(world());
  if (auto* bear = pool ? pool->Special_Guest_Polibear : nullptr; bear && bear->in_room()) bear->Move_Polibear();
}

void Guest_Special_Giraffe::Action_Special_Guest() {
  Enter_Sound();
  if (Target_Table) {
    const auto bed = Target_Table->Bed_Postion;
    // Set 0.4 below the bed point with its own z kept: a bed at y 2 puts the giraffe at y 1.6.
    object().set_position({bed.x, bed.y - kBelowBed, object().position().z});
    if (Target_Table->Cloud_Effect) Target_Table->Cloud_Effect->set_active(true);
  }
  if (animator) animator->set_bool("Massage", true);
  if (SleepEffect) {
    SleepEffect->set_active(true);
    if (auto* particles = SleepEffect->get_component<engine::ParticleEmitter>()) particles->play();
  }
  set_tap_area(true);
}

void Guest_Special_Giraffe::on_chased() {
  if (animator) animator->set_bool("Massage", false);
}

std::vector<Data_Special_Story>* Guest_Special_Giraffe::story_list() {
  auto* s = stories();
  return s ? &s->List_Special_Giraffe_Story : nullptr;
}

void Guest_Special_Giraffe::on_leave() {
  isAction = false;
  if (Tap_Canvas) Tap_Canvas->set_active(false);
  left_table_ = -1;
  // A pointer left in the line could still be called for a seat after the giraffe has gone. If it
  // is not in the line, nothing changes.
  if (auto* line = WaitingManager::instance(world())) std::erase(line->List_Waiting, &object());
  // It frees only the table it holds (no service is cancelled: it is no ordinary guest).
  if (Target_Table && Target_Table->Guest == &object()) {
    // Saved before the claim is dropped, as Walk_Out runs without Target_Table. The -1 set above
    // stays when no table was held.
    left_table_ = Table_Num;
    Target_Table->Cancle_Massage();
  }
  Target_Table = nullptr;
  if (SleepEffect) SleepEffect->set_active(false);
  if (animator) animator->set_bool("Massage", false);
}

void Guest_Special_Giraffe::Walk_Out() {
  // Six lists allow 0 to 5. With -1, or a table past the sixth, it goes straight to the door path.
  if (left_table_ < 0 || left_table_ >= static_cast<int>(std::size(kOutLists))) {
    Massage_Door_Exit();
    return;
  }
  auto* paths = PathManager::instance(world());
  PathManager::PathList* list = nullptr;
  if (paths)
    for (auto& [name, l] : paths->lists())
      if (std::string_view(name) == kOutLists[left_table_]) list = l;
  const int entries = list ? static_cast<int>(list->size()) : 0;
  const int entry = entries > 0 ? world().random().range(0, entries) : 0;
  walk(kOutLists[left_table_], entry, [this] { Massage_Door_Exit(); });
}

void Guest_Special_Giraffe::after_leave() {
  if (auto* manager = SpecialGuestManager::instance(world())) manager->GetDictionary_SpecialGuest(kBookNumber);
  GetRand_Report_RunawayGiraffe();
}

void Guest_Special_Giraffe::GetRand_Report_RunawayGiraffe() { Roll_Report_OneIn20(world(), kRunawayReport); }

void Guest_Special_Giraffe::Massage_Door_Exit() {
  sort("Room_Waiting", 0);
  walk("List_Table_Exit_Path", 0, [this] { Exit_Complete(); });
}

}  // namespace pawspa
