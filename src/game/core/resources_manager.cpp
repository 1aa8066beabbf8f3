/*
 * Holds the live balances of apples, honor, churu and wool, mirrors each change into the user
 * record and the labels, and pays three animated rewards. Load_Data must fill the balances before
 * an update runs, because updates copy the balance over the record. Starting a reward sets a
 * pending flag and launches Reward_Burst; the matching _Complete method clears the flag and pays,
 * whether it is reached from a landing, a burst without a first flyer, a repeated start or
 * Pay_Pending_Rewards. The flag keeps a reward from being paid twice when several of these paths
 * arrive.
 */
#include "game/core/resources_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "engine/ui/popup.h"
#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/honor_text.h"
#include "game/core/quest_flyer.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/reward_flyer.h"
#include "game/core/ui_get_item_text.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/save/table_set.h"

namespace pawspa {

namespace {

// Callers add in 64 bits, where two 32-bit values cannot overflow, and clamp here: 2147483000 plus
// 1000 gives 2147483647.
std::int32_t saturate(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX)); }

// A real's whole part as a 64-bit integer, held inside the 32-bit range first (so no cast overflows).
std::int64_t whole_part(double v) {
  // NaN needs its own exit, since clamp passes it through and casting it is undefined. Infinities
  // clamp to the ends of the range.
  if (std::isnan(v)) return 0;
  return static_cast<std::int64_t>(std::trunc(std::clamp(v, double(INT32_MIN), double(INT32_MAX))));
}

// Whether the player's record can still be reached (not while the world is being torn down after
// the table manager went).
bool record_reachable(engine::World& w) {
  auto* given = w.service<BootLayer>();
  return !given || given->Record_Reachable();
}

// running() looks a name up by index(s) while the three start methods use the literals 0, 1 and 2,
// so the order here must suit both.
constexpr const char* kRoutineNames[] = {"Get_CounterReward_Apple", "Get_MinigameReward_Apple",
                                         "Get_TrainAdventure_Reward_Anim"};

}  // namespace

void ResourcesManager::on_awake() {
  pending_.fill(false);
  if (auto* b = Btn_Store ? Btn_Store->get_component<engine::Button>() : nullptr) b->on_click.add([this] { Popup_Open_Store(); });
}

// --- Balances ---------------------------------------------------------------------------------

void ResourcesManager::Load_Data() {
  const Data_User& rec = boot_layer(world()).UserData();
  Value_Apple = rec.UserData_Apple;
  Value_Honor = rec.UserData_Honor;
  Value_Churu = rec.UserData_Churu;
  Value_Wool = rec.UserData_Wool;
  refresh_labels();
  CounterReward_Apple = 0;
}

void ResourcesManager::set_label(engine::Label* label, const std::string& text) {
  if (label) label->set_text(text);
}

void ResourcesManager::refresh_labels() {
  set_label(Text_Apple, std::to_string(Value_Apple));
  set_label(Text_Honor, honor_text(Value_Honor));
  set_label(Text_Churu, std::to_string(Value_Churu));
  set_label(Text_Wool, std::to_string(Value_Wool));
}

void ResourcesManager::update_integer(std::int32_t& balance, std::int32_t& record, const std::string& type, int value,
                                      bool save) {
  // A type other than "+" or "-" leaves the balance as it is, yet the record is still written and,
  // if asked, saved.
  if (type == "+") balance = saturate(std::int64_t{balance} + value);
  else if (type == "-") balance = saturate(std::int64_t{balance} - value);
  record = balance;
  if (save) boot_layer(world()).Save_Json_UserData();
}

void ResourcesManager::Update_Apple(const std::string& type, int value, int quest) {
  Update_Apple_DontSave(type, value, quest);
  boot_layer(world()).Save_Json_UserData();
  // Reads the record that Update_Apple_DontSave has just set, so the threshold sees the new
  // balance.
  if (boot_layer(world()).UserData().UserData_Apple >= kReportApplesAt) Get_Report(world(), kReportApples);
  set_label(Text_Apple, std::to_string(Value_Apple));
}

