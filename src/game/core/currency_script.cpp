/*
 * Lets a script change balances, start reward bursts and send toasts, and dumps what the player
 * would then see. The commands check their arguments, then call the same managers the game uses,
 * so a change takes the normal path through ResourcesManager or GameManager. Each command returns
 * an empty string on success and a readable message on refusal. The dump sections only gather
 * values, and they tolerate absent managers, labels and pools, since a dump can be asked for
 * outside the main scene.
 */
#include "game/core/currency_script.h"

#include <cctype>
#include <cmath>

#include "engine/core/script.h"
#include "engine/text/text_parse.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/core/ui_get_item_text.h"
#include "game/core/ui_system_message.h"

namespace pawspa {

namespace {

using Json = nlohmann::ordered_json;

// A missing label and a label without words both read as an empty string, so a dump cannot tell
// them apart.
std::string label_text(const engine::Label* l) { return l ? l->text() : std::string(); }

Json currencies_section(engine::World& w) {
  Json d;
  auto* r = ResourcesManager::instance(w);
  d["present"] = r != nullptr;
  if (!r) return d;
  // These are the manager's own values; "record" below holds the player data's fields, and
  // "labels" the text on screen, so the three can be compared after a change.
  d["balances"] = {{"apple", r->Value_Apple}, {"honor", r->Value_Honor}, {"churu", r->Value_Churu}, {"wool", r->Value_Wool}};
  const Data_User& rec = boot_layer(w).UserData();
  d["record"] = {{"UserData_Apple", rec.UserData_Apple},
                 {"UserData_Honor", rec.UserData_Honor},
                 {"UserData_Churu", rec.UserData_Churu},
                 {"UserData_Wool", rec.UserData_Wool},
                 {"UserData_Counter_Apple", rec.UserData_Counter_Apple}};
  d["labels"] = {{"apple", label_text(r->Text_Apple)},
                 {"honor", label_text(r->Text_Honor)},
                 {"churu", label_text(r->Text_Churu)},
                 {"wool", label_text(r->Text_Wool)}};
  Json milestones;
  // With no keys in honorGroup this stays JSON null and does not become an empty object.
  for (const auto& key : r->honorGroup) milestones[key] = w.prefs().get_int(key);
  d["milestones"] = milestones;
  // If the wool object is bound its own active flag is reported, otherwise the manager's answer
  // stands in for it.
  d["wool_section"] = r->UI_Wool ? r->UI_Wool->active_self() : r->Wool_Section_Shown();
  d["store_badge"] = r->Store_Notice && r->Store_Notice->active_self();
  d["sort_order"] = r->Canvas_Resources ? r->Canvas_Resources->sorting_order : 0;
  using S = ResourcesManager::Sequence;
  // Gives the three reward sequences one shape; the minigame has no value to report and passes 0.
  auto seq = [&](S s, int flyers, int value) {
    return Json{{"running", r->running(s)}, {"pending", r->pending(s)}, {"flyers", flyers}, {"value", value}};
  };
  d["sequences"] = {{"counter", seq(S::Counter, r->CounterReward_Apple, r->CounterReward_Value_Apple)},
                    {"minigame", seq(S::Minigame, r->MinigameReward_Apple, 0)},
                    {"train", seq(S::Train, r->Train_Reward_Count, r->Train_Reward_Value)}};
  // Only the train reward has a type, so it is added after the shared shape has been built.
  d["sequences"]["train"]["type"] = r->Train_Reward_Type;
  return d;
}

Json toast_section(engine::World& w) {
  Json d;
  auto* gm = GameManager::instance(w);
  // Needs the manager, its message object and the component on it; if one is missing the pointer
  // is null and "present" is false.
  auto* t = gm && gm->SystemMessage ? gm->SystemMessage->get_component<UI_SystemMessage>() : nullptr;
  d["present"] = t != nullptr;
  d["canvas"] = gm && gm->Canvas_SystemMessage && gm->Canvas_SystemMessage->active_self();
  // Filled before the early return below, so sent messages are listed even when there is no toast
  // component to show them.
  d["sent"] = Json::array();
  if (gm)
    for (const auto& m : gm->sent_messages()) d["sent"].push_back(m);
  if (!t) return d;
  d["text"] = label_text(t->message);
  d["sprite_set"] = t->message ? t->message->sprite_set : std::string();
  d["panel_alpha"] = t->panel ? t->panel->alpha() : 0.0;
  d["text_alpha"] = t->message ? t->message->alpha() : 0.0;
  const auto* rt = t->object().get_component<engine::RectTransform>();
  // Without a RectTransform a default Rect is written, which keeps "rect" an array of four
  // numbers.
  const engine::Rect r = rt ? rt->screen_rect() : engine::Rect{};
  d["rect"] = Json::array({r.x, r.y, r.width, r.height});  // the panel, in screen pixels from the lower left
  return d;
}

Json pool_entry(const std::vector<engine::GameObject*>& list) {
  int shown = 0;
  // Tests the whole hierarchy: an object that is active itself but sits under an inactive parent
  // does not count as shown. With 10 pooled objects of which 3 are shown the entry is {"shown": 3,
  // "total": 10}.
  for (auto* o : list) shown += o->active_in_hierarchy() ? 1 : 0;
  return Json{{"shown", shown}, {"total", list.size()}};
}

// The floating texts shown, in pool order: their words and the screen pixel of their centre.
Json floating_texts(const std::vector<engine::GameObject*>& list) {
  Json out = Json::array();
  for (auto* o : list) {
    if (!o->active_in_hierarchy()) continue;
    auto* f = o->get_component<UI_GetItemText>();
    auto* rt = o->get_component<engine::RectTransform>();
    // Stays null when the text has no rect or no canvas, as there is then no screen position;
    // otherwise it becomes a pair of whole pixels, so a centre of (120.4, 64.5) gives [120, 65].
    Json screen = nullptr;
    if (rt && rt->canvas()) {
      const auto c = rt->screen_rect().center();
      screen = {std::lround(c.x), std::lround(c.y)};
    }
    out.push_back({{"text", label_text(f ? f->text : nullptr)}, {"screen", screen}});
  }
  return out;
}

Json pools_section(engine::World& w) {
  // Starts as an object so that a world without pools dumps {} and not null; a pool that does not
  // exist simply leaves its keys out.
  Json d = Json::object();
  if (auto* p = Pooling_Item::instance(w))
    for (const auto& s : Pooling_Item::kSlots) d[std::string(s.kind.name)] = pool_entry(p->*s.list);
  if (auto* p = Pooling_UI_Item::instance(w)) {
    d["Text"] = pool_entry(p->List_UI_Item_Text);
    d["floating_texts"] = floating_texts(p->List_UI_Item_Text);
  }
  if (auto* p = Pooling_PublicEffect::instance(w)) d["Effect_Cloud"] = pool_entry(p->List_Effect_Cloud);
  return d;
}

// Shared lookup for the commands: on null the error is filled and the caller returns it, otherwise
// the error is left as it was.
ResourcesManager* manager(engine::World& w, std::string& error) {
  auto* r = ResourcesManager::instance(w);
  if (!r) error = "the main scene is not running";
  return r;
}

// Splits the amount into its sign and its magnitude, because the Update_ methods take the sign as
// a separate string: "+25" becomes "+" and 25, "-3" becomes "-" and 3. All checks come before the
// update, so a refused line changes no balance.
std::string currency(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  auto* r = manager(w, error);
  if (!r) return error;
  const std::string& kind = l.args[0];
  const std::string& amount = l.args[1];
  // One sign, then the number ("+-1" is refused: it would add -1).
  const bool signed_number = amount.size() >= 2 && (amount[0] == '+' || amount[0] == '-') &&
                             (std::isdigit(static_cast<unsigned char>(amount[1])) || amount[1] == '.');
  if (!signed_number) return "expected +N or -N, got " + amount;
  const std::string type(1, amount[0]);
  // The quest flag is optional and counts as 0 when left out; one that is given must be a whole
  // number.
  int quest = 0;
  if (l.args.size() > 2) {
    auto q = engine::parse_int32(l.args[2]);
    if (!q) return "expected a quest flag, got " + l.args[2];
    quest = *q;
  }
  // Honor is kept apart because its amount is a double; the other three go through the
  // whole-number parser below.
  if (kind == "honor") {
    auto v = engine::parse_double(amount.substr(1));
    if (!v) return "expected a number, got " + amount;
    r->Update_Honor(type, *v, quest);
    return {};
  }
  auto v = engine::parse_int32(amount.substr(1));
  if (!v) return "expected a whole number, got " + amount;
  // Update_Wool takes no quest flag, so one given with wool is checked above but has no further
  // effect.
  if (kind == "apple") r->Update_Apple(type, *v, quest);
  else if (kind == "churu") r->Update_Churu(type, *v, quest);
  else if (kind == "wool") r->Update_Wool(type, *v);
  else return "unknown currency " + kind + " (apple, honor, churu or wool)";
  return {};
}

// The registration allows one to three arguments for all kinds together, so each branch checks the
// exact count for its own kind before it reads them.
std::string reward(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  auto* r = manager(w, error);
  if (!r) return error;
  const std::string& kind = l.args[0];
  if (kind == "counter") {
    if (l.args.size() != 2) return "usage: reward counter N";
    auto n = engine::parse_int32(l.args[1]);
    if (!n || *n < 0) return "expected a count of apples, got " + l.args[1];
    // Get_CounterReward takes no argument, so the count is handed over through the player's record
    // and must be written before the call.
    boot_layer(w).UserData().UserData_Counter_Apple = *n;
    r->Get_CounterReward();
  } else if (kind == "minigame") {
    if (l.args.size() != 1) return "usage: reward minigame";
    r->Get_MinigameReward();
  } else if (kind == "train") {
    if (l.args.size() != 3) return "usage: reward train TYPE VALUE";
    auto type = engine::parse_int32(l.args[1]);
    auto value = engine::parse_int32(l.args[2]);
    if (!type || !value) return "expected two whole numbers";
    r->Get_TrainAdventure_Reward(*type, *value);
  } else {
    return "unknown reward " + kind + " (counter, minigame or train)";
  }
  return {};
}

std::string toast(engine::World& w, const engine::ScriptLine& l) {
  auto* gm = GameManager::instance(w);
  if (!gm) return "the main scene is not running";
  std::string text;
  // The script line arrives split into words, which are joined again with single spaces: "Hello"
  // and "there" become "Hello there".
  for (const auto& a : l.args) text += (text.empty() ? "" : " ") + a;
  gm->Send_System_Message(text);
  return {};
}

}  // namespace

void register_currency_script(engine::World& world) {
  auto& dumps = world.dump_sections();
  dumps.add("currencies", currencies_section);
  dumps.add("toast", toast_section);
  dumps.add("pools", pools_section);
  auto& commands = world.script_commands();
  // The numbers are the argument limits, and the handlers rely on the lower one: currency reads
  // args[0] and args[1] without checking the size. Toast has no upper limit (-1), as it joins
  // however many words it gets.
  commands.add("currency", "currency apple|honor|churu|wool +N|-N [quest]", 2, 3, currency);
  commands.add("reward", "reward counter N | reward minigame | reward train TYPE VALUE", 1, 3, reward);
  commands.add("toast", "toast TEXT", 1, -1, toast);
}

}  // namespace pawspa
