/*
 * Builds the quest window from the saved daily and achievement tables and pays out the rows the
 * player claims. Opening starts a routine that lays out the daily rows and refreshes the bonus
 * panel, then hands over to a second routine that adds the achievement rows one by one. A row
 * component keeps its position in the table's list and looks the data up again when it draws or
 * claims, so the tables hold the real state. A claim marks and saves the table row before the
 * reward flies, which keeps a repeated click from paying again. Claiming a daily row also redraws
 * the bonus panel, whose progress is the number of claimed daily rows.
 */
#include "game/progression/ui_quest.h"

#include <cmath>
#include <optional>

#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/quest_flyer.h"
#include "game/core/resources_manager.h"
#include "game/core/sdk_requests.h"
#include "game/progression/ui_popup_achievement_bonus.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

// The first goes to sdk_native once the window is set up, the second to sdk_hide_native when it is
// destroyed; change them as a pair.
constexpr int kNative = 829, kHideNative = 828;
constexpr int kApplesEarned = 1;  // the achievement type whose counts are written short
// Spacing of the rows; place_row uses it for both the row position and the panel height, so a
// template of another height needs a new value here.
constexpr double kRowHeight = 190;

// Entry k of a list, or null outside it.
template <class List>
auto at(List& list, int k) -> decltype(&list[0]) {
  // The result points into the list itself, so it must not be kept across anything that resizes
  // the list. Callers use the null to skip a missing sprite, icon or row.
  return k >= 0 && static_cast<std::size_t>(k) < list.size() ? &list[static_cast<std::size_t>(k)] : nullptr;
}

void set_button(engine::GameObject* button, bool works) {
  if (auto* b = button ? button->get_component<engine::Button>() : nullptr) b->interactable = works;
}

// Caption, claim button, its sprite and the claimed mark by the row's state.
void draw_state(engine::World& w, QuestRowParts& p, QuestRowState state) {
  // Indexed by the state's numeric value, so the captions must stay in the order of the
  // QuestRowState enumerators.
  static constexpr const char* kCaptions[] = {"Daily_Quest_Button_03", "Daily_Quest_Button_02", "Daily_Quest_Button_01"};
  staff_ui::set_text(p.Reward_Text, staff_ui::text(w, kCaptions[static_cast<int>(state)]));
  const bool claimed = state == QuestRowState::claimed;
  staff_ui::set_active(p.Reward_Complete, !claimed);
  set_button(p.Reward_Complete, state == QuestRowState::claimable);
  // Sprite 0 is for a running quest and sprite 1 for the rest. A claimed row also picks 1, but its
  // button was hidden just above.
  if (auto* image = p.Reward_Complete ? p.Reward_Complete->get_component<engine::Image>() : nullptr)
    if (const auto* sprite = at(p.Reward_Btn_Sprite, state == QuestRowState::in_progress ? 0 : 1)) image->set_sprite(*sprite);
  staff_ui::set_active(p.Quest_Complete, claimed);
}

// Description, progress fill and text, the reward amount with its currency icon, and the state.
void draw_row(engine::World& w, QuestRowParts& p, const std::string& content, int count, int goal,
              const std::string& progress, int reward_code, int reward, int complete) {
  staff_ui::set_text(p.Content, staff_ui::text(w, content));
  // The cast keeps the division from dropping its fraction: 3 of 5 fills 0.6, where integers would
  // give 0. A goal of zero or less leaves the bar empty instead of dividing by it.
  if (p.Progress) p.Progress->set_fill_amount(goal > 0 ? static_cast<double>(count) / goal : 0);
  staff_ui::set_text(p.Progress_Text, progress);
  if (p.Reward_Value_Text) {
    auto* quest = UI_Quest::instance(w);
    // The reward code picks the icon set, and the tag in the text then shows that set's sprite 0.
    // A code without an entry leaves the label with the set it already had.
    if (const std::string* set = quest ? at(quest->Reward_SpriteAsset, reward_code) : nullptr)
      p.Reward_Value_Text->sprite_set = *set;
    p.Reward_Value_Text->set_text("<sprite=0>" + std::to_string(reward));
  }
  draw_state(w, p, quest_row_state(count, goal, complete));
}