void ResourcesManager::Update_Apple_DontSave(const std::string& type, int value, int quest) {
  auto& w = world();
  if (type == "+") Value_Apple = saturate(std::int64_t{Value_Apple} + value);
  else if (type == "-") Value_Apple = saturate(std::int64_t{Value_Apple} - value);
  // Only a quest value of exactly 1 is counted, and what is counted is the amount passed in, not
  // the change left after saturation.
  if (quest == 1) {
    Count_Achievement(w, 1, value);
    Count_DailyQuest(w, 2, value);
  }
  boot_layer(w).UserData().UserData_Apple = Value_Apple;
  set_label(Text_Apple, std::to_string(Value_Apple));
}

void ResourcesManager::Update_Churu(const std::string& type, int value, int) {
  update_integer(Value_Churu, boot_layer(world()).UserData().UserData_Churu, type, value, true);
  set_label(Text_Churu, std::to_string(Value_Churu));
}

void ResourcesManager::Update_Churu_DontSave(const std::string& type, int value, int) {
  update_integer(Value_Churu, boot_layer(world()).UserData().UserData_Churu, type, value, false);
  set_label(Text_Churu, std::to_string(Value_Churu));
}

void ResourcesManager::Update_Wool(const std::string& type, int value) {
  update_integer(Value_Wool, boot_layer(world()).UserData().UserData_Wool, type, value, true);
  set_label(Text_Wool, std::to_string(Value_Wool));
}

void ResourcesManager::Update_Wool_DontSave(const std::string& type, int value) {
  update_integer(Value_Wool, boot_layer(world()).UserData().UserData_Wool, type, value, false);
  set_label(Text_Wool, std::to_string(Value_Wool));
}

void ResourcesManager::Update_Honor(const std::string& type, double value, int quest) {
  auto& w = world();
  if (type == "+") {
    Value_Honor += value;
    auto& prefs = w.prefs();
    // Each milestone is flagged once in prefs, and the break limits a call to one new flag.
    // Supposing milestones at 10 and 20 with neither flagged, a jump from 5 to 25 flags the first,
    // and the next "+" call flags the second.
    for (std::size_t i = 0; i < kHonorMilestones.size(); ++i) {
      if (Value_Honor >= kHonorMilestones[i] && prefs.get_int(honorGroup[i]) == 0) {
        prefs.set_int(honorGroup[i], 1);
        break;
      }
    }
  } else if (type == "-") {
    Value_Honor -= value;
  }
  if (quest == 1) Count_Achievement(w, 5, saturate(whole_part(value)));
  auto& boot = boot_layer(w);
  // The record is updated before Check_Open_Guest and the honor_changed steps, so whatever reads
  // it there finds the new honor.
  boot.UserData().UserData_Honor = Value_Honor;
  boot.Save_Json_UserData();
  set_label(Text_Honor, honor_text(Value_Honor));
  boot.Check_Open_Guest();
  run_steps(w, core_hooks(w).honor_changed);
}

// --- Currency bar -------------------------------------------------------------------------------

bool ResourcesManager::Wool_Section_Shown() const {
  // Hair must be open in the record first. After that, room 2 or either popup is enough, and a
  // missing ScreenControl only rules out the room.
  auto& w = world();
  if (boot_layer(w).UserData().UserData_Hair_Open != 1) return false;
  auto* screen = ScreenControl::instance(w);
  auto& popups = engine::popups(w);
  return (screen && screen->Room_Num == 2) || popups.is_visible("UI-Popup_Store") || popups.is_visible("UI-Popup_Quest");
}

void ResourcesManager::fixed_update(double) {
  // Polled on each fixed step, so changes of room, popup or record need no notification to this
  // class.
  if (UI_Wool) UI_Wool->set_active(Wool_Section_Shown());
}

void ResourcesManager::Popup_Open_Store() {
  auto& w = world();
  auto& popups = engine::popups(w);
  for (engine::Popup* p : popups.visible()) {
    // An attendance board stops the request, and a report result is the one popup left open.
    if (p->name() == "UI-Popup_Attendance") return;
    if (p->name() != "UI-Popup_Report_Result") popups.hide(*p);
  }
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(0);
  auto* gm = GameManager::instance(w);
  if (!gm || !gm->isGameInitialize) return;
  open_popup(w, "UI-Popup_Store");
}

void ResourcesManager::SortLayer_Resources(int layer) {
  if (Canvas_Resources) Canvas_Resources->sorting_order = layer;
}

// --- Reward sequences -------------------------------------------------------------------------

bool ResourcesManager::running(Sequence s) const { return is_routine_running(kRoutineNames[index(s)]); }

