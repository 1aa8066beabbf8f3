/*
 * Runs the hotdog as a cycle of search, walk and bite. Move_Special_Guest picks a table, the end
 * of the walk calls Action_Special_Guest, and the end of a bite calls Check_AttackCount, which
 * bites or searches again. isAction marks a series under way and holds back the timed search; once
 * isActive is false, Move_Special_Guest does nothing. The table is not claimed, so its state is
 * read again after each bite.
 */
#include "game/guests/guest_special_hotdog.h"

#include "engine/tween/tween_actions.h"
#include "game/core/sound_manager.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"

namespace pawspa {

namespace {

constexpr int kBiteSound = 15;  // Special_Hotdog
constexpr double kSpeed = 1;    // units per second
constexpr int kBookNumber = 9;
constexpr int kRunawayReport = 54;

// A missing point falls back to the bed. With no points at all, both ends of a bite are the same
// spot, though the bite still takes its full time.
engine::Vec3 point_of(const Data_MassageTable& table, std::size_t k) {
  return k < table.Hotdog_Postion.size() ? table.Hotdog_Postion[k] : table.Bed_Postion;
}

}  // namespace

void Guest_Special_Hotdog::Invite_Special_Guest() {
  Tap_Count = 0;
  searchTime = 0;
  isAction = false;
  isActive = true;
  attack_count = 0;
  target_table = nullptr;
  reset_chase();
  Special_Guest_Pattern::Invite_Special_Guest();
  Enter_Sound();
}

void Guest_Special_Hotdog::Enter_Special_Guest() {
  Move_Special_Guest();
  auto* pool = Pooling_Guest::instance(world());
  if (auto* bear = pool ? pool->Special_Guest_Polibear : nullptr; bear && bear->in_room()) bear->Move_Polibear();
}

void Guest_Special_Hotdog::move_to(const engine::Vec3& to, std::function<void()> then) {
  // The former walk is killed so that two tweens do not pull at the object and the old arrival
  // does not start a bite. At speed 1, a table 3 units away takes 3 s.
  step_.kill();
  step_ = engine::move(object(), to, kSpeed).set_speed_based().set_ease(engine::Ease::linear);
  if (then) step_.on_complete(std::move(then));
}

void Guest_Special_Hotdog::Move_Special_Guest() {
  if (!isActive) return;
  sort("Room_Main", 3);
  auto* room = MassageManager::instance(world());
  if (!room || room->List_Massage.empty()) return;
  std::vector<Data_MassageTable*> tables;
  for (auto* o : room->List_Massage) tables.push_back(o ? o->get_component<Data_MassageTable>() : nullptr);
  for (auto* table : tables) {
    if (!table || !table->Guest || table->isEmpty || table->Cur_Guest_Type() != 0) continue;
    const auto state = static_cast<Guest_State>(table->Cur_Guest_State());
    if (state != Guest_State::Massage_Prepared && state != Guest_State::Massage_Reservation) continue;
    isAction = true;
    target_table = table;
    move_to(point_of(*table, 0), [this] { Action_Special_Guest(); });
    return;
  }
  // The list is not empty here, so the range is valid, but the slot drawn may be null; then the
  // hotdog stays put. isAction stays false and no callback is given, so this walk ends without a
  // bite and the search timer keeps running.
  target_table = tables[static_cast<std::size_t>(world().random().range(0, static_cast<int>(tables.size())))];
  if (target_table) move_to(point_of(*target_table, 0), nullptr);
}

void Guest_Special_Hotdog::Action_Special_Guest() {
  if (!target_table) return;
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kBiteSound);
  // Counted as the bite starts; its two moves of 0.5 s make each bite last 1 s.
  attack_count += 1;
  Attack = engine::TweenManager::of(world()).sequence();
  Attack.append(engine::move(object(), point_of(*target_table, 1), kBiteSeconds).set_ease(engine::Ease::out_elastic))
      .append(engine::move(object(), point_of(*target_table, 0), kBiteSeconds).set_ease(engine::Ease::linear))
      .on_complete([this] { Check_AttackCount(); });
}

void Guest_Special_Hotdog::Check_AttackCount() {
  if (!target_table) return;
  // Tested first, so a massage begun during the third bite is not called off. Otherwise counts 1
  // and 2 bite again, and 3 goes on to the last branch.
  if (target_table->isWorking) {
    attack_count = 0;
    isAction = false;
    Move_Special_Guest();
  } else if (attack_count < kBites) {
    Action_Special_Guest();
  } else {
    attack_count = 0;
    isAction = false;
    // Only a guest still lying there is called off.
    if (target_table->ordinary_guest()) target_table->Cancle_Massage();
    Move_Special_Guest();
  }
}

void Guest_Special_Hotdog::fixed_update(double dt) {
  if (!isActive || isAction || !in_room()) return;
  searchTime += dt;
  if (searchTime >= kSearchSeconds) {
    Move_Special_Guest();
    searchTime = 0;
  }
}

void Guest_Special_Hotdog::on_chased() {
  isActive = false;
  // Killing the sequence also drops its callback, so Check_AttackCount does not start another
  // bite.
  Attack.kill();
}

// This also stops the walk, which on_chased leaves running and whose arrival could start a bite.
void Guest_Special_Hotdog::before_story() { engine::kill_tweens(object()); }

std::vector<Data_Special_Story>* Guest_Special_Hotdog::story_list() {
  auto* s = stories();
  return s ? &s->List_Special_Hotdog_Story : nullptr;
}

void Guest_Special_Hotdog::on_leave() {
  isActive = false;
  Attack.kill();
  step_.kill();
  if (Tap_Canvas) Tap_Canvas->set_active(false);
}

void Guest_Special_Hotdog::after_leave() {
  if (auto* manager = SpecialGuestManager::instance(world())) manager->GetDictionary_SpecialGuest(kBookNumber);
  GetRand_Report_RunawayHotdog();
}

void Guest_Special_Hotdog::GetRand_Report_RunawayHotdog() { Roll_Report_OneIn20(world(), kRunawayReport); }

}  // namespace pawspa