std::string plain_progress(int count, int goal) { return std::to_string(count) + " / " + std::to_string(goal); }

// After a claim: no animation left on the button, which is off and hidden; the mark shows.
void close_claim(QuestRowParts& p) {
  if (p.Reward_Complete) {
    // Tweens end before the button is hidden, so none goes on changing a button that is out of
    // use.
    engine::kill_tweens(*p.Reward_Complete);
    set_button(p.Reward_Complete, false);
    p.Reward_Complete->set_active(false);
  }
  staff_ui::set_active(p.Quest_Complete, true);
}

// Flies `value` of a reward code (0 honor, 1 apples, 2 wool) from the claim button.
void fly_reward(engine::World& w, const QuestRowParts& p, int code, int value, const engine::GameObject& fallback) {
  // The array order is the meaning of the reward code, and the range test below must grow with it,
  // since it guards the index.
  static constexpr QuestFlyerKind kKinds[] = {QuestFlyerKind::honor, QuestFlyerKind::apple, QuestFlyerKind::wool};
  if (code < 0 || code > 2) {
    w.log().warning("quest window: reward code " + std::to_string(code) + " pays nothing");
    return;
  }
  const engine::Vec3 from = p.Reward_Complete ? p.Reward_Complete->position() : fallback.position();
  fly_quest_reward(w, kKinds[code], value, static_cast<float>(from.x), static_cast<float>(from.y));
}

// A code outside the list, or a row without an icon, changes nothing, so the sprite already there
// stays.
void set_icon(engine::Image* icon, const std::vector<std::string>& icons, int code) {
  if (const std::string* sprite = icon ? at(icons, code) : nullptr) icon->set_sprite(*sprite);
}

// `k` is the zero-based place on screen, not the position in the table. Rows go downwards: k = 0
// sits at y -95 and k = 2 at -475. The panel is resized to end with the newest row, 570 high after
// k = 2, so rows must be added in rising order.
engine::GameObject& place_row(engine::World& w, engine::GameObject& templ, engine::GameObject& panel, std::size_t k) {
  engine::GameObject& row = engine::designs(w).clone(templ, &panel);
  row.transform().local_scale = {1, 1, 1};
  row.transform().local_position = {0, -(static_cast<double>(k) + 0.5) * kRowHeight, 0};
  if (auto* rt = panel.get_component<engine::RectTransform>()) rt->size.y = kRowHeight * static_cast<double>(k + 1);
  return row;
}

// The rows' positions in the window's order: every listed row in its group (claimable, then
// running, then claimed), each group in table order. `group` gives a row's group, or nullopt for a
// row that is not listed.
template <class Row, class Group>
std::vector<int> window_order(const std::vector<Row>& rows, Group group) {
  // One pass over the table per group keeps table order inside a group. States running, claimed,
  // claimable, running give the order 2, 0, 3, 1. An empty optional equals no state, so unlisted
  // rows drop out in all three passes.
  std::vector<int> order;
  for (QuestRowState pass : {QuestRowState::claimable, QuestRowState::in_progress, QuestRowState::claimed})
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (group(rows[i]) == pass) order.push_back(static_cast<int>(i));
  return order;
}

// Lists a row only if its accept field is 1. A row marked complete while its count is still short,
// such as 2 of 5, is left out too; at 5 of 5 with the mark it goes to the claimed group.
std::optional<QuestRowState> daily_group(const Data_DailtyQuest& r) {
  if (r.Daily_Quest_Accept != 1) return std::nullopt;
  const QuestRowState s = quest_row_state(r.Daily_Quest_Count, r.Daily_Quest_Max_Count, r.Daily_Quest_Complete);
  if (s == QuestRowState::claimed && r.Daily_Quest_Count < r.Daily_Quest_Max_Count) return std::nullopt;
  return s;
}