void ResourcesManager::Get_CounterReward() {
  // A burst still waiting to pay pays first, so its apples are never overwritten.
  if (pending_[index(Sequence::Counter)]) Get_CounterReward_Apple_Complete();
  auto& rec = boot_layer(world()).UserData();
  CounterReward_Value_Apple = rec.UserData_Counter_Apple;
  // Emptying the counter here, not at payout, separates collected apples from new income: with 500
  // collected and 40 earned in flight, 500 is paid and 40 remains.
  rec.UserData_Counter_Apple = 0;
  const int max = boot_layer(world()).Get_MaxApple();
  // This ratio decides only how many flyers appear; the payout is CounterReward_Value_Apple
  // whatever the count. Zero over zero gives NaN and keeps the previous count.
  const float x = static_cast<float>(CounterReward_Value_Apple) / static_cast<float>(max) * 100.0f;
  auto& random = world().random();
  if (!std::isnan(x)) {
    if (x < 0.3f) CounterReward_Apple = random.range_inclusive(2, 3);
    else if (x < 0.7f) CounterReward_Apple = random.range_inclusive(5, 10);
    else CounterReward_Apple = random.range_inclusive(20, 24);
  }
  pending_[index(Sequence::Counter)] = true;
  start_routine(Reward_Burst(Sequence::Counter, CounterReward_Apple), kRoutineNames[0]);
}

void ResourcesManager::Get_MinigameReward() {
  if (pending_[index(Sequence::Minigame)]) Get_MinigameReward_Apple_Complete();
  MinigameReward_Apple = world().random().range_inclusive(5, 10);
  pending_[index(Sequence::Minigame)] = true;
  start_routine(Reward_Burst(Sequence::Minigame, MinigameReward_Apple), kRoutineNames[1]);
}

void ResourcesManager::Get_TrainAdventure_Reward(int reward, int value) {
  // Must precede the assignments: paying the older reward reads these fields and then zeroes the
  // type and value, which would wipe the new reward.
  if (pending_[index(Sequence::Train)]) Get_TrainAdventure_Reward_Complete();
  Train_Reward_Type = reward;
  Train_Reward_Value = value;
  Train_Reward_Count = world().random().range_inclusive(10, 20);
  pending_[index(Sequence::Train)] = true;
  start_routine(Reward_Burst(Sequence::Train, Train_Reward_Count), kRoutineNames[2]);
}

// Works in three phases: draw flyers one per step, hold, then send the active ones home. Flyer 0
// stands for the payout of the whole burst, so the number of other flyers never changes the
// amount. A step is waited out even when the pool gives no flyer.
engine::Routine ResourcesManager::Reward_Burst(Sequence s, int count) {
  auto& w = world();
  auto* pool = Pooling_Item::instance(w);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* flyer = nullptr;
    if (pool) {
      if (s == Sequence::Counter) flyer = pool->GetPooled_Item_CounterReward_Apple();
      else if (s == Sequence::Minigame) flyer = pool->GetPooled_Item_Minigame_Apple();
      else flyer = pool->GetPooled_Item_TrainAdventure();
    }
    if (flyer) {
      if (auto* f = flyer->get_component<RewardFlyer>()) {
        f->num = i;
        f->Launch(Train_Reward_Type);
      }
      flyer->set_active(true);
    }
    co_await engine::wait_seconds(kBurstStepSeconds);
  }
  co_await engine::wait_seconds(kBurstHoldSeconds);
  bool flew = false;
  if (pool) {
    const auto& list = s == Sequence::Counter    ? pool->List_Item_CounterReward_Apple
                       : s == Sequence::Minigame ? pool->List_Item_MinigameReward_Apple
                                                 : pool->List_Item_TrainAdventure;
    for (auto* o : list) {
      if (!o->active_in_hierarchy()) continue;
      if (auto* f = o->get_component<RewardFlyer>()) f->Fly_Home(), flew |= f->num == 0;
    }
  }
  // Without a first flyer (no pool, or no flyer drawn) nothing would land: pay now.
  if (!flew) {
    // If Pay_Pending_Rewards already paid during the burst, the cleared flag makes these calls
    // return without effect.
    if (s == Sequence::Counter) Get_CounterReward_Apple_Complete();
    else if (s == Sequence::Minigame) Get_MinigameReward_Apple_Complete();
    else Get_TrainAdventure_Reward_Complete();
  }
}

