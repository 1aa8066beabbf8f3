// The driver's view of the sales stand window and the wig windows: the dump section "salestand"
// (the window's selection, capacity, slots and wig entries, the detail window's panel, values and
// countdown, the craft window's slider and batch values), and the commands "salestand" (taps on
// the stand, its field and its building site, presses on a slot or a wig entry) and "wig" (the
// detail window's learn, craft, upgrade and time-cut buttons).
#include "game/rooms/hair/salestand_commands.h"

#include <string>

#include "engine/text/text_parse.h"
#include "engine/ui/pointer.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_salestand.h"
#include "game/rooms/hair/ui_salestand_popups.h"
#include "game/rooms/hair/ui_salestand_wig_craft.h"
#include "game/rooms/hair/ui_salestand_wig_detail.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Looks at the object's own active flag and not its parents', so a part can count as shown inside
// a hidden panel. A null reference counts as hidden.
bool shown(const engine::GameObject* o) { return o && o->active_self(); }
std::string text_of(const engine::Label* l) { return l ? l->text() : std::string(); }

// A closed window yields just "open": false, so a reader of the dump must test that key before it
// looks for the others.
ojson stand_window(engine::World& w) {
  ojson d;
  auto* window = UI_Salestand::open_window(w);
  d["open"] = window != nullptr;
  if (!window) return d;
  d["select_id"] = window->select_id;
  d["capacity"] = window->Check_MaxEntry();
  ojson slots = ojson::array();
  for (const auto* s : window->List_Stand_Item) {
    // Null slots are left out of the dump, so an array position equals the K of "salestand slot K"
    // as long as the list has no gaps.
    if (!s) continue;
    ojson e;
    e["empty"] = shown(s->Empty);
    // A hidden counter is written as null, not as its label's text, because the label may still
    // hold the number of an earlier wig.
    e["count"] = shown(s->Count) ? ojson(text_of(s->Count_Value)) : ojson(nullptr);
    e["picture"] = s->Stand_Icon && shown(&s->Stand_Icon->object()) ? s->Stand_Icon->sprite : "";
    e["selected"] = shown(s->Select);
    slots.push_back(std::move(e));
  }
  d["slots"] = std::move(slots);
  ojson wigs = ojson::array();
  for (const auto* entry : window->List_Sale_Item) {
    ojson e;
    e["id"] = entry->id;
    // True needs both a button and its interactable flag; an entry without a button reads as
    // false.
    e["button"] = entry->button && entry->button->interactable;
    e["locked"] = shown(entry->Wig_Lock);
    e["stock"] = shown(entry->Object_Count) ? ojson(text_of(entry->Text_Count)) : ojson(nullptr);
    e["crafting"] = shown(entry->Crafting_Icon);
    // Judged by the red channel alone: an icon tinted to 0.5 red is reported grey, an untinted one
    // at 1 is not.
    e["grey"] = entry->Item_icon && entry->Item_icon->color.r < 1;
    wigs.push_back(std::move(e));
  }
  d["wigs"] = std::move(wigs);
  d["guide_arrow"] = shown(window->GuideArrow);
  return d;
}

// Which keys appear depends on the panel in view. The learned panel adds stock, experience,
// upgrade look and craft countdown, while the learning panel adds the price; "values" holds four
// texts in both cases.
ojson detail_window(engine::World& w) {
  ojson d;
  auto* detail = UI_Salestand_Wig_Detail::open_window(w);
  d["open"] = detail != nullptr;
  if (!detail) return d;
  const Data_Wig* wig = detail->data_wig();
  // 0 stands for a window that has no wig row.
  d["wig"] = wig ? wig->index : 0;
  d["name"] = text_of(detail->Wig_Name);
  const bool learned = shown(detail->Field_Learnend);
  d["panel"] = learned ? "learned" : "learning";
  ojson values = ojson::array();
  if (learned) {
    for (const auto* l : {detail->Learned_Field_01_Value_Text, detail->Learned_Field_02_Value_Text,
                          detail->Learned_Field_03_Value_Text, detail->Learned_Field_04_Value_Text})
      values.push_back(text_of(l));
    d["stock"] = text_of(detail->Learnend_Item_Count);
    d["experience"] = detail->Upgrade_Exp ? detail->Upgrade_Exp->fill_amount() : 0.0;
    d["upgrade_look"] = detail->Upgrade_Btn_Image ? detail->Upgrade_Btn_Image->sprite : "";
    d["crafting"] = detail->crafting_shown();
    // Null while no craft is shown, so text left in the countdown label is not taken for a running
    // one.
    d["countdown"] = detail->crafting_shown() ? ojson(text_of(detail->Crafting_Time)) : ojson(nullptr);
  } else {
    for (const auto* l : {detail->Text_Field_01, detail->Text_Field_02, detail->Text_Field_03, detail->Text_Field_04})
      values.push_back(text_of(l));
    d["price"] = text_of(detail->Leanring_Price);
  }
  d["values"] = std::move(values);
  d["guide_arrow"] = shown(detail->GuideArrow);
  return d;
}

