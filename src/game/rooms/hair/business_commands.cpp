/*
 * Builds JSON snapshots of the business staff and the toy train, and gives scripts a command that
 * works the train and its reward popup. The snapshot functions only read state: they look up the
 * managers and saved tables at each call and return an empty value when one they depend on is
 * missing. The command drives the train through its own pointer handlers and the popup through its
 * buttons' `click`, so a script meets the same conditions those objects check. The train's
 * snapshot and the command both ask the popup layer whether the popup is visible, since having an
 * instance does not mean it is open.
 */
#include "game/rooms/hair/business_commands.h"

#include <string>

#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_popup_train_adventure.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_rows.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Indexed by the numeric value of `Cleaning`, 0 to 3, so a new status needs its name at the
// matching place here.
constexpr const char* kCleaningNames[] = {"Wait", "Move", "Cleaning", "Complete"};
// The order follows the list positions `kCounter` to `kWig`, because the dump picks a name by the
// row's index.
constexpr const char* kStaffNames[] = {"counter", "promotion", "service", "cleaning", "wig"};

// A missing object becomes JSON null, which keeps it apart from a hidden one, whose `shown` is
// false but which still has a place.
ojson place(const engine::GameObject* o) {
  if (!o) return nullptr;
  ojson p;
  p["shown"] = o->active_in_hierarchy();
  p["x"] = o->position().x;
  p["y"] = o->position().y;
  return p;
}

}  // namespace

ojson business_work_dump(engine::World& w) {
  ojson d;
  auto* m = BusinessManager::instance(w);
  auto* t = staff_ui::tables(w);
  if (!m || !t) return d;
  ojson rows = ojson::array();
  const auto& list = t->staff_business.List_Business_Staff;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const auto& r = list[k];
    ojson e;
    e["staff"] = k < 5 ? kStaffNames[k] : "";
    e["hired"] = r.Staff_Business_get == BusinessManager::kHired;
    // The step code acts on 1 and 0 only. With any other value the row's timers stand still, hence
    // "stopped".
    e["phase"] = r.Staff_Business_work == 1 ? "work" : r.Staff_Business_work == 0 ? "rest" : "stopped";
    e["work_time"] = r.Staff_Business_work_time;
    e["rest_time"] = r.Staff_Business_rest_time;
    rows.push_back(std::move(e));
  }
  d["phases"] = std::move(rows);
  d["business_counter_time"] = m->business_counter_time;
  d["business_Service_time"] = m->business_Service_time;
  d["Business_Staff_Service_isMove"] = m->Business_Staff_Service_isMove;
  d["Cleaning_Rest_Time"] = m->Cleaning_Rest_Time;
  d["cleaning_status"] = kCleaningNames[static_cast<int>(m->Business_Staff_Cleaning_Status)];
  d["cleaning_routine"] = m->cleaning_routine_runs();
  d["Target_Trash"] = m->Target_Trash ? ojson(place(m->Target_Trash)) : ojson(nullptr);
  ojson figures;
  figures["counter"] = place(m->Business_Staff_Counter);
  figures["promotion"] = place(m->Business_Staff_Promote);
  figures["promotion_effect"] = place(m->Business_Staff_Promote_Effect);
  figures["service"] = place(m->Business_Staff_Service);
  figures["cleaning"] = place(m->Business_Staff_Cleaning);
  figures["cleaning_effect"] = place(m->Business_Staff_Cleaning_Effect);
  figures["wig"] = place(m->Business_Staff_Wig);
  d["figures"] = std::move(figures);
  return d;
}