// Stricter than quest_row_state about the mark: 1 means claimed, 0 is judged by the counts, and
// another value keeps the row off the list.
std::optional<QuestRowState> achievement_group(const Data_Achievement& r) {
  if (r.Achievement_Quest_Complete == 1) return QuestRowState::claimed;
  if (r.Achievement_Quest_Complete != 0) return std::nullopt;
  return quest_row_state(r.Achievement_Quest_Count, r.Achievement_Quest_Max_Count, 0);
}

}  // namespace

// The claim mark wins over the counts, so a claimed row stays claimed even if its count is reset
// to 0. Without the mark, reaching the goal exactly is enough: 5 of 5 is claimable, 4 of 5 is not.
QuestRowState quest_row_state(int count, int goal, int complete) {
  if (complete != 0) return QuestRowState::claimed;
  return count >= goal ? QuestRowState::claimable : QuestRowState::in_progress;
}

// Values under 1000 lose their fraction, larger ones are rounded to whole units: 1499 gives "1K",
// 1500 gives "2K" and 2400000 gives "2M". The unit is chosen before rounding, so 999999 reads
// "1000K".
std::string ConvertValue(double value) {
  if (value < 1000) return std::to_string(static_cast<long long>(value));
  if (value < 1000000) return std::to_string(static_cast<long long>(std::round(value / 1000))) + "K";
  return std::to_string(static_cast<long long>(std::round(value / 1000000))) + "M";
}

// --- A daily row ---------------------------------------------------------------------------------

void UI_Daily_Quest::awake() {
  staff_ui::on_click(parts.Reward_Complete, [this] { Daily_Complete(); });
}

// Looked up afresh at each call, and null when the tables are absent or Daily_num is out of range.
// The pointer leads into the saved table, so writing through it changes what the next save stores.
Data_DailtyQuest* UI_Daily_Quest::row() const {
  auto* t = staff_ui::tables(world());
  return t ? at(t->daily_quest.List_Daily_Quest, Daily_num) : nullptr;
}

// Needs Daily_num set beforehand. Besides drawing, it stores Reward_Value, the amount the payouts
// below use, so it has to run before a claim. Calling it again is how a row picks up changed data.
void UI_Daily_Quest::Init_Data() {
  engine::World& w = world();
  const Data_DailtyQuest* r = row();
  if (!r) return;
  if (auto* quest = UI_Quest::instance(w)) set_icon(Daily_Icon, quest->Daily_Icons, r->Daily_Quest_Type);
  Reward_Value = r->Daily_Quest_Reward_Value;
  draw_row(w, parts, r->Daily_Quest_Content, r->Daily_Quest_Count, r->Daily_Quest_Max_Count,
           plain_progress(r->Daily_Quest_Count, r->Daily_Quest_Max_Count), r->Daily_Quest_Reward_Type,
           r->Daily_Quest_Reward_Value, r->Daily_Quest_Complete);
}

void UI_Daily_Quest::Daily_Complete() {
  engine::World& w = world();
  staff_ui::sound(w, UI_Quest::kTouch);
  auto* t = staff_ui::tables(w);
  Data_DailtyQuest* r = row();
  // The state is judged again from the table at the click, so a button drawn earlier cannot pay
  // for a row that is no longer claimable.
  if (!t || !r || quest_row_state(r->Daily_Quest_Count, r->Daily_Quest_Max_Count, r->Daily_Quest_Complete) !=
                      QuestRowState::claimable)
    return;
  // Marked and saved before the reward flies: a second click then finds the row claimed and stops
  // at the test above. Check_Complete follows the mark so that it sees the new state.
  r->Daily_Quest_Complete = 1;
  t->daily_quest.Save_Json_Daily_Quest();
  t->daily_quest.Check_Complete();
  switch (r->Daily_Quest_Reward_Type) {
    case 0: Get_Quest_Honor(); break;
    case 1: Get_Quest_Apple(); break;
    case 2: Get_Quest_Wool(); break;
    default: w.log().warning("quest window: daily reward type " + std::to_string(r->Daily_Quest_Reward_Type) + " pays nothing");
  }
  // Redraws the row as claimed. The bonus panel counts claimed rows, so it too must be redrawn
  // after the mark is set.
  Init_Data();
  if (auto* quest = UI_Quest::instance(w))
    if (auto* bonus = quest->bonus()) bonus->Init_Data();
  // The redraw has already hidden the button; this also stops the tweens still running on it.
  close_claim(parts);
}