// The instance can still be found after its object has been destroyed, so both are tested before
// the window counts as open.
ojson craft_window(engine::World& w) {
  ojson d;
  auto* craft = UI_Salestand_Wig_Craft::instance(w);
  d["open"] = craft && !craft->object().destroyed();
  if (!craft || craft->object().destroyed()) return d;
  const Data_Wig* wig = craft->data_wig();
  d["wig"] = wig ? wig->index : 0;
  // Without a slider the min, max and value keys are missing, while the batch values below are
  // still written.
  if (craft->Craft_Slider) {
    d["min"] = craft->Craft_Slider->min_value;
    d["max"] = craft->Craft_Slider->max_value;
    d["value"] = craft->Craft_Slider->value();
  }
  d["craft_count"] = craft->craft_count;
  d["craft_time"] = craft->craft_time;
  d["craft_material"] = craft->craft_material;
  d["craft_price"] = craft->craft_price;
  d["time_text"] = text_of(craft->Craft_Time);
  return d;
}

// All three windows are present in each dump, closed ones included, each with its own "open" key.
ojson salestand_section(engine::World& w) {
  ojson d;
  d["window"] = stand_window(w);
  d["detail"] = detail_window(w);
  d["craft"] = craft_window(w);
  return d;
}

// A press and release on a room object, as a tap does.
void tap(engine::PointerHandler& handler) {
  engine::PointerEvent e;
  // Release handlers such as the purchase sign's act on a release over the object, so without this
  // flag the tap would be dropped.
  e.over = true;
  handler.on_pointer_down(e);
  handler.on_pointer_up(e);
}

// Returns an error text, or an empty string when the command counts as done. A missing button is
// an error, but a button that refuses the click is just logged, so a script can press a disabled
// button and go on to check that nothing changed.
std::string click(engine::World& w, engine::Button* b, const std::string& what) {
  if (!b) return "no " + what + " here";
  if (!b->click()) w.log().info(what + " is not interactable; nothing happens");
  return {};
}

engine::Button* button_of(engine::GameObject* o) { return o ? o->get_component<engine::Button>() : nullptr; }