void ResourcesManager::Get_CounterReward_Apple_Complete() {
  // The exchange reads and clears the flag before any other work, so a nested or second call
  // returns without paying.
  if (!std::exchange(pending_[index(Sequence::Counter)], false)) return;
  auto& w = world();
  Update_Apple("+", CounterReward_Value_Apple, 1);
  // The collection already emptied the counter; income that landed during the flight stays.
  auto& boot = boot_layer(w);
  boot.Save_Json_UserData();
  if (boot.Tutorial_Get(TutorialList::Tutorial_BusinessStaff) == 0) core_hooks(w).tutorial->Show_Tutorial(w, 230);
  run_steps(w, core_hooks(w).reward_paid[index(Sequence::Counter)]);
}

void ResourcesManager::Get_MinigameReward_Apple_Complete() {
  if (!std::exchange(pending_[index(Sequence::Minigame)], false)) return;
  auto& w = world();
  // Pays twenty apples per whole honor, measured at payout: 12.9 honor pays 240. The product is
  // formed in 64 bits, so a large honor saturates instead of overflowing.
  const int amount = saturate(whole_part(boot_layer(w).UserData().UserData_Honor) * 20);
  auto* texts = Pooling_UI_Item::instance(w);
  auto* items = ItemManager::instance(w);
  if (engine::GameObject* t = texts ? texts->GetPooled_UI_Item_Text() : nullptr) {
    if (auto* floating = t->get_component<UI_GetItemText>()) {
      if (items && items->UI_Apple_Icon) floating->Place_At(items->UI_Apple_Icon->position());
      t->set_active(true);
      floating->GetText(amount);
    }
  }
  Update_Apple("+", amount, 1);
  run_steps(w, core_hooks(w).reward_paid[index(Sequence::Minigame)]);
}

void ResourcesManager::Get_TrainAdventure_Reward_Complete() {
  if (!std::exchange(pending_[index(Sequence::Train)], false)) return;
  auto& w = world();
  // An unknown type pays nothing but still goes through the resets below. The DontSave variants
  // suffice because the save at the end covers the balance, the cleared train fields and the
  // changes the steps make to the record.
  switch (Train_Reward_Type) {
    case 0: Update_Apple_DontSave("+", Train_Reward_Value, 1); break;
    case 1: Update_Churu_DontSave("+", Train_Reward_Value); break;
    case 2: Update_Wool_DontSave("+", Train_Reward_Value); break;
    default: break;
  }
  Train_Reward_Type = 0;
  Train_Reward_Value = 0;
  auto& boot = boot_layer(w);
  boot.UserData().UserData_TrainAdventure_Time = 0;
  boot.UserData().UserData_TrainAdventure_Reward = 0;
  run_steps(w, core_hooks(w).reward_paid[index(Sequence::Train)]);
  boot.Save_Json_UserData();
}

// Burst routines are not stopped here; they later find their flag cleared. Quest flyers keep their
// own in_flight state, so they are landed separately.
void ResourcesManager::Pay_Pending_Rewards() {
  if (pending_[index(Sequence::Counter)]) Get_CounterReward_Apple_Complete();
  if (pending_[index(Sequence::Minigame)]) Get_MinigameReward_Apple_Complete();
  if (pending_[index(Sequence::Train)]) Get_TrainAdventure_Reward_Complete();
  land_quest_flyers(world());
}

void ResourcesManager::Pay_At_Quit() {
  Pay_Pending_Rewards();
  // Comes after the payouts so that their saves are among the writes waited for. Without a table
  // set or writer the wait is skipped.
  if (auto* jm = JsonManager::instance(world()); jm && jm->table_set() && jm->table_set()->env.writer)
    jm->table_set()->env.writer->wait_durable();
}

void ResourcesManager::on_destroy() {
  // Payouts write to the user record, so they are skipped once it can no longer be reached.
  if (record_reachable(world())) Pay_Pending_Rewards();
}

// The limits are compared as doubles before the cast, which is undefined out of range: 3e9 gives
// 2147483647, and -2.7 gives -2. Infinity gives 0 here, whereas whole_part clamps it.
int Honor_Int32(double honor) {
  if (!std::isfinite(honor)) return 0;
  const double t = std::trunc(honor);
  if (t >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (t <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(t);
}

}  // namespace pawspa