// The three payouts differ only in the reward code; the amount is the one stored by the last
// Init_Data.
void UI_Daily_Quest::Get_Quest_Honor() { fly_reward(world(), parts, 0, Reward_Value, object()); }
void UI_Daily_Quest::Get_Quest_Apple() { fly_reward(world(), parts, 1, Reward_Value, object()); }
void UI_Daily_Quest::Get_Quest_Wool() { fly_reward(world(), parts, 2, Reward_Value, object()); }

// --- The bonus panel -----------------------------------------------------------------------------

void UI_Daily_Quest_Complete::awake() {
  staff_ui::on_click(parts.Reward_Complete, [this] { Daily_Complete(); });
}

// Row 0 of the daily table is the bonus itself, and its count is worked out here from the other
// rows. With three of them claimed and a goal of 5, it shows "3 / 5" and a bar at 0.6.
void UI_Daily_Quest_Complete::Init_Data() {
  engine::World& w = world();
  auto* t = staff_ui::tables(w);
  if (!t || t->daily_quest.List_Daily_Quest.empty()) return;
  auto& rows = t->daily_quest.List_Daily_Quest;
  Data_DailtyQuest& bonus = rows.front();
  int claimed = 0;
  // Starts at 1 so that the bonus never counts its own claim.
  for (std::size_t i = 1; i < rows.size(); ++i)
    if (rows[i].Daily_Quest_Complete == 1) ++claimed;
  bonus.Daily_Quest_Count = claimed;  // in memory; the table's next save keeps it
  // The reward code is fixed at 0 to match Get_Quest_Honor; the bonus row's own reward type is not
  // read.
  draw_row(w, parts, bonus.Daily_Quest_Content, bonus.Daily_Quest_Count, bonus.Daily_Quest_Max_Count,
           plain_progress(bonus.Daily_Quest_Count, bonus.Daily_Quest_Max_Count), 0, bonus.Daily_Quest_Reward_Value,
           bonus.Daily_Quest_Complete);
}

void UI_Daily_Quest_Complete::Daily_Complete() {
  engine::World& w = world();
  staff_ui::sound(w, UI_Quest::kTouch);
  auto* t = staff_ui::tables(w);
  if (!t || t->daily_quest.List_Daily_Quest.empty()) return;
  Data_DailtyQuest& bonus = t->daily_quest.List_Daily_Quest.front();
  // Uses the count written by the last Init_Data and does not recount, which is why a daily claim
  // has to refresh this panel.
  if (quest_row_state(bonus.Daily_Quest_Count, bonus.Daily_Quest_Max_Count, bonus.Daily_Quest_Complete) !=
      QuestRowState::claimable)
    return;
  bonus.Daily_Quest_Complete = 1;
  t->daily_quest.Save_Json_Daily_Quest();
  t->daily_quest.Check_Complete();
  Get_Quest_Honor();
  // No redraw follows here, so this call alone takes the button away and shows the claimed mark.
  close_claim(parts);
}

void UI_Daily_Quest_Complete::Get_Quest_Honor() {
  auto* t = staff_ui::tables(world());
  if (!t || t->daily_quest.List_Daily_Quest.empty()) return;
  fly_reward(world(), parts, 0, t->daily_quest.List_Daily_Quest.front().Daily_Quest_Reward_Value, object());
}

// --- An achievement row --------------------------------------------------------------------------

void UI_Achievement_Quest::awake() {
  staff_ui::on_click(parts.Reward_Complete, [this] { Check_Ad_Complete(); });
}

// The bonus offer may still hold a pointer to this row, set in Check_Ad_Complete. It has to drop
// it before the row is gone, or a later answer would reach a destroyed object.
void UI_Achievement_Quest::on_destroy() {
  if (auto* offer = UI_Popup_AchievementBonus::instance(world())) offer->forget(*this);
}

Data_Achievement* UI_Achievement_Quest::row() const {
  auto* t = staff_ui::tables(world());
  return t ? at(t->achievement_quest.List_Achievement_Quest, Achievement_num) : nullptr;
}

