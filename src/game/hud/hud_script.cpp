/*
 * Turns the live state of the HUD, the room camera and the small popups into JSON for the dump
 * sections, and adds one script command that acts on the open menu. Each section looks its manager
 * or window up afresh and copies out plain values, so nothing is cached between dumps. The helpers
 * keep an unbound object, a closed window and a hidden button apart in the output.
 */
#include "game/hud/hud_script.h"

#include "engine/tween/tween.h"
#include "engine/ui/popup.h"
#include "game/core/screen_control.h"
#include "game/core/share_picture.h"
#include "game/hud/shell_popups.h"
#include "game/hud/ui_manager.h"

namespace pawspa {

namespace {

// An unbound object dumps as JSON null and a bound but hidden one as false. The hierarchy state is
// used, so an active object under an inactive parent also reads false.
nlohmann::ordered_json shown(const engine::GameObject* o) {
  if (!o) return nullptr;
  return o->active_in_hierarchy();
}

nlohmann::ordered_json hud_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* ui = UIManager::instance(w);
  d["present"] = ui != nullptr;
  if (!ui) return d;
  d["Menu_Point"] = shown(ui->Menu_Point);
  d["Quest_Point"] = shown(ui->Quest_Point);
  d["Dictionary_Notice"] = ui->Dictionary_Notice;
  d["Notice_StaffTired"] = shown(ui->Notice_StaffTired);
  nlohmann::ordered_json block;
  // Two fields are needed because `found` is false both before any lookup and after a lookup that
  // found no popup; `looked_up` tells the two apart.
  block["looked_up"] = ui->block_found().has_value();
  block["found"] = ui->block_found().value_or(false);
  block["visible"] = engine::popups(w).is_visible(UIManager::kBlockPopup);
  d["block"] = block;
  d["CaptureCanvas"] = shown(ui->CaptureCanvas);
  d["capturing"] = ui->capturing();
  const auto& s = last_share(w);
  nlohmann::ordered_json share;
  share["count"] = s.count;
  share["file"] = s.file.string();
  share["width"] = s.width;
  share["height"] = s.height;
  share["subject"] = s.subject;
  share["text"] = s.text;
  share["opened"] = s.opened;
  d["last_share"] = share;
  return d;
}

nlohmann::ordered_json camera_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* sc = ScreenControl::instance(w);
  d["present"] = sc != nullptr;
  if (!sc) return d;
  // Without a camera x reads 0.0 and `moving` false, so neither value proves that a camera is
  // bound.
  d["x"] = sc->cam ? sc->cam->transform().local_position.x : 0.0;
  d["moving"] = sc->cam && engine::TweenManager::of(w).is_tweening(sc->cam);
  d["Room_Num"] = sc->Room_Num;
  d["SwipeDirection"] = sc->SwipeDirection;
  d["Cheat_Pool"] = sc->Cheat_Pool;
  d["Left_Arrow"] = shown(sc->Left_Arrow);
  d["Right_Arrow"] = shown(sc->Right_Arrow);
  d["Notice_Hair"] = shown(sc->Notice_Hair);
  d["swipes_acted"] = sc->swipes_acted();
  d["moves_started"] = sc->moves_started();
  return d;
}

template <class W>
W* window_of(engine::World& w, const char* popup) {
  // A popup that exists but is hidden counts as closed, so a dump never reports the leftover
  // contents of a window the player can't see.
  auto* p = engine::popups(w).find(popup);
  return p && p->visible() ? p->window<W>() : nullptr;
}

nlohmann::ordered_json button_state(const engine::GameObject* o) {
  if (!o) return nullptr;
  auto* b = o->get_component<engine::Button>();
  // The scale test matters for buttons that start at size zero. The boost offer's `Btn_Cancle` is
  // active from the start, yet `shown` stays false until its 2 second delay has passed.
  return {{"shown", o->active_in_hierarchy() && o->transform().local_scale.x > 0},
          {"interactable", b && b->is_interactable()}};
}

nlohmann::ordered_json menu_section(engine::World& w) {
  nlohmann::ordered_json d;
  auto* menu = window_of<UI_Popup_Menu>(w, "UI-Popup_Menu");
  d["open"] = menu != nullptr;
  if (menu) {
    d["Rank_Btn"] = button_state(menu->Rank_Btn);
    d["Dictionary_Point"] = shown(menu->Dictionary_Point);
  }
  auto* apple = window_of<UI_Popup_EnoughApple>(w, "UI-Popup_EnoughApple");
  nlohmann::ordered_json a;
  a["open"] = apple != nullptr;
  // These two fields appear only while the popup is open, so a reader of the dump should test
  // `open` first.
  if (apple) {
    a["emptyApple"] = apple->emptyApple;
    a["content"] = apple->content ? apple->content->text() : std::string();
  }
  d["enough_apple"] = a;
  d["game_exit_open"] = engine::popups(w).is_visible("UI-Popup_GameExit");
  auto* boost = window_of<UI_Popup_AD_Boostmode>(w, "UI-Popup_AD_Boostmode");
  nlohmann::ordered_json b;
  b["open"] = boost != nullptr;
  if (boost) b["Btn_Cancle"] = button_state(boost->Btn_Cancle);
  d["boost_offer"] = b;
  return d;
}

std::string cmd_menu(engine::World& w, const engine::ScriptLine& l) {
  // A command returns its error as text, and an empty string means it was carried out.
  if (l.args[0] != "cloud-update") return "'" + l.args[0] + "' is not cloud-update";
  auto* menu = window_of<UI_Popup_Menu>(w, "UI-Popup_Menu");
  if (!menu) return "the main menu is not open";
  menu->StartCloudUpdate();
  // Success here means only that the update was started. The backend's answer comes later through
  // callbacks, which write to the log and may open the ranking.
  return {};
}

}  // namespace

void register_hud_script(engine::World& world) {
  world.script_commands().add(
      "menu", "menu cloud-update (the open main menu writes the score through the backend's rank script)", 1, 1,
      cmd_menu);
  auto& dumps = world.dump_sections();
  dumps.add("hud", hud_section);
  dumps.add("camera", camera_section);
  dumps.add("menu", menu_section);
}

}  // namespace pawspa
