/*
 * Gives scripts a way to drive the quest lines and to dump their state. The quest command either
 * fires the click event of a HUD or window button, or rewrites a line's claimed rows and has the
 * manager recheck that line; it returns an empty string on success and a readable reason
 * otherwise. The dump section only reads, taking the manager, the flyer pool and the popups as
 * they are. register_quest_line_commands must run on a world before either can be used there.
 */
#include "game/progression/quest_line_commands.h"

#include <nlohmann/json.hpp>

#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/object_pools.h"
#include "game/core/quest_flyer.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/ui_popup_questline.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Names match exactly, in lower case. Nothing is returned for other words, so each caller can word
// its own refusal.
std::optional<QuestLineKind> line_of(const std::string& name) {
  if (name == "guide") return QuestLineKind::guide;
  if (name == "luna") return QuestLineKind::luna;
  if (name == "aily") return QuestLineKind::aily;
  return std::nullopt;
}

// Also serves to find out which window a popup holds: a null result lets the caller try the next
// type. QuestWindowFields supplies the member pointer, so one template covers the three windows.
template <class Window>
engine::GameObject* window_button(engine::Popup* p) {
  auto* win = p->window<Window>();
  return win ? win->*QuestWindowFields<Window>::btn : nullptr;
}

// Takes the first visible popup in the order guide, luna, aily and stops there, even when its
// button turns out to be missing. Null therefore means that no window is visible or that the
// visible one has no usable button.
engine::Button* open_window_button(engine::World& w) {
  for (QuestLineKind line : {QuestLineKind::guide, QuestLineKind::luna, QuestLineKind::aily}) {
    auto* p = engine::popups(w).find(quest_line_popup(line));
    if (!p || !p->visible()) continue;
    engine::GameObject* btn = window_button<UI_Popup_GuideQuest>(p);
    if (!btn) btn = window_button<UI_Popup_LunaQuest>(p);
    if (!btn) btn = window_button<UI_Popup_AilyQuest>(p);
    return btn ? btn->get_component<engine::Button>() : nullptr;
  }
  return nullptr;
}

std::string cmd_quest(engine::World& w, const engine::ScriptLine& l) {
  auto* g = GuideQuestManager::instance(w);
  if (!g) return "no guide quest manager here (it lives in the main scene)";
  // Reading the first argument without a check relies on the minimum of 1 given at registration.
  const std::string& what = l.args[0];
  // Handled first because it is the only form with a single argument; everything after the size
  // check below can read a second one.
  if (what == "press" && l.args.size() == 1) {
    auto* b = open_window_button(w);
    if (!b) return "no quest-line window with its button shown";
    if (!b->is_interactable()) return "the window's button cannot be pressed now";
    // The click event is fired directly, so the checks that the button is shown and interactable
    // have to come before it.
    b->on_click();
    return {};
  }
  if (l.args.size() != 2) return "usage: quest guide|luna|aily ID | quest open guide|luna|aily | quest press";
  if (what == "open") {
    const auto line = line_of(l.args[1]);
    if (!line) return "'" + l.args[1] + "' is not guide, luna or aily";
    engine::GameObject* button = *line == QuestLineKind::guide ? g->UI_Guide : *line == QuestLineKind::luna ? g->UI_Luna : g->UI_Aily;
    // Looks at the whole parent chain: a button that is active itself but sits under a hidden
    // parent counts as not shown.
    if (!button || !button->active_in_hierarchy()) return "the " + l.args[1] + " button is not shown";
    auto* b = button->get_component<engine::Button>();
    if (!b || !b->is_interactable()) return "the " + l.args[1] + " button cannot be pressed now";
    b->on_click();
    return {};
  }
  const auto line = line_of(what);
  if (!line) return "'" + what + "' is not guide, luna, aily, open or press";
  const auto id = engine::parse_int32(l.args[1]);
  if (!id) return "'" + l.args[1] + "' is not a quest id";
  // An unknown id stops here with nothing rewritten or saved, and the manager is not asked to
  // recheck.
  if (!make_current(w, *line, *id)) return "the " + what + " line has no quest " + l.args[1];
  // make_current changed only the tables, so the manager now rechecks the line that moved, and
  // that line alone.
  if (*line == QuestLineKind::guide) g->Check_RemainGuide();
  else if (*line == QuestLineKind::luna) g->Check_RemainLuna();
  else g->Check_RemainAily();
  return {};
}

// Each key is written even when an object is missing, with false, 0.0 or an empty string, so a
// reader of the dump finds the same keys in any scene. The button is judged through its parents
// but the light by its own flag, so the two can differ under a hidden parent.
template <class Row>
ojson line_section(engine::GameObject* button, engine::GameObject* light, const Row& cur) {
  ojson d;
  d["current"] = cur.index;
  d["button"] = button && button->active_in_hierarchy();
  d["scale"] = button ? button->transform().local_scale.x : 0.0;
  auto* image = button ? button->get_component<engine::Image>() : nullptr;
  d["icon"] = image ? image->sprite : std::string();
  d["light"] = light && light->active_self();
  return d;
}