namespace {

// at rest, leaving, away, returning, reward waiting, popup (open), paying out.
std::string train_state(engine::World& w, const Data_User& u, const Data_Hair_Train& train) {
  const bool shown = train.object().active_in_hierarchy();
  // Time left on the trip decides first, so a visible train with time remaining is still driving
  // out, whatever the reward field holds.
  if (u.UserData_TrainAdventure_Time > 0) return shown ? "leaving" : "away";
  const bool marker = train.m_Train_Reward && train.m_Train_Reward->active_self();
  // With the time used up and a reward set, the tests go in the order of events: no marker yet
  // means still driving in, an open tap area means waiting, and only then does the popup's
  // visibility tell an open popup from a payout.
  if (u.UserData_TrainAdventure_Reward != 0) {
    if (!marker) return "returning";
    if (train.tap_area()) return "reward waiting";
    return engine::popups(w).is_visible(UI_Popup_Train_Adventure::kPopup) ? "popup" : "paying out";
  }
  return "at rest";
}

ojson train_section(engine::World& w) {
  ojson d;
  auto* t = staff_ui::tables(w);
  auto* salon = HairManager::instance(w);
  if (!t || !salon || !salon->_Train) return d;
  const Data_User& u = t->user_data.UserData;
  const Data_Hair_Train& train = *salon->_Train;
  d["UserData_TrainAdventure_Time"] = u.UserData_TrainAdventure_Time;
  d["UserData_TrainAdventure_Reward"] = u.UserData_TrainAdventure_Reward;
  d["state"] = train_state(w, u, train);
  d["isAction"] = train.isAction;
  d["tap_area"] = train.tap_area();
  d["train"] = place(&train.object());
  d["local_x"] = train.object().transform().local_position.x;
  d["marker"] = train.m_Train_Reward && train.m_Train_Reward->active_self();
  d["ad_reward"] = train.ad_reward;
  int flying = 0;
  if (auto* pool = Pooling_Item::instance(w))
    for (auto* o : pool->List_Item_TrainAdventure) flying += o->active_in_hierarchy();
  d["tokens_in_flight"] = flying;
  if (auto* r = ResourcesManager::instance(w)) {
    d["burst_reward"] = r->Train_Reward_Type;
    d["burst_value"] = r->Train_Reward_Value;
    d["burst_tokens"] = r->Train_Reward_Count;
  }
  auto* popup = UI_Popup_Train_Adventure::instance(w);
  // The popup's fields are reported only while it is visible; null stands for a closed popup.
  if (popup && engine::popups(w).is_visible(UI_Popup_Train_Adventure::kPopup)) {
    ojson p;
    p["reward_kind"] = popup->reward_kind();
    p["reward_value"] = popup->reward_value;
    p["Btn_Reward"] = popup->Btn_Reward && popup->Btn_Reward->interactable;
    p["Btn_ADReward"] = popup->Btn_ADReward && popup->Btn_ADReward->interactable;
    d["popup"] = std::move(p);
  } else {
    d["popup"] = nullptr;
  }
  return d;
}

// A returned text says why the request could not be met. An empty one means it was carried out or,
// for a tap at the wrong time, only logged.
std::string cmd_train(engine::World& w, const engine::ScriptLine& l) {
  auto* salon = HairManager::instance(w);
  auto* gm = GameManager::instance(w);
  if (!salon || !salon->_Train || !gm) return "no toy train here (it lives in the main scene's hair salon)";
  const std::string& what = l.args[0];
  if (what == "tap") {
    Data_Hair_Train& train = *salon->_Train;
    if (!train.object().active_in_hierarchy() || !train.tap_area()) {
      w.log().info("train tap: the train takes no tap now (away, driving or paying out)");
      return {};
    }
    // One event marked as over the train serves both halves of the press, down before up.
    engine::PointerEvent e;
    e.over = true;
    train.on_pointer_down(e);
    train.on_pointer_up(e);
    return {};
  }
  if (what == "take" || what == "ad") {
    auto* popup = UI_Popup_Train_Adventure::instance(w);
    if (!popup || !engine::popups(w).is_visible(UI_Popup_Train_Adventure::kPopup))
      return "the train's reward popup is not open";
    // `what` can only be "take" or "ad" here, so the second case needs no test.
    engine::Button* b = what == "take" ? popup->Btn_Reward : popup->Btn_ADReward;
    if (!b || !b->click()) return "the popup's " + what + " button is off";
    return {};
  }
  return "'" + what + "' is not tap, take or ad";
}

}  // namespace

// Both handlers find their objects when they run, so registering does not need the salon or the
// train to exist yet.
void register_business_commands(engine::World& world) {
  world.dump_sections().add("train", train_section);
  world.script_commands().add("toy-train",
                              "toy-train tap|take|ad (a tap on the toy train; the reward popup's take or ad button)", 1,
                              1, cmd_train);
}

}  // namespace pawspa
