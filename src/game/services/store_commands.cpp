/*
 * Lets a script drive the store window and read its state back. `cmd_store` checks the words of a
 * command, acts on the window and returns an empty string on success or a message saying what
 * stopped it, while `store_window_section` describes the window as ordered JSON. Tab and buy
 * commands press the window's own buttons, so they run whatever a click runs. `store time` instead
 * writes the saved table directly and needs no open window. Both paths look the window up through
 * `open_window`, so a popup that exists but is hidden counts as closed.
 */
#include "game/services/store_commands.h"

#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ui_store.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

UI_Store* open_window(engine::World& w) {
  auto* p = engine::popups(w).find(UI_Store::kPopup);
  return p && p->visible() ? p->window<UI_Store>() : nullptr;
}

// Presses a button as a tap does; an error when it is hidden or not pressable.
std::string press(engine::GameObject* o, const std::string& what) {
  // A null object, an object without a Button and one that is inactive in the hierarchy all end in
  // the same "is not shown" message.
  auto* b = o ? o->get_component<engine::Button>() : nullptr;
  if (!b || !o->active_in_hierarchy()) return what + " is not shown";
  if (!b->click()) return what + " is not pressable";
  return {};
}

// `store time booster S` or `store time apple|wool K S`: a stored remaining time, as a saved game
// may hold one (nothing in play starts one).
std::string set_time(engine::World& w, const engine::ScriptLine& l) {
  // The count includes the word `time` itself: `store time booster 60` has 3 words and `store time
  // wool 2 60` has 4. The seconds come last in both forms, which is why they are read from the
  // back.
  const bool booster = l.args.size() == 3 && l.args[1] == "booster";
  if (!booster && (l.args.size() != 4 || (l.args[1] != "apple" && l.args[1] != "wool")))
    return "store time booster SECONDS | store time apple|wool K SECONDS";
  const auto seconds = engine::parse_double(l.args.back());
  // The upper limit is 30 * 86400 = 2592000 seconds. 0 is accepted and leaves the timer idle,
  // since StoreManager counts only times above 0 down.
  if (!seconds || *seconds < 0 || *seconds > 30 * 86400.0) return "'" + l.args.back() + "' is not 0 to 30 days of seconds";
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) return "no store table here (it is loaded in the main scene)";
  Json_Store& store = jm->tables()->store;
  Data_Store* row = &store.Data_BoosterPack;
  if (!booster) {
    const auto k = engine::parse_int32(l.args[2]);
    auto& list = l.args[1] == "apple" ? store.List_Data_Store_Apple : store.List_Data_Store_Wool;
    // The index is checked against the saved list here, not against the window's items, so the
    // command works with the store closed.
    if (!k || *k < 0 || *k >= static_cast<int>(list.size())) return "'" + l.args[2] + "' is not a pack of that tab";
    row = &list[static_cast<std::size_t>(*k)];
  }
  row->Shop_Remaintime = *seconds;
  // Saved at once, so the new time is in the stored table before the next timer step changes it.
  store.Save_Json_Store();
  return {};
}

// Reads the first word without a check, so the registration has to guarantee at least one
// argument.
std::string cmd_store(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  if (what == "open") {
    if (l.args.size() != 1) return "store open takes nothing more";
    auto* r = ResourcesManager::instance(w);
    if (!r) return "no currency manager here (it lives in the main scene)";
    r->Popup_Open_Store();
    // The open call's result is not looked at; success is judged by whether the window can be
    // found visible right after it.
    return open_window(w) ? std::string{} : "the store did not open (is the game started?)";
  }
  // Looked up once for the branches below, but each tests it only after its own arguments, so a
  // malformed command gets its usage message even while the store is closed.
  UI_Store* store = open_window(w);
  if (what == "close") {
    if (l.args.size() != 1) return "store close takes nothing more";
    if (!store) return "the store is not open";
    engine::popups(w).hide(UI_Store::kPopup);
    return {};
  }
  if (what == "tab") {
    if (l.args.size() != 2) return "store tab N: N is 0 (apples) or 1 (wool)";
    const auto n = engine::parse_int32(l.args[1]);
    if (!n || (*n != 0 && *n != 1)) return "'" + l.args[1] + "' is not 0 or 1";
    if (!store) return "the store is not open";
    engine::Image* tab = *n == 0 ? store->Button_Apple : store->Button_Wool;
    return press(tab ? &tab->object() : nullptr, *n == 0 ? "the apple tab" : "the wool tab");
  }
  if (what == "buy") {
    if (l.args.size() != 3 || (l.args[1] != "apple" && l.args[1] != "wool")) return "store buy apple|wool K";
    const auto k = engine::parse_int32(l.args[2]);
    if (!k || *k < 0 || *k > 4) return "'" + l.args[2] + "' is not a pack 0 to 4";
    if (!store) return "the store is not open";
    const auto slot = static_cast<std::size_t>(*k);
    const bool apple = l.args[1] == "apple";
    // The number check above allows 0 to 4 whatever the window holds, so the slot is compared with
    // the real list before it is used as an index.
    if (apple ? slot >= store->List_Store_Apple.size() : slot >= store->List_Store_Wool.size())
      return "the store has no such pack";
    auto* item_object = apple ? &store->List_Store_Apple[slot]->object() : &store->List_Store_Wool[slot]->object();
    // A locked apple pack is pressed on its `noEnoughHonor` object instead of its buy button. This
    // comes before the tab check, so on a hidden tab the message speaks of the locked pack.
    if (apple && store->List_Store_Apple[slot]->locked()) return press(store->List_Store_Apple[slot]->noEnoughHonor, "the locked pack");
    // Tested apart from the button so that the message names the hidden tab rather than the pack's
    // buy button.
    if (!item_object->active_in_hierarchy()) return "the " + l.args[1] + " tab is not shown";
    return press(apple ? store->List_Store_Apple[slot]->Btn_Buy : store->List_Store_Wool[slot]->Btn_Buy,
                 "the pack's buy button");
  }
  if (what == "time") return set_time(w, l);
  return "'" + what + "' is not open, tab, buy, close or time";
}