void UI_Achievement_Quest::Init_Data() {
  engine::World& w = world();
  const Data_Achievement* r = row();
  if (!r) return;
  if (auto* quest = UI_Quest::instance(w)) set_icon(Achievement_Icon, quest->Achievement_Icons, r->Achievement_Quest_Type);
  Reward_Value = r->Achievement_Quest_Reward_Value;
  const int count = r->Achievement_Quest_Count, goal = r->Achievement_Quest_Max_Count;
  // Only the text is shortened: an apple count of 12500 with a goal of 50000 reads "13K / 50K".
  // The bar and the claim state still use the exact numbers.
  const std::string progress = r->Achievement_Quest_Type == kApplesEarned
                                   ? ConvertValue(count) + " / " + ConvertValue(goal)
                                   : plain_progress(count, goal);
  draw_row(w, parts, r->Achievement_Quest_Content, count, goal, progress, r->Achievement_Quest_Reward,
           r->Achievement_Quest_Reward_Value, r->Achievement_Quest_Complete);
}

void UI_Achievement_Quest::Check_Ad_Complete() {
  engine::World& w = world();
  staff_ui::sound(w, UI_Quest::kTouch);
  const Data_Achievement* r = row();
  // Only the claim mark is tested here. The goal is enforced by draw_state, which lets the button
  // work only while the row is claimable.
  if (!r || r->Achievement_Quest_Complete != 0) return;
  // 0 pays the single reward at once, 1 opens the ad offer first, and another value does nothing.
  if (r->Achievement_Quest_Reward_Ad == 0) {
    Achievement_Complete(1);
    return;
  }
  if (r->Achievement_Quest_Reward_Ad != 1) return;
  engine::Popup* popup = engine::popups(w).show(UI_Popup_AchievementBonus::kPopup);
  auto* offer = popup ? popup->window<UI_Popup_AchievementBonus>() : nullptr;
  if (!offer) {
    w.log().warning("quest window: the ad bonus offer could not open; the achievement stays claimable");
    return;
  }
  // Nothing is marked or paid yet: the row stays claimable until Achievement_Complete is called on
  // it, so closing the offer without an answer costs the player nothing.
  offer->achieve = this;
}

// `ad` multiplies the reward: with a Reward_Value of 50, 1 pays 50 and 2 pays 100.
void UI_Achievement_Quest::Achievement_Complete(int ad) {
  engine::World& w = world();
  auto* t = staff_ui::tables(w);
  Data_Achievement* r = row();
  // Only an unclaimed row pays: a late ad answer after the single reward pays nothing.
  if (!t || !r || r->Achievement_Quest_Complete != 0) return;
  r->Achievement_Quest_Complete = 1;
  t->achievement_quest.Save_Json_Achievement_Quest();
  t->achievement_quest.Check_Complete();
  // Runs before the payout because it also refreshes Reward_Value, which the calls below multiply.
  Init_Data();
  switch (r->Achievement_Quest_Reward) {
    case 0: Get_Quest_Honor(ad); break;
    case 1: Get_Quest_Apple(ad); break;
    case 2: Get_Quest_Wool(ad); break;
    default:
      w.log().warning("quest window: achievement reward " + std::to_string(r->Achievement_Quest_Reward) + " pays nothing");
  }
  close_claim(parts);
}

void UI_Achievement_Quest::Get_Quest_Honor(int ad) { fly_reward(world(), parts, 0, ad * Reward_Value, object()); }
void UI_Achievement_Quest::Get_Quest_Apple(int ad) { fly_reward(world(), parts, 1, ad * Reward_Value, object()); }
void UI_Achievement_Quest::Get_Quest_Wool(int ad) { fly_reward(world(), parts, 2, ad * Reward_Value, object()); }

// --- The window ----------------------------------------------------------------------------------

