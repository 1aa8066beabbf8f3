/*
 * Lets a script drive the quest window and read back what it shows. The command handlers find the
 * window or the bonus offer through their instances and press the real buttons, so a claim takes
 * the same path as a player's click. Each handler answers with an empty string on success and a
 * sentence on failure. The dump section reads the same row parts, so a script can check the state
 * of a row before and after a claim.
 */
#include "game/progression/quest_window_commands.h"

#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "game/progression/progression_rows.h"
#include "game/progression/ui_popup_achievement_bonus.h"
#include "game/progression/ui_quest.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

bool on(const engine::GameObject* o) { return o && o->active_self(); }
std::string text_of(const engine::Label* l) { return l ? l->text() : std::string(); }

// The completion mark is tested first, so a row showing it reads "claimed" even if its button is
// still interactable. A row without a button, or with a disabled one, counts as "in_progress".
const char* state_name(const QuestRowParts& p) {
  if (on(p.Quest_Complete)) return "claimed";
  auto* b = p.Reward_Complete ? p.Reward_Complete->get_component<engine::Button>() : nullptr;
  return b && b->interactable ? "claimable" : "in_progress";
}

// Each missing widget gives a neutral value (empty text, 0.0 or false), so the entry has the same
// keys for each row and for the bonus panel.
ojson parts_entry(const QuestRowParts& p) {
  auto* b = p.Reward_Complete ? p.Reward_Complete->get_component<engine::Button>() : nullptr;
  const auto* sprite = p.Reward_Complete ? p.Reward_Complete->get_component<engine::Image>() : nullptr;
  return {{"state", state_name(p)},
          {"content", text_of(p.Content)},
          {"progress", text_of(p.Progress_Text)},
          {"fill", p.Progress ? p.Progress->fill_amount() : 0.0},
          {"reward", text_of(p.Reward_Value_Text)},
          {"reward_set", p.Reward_Value_Text ? p.Reward_Value_Text->sprite_set : std::string()},
          {"caption", text_of(p.Reward_Text)},
          {"button", on(p.Reward_Complete)},
          {"button_works", b && b->interactable},
          {"button_sprite", sprite ? sprite->sprite : std::string()}};
}

// The member pointers name the number and icon fields of the row type, so one body serves both
// daily and achievement rows. Null objects and objects without the component are skipped, so an
// index in the output may differ from the index in the window's list; "num" is what identifies a
// row.
template <class Item>
ojson rows_entry(const std::vector<engine::GameObject*>& rows, int Item::*num, engine::Image* Item::*icon) {
  ojson out = ojson::array();
  for (const auto* o : rows) {
    auto* item = o ? o->template get_component<Item>() : nullptr;
    if (!item) continue;
    ojson e = {{"num", item->*num}, {"icon", item->*icon ? (item->*icon)->sprite : std::string()}};
    // Adds the shared keys after "num" and "icon"; the ordered json keeps that order in the dump.
    e.update(parts_entry(item->parts));
    out.push_back(e);
  }
  return out;
}

ojson quest_window_section(engine::World& w) {
  ojson d;
  auto* quest = UI_Quest::instance(w);
  // With the window closed, "open" is false and the tab, dot and row keys are left out altogether;
  // the bonus keys below are still written.
  d["open"] = quest != nullptr;
  if (quest) {
    d["tab"] = quest->selected();
    d["daily_shown"] = on(quest->Quest_Daily);
    d["daily_dot"] = on(quest->Quest_Daily_Point);
    d["achievement_dot"] = on(quest->Quest_Achievement_Point);
    d["daily"] = rows_entry(quest->List_Daily, &UI_Daily_Quest::Daily_num, &UI_Daily_Quest::Daily_Icon);
    d["achievements"] =
        rows_entry(quest->List_Achievemnt, &UI_Achievement_Quest::Achievement_num, &UI_Achievement_Quest::Achievement_Icon);
    if (auto* bonus = quest->bonus()) d["bonus"] = parts_entry(bonus->parts);
  }
  auto* t = staff_ui::tables(w);
  // Read from the saved table, not from the window, so the count is there with the window closed.
  // It is 0 when the tables are missing or the list is empty.
  d["bonus_count"] = t && !t->daily_quest.List_Daily_Quest.empty() ? t->daily_quest.List_Daily_Quest.front().Daily_Quest_Count : 0;
  auto* offer = UI_Popup_AchievementBonus::instance(w);
  // Null means that no offer is open, while an achievement of -1 means that an offer is open
  // without an achievement attached.
  d["bonus_offer"] = offer ? ojson{{"achievement", offer->achieve ? offer->achieve->Achievement_num : -1},
                                   {"cancel_scale", offer->Btn_Cancle ? offer->Btn_Cancle->transform().local_scale.x : 0.0}}
                           : ojson(nullptr);
  return d;
}