// Reading the first argument unchecked relies on the registration below, which asks for one or
// two. The three object taps work without the stand window; slot and wig need it open.
std::string cmd_salestand(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  auto* salon = HairManager::instance(w);
  if (!salon) return "no hair salon here (it lives in the main scene)";
  if (what == "open" || what == "field" || what == "site") {
    if (l.args.size() != 1) return "salestand " + what + " takes nothing more";
    engine::GameObject* o = what == "open" ? salon->Object_SaleStand : what == "field" ? salon->Salestand_Buy : salon->Salestand_Cooltime;
    // Parents count here, unlike in shown(): a player could not tap an object whose parent is
    // hidden.
    if (!o || !o->active_in_hierarchy()) return "the stand's " + what + " object is not shown";
    engine::PointerHandler* handler = nullptr;
    // The stand, its field and its building site each carry a different handler class, so the
    // lookup has to follow the same word that chose the object.
    if (what == "open") handler = o->get_component<Data_Hair_SaleStand>();
    else if (what == "field") handler = o->get_component<UI_Buy_Salestand>();
    else handler = o->get_component<UI_Salestand_OpenTime>();
    if (!handler) return "the stand's " + what + " object takes no taps";
    tap(*handler);
    return {};
  }
  if (what != "slot" && what != "wig") return "salestand wants open, field, site, slot K or wig ID";
  if (l.args.size() != 2) return "salestand " + what + " wants a number";
  auto* window = UI_Salestand::open_window(w);
  if (!window) return "the sales stand window is not open";
  const auto n = engine::parse_int32(l.args[1]);
  if (!n) return "'" + l.args[1] + "' is not a whole number";
  if (what == "slot") {
    const auto& slots = window->List_Stand_Item;
    // Slots count from 0: with four of them, 0 to 3 are accepted and 4 is refused. The range is
    // tested before the element is read, and a null slot is refused like one out of range.
    if (*n < 0 || static_cast<std::size_t>(*n) >= slots.size() || !slots[static_cast<std::size_t>(*n)])
      return "no slot " + l.args[1] + " (the stand has " + std::to_string(slots.size()) + ")";
    return click(w, slots[static_cast<std::size_t>(*n)]->button, "slot " + l.args[1]);
  }
  // Here the number is a wig's id, such as 103, and not its place in the list.
  auto* entry = window->entry_of(*n);
  if (!entry) return "no wig " + l.args[1] + " in the window";
  return click(w, entry->button, "the entry of wig " + l.args[1]);
}

// Works on the wig whose detail window is already open; the command itself cannot choose one.
// Learn, upgrade and cut are single presses, while craft goes through a second window and needs a
// count.
std::string cmd_wig(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  auto* detail = UI_Salestand_Wig_Detail::open_window(w);
  if (!detail) return "the wig detail window is not open";
  if (what == "learn") return click(w, button_of(detail->Btn_Learn), "the learn button");
  if (what == "upgrade")
    return click(w, button_of(detail->Upgrade_Btn_Image ? &detail->Upgrade_Btn_Image->object() : nullptr), "the upgrade button");
  if (what == "cut") return click(w, button_of(detail->Decrease_Btn), "the time-cut button");
  if (what != "craft") return "wig wants learn, craft COUNT, upgrade or cut";
  if (l.args.size() != 2) return "wig craft wants a count";
  const auto n = engine::parse_int32(l.args[1]);
  // The count is checked before anything is pressed, so a bad one leaves the windows as they were.
  if (!n || *n < 1) return "'" + l.args[1] + "' is not a count of at least 1";
  // This stops on a missing button. A disabled one returns no error, so the test for the craft
  // window below has to catch the case where nothing opened.
  if (auto error = click(w, button_of(detail->Craft_Btn), "the craft button"); !error.empty()) return error;
  auto* craft = UI_Salestand_Wig_Craft::instance(w);
  if (!craft || craft->object().destroyed()) return "the wig craft window did not open";
  craft->Check_Maximum();  // its first frame, run now so the count is read against its range
  // With a slider from 1 to 5, a count of 6 ends the command here, before any craft is started.
  // The craft window stays open, as this path does not close it.
  if (craft->Craft_Slider && (*n < craft->Craft_Slider->min_value || *n > craft->Craft_Slider->max_value))
    return "wig craft: " + l.args[1] + " is outside the slider's " + std::to_string(int(craft->Craft_Slider->min_value)) +
           " to " + std::to_string(int(craft->Craft_Slider->max_value));
  if (craft->Craft_Slider) craft->Craft_Slider->set_value(*n);
  // Has to follow set_value and come before the press, so that the values are checked against the
  // chosen count and not the slider's earlier position.
  craft->Check_Values();
  return click(w, button_of(craft->Btn_Craft), "the craft window's craft button");
}

}  // namespace

void register_salestand_commands(engine::World& world) {
  world.dump_sections().add("salestand", salestand_section);
  auto& c = world.script_commands();
  // The limits 1 and 2 are the fewest and most arguments. Whether the second one is needed depends
  // on the first word, so the handler checks that itself.
  c.add("salestand", "salestand open|field|site (tap the stand, its field, its building site) | salestand slot K | salestand wig ID",
        1, 2, cmd_salestand);
  c.add("wig", "wig learn|craft COUNT|upgrade|cut (the open wig detail window's buttons)", 1, 2, cmd_wig);
}

}  // namespace pawspa
