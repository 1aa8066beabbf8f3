/*
 * Drives the developer menu from script commands and reports its state in two dump sections.
 * Commands return an empty string on success and otherwise the message that explains the refusal.
 * Apart from opening, menu uses go through menu(), which yields the window only while it is
 * visible, so a script has to run "cheat open" first. The dump sections read the same objects and
 * change nothing, writing null for parts that do not exist.
 */
#include "game/developer/cheat_commands.h"

#include <algorithm>
#include <array>

#include "engine/text/text_parse.h"
#include "engine/ui/gui_overlay.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/developer/cheat_manager.h"
#include "game/developer/frame_checker.h"
#include "game/developer/remote_asset_dem.h"
#include "game/developer/test_panels.h"
#include "game/developer/ui_popup_cheat.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Null both when the popup is not found and when it is hidden, so callers need one check for "not
// open".
UI_Popup_Cheat* menu(engine::World& w) {
  auto* p = engine::popups(w).find(UI_Popup_Cheat::kPopup);
  return p && p->visible() ? p->window<UI_Popup_Cheat>() : nullptr;
}

// Accepts the member's full name as well as the short one: "cheat_apple" loses its first six
// characters and matches "apple". Returns null for an unknown name, and may also return a null
// member when the design has not bound that field.
engine::InputField* field_named(UI_Popup_Cheat& m, std::string name) {
  if (name.rfind("cheat_", 0) == 0) name = name.substr(6);
  if (name == "apple") return m.cheat_apple;
  if (name == "honor") return m.cheat_honor;
  if (name == "churu") return m.cheat_churu;
  if (name == "wool") return m.cheat_wool;
  // Names count from 1 and the list from 0, so "business_03" is element 2.
  for (std::size_t k = 0; k < m.cheat_business.size(); ++k)
    if (name == "business_0" + std::to_string(k + 1)) return m.cheat_business[k];
  return nullptr;
}

// Handles the menu's own words and passes the rest to the handler that held the name "cheat"
// before. That test comes before the check for an open menu, so the older uses work with the menu
// closed.
std::string cmd_cheat(engine::World& w, const engine::ScriptLine& l, const engine::ScriptHandler& previous) {
  const std::string& what = l.args[0];
  if (what == "open") {
    auto* manager = CheatManager::instnace(w);
    if (!manager) return "the scene has no developer menu";
    manager->Open_Cheat();
    // Opening reports nothing back, so success is judged by whether the menu is visible
    // afterwards.
    return menu(w) ? std::string() : "the developer menu did not open";
  }
  static constexpr std::array kMenuUses = {"page", "money", "special", "business", "back", "field", "press"};
  if (std::find(kMenuUses.begin(), kMenuUses.end(), what) == kMenuUses.end()) return previous(w, l);
  UI_Popup_Cheat* m = menu(w);
  if (!m) return "the developer menu is not open (cheat open)";
  if (what == "page") {
    // A missing number, an extra word and text that is no integer all end in the same usage
    // message.
    const auto n = l.args.size() == 2 ? engine::parse_int32(l.args[1]) : std::nullopt;
    if (!n) return "cheat page N: N is 0 to 3";
    m->Select_Cheat_Page(*n);
    return {};
  }
  if (what == "money" || what == "special" || what == "business" || what == "back") {
    if (l.args.size() != 1) return "cheat " + what + " takes nothing more";
    if (what == "money") m->Cheat_Money();
    if (what == "special") m->Cheat_SpecialGuest();
    if (what == "business") m->Cheat_BusinessStaffLvEditor();
    if (what == "back") m->Cheat_Menu_Page();
    return {};
  }
  if (what == "field") {
    if (l.args.size() < 2) return "cheat field NAME TEXT";
    auto* f = field_named(*m, l.args[1]);
    if (!f) return "no developer menu field '" + l.args[1] + "' (apple, honor, churu, wool, business_01 to business_05)";
    std::string text;
    // The script line arrives split into words, so the text is joined again with single spaces:
    // "field apple 1 2" enters "1 2". With no words after the name the field is emptied.
    for (std::size_t i = 2; i < l.args.size(); ++i) text += (i > 2 ? " " : "") + l.args[i];
    f->set_text(text);
    return {};
  }
  if (what == "press") {
    if (l.args.size() != 2) return "cheat press HANDLER";
    return m->press(l.args[1]) ? std::string() : "the developer menu has no handler '" + l.args[1] + "'";
  }
  return {};
}