void UI_Quest::on_awake() {
  engine::World& w = world();
  staff_ui::on_click(Btn_Close, [this] { HidePopup(); });
  if (Btn_Daily) staff_ui::on_click(&Btn_Daily->object(), [this] { SelectMenu(0); });
  if (Btn_Achievement) staff_ui::on_click(&Btn_Achievement->object(), [this] { SelectMenu(1); });
  // The templates are hidden before Open_Quest copies them; the routines switch a copy on once it
  // is filled.
  staff_ui::set_active(daily_template, false);
  staff_ui::set_active(achievement_template, false);
  Open_Quest();
  sdk_native(w, kNative);
}

void UI_Quest::on_destroy() {
  // A window that is not the current instance must leave the currency bar and the native view
  // alone, as they belong to the one that is.
  if (!is_instance()) return;
  // However the window closes (button or back key), the currency bar goes back under the popups.
  if (auto* r = ResourcesManager::instance(world())) r->SortLayer_Resources(2);
  sdk_hide_native(world(), kHideNative);
}

// Starts on the daily tab. The choice goes through SelectMenu, so opening the window plays the
// touch sound as well.
void UI_Quest::Open_Quest() {
  start_routine(Create_DailyQuest(), "Create_DailyQuest");
  SelectMenu(0);
}

// Null when the design has no bonus panel or the panel lacks the component; callers then skip the
// bonus.
UI_Daily_Quest_Complete* UI_Quest::bonus() const {
  return Daily_Complete ? Daily_Complete->get_component<UI_Daily_Quest_Complete>() : nullptr;
}

engine::Routine UI_Quest::Create_DailyQuest() {
  engine::World& w = world();
  List_Daily.clear();
  if (auto* t = staff_ui::tables(w); t && daily_template && panel_Daily) {
    // The order is settled here once. A row claimed later keeps its place on screen until the list
    // is built again.
    const auto order = window_order(t->daily_quest.List_Daily_Quest, daily_group);
    for (int position : order) {
      engine::GameObject& row = place_row(w, *daily_template, *panel_Daily, List_Daily.size());
      if (auto* item = row.get_component<UI_Daily_Quest>()) {
        // `position` is the table index, while the list size passed above is the screen slot. The
        // index must be set before Init_Data, which finds its data through it.
        item->Daily_num = position;
        item->Init_Data();
      }
      row.set_active(true);
      List_Daily.push_back(&row);
    }
  }
  // Outside the block above, so the bonus is refreshed even when no daily row could be built.
  if (auto* b = bonus()) b->Init_Data();
  co_await engine::wait_seconds(kRowWait);
  start_routine(Create_Achievment(), "Create_Achievment");
}

engine::Routine UI_Quest::Create_Achievment() {
  engine::World& w = world();
  List_Achievemnt.clear();
  auto* t = staff_ui::tables(w);
  if (!t || !achievement_template || !panel_Achievemnt) co_return;
  // The order holds plain indices, so it stays usable across the waits below. A row whose state
  // changes meanwhile keeps its slot but is drawn with its current data.
  const auto order = window_order(t->achievement_quest.List_Achievement_Quest, achievement_group);
  for (int position : order) {
    // Waiting before each row spreads the cloning over time instead of building the whole list in
    // one step.
    co_await engine::wait_seconds(kRowWait);
    engine::GameObject& row = place_row(w, *achievement_template, *panel_Achievemnt, List_Achievemnt.size());
    if (auto* item = row.get_component<UI_Achievement_Quest>()) {
      item->Achievement_num = position;
      item->Init_Data();
    }
    row.set_active(true);
    List_Achievemnt.push_back(&row);
  }
}

// An id other than 0 or 1 plays the sound and leaves the tabs as they are. Switching only shows or
// hides the two pages, so rows already built are kept.
void UI_Quest::SelectMenu(int id) {
  staff_ui::sound(world(), kTouch);
  if (id != 0 && id != 1) return;
  selected_ = id;
  staff_ui::set_active(Quest_Daily, id == 0);
  staff_ui::set_active(Quest_Achievement, id == 1);
  // Sprite 0 is the selected look and 1 the unselected one, for both tab buttons.
  if (const std::string* s = Btn_Daily ? at(Sprite_Menu_Daily, id == 0 ? 0 : 1) : nullptr) Btn_Daily->set_sprite(*s);
  if (const std::string* s = Btn_Achievement ? at(Sprite_Menu_Achievement, id == 1 ? 0 : 1) : nullptr)
    Btn_Achievement->set_sprite(*s);
}

