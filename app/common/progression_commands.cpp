/*
 * Lets a driver script act on the quests, reports and tutorial gates, and lets the dump show the
 * state that results. Commands check their arguments first and then the manager they need; they
 * return an error text, or an empty one once the call has been made. The sections read the saved
 * tables, live managers and visible popups, and mark absent data with `present` false or a null
 * value. The tutorial section starts from the game's own JSON and adds analytics events and
 * on-screen rectangles to it.
 */
#include "common/progression_commands.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

#include "common/layout_places.h"
#include "common/ui_commands.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/collection/report_manager.h"
#include "game/collection/ui_report_result.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/quest_line_commands.h"
#include "game/progression/quest_manager.h"
#include "game/progression/tutorial_commands.h"
#include "game/progression/tutorial_manager.h"
#include "game/save/json_manager.h"
#include "game/services/store_manager.h"
#include "game/tables/saved_tables.h"
#include "platform/desktop/log_analytics.h"

namespace app {

namespace {

using nlohmann::ordered_json;

// Accepts the text only when the whole of it is one int: "-5" passes, while "", "12x", "+5", " 5"
// and numbers too large for an int give nullopt. from_chars stops quietly at the first odd
// character, which is why the end pointer is compared too.
std::optional<int> parse_int(const std::string& text) {
  int v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

pawspa::SavedTables* tables_of(engine::World& w) {
  auto* jm = pawspa::JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

// Both numbers are parsed before the kind is looked at, so a line with several mistakes reports
// the type first, then the value, then the kind. Reading args up to index 2 relies on the 3, 3
// given at registration.
std::string cmd_count(engine::World& w, const engine::ScriptLine& l) {
  const auto type = parse_int(l.args[1]);
  const auto value = parse_int(l.args[2]);
  if (!type) return "'" + l.args[1] + "' is not an event type";
  if (!value) return "'" + l.args[2] + "' is not a whole number";
  if (l.args[0] == "achievement") pawspa::Count_Achievement(w, *type, *value);
  else if (l.args[0] == "daily") pawspa::Count_DailyQuest(w, *type, *value);
  else return "'" + l.args[0] + "' is not achievement or daily";
  return {};
}

std::string cmd_daily_draw(engine::World& w, const engine::ScriptLine& l) {
  const auto force = parse_int(l.args[0]);
  // The null test must come first, as the optional is dereferenced right after it. Values such as
  // 2 are refused rather than taken as true.
  if (!force || (*force != 0 && *force != 1)) return "'" + l.args[0] + "' is not 0 or 1";
  auto* qm = pawspa::QuestManager::instance(w);
  if (!qm) return "no quest manager in this scene";
  qm->Accept_DailyQuest(*force);
  return {};
}

std::string cmd_report(engine::World& w, const engine::ScriptLine& l) {
  const auto position = parse_int(l.args[0]);
  if (!position) return "'" + l.args[0] + "' is not a report position";
  // The manager is looked up just to give the script an error text in scenes without one; the call
  // below takes the world itself.
  if (!pawspa::ReportManager::instance(w)) return "no report manager in this scene";
  pawspa::Get_Report(w, *position);
  return {};
}

std::string cmd_report_result(engine::World& w, const engine::ScriptLine& l) {
  // Since other words are refused here, the final else can only mean confirm.
  if (l.args[0] != "confirm" && l.args[0] != "share") return "'" + l.args[0] + "' is not confirm or share";
  engine::Popup* p = engine::popups(w).find(pawspa::ReportManager::kResultPopup);
  // Being found is not enough: a popup that exists but is hidden counts as not shown, so a script
  // cannot press buttons the player could not see.
  auto* win = p && p->visible() ? p->window<pawspa::UI_Report_Result>() : nullptr;
  if (!win) return std::string("no ") + pawspa::ReportManager::kResultPopup + " is shown";
  if (l.args[0] == "share") win->Share_Report_Result();
  else win->Confirm_Report_Result();
  return {};
}

// Shows the achievement and daily rows in table order, then the milestone counters, which live in
// the preferences and not in the tables. Without tables the object holds just `present`.
ordered_json quests_section(engine::World& w) {
  ordered_json d;
  auto* t = tables_of(w);
  d["present"] = t != nullptr;
  if (!t) return d;
  ordered_json a;
  a["isComplete"] = t->achievement_quest.isComplete;
  a["rows"] = ordered_json::array();
  for (const auto& r : t->achievement_quest.List_Achievement_Quest)
    a["rows"].push_back({{"index", r.index},
                         {"type", r.Achievement_Quest_Type},
                         {"count", r.Achievement_Quest_Count},
                         {"max", r.Achievement_Quest_Max_Count},
                         {"complete", r.Achievement_Quest_Complete}});
  d["achievements"] = a;
  ordered_json q;
  q["isComplete"] = t->daily_quest.isComplete;
  q["rows"] = ordered_json::array();
  for (const auto& r : t->daily_quest.List_Daily_Quest)
    q["rows"].push_back({{"index", r.index},
                         {"type", r.Daily_Quest_Type},
                         {"open", r.Daily_Quest_Open},
                         {"count", r.Daily_Quest_Count},
                         {"max", r.Daily_Quest_Max_Count},
                         {"accept", r.Daily_Quest_Accept},
                         {"complete", r.Daily_Quest_Complete}});
  d["daily"] = q;
  ordered_json m = ordered_json::object();
  for (const auto& milestone : pawspa::Json_Achievement_Quest::kMilestones) {
    const std::string key(milestone.preference);
    // A milestone that was never stored shows as 0, so each listed key appears in the dump.
    m[key] = w.prefs().get_int(key, 0);
  }
  d["milestones"] = m;
  return d;
}

ordered_json reports_section(engine::World& w) {
  ordered_json d;
  auto* t = tables_of(w);
  d["present"] = t != nullptr;
  if (!t) return d;
  d["rows"] = ordered_json::array();
  // Positions count from 0 in list order and are separate from the row's own `index`; both are
  // shown.
  int position = 0;
  for (const auto& r : t->report.List_Report)
    d["rows"].push_back({{"position", position++},
                         {"index", r.index},
                         {"count", r.Report_Check_num},
                         {"max", r.Report_Max_Num},
                         {"get", r.Report_Get},
                         {"day", r.Report_Day}});
  // The result popup the game manager holds, when it is still on screen.
  ordered_json cur = nullptr;
  // Without a game manager the loop skips each popup and `cur` stays null.
  auto* gm = pawspa::GameManager::instance(w);
  for (engine::Popup* p : engine::popups(w).visible()) {
    // The manager's pointer is only compared with the popups visible now, never followed. One left
    // over from a closed popup therefore gives null instead of being read.
    if (!gm || p != gm->Cur_Popup_Report) continue;
    auto* win = p->window<pawspa::UI_Report_Result>();
    // A popup whose window is not a report result is still named, with index 0 and no picture.
    cur = {{"name", p->name()}, {"index", win ? win->shown_index() : 0}};
    if (win && win->Report_Icon) {
      const auto& tr = win->Report_Icon->object().transform();
      cur["picture"] = {{"position", {tr.local_position.x, tr.local_position.y}},
                        {"scale", tr.local_scale.x},
                        {"rotation", tr.local_rotation_z}};
    }
  }
  d["Cur_Popup_Report"] = cur;
  return d;
}

// The booster pack and the apple and wool rows pass through here, so a field added once appears in
// all of them.
ordered_json store_row(const pawspa::Data_Store& r) {
  return {{"index", r.index},
          {"kind", r.Shop_Kind},
          {"buy_count", r.Shop_Buy_Count},
          {"buy_max", r.Shop_Buy_Max_Count},
          {"remaintime", r.Shop_Remaintime},
          {"cooltime", r.Shop_Cooltime}};
}

ordered_json store_section(engine::World& w) {
  ordered_json d;
  auto* t = tables_of(w);
  d["present"] = t != nullptr;
  if (!t) return d;
  d["booster"] = store_row(t->store.Data_BoosterPack);
  d["apple"] = ordered_json::array();
  for (const auto& r : t->store.List_Data_Store_Apple) d["apple"].push_back(store_row(r));
  d["wool"] = ordered_json::array();
  for (const auto& r : t->store.List_Data_Store_Wool) d["wool"].push_back(store_row(r));
  auto* sm = pawspa::StoreManager::instance(w);
  // The test of `sm` in front turns a missing store manager into false for both ad flags and for
  // the badge, which is true when at least one of the two is.
  d["isAppleAdAble"] = sm && sm->isAppleAdAble;
  d["isWoolAdAble"] = sm && sm->isWoolAdAble;
  d["badge"] = sm && (sm->isAppleAdAble || sm->isWoolAdAble);
  d["Check_BoosterPack"] = pawspa::Check_BoosterPack(w);
  return d;
}

// The tutorial's gates and the quest lines' arrow flags, set by name.
std::string cmd_flag(engine::World& w, const engine::ScriptLine& l) {
  const auto v = parse_int(l.args[1]);
  if (!v || (*v != 0 && *v != 1)) return "'" + l.args[1] + "' is not 0 or 1";
  // The part before the dot picks the manager and the rest picks the flag:
  // "GuideQuestManager.isLuna" sets isLuna on the guide quest manager. Matching is exact,
  // including upper and lower case.
  std::string name = l.args[0];
  if (name.starts_with("GuideQuestManager.")) {
    auto* g = pawspa::GuideQuestManager::instance(w);
    if (!g) return "no guide quest manager here (it lives in the main scene)";
    // 18 is the length of "GuideQuestManager." with its dot, so the prefix above and this number
    // must change together.
    const std::string member = name.substr(18);
    // A flag can be set here only if it is in this chain; a new member needs its own branch.
    bool* flag = member == "isGuide" ? &g->isGuide : member == "isLuna" ? &g->isLuna : member == "isAily" ? &g->isAily : nullptr;
    if (!flag) return "the guide quest manager has no flag " + member;
    *flag = *v == 1;
    return {};
  }
  if (name.starts_with("TutorialManager.")) {
    auto* t = pawspa::TutorialManager::instance(w);
    if (!t) return "no tutorial manager here (it lives in the main scene)";
    // 16 is the length of "TutorialManager." with its dot. Here the manager itself maps the name
    // to its flag and answers null for an unknown one.
    const std::string member = name.substr(16);
    bool* flag = t->flag(member);
    if (!flag) return "the tutorial manager has no flag " + member;
    *flag = *v == 1;
    return {};
  }
  return "'" + name + "' is not a TutorialManager. or GuideQuestManager. flag";
}

ordered_json rect_json(const engine::Rect& r) { return ordered_json::array({r.x, r.y, r.width, r.height}); }

// The hole on screen (pixels from the lower left) and the control the last step's hole holds
// (`table`: the place table, read once for the world).
void add_hole_and_control(engine::World& w, const app::PlaceTable& table, ordered_json& d) {
  // Without a tutorial manager `d` is left as it came, with no `hole` or `pointer` rectangle and
  // no `control` key added by this function.
  auto* tm = pawspa::TutorialManager::instance(w);
  if (!tm) return;
  auto* alpha = tm->Tutorial_Alpha;
  auto* rect = alpha ? alpha->get_component<engine::RectTransform>() : nullptr;
  // The rectangle is given only while the object and its parents are active; otherwise the value
  // is null, so a stale place is not mistaken for a hole on screen. The pointer below follows the
  // same rule.
  d["hole"]["screen"] = rect && alpha->active_in_hierarchy() ? rect_json(rect->screen_rect()) : ordered_json();
  // The lookup may find no row for the last step. In that case, or when the row holds no control,
  // `control` is written as null.
  const app::PlaceRow* row = table.find(tm->last_step());
  auto* guide = tm->Tutorial_Guide;
  auto* hand = guide ? guide->get_component<engine::RectTransform>() : nullptr;
  d["pointer"]["screen"] = hand && guide->active_in_hierarchy() ? rect_json(hand->screen_rect()) : ordered_json();
  ordered_json control;
  if (row && !row->holds.empty()) {
    control["path"] = row->holds;
    // The path is kept even when the control has no rectangle now: `rect` is then null and
    // `labels` an empty array, which tells this apart from a step that holds nothing.
    const auto at = app::control_screen_rect(w, row->holds);
    control["rect"] = at ? rect_json(*at) : ordered_json();
    // The control's shown labels with text, which the hand must leave readable.
    ordered_json labels = ordered_json::array();
    if (auto* o = at ? app::resolve(w, row->holds) : nullptr) {
      for (auto* label : o->get_components_in_children<engine::Label>())
        if (label->object().active_in_hierarchy() && !label->plain_text().empty())
          if (auto* r = label->object().get_component<engine::RectTransform>())
            labels.push_back(rect_json(r->screen_rect()));
    }
    control["labels"] = labels;
  }
  d["control"] = control;
}

}  // namespace

// The tutorial's commands and its dump section, with the funnel events the analytics port sent.
static void register_tutorial_app(engine::World& world) {
  pawspa::register_tutorial_commands(world);
  // The shipped place table does not change while the game runs.
  auto places = std::make_shared<std::optional<app::PlaceTable>>();
  // The lambda captures a shared pointer, so copies of the section list, such as those
  // SectionReader makes, share one loaded table. The optional inside stays empty until the section
  // is first produced.
  world.dump_sections().add("tutorial", [places](engine::World& w) {
    ordered_json d = pawspa::tutorial_section(w);
    ordered_json events = ordered_json::array();
    // With another analytics service `events` is an empty array, not a missing key.
    if (auto* log = dynamic_cast<platform::LogAnalytics*>(w.service<platform::Analytics>()))
      for (const std::string& name : log->sent())
        if (name.starts_with("Tutorial")) events.push_back(name);
    d["events"] = events;
    // Must come before the next line, which dereferences the optional. Loading here and not at
    // registration means a run that never dumps this section never reads the table.
    if (!*places) *places = app::load_place_table(w);
    add_hole_and_control(w, **places, d);
    return d;
  });
}

void register_progression_commands(engine::World& world) {
  auto& c = world.script_commands();
  // The two numbers after the usage text bound the argument count. The handlers index l.args
  // without checking its size, so the numbers must cover the highest index a handler uses.
  c.add("count", "count achievement|daily TYPE VALUE", 3, 3, cmd_count);
  c.add("daily-draw", "daily-draw 0|1 (the day's quest draw; 1 forces it)", 1, 1, cmd_daily_draw);
  c.add("report", "report POSITION (one event of the report at that position)", 1, 1, cmd_report);
  c.add("report-result", "report-result confirm|share", 1, 1, cmd_report_result);
  c.add("flag", "flag NAME 0|1 (a gate or arrow flag, e.g. TutorialManager.Tutorial_MassageSkill, GuideQuestManager.isGuide)",
        2, 2, cmd_flag);
  pawspa::register_quest_line_commands(world);
  auto& dumps = world.dump_sections();
  dumps.add("quests", quests_section);
  dumps.add("reports", reports_section);
  dumps.add("store", store_section);
  register_tutorial_app(world);
}

}  // namespace app