std::string cmd_dev_panel(engine::World& w, const engine::ScriptLine& l) {
  if (l.args[0] == "open") {
    if (l.args.size() != 1) return "dev-panel open takes nothing more";
    return engine::popups(w).show(kDeveloperPanelsPopup) ? std::string() : "no developer panels here";
  }
  return "'" + l.args[0] + "' is not open";
}

// The first keys are written whether or not the menu is open; page, panels, fields and the rest
// appear only while "open" is true.
ojson cheat_section(engine::World& w) {
  ojson out;
  auto* gm = GameManager::instance(w);
  out["EditorMode"] = gm ? ojson(gm->EditorMode) : ojson(nullptr);
  if (auto* manager = CheatManager::instnace(w); manager && manager->last_event) {
    const auto& e = *manager->last_event;
    out["player_event"] = {{"name", e.name}, {"body", e.body}, {"reply", e.reply}};
  } else {
    out["player_event"] = nullptr;
  }
  UI_Popup_Cheat* m = menu(w);
  out["open"] = m != nullptr;
  if (!m) return out;
  auto shown = [](engine::GameObject* o) { return o && o->active_self(); };
  out["page"] = m->page();
  out["menu"] = shown(m->Cheat_Menu);
  out["panels"] = {{"money", shown(m->Cheat_Menu_Money)},
                   {"special", shown(m->Cheat_Menu_Special)},
                   {"business", shown(m->Cheat_Menu_BusinessLv)}};
  ojson fields = ojson::object();
  // Goes through the same lookup as "cheat field", so the keys here are names that command
  // accepts. Fields that are not bound are left out instead of written as null.
  for (const char* name : {"apple", "honor", "churu", "wool", "business_01", "business_02", "business_03", "business_04", "business_05"})
    if (auto* f = field_named(*m, name)) fields[name] = f->text();
  out["fields"] = fields;
  out["ad_label"] = m->Cheat_Ad_Text ? ojson(m->Cheat_Ad_Text->text()) : ojson(nullptr);
  out["isFramecheck"] = m->isFramecheck;
  return out;
}

ojson frame_check_section(engine::World& w) {
  ojson out;
  auto* gm = GameManager::instance(w);
  auto* check = gm && gm->FrameCheck ? gm->FrameCheck->get_component<FrameChecker>() : nullptr;
  // Looks at the whole parent chain, so an overlay under an inactive parent counts as not shown.
  // The text below is the one from the checker's last GUI pass and stays after the overlay is
  // hidden.
  out["shown"] = gm && gm->FrameCheck && gm->FrameCheck->active_in_hierarchy();
  out["text"] = check ? ojson(check->text) : ojson(nullptr);
  ojson labels = ojson::array();
  for (const auto& label : engine::gui_overlay(w).labels())
    labels.push_back({{"text", label.text}, {"rect", {label.rect.x, label.rect.y, label.rect.width, label.rect.height}},
                      {"font_size", label.style.font_size}});
  out["overlay"] = labels;
  return out;
}

}  // namespace

void register_cheat_commands(engine::World& w) {
  auto& c = w.script_commands();
  c.wrap("cheat",
         "cheat open|page N|money|special|business|back | cheat field NAME TEXT | cheat press HANDLER "
         "(the developer menu)",
         1, -1, cmd_cheat);
  c.add("dev-panel", "dev-panel open (the developer test panels)", 1, 1, cmd_dev_panel);
  w.dump_sections().add("cheat", cheat_section);
  w.dump_sections().add("frame_check", frame_check_section);
}

}  // namespace pawspa