void UI_Quest::HidePopup() {
  staff_ui::sound(world(), kTouch);
  engine::popups(world()).hide(kPopup);  // the currency bar goes back as the window goes
}

// The marker on each tab is polled from its table's flag, so it follows a claim without the rows
// having to report it.
void UI_Quest::fixed_update(double) {
  auto* t = staff_ui::tables(world());
  if (!t) return;
  staff_ui::set_active(Quest_Daily_Point, t->daily_quest.isComplete);
  staff_ui::set_active(Quest_Achievement_Point, t->achievement_quest.isComplete);
}

namespace {

// A row's parts; the description and progress fields carry the row kind's prefix.
void read_parts(QuestRowParts& p, engine::FieldReader& r, const std::string& prefix) {
  // With the prefix "Daily_" this reads "Daily_Content", "Daily_Progress" and
  // "Daily_Progress_Text". The reward and claim fields further down have the same names in all row
  // kinds.
  r.ref(prefix + "Content", p.Content);
  r.ref(prefix + "Progress", p.Progress);
  r.ref(prefix + "Progress_Text", p.Progress_Text);
  r.ref("Reward_Value_Text", p.Reward_Value_Text);
  r.ref("Reward_Text", p.Reward_Text);
  r.read("Reward_Btn_Sprite", p.Reward_Btn_Sprite);
  r.ref("Reward_Complete", p.Reward_Complete);
  r.ref("Quest_Complete", p.Quest_Complete);
}

}  // namespace

// The strings are the names looked up in the design data, so they must keep their spelling,
// "panel_Achievemnt" included, even if a member is renamed.
void register_quest_window_components(engine::ComponentFactory& factory) {
  // Registered along with the window because an achievement row with an ad reward opens that
  // offer.
  register_achievement_bonus_components(factory);
  factory.add<UI_Quest>("UI_Quest", [](UI_Quest& c, engine::FieldReader& r) {
    r.ref("Btn_Achievement", c.Btn_Achievement);
    r.ref("Btn_Daily", c.Btn_Daily);
    r.read("Sprite_Menu_Achievement", c.Sprite_Menu_Achievement);
    r.read("Sprite_Menu_Daily", c.Sprite_Menu_Daily);
    r.ref("Quest_Achievement", c.Quest_Achievement);
    r.ref("Quest_Daily", c.Quest_Daily);
    r.ref("Quest_Achievement_Point", c.Quest_Achievement_Point);
    r.ref("Quest_Daily_Point", c.Quest_Daily_Point);
    r.read("Reward_SpriteAsset", c.Reward_SpriteAsset);
    r.read("Daily_Icons", c.Daily_Icons);
    r.read("Achievement_Icons", c.Achievement_Icons);
    r.ref("daily_template", c.daily_template);
    r.ref("panel_Daily", c.panel_Daily);
    r.ref("Daily_Complete", c.Daily_Complete);
    r.ref("achievement_template", c.achievement_template);
    r.ref("panel_Achievemnt", c.panel_Achievemnt);
    r.ref("Btn_Close", c.Btn_Close);
  });
  factory.add<UI_Daily_Quest>("UI_Daily_Quest", [](UI_Daily_Quest& c, engine::FieldReader& r) {
    r.ref("Daily_Icon", c.Daily_Icon);
    read_parts(c.parts, r, "Daily_");
  });
  // The bonus panel shares the daily prefix and has no icon field, so the common parts are all it
  // reads.
  factory.add<UI_Daily_Quest_Complete>("UI_Daily_Quest_Complete",
                                       [](UI_Daily_Quest_Complete& c, engine::FieldReader& r) { read_parts(c.parts, r, "Daily_"); });
  factory.add<UI_Achievement_Quest>("UI_Achievement_Quest", [](UI_Achievement_Quest& c, engine::FieldReader& r) {
    r.ref("Achievement_Icon", c.Achievement_Icon);
    read_parts(c.parts, r, "Achievement_");
  });
}

}  // namespace pawspa