// A missing or hidden label gives JSON null, which keeps it apart from a visible label whose text
// is empty.
ojson label_text(const engine::Label* l) { return l && l->object().active_in_hierarchy() ? ojson(l->text()) : ojson(); }

ojson button_state(engine::GameObject* o) {
  auto* b = o ? o->get_component<engine::Button>() : nullptr;
  if (!b || !o->active_in_hierarchy()) return "hidden";
  return b->interactable ? "pressable" : "not pressable";
}

// Serves both the apple and the wool items. The two honor keys are left out for a pack that needs
// no honor, and `locked` reports whether the lock object is switched on, not the item's own
// `locked()` answer.
template <class Item>
ojson item_json(const Item& item) {
  ojson d;
  d["id"] = item.id;
  d["value"] = item.value;
  d["amount"] = label_text(item.Store_Value);
  d["price"] = label_text(item.Store_Price);
  d["button"] = button_state(item.Btn_Buy);
  if (item.honor_needed() > 0) {
    d["needs_honor"] = item.honor_needed();
    d["locked"] = item.noEnoughHonor && item.noEnoughHonor->active_self();
  }
  return d;
}

ojson store_window_section(engine::World& w) {
  ojson d;
  UI_Store* store = open_window(w);
  d["open"] = store != nullptr;
  if (store) {
    d["isOpen"] = store->isOpen;
    // Anything but an active wool menu reads as the apple tab, a missing wool menu included.
    d["tab"] = store->Menu_Wool && store->Menu_Wool->active_self() ? "wool" : "apple";
    d["wool_tab_shown"] = store->Button_Wool && store->Button_Wool->object().active_self();
    d["apple_dot"] = store->Apple_Ad_Point && store->Apple_Ad_Point->active_self();
    d["wool_dot"] = store->Wool_Ad_Point && store->Wool_Ad_Point->active_self();
    if (auto* b = store->Store_BoostPack) d["booster"] = {{"price", label_text(b->Store_Price)}, {"button", button_state(b->Btn_Buy)}};
    d["apple"] = ojson::array();
    for (auto* item : store->List_Store_Apple)
      if (item) d["apple"].push_back(item_json(*item));
    d["wool"] = ojson::array();
    for (auto* item : store->List_Store_Wool)
      if (item) d["wool"].push_back(item_json(*item));
  }
  // Looked up apart from the store window, so a visible confirmation is reported even when the
  // store itself is closed. Without one the key holds null.
  auto* p = engine::popups(w).find(UI_Store::kConfirmPopup);
  auto* confirm = p && p->visible() ? p->window<UI_Store_Confirm>() : nullptr;
  d["confirmation"] = confirm ? ojson{{"amount", label_text(confirm->Text_Value)},
                                      {"icons", confirm->Text_Value ? confirm->Text_Value->sprite_set : ""},
                                      {"message", label_text(confirm->complete_Text)}}
                              : ojson();
  return d;
}

}  // namespace

void register_store_commands(engine::World& world) {
  world.script_commands().add("store", "store open|tab N|buy apple K|buy wool K|close (the store window); store time booster S | apple|wool K S",
                              1, 4, cmd_store);
  world.dump_sections().add("store_window", store_window_section);
}

}  // namespace pawspa