// Returns an empty string when the click was taken. The test covers the parents too, so a button
// inside a hidden panel is refused, although parts_entry, which looks at the object alone, may
// report that button as shown.
std::string press(engine::GameObject* button, const std::string& what) {
  auto* b = button ? button->get_component<engine::Button>() : nullptr;
  if (!b || !button->active_in_hierarchy()) return what + " is not shown";
  if (!b->click()) return what + " does not work now";
  return {};
}

// Finds a row by its table position, not by its place in the list; the first match wins, and null
// means that the window has no such row.
template <class Item>
Item* row_of(const std::vector<engine::GameObject*>& rows, int Item::*num, int n) {
  for (auto* o : rows)
    if (auto* item = o ? o->get_component<Item>() : nullptr; item && item->*num == n) return item;
  return nullptr;
}

std::string cmd_claim(UI_Quest& quest, const engine::ScriptLine& l) {
  if (l.args.size() < 2) return "quest-window claim needs daily N, achievement N or bonus";
  const std::string& which = l.args[1];
  // The bonus panel has no table position, so it is handled before a number is asked for.
  if (which == "bonus") {
    auto* bonus = quest.bonus();
    return bonus ? press(bonus->parts.Reward_Complete, "the bonus claim button") : "the window has no bonus panel";
  }
  if (which != "daily" && which != "achievement") return "'" + which + "' is not daily, achievement or bonus";
  // A missing number and one that does not parse both end up as no value and share one error:
  // "claim daily" and "claim daily x" get the same answer.
  const auto n = l.args.size() > 2 ? engine::parse_int32(l.args[2]) : std::nullopt;
  if (!n) return "quest-window claim " + which + " needs the row's table position";
  QuestRowParts* parts = nullptr;
  if (which == "daily") {
    if (auto* row = row_of(quest.List_Daily, &UI_Daily_Quest::Daily_num, *n)) parts = &row->parts;
  } else if (auto* row = row_of(quest.List_Achievemnt, &UI_Achievement_Quest::Achievement_num, *n)) {
    parts = &row->parts;
  }
  if (!parts) return "no " + which + " row " + l.args[2] + " in the window";
  return press(parts->Reward_Complete, "the claim button of " + which + " row " + l.args[2]);
}

std::string cmd_quest_window(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  // "open" and "bonus" come before the instance check below, since the first must work while the
  // window is closed and the second acts on a popup of its own.
  if (what == "open") {
    engine::Popup* p = engine::popups(w).show(UI_Quest::kPopup);
    // A popup that appears without a UI_Quest on it still counts as a failure.
    return p && p->window<UI_Quest>() ? std::string() : "the quest window's design is missing";
  }
  if (what == "bonus") {
    auto* offer = UI_Popup_AchievementBonus::instance(w);
    if (!offer) return "the achievement bonus offer is not open";
    const std::string how = l.args.size() > 1 ? l.args[1] : "";
    if (how == "ad") return press(offer->Btn_Ads, "the ad button");
    if (how == "cancel") return press(offer->Btn_Cancle, "the cancel button");
    return "quest-window bonus needs ad or cancel";
  }
  auto* quest = UI_Quest::instance(w);
  if (!quest) return "the quest window is not open";
  if (what == "tab") {
    const auto n = l.args.size() > 1 ? engine::parse_int32(l.args[1]) : std::nullopt;
    if (!n) return "quest-window tab needs 0 or 1";
    quest->SelectMenu(*n);
    return {};
  }
  if (what == "close") {
    quest->HidePopup();
    return {};
  }
  if (what == "claim") return cmd_claim(*quest, l);
  return "'" + what + "' is not open, tab, claim, bonus or close";
}

}  // namespace

void register_quest_window_commands(engine::World& world) {
  // The accepted forms run from one word ("open") to three ("claim daily 4"), which the 1 and 3
  // below match. The handler reads its first argument without a test, so the lower bound must stay
  // at least 1.
  world.script_commands().add("quest-window",
                              "quest-window open|tab N|claim daily N|claim achievement N|claim bonus|bonus ad|bonus cancel|close"
                              " (N a table position)",
                              1, 3, cmd_quest_window);
  world.dump_sections().add("quest_window", quest_window_section);
}

}  // namespace pawspa