// Returns false before writing anything, so the caller can try another window type on the same
// object. A missing label, button or image gives an empty string or false.
template <class Window>
bool window_section(engine::Popup* p, ojson& d) {
  using F = QuestWindowFields<Window>;
  auto* win = p ? p->window<Window>() : nullptr;
  if (!win) return false;
  const auto label = [](engine::Label* l) { return l ? l->text() : std::string(); };
  d["quest"] = (win->*F::cur).index;
  d["title"] = label(win->*F::title);
  d["reward"] = label(win->*F::reward);
  d["progress"] = label(win->*F::progress);
  d["isComplete"] = win->isComplete;
  engine::GameObject* btn = win->*F::btn;
  d["button"] = btn && btn->active_self();
  auto* b = btn ? btn->get_component<engine::Button>() : nullptr;
  d["pressable"] = b && b->is_interactable();
  auto* image = btn ? btn->get_component<engine::Image>() : nullptr;
  d["sprite"] = image ? image->sprite : std::string();
  d["label"] = label(win->*F::btn_progress);
  return true;
}

ojson quest_lines_section(engine::World& w) {
  ojson d;
  auto* g = GuideQuestManager::instance(w);
  d["present"] = g != nullptr;
  // In a scene without the manager the section ends with present as its single key.
  if (!g) return d;
  d["guide"] = line_section(g->UI_Guide, g->UI_Guide_ClearLight, g->cur_Guide);
  d["luna"] = line_section(g->UI_Luna, g->UI_Luna_ClearLight, g->cur_Luna);
  d["aily"] = line_section(g->UI_Aily, g->UI_Aily_ClearLight, g->cur_Aily);
  d["isGuide"] = g->isGuide;
  d["isLuna"] = g->isLuna;
  d["isAily"] = g->isAily;
  d["isLunaActive"] = g->isLunaActive;
  d["isAilyActive"] = g->isAilyActive;
  ojson arrows;
  const std::pair<const char*, engine::GameObject*> kArrows[] = {
      {"GuideArrow_Facility", g->GuideArrow_Facility},     {"GuideArrow_Staff", g->GuideArrow_Staff},
      {"GuideArrow_Massage_Skill", g->GuideArrow_Massage_Skill}, {"GuideArrow_Employee", g->GuideArrow_Employee},
      {"GuideArrow_Salestand", g->GuideArrow_Salestand},   {"GuideArrow_HasSalestand", g->GuideArrow_HasSalestand},
      {"GuideArrow_Train", g->GuideArrow_Train}};
  // An arrow whose target the scene lacks is a null pointer and is reported as false.
  for (const auto& [name, o] : kArrows) arrows[name] = o && o->active_self();
  d["arrows"] = arrows;
  ojson flyers;
  // Without the pool, flyers stays a JSON null, which a reader can tell from four counts of 0.
  if (auto* pool = Pooling_Item::instance(w)) {
    const std::pair<const char*, const Pooling_Item::List*> kPools[] = {{"apple", &pool->List_Item_Quest_Apple},
                                                                        {"churu", &pool->List_Item_Quest_Churu},
                                                                        {"honor", &pool->List_Item_Quest_Honor},
                                                                        {"wool", &pool->List_Item_Quest_Wool}};
    for (const auto& [name, list] : kPools) {
      int n = 0;
      for (auto* o : *list)
        if (auto* f = o ? o->get_component<QuestFlyer>() : nullptr; f && f->in_flight()) ++n;
      flyers[name] = n;
    }
  }
  d["flyers"] = flyers;
  // Stays null unless a visible popup holds one of the three window types, so null reads as no
  // open quest window.
  ojson window = nullptr;
  for (QuestLineKind line : {QuestLineKind::guide, QuestLineKind::luna, QuestLineKind::aily}) {
    auto* p = engine::popups(w).find(quest_line_popup(line));
    if (!p || !p->visible()) continue;
    ojson win;
    win["popup"] = quest_line_popup(line);
    // The first type that matches fills win and ends the chain, so the fields of two windows
    // cannot mix.
    if (window_section<UI_Popup_GuideQuest>(p, win) || window_section<UI_Popup_LunaQuest>(p, win) ||
        window_section<UI_Popup_AilyQuest>(p, win))
      window = win;
  }
  d["window"] = window;
  return d;
}

}  // namespace

// The 1 and 2 are the fewest and most arguments: one for press, two for the other forms.
void register_quest_line_commands(engine::World& world) {
  world.script_commands().add("quest",
                              "quest guide|luna|aily ID (makes ID the line's current quest) | "
                              "quest open guide|luna|aily (the HUD button) | quest press (the open window's button)",
                              1, 2, cmd_quest);
  world.dump_sections().add("quest_lines", quest_lines_section);
}

}  // namespace pawspa
