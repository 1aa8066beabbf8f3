/*
 * Drives the quest windows of the guide, Luna and Aily lines from one template, with `Fields`
 * naming the members and keys each window uses. The manager supplies the current row,
 * `show_content` writes it out, and `Check_Progress` decides what the button offers. A tap on a
 * finished quest starts `claim`, which marks and saves the row, sends the reward flying and then
 * loads the next quest. A tap on an unfinished one leads the player to the right room and closes
 * the window. A row index of 0 stands for no quest and closes the window too.
 */
#include "game/progression/ui_popup_questline.h"

#include <type_traits>

#include "engine/ui/popup.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/quest_flyer.h"
#include "game/core/tmp_icon.h"
#include "game/progression/guide_quest_manager.h"
#include "game/rooms/facility/facility_rooms.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/tables/saved_tables.h"
#include "game/services/sdk_manager.h"
#include "game/text/json_text_data.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

using Manager = GuideQuestManager;
// The screen the go button swipes to; `none` stays on the current one.
enum class Room { none, massage, rest, hair };

// What the go button does for one quest, and the event its claim sends.
struct QuestFacts {
  int id;
  Room room;
  // Null when the manager has no arrow for the quest; `go` then only changes the room.
  void (Manager::*arrow)();
  // Null when claiming the quest sends no analytics event.
  const char* event;
};

// The ids are matched against the row's index in the saved table, so they have to agree with it. A
// quest without an entry here can still be claimed, but it sends no event and its go button leads
// nowhere.
constexpr QuestFacts kGuide[] = {
    {100, Room::massage, &Manager::Active_GuideArrow_MassageSkill, "GuideQuest0_Learn_HappyOil"},
    {101, Room::massage, &Manager::Active_GuideArrow_Facility, "GuideQuest1_BuyFacility_Second-WoodenMat"},
    {102, Room::rest, &Manager::Active_GuideArrow_Employee, "GuideQuest2_Employee_NewStaff"},
    {103, Room::massage, &Manager::Active_GuideArrow_MassageSkill, "GuideQuest3_Learn_BabyOil"},
    {104, Room::none, nullptr, "GuideQuest4_Promote_Count20"},
    {105, Room::massage, &Manager::Active_GuideArrow_Facility, "GuideQuest5_BuyFacility_WoodenCounter"},
    {106, Room::massage, &Manager::Active_GuideArrow_Facility, "GuideQuest6_BuyFacility_NormalWindow"},
    {107, Room::massage, &Manager::Active_GuideArrow_MassageSkill, "GuideQuest7_BuyFacility_WarmStones"},
    {108, Room::rest, &Manager::Active_GuideArrow_Facility, "GuideQuest8_BuyFacility_BookCase"},
    {109, Room::rest, &Manager::Active_GuideArrow_Employee, "GuideQuest9_Employee_3rdStaff"},
    {110, Room::massage, &Manager::Active_GuideArrow_Staff, "GuideQuest10_Employee_Trainning"},
    {111, Room::massage, &Manager::Active_GuideArrow_Facility, "GuideQuest11_BuyFacility_Third-WoodenMat"},
    {112, Room::massage, &Manager::Active_GuideArrow_Facility, nullptr},
    {113, Room::rest, &Manager::Active_GuideArrow_Facility, nullptr},
    {114, Room::rest, &Manager::Active_GuideArrow_Facility, nullptr},
    {115, Room::rest, nullptr, nullptr},  // the rest room's own cushion arrows
};
// The ids start at 100 again in each line, so an id means something only together with its line.
constexpr QuestFacts kLuna[] = {
    {100, Room::none, &Manager::Active_LunaArrow_Staff, "LunaQuest0_Hire_Pang"},
    {101, Room::massage, &Manager::Active_LunaArrow_Facility, "LunaQuest1_BuyFacility_First-FluffyBread"},
    {102, Room::rest, &Manager::Active_LunaArrow_Facility, "LunaQuest2_BuyFacility_First-OrangeBox"},
    {103, Room::massage, &Manager::Active_LunaArrow_Staff, "LunaQuest3_Employee_Train"},
    {104, Room::massage, &Manager::Active_LunaArrow_Facility, "LunaQuest4_BuyFacility_BodyScrubPad"},
    {105, Room::massage, &Manager::Active_LunaArrow_Facility, "LunaQuest5_BuyFacility_High-gradeCounter"},
    {106, Room::none, &Manager::Active_LunaArrow_Staff, "LunaQuest6_GiveRaise_Pang"},
    {107, Room::rest, &Manager::Active_LunaArrow_Facility, "LunaQuest7_BuyFacility_PebbleGarden"},
    {108, Room::massage, &Manager::Active_LunaArrow_Facility, "LunaQuest8_BuyFacility_CatBalloons"},
    {109, Room::hair, nullptr, "LunaQuest9_Expand_HairSalon"},
};
constexpr QuestFacts kAily[] = {
    {100, Room::hair, &Manager::Active_AilyArrow_Facility, "AilyQuest0_BuyFacility_First-LogSeat"},
    {101, Room::hair, nullptr, "AilyQuest1_Sevice_ShampooPerm"},
    {102, Room::hair, &Manager::Active_AilyArrow_Facility, "AilyQuest2_BuyFacility_First-FlatMirror"},
    {103, Room::rest, &Manager::Active_AilyArrow_Employee, "AilyQuest3_Employee_Hire"},
    {104, Room::hair, nullptr, "AilyQuest4_Sevice_Employee"},
    {105, Room::hair, &Manager::Active_AilyArrow_Salestand, "AilyQuest5_Expand_Kiosk"},
    {106, Room::hair, &Manager::Active_AilyArrow_Facility, "AilyQuest6_BuyFacility_Kiosk"},
    {107, Room::hair, &Manager::Active_AilyArrow_HasSalestand, "AilyQuest7_Learn_Trunk"},
    {108, Room::hair, nullptr, "AilyQuest8_Money_Wool"},
    {109, Room::hair, &Manager::Active_AilyArrow_HasSalestand, "AilyQuest9_Produce_Trunk"},
    {110, Room::hair, &Manager::Active_AilyArrow_Staff, "AilyQuest10_Hire_Aily"},
    {111, Room::hair, &Manager::Active_AilyArrow_Facility, "AilyQuest11_BuyFacility_ToyTrain"},
    {112, Room::hair, &Manager::Active_AilyArrow_Train, "AilyQuest12_Tap_ToyTrain"},
};

// Looks only in the table of the given line: id 100 is a massage skill for the guide, a hire for
// Luna and a facility for Aily. Returns null for an id the line lacks, which callers have to
// check.
const QuestFacts* facts_of(QuestLineKind line, int id) {
  // A generic lambda, because the three arrays differ in length and so in type. It takes the table
  // by reference, which keeps the returned pointer valid after the call.
  const auto find = [id](const auto& table) -> const QuestFacts* {
    for (const auto& f : table)
      if (f.id == id) return &f;
    return nullptr;
  };
  switch (line) {
    case QuestLineKind::guide: return find(kGuide);
    case QuestLineKind::luna: return find(kLuna);
    case QuestLineKind::aily: return find(kAily);
  }
  return nullptr;
}

// The table's rows of a line: the manager's current quest, and marking the first row of an id.
struct LineRows {
  // Returns a copy, so a window keeps showing the row it read until `get_current` runs again, even
  // after the table has changed.
  template <class Row>
  static Row current(engine::World& w) {
    auto* g = Manager::instance(w);
    if (!g) return Row{};
    // The branches return different row types, so the choice must be made at compile time; with a
    // plain `if` the unused returns would not compile.
    if constexpr (std::is_same_v<Row, Data_GuideQuest>) return g->GetCurrent_GuideQuest();
    else if constexpr (std::is_same_v<Row, Data_LunaQuest>) return g->GetCurrent_LunaQuest();
    else return g->GetCurrent_AilyQuest();
  }

  // The member pointer lets one loop set the claim field of all three row types. The result tells
  // the caller whether there is a change to save.
  template <class Row>
  static bool mark(std::vector<Row>& list, std::int32_t Row::*claimed, int id) {
    for (Row& r : list) {
      if (r.index == id) {
        r.*claimed = 1;
        return true;
      }
    }
    return false;
  }

  // Marks the first row of `id` claimed and saves the table; nothing when no row has it.
  static void claim(engine::World& w, QuestLineKind line, int id) {
    auto* t = quest_tables(w);
    if (!t) return;
    switch (line) {
      case QuestLineKind::guide:
        if (mark(t->guide_quest.List_GuideQuest, &Data_GuideQuest::Guide_Clear_Check, id)) t->guide_quest.Save_Json_GuideQuest();
        break;
      case QuestLineKind::luna:
        if (mark(t->luna_quest.List_LunaQuest, &Data_LunaQuest::Luna_Clear_Check, id)) t->luna_quest.Save_Json_LunaQuest();
        break;
      case QuestLineKind::aily:
        if (mark(t->aily_quest.List_AilyQuest, &Data_AilyQuest::Aily_Clear_Check, id)) t->aily_quest.Save_Json_AilyQuest();
        break;
    }
  }
};

// Without the text table the key itself is shown, so a label is not left blank.
std::string text(engine::World& w, const std::string& key) {
  auto* texts = Json_TextData::instance(w);
  return texts ? texts->GetTextData(key) : key;
}

void sound(engine::World& w, int id) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(id);
}

// Kinds 0, 1 and 2 are apples, churu and wool, the same order as `kKinds` in `claim`; the two must
// change together. Any other kind gives an empty string.
std::string reward_icon(int kind) {
  switch (kind) {
    case 0: return TMPIcon::GETICON_APPLE();
    case 1: return TMPIcon::GETICON_CHURU();
    case 2: return TMPIcon::GETICON_WOOL();
  }
  return {};
}

// The one quest without a place to go: until it is complete its button is disabled and carries a
// waiting caption.
constexpr bool waits(QuestLineKind line, int id) { return line == QuestLineKind::guide && id == 104; }

}  // namespace

const char* quest_line_popup(QuestLineKind line) {
  switch (line) {
    case QuestLineKind::guide: return "UI-Popup_GuideQuest";
    case QuestLineKind::luna: return "UI-Popup_LunaQuest";
    case QuestLineKind::aily: return "UI-Popup_AilyQuest";
  }
  return "";
}

// Reduces the line's own row type to the common view, so the progress and claim code need not know
// the three types.
template <class Window>
QuestRowView QuestLineWindow<Window>::shown() const {
  return view_of(static_cast<const Window&>(*this).*Fields::cur);
}

template <class Window>
void QuestLineWindow<Window>::awake() {
  if (engine::GameObject* btn = self().*Fields::btn)
    if (auto* b = btn->get_component<engine::Button>()) b->on_click.add([this] { Check_Complete(); });
  // Has to be cleared before the content is shown, because `Check_Progress` only ever raises this
  // flag.
  isComplete = false;
  get_current();
  show_content();
  // Only the guide window shows a native ad; `on_destroy` hides it again under the same condition.
  if constexpr (Fields::line == QuestLineKind::guide)
    if (auto* sdk = SdkManager::instance(world())) sdk->ShowAd(SdkManager::VideoType::NativePic, [] {}, "", 710);
}

template <class Window>
void QuestLineWindow<Window>::start() {
  if (shown().index == 0) engine::popups(world()).hide(quest_line_popup(Fields::line));
}

template <class Window>
void QuestLineWindow<Window>::on_destroy() {
  if constexpr (Fields::line == QuestLineKind::guide)
    if (auto* sdk = SdkManager::instance(world())) sdk->ShowAd(SdkManager::VideoType::HideNativePic, [] {}, "", 711);
}

template <class Window>
void QuestLineWindow<Window>::get_current() {
  using Row = std::remove_reference_t<decltype(self().*Fields::cur)>;
  self().*Fields::cur = LineRows::current<Row>(world());
}

// Moves the window on to the manager's current quest. Without the reset, a finished quest's flag
// would make the next one claimable at once.
template <class Window>
void QuestLineWindow<Window>::refresh() {
  isComplete = false;
  get_current();
  show_content();
}

template <class Window>
void QuestLineWindow<Window>::show_content() {
  engine::World& w = world();
  Window& win = self();
  const auto& row = win.*Fields::cur;
  if (row.index == 0) {
    engine::popups(w).hide(quest_line_popup(Fields::line));
    return;
  }
  if (auto* title = win.*Fields::title) title->set_text(text(w, row.*Fields::name_key));
  if (auto* content = win.*Fields::content) content->set_text(text(w, row.*Fields::content_key));
  const QuestRowView view = view_of(row);
  if (auto* reward = win.*Fields::reward) {
    // The kind is used as an array index below, so it is checked first. Kind 1 with value 50 gives
    // the caption, the churu icon and "50"; an unknown kind empties the label so that the former
    // reward does not stay.
    if (view.kind >= 0 && view.kind < 3) {
      reward->sprite_set = (win.*Fields::reward_sets)[static_cast<std::size_t>(view.kind)];
      reward->set_text(text(w, "Guide_Quest_Field_00") + reward_icon(view.kind) + std::to_string(view.value));
    } else {
      reward->set_text("");
    }
  }
  Check_Progress();
}

// Works out the progress text, the completion flag and the button's look from the current row. It
// may run repeatedly for the same quest, since it rewrites the label and button each time.
template <class Window>
void QuestLineWindow<Window>::Check_Progress() {
  Window& win = self();
  const QuestRowView row = shown();
  engine::Label* progress = win.*Fields::progress;
  // Emptied first so that a quest without progress does not keep the previous one's numbers.
  if (progress) progress->set_text("");
  if (auto p = window_progress(world(), Fields::line, row)) {
    // With 12 of 20 done, guide quest 104 reads "<sprite=0> ( 12 / 20 )" and any other quest "( 12
    // / 20 )".
    const std::string open = waits(Fields::line, row.index) ? "<sprite=0> ( " : "( ";
    if (progress) progress->set_text(open + std::to_string(p->value) + " / " + std::to_string(row.clear) + " )");
    if (p->complete) isComplete = true;
  }
  engine::GameObject* btn = win.*Fields::btn;
  if (!btn) return;
  // Brings back the button that `Check_Complete` hid when the previous quest was claimed.
  btn->set_active(true);
  auto* button = btn->get_component<engine::Button>();
  auto* image = btn->get_component<engine::Image>();
  if (button) button->interactable = true;
  // Sprite 1 is the go look, 2 the claim look and 0 the waiting look. Completion is tested first,
  // so a finished quest 104 can be claimed instead of staying disabled.
  std::size_t sprite = 1;
  std::string key = "Guide_Quest_Button_00";
  if (isComplete) {
    sprite = 2, key = "Daily_Quest_Button_01";
  } else if (waits(Fields::line, row.index)) {
    sprite = 0, key = "Daily_Quest_Button_02";
    if (button) button->interactable = false;
  }
  if (image) image->set_sprite((win.*Fields::btn_sprites)[sprite]);
  if (auto* label = win.*Fields::btn_progress) label->set_text(text(world(), key));
}

template <class Window>
void QuestLineWindow<Window>::Check_Complete() {
  engine::World& w = world();
  sound(w, kButtonSound);
  if (isComplete) {
    // Hidden before the claim starts, because the routine waits half a second and a second tap in
    // that time would start another claim.
    if (engine::GameObject* btn = self().*Fields::btn) btn->set_active(false);
    get_reward();
    return;
  }
  // An index outside the line's range leads nowhere, but the window still closes.
  if (in_range(Fields::line, shown().index)) go();
  engine::popups(w).hide(quest_line_popup(Fields::line));
}

template <class Window>
void QuestLineWindow<Window>::go() {
  engine::World& w = world();
  const int id = shown().index;
  const QuestFacts* f = facts_of(Fields::line, id);
  if (!f) return;
  if (waits(Fields::line, id)) {
    w.log().info("guide quest 104: promote the spa to finish it");
    return;
  }
  // The swipe comes before the arrow, which belongs to the room being opened.
  if (auto* sc = ScreenControl::instance(w)) {
    if (f->room == Room::massage) sc->SwipeToMassage();
    else if (f->room == Room::rest) sc->SwipeToRestroom();
    else if (f->room == Room::hair) sc->SwipeToHair();
  }
  auto* g = Manager::instance(w);
  if (g && f->arrow) (g->*(f->arrow))();
  // Quest 115 has no manager arrow in the table; the rest room shows its own instead.
  if (Fields::line == QuestLineKind::guide && id == 115)
    if (auto* rest = RestManager::instance(w)) rest->GuideArrow_RestStaff();
}

template <class Window>
void QuestLineWindow<Window>::get_reward() {
  start_routine(claim(shown().index), "claim");
}

// Pays and closes one quest. The id comes in by value and the row is copied before the wait, so
// neither depends on the window's current row once the routine is suspended.
template <class Window>
engine::Routine QuestLineWindow<Window>::claim(int claimed) {
  engine::World& w = world();
  const QuestRowView row = shown();
  if (const QuestFacts* f = facts_of(Fields::line, claimed); f && f->event)
    if (auto* a = w.service<platform::Analytics>()) a->custom_event(f->event);
  // Saved before the reward flies, so closing the game during the flight cannot leave the quest
  // claimable again.
  LineRows::claim(w, Fields::line, claimed);
  if (row.kind >= 0 && row.kind < 3) {
    static constexpr QuestFlyerKind kKinds[] = {QuestFlyerKind::apple, QuestFlyerKind::churu, QuestFlyerKind::wool};
    engine::GameObject* icon = self().*Fields::reward_icon;
    // The flyer starts at the window's own position when the reward icon is missing.
    const engine::Vec3 from = icon ? icon->position() : object().position();
    fly_quest_reward(w, kKinds[row.kind], row.value, static_cast<float>(from.x), static_cast<float>(from.y));
  }
  // Follows the marking, so the manager checks what remains against a table that already holds
  // this claim.
  if (auto* g = Manager::instance(w)) {
    if constexpr (Fields::line == QuestLineKind::guide) g->Check_RemainGuide();
    else if constexpr (Fields::line == QuestLineKind::luna) g->Check_RemainLuna();
    else g->Check_RemainAily();
  }
  // Leaves the flyer half a second before the window changes to the next quest.
  co_await engine::wait_seconds(0.5);
  // Guide quest 105 ends with the window closed instead of showing the next quest.
  if (Fields::line == QuestLineKind::guide && claimed == 105) {
    engine::popups(w).hide(quest_line_popup(Fields::line));
    co_return;
  }
  refresh();
}

// The template's members are defined in this source file, so each window type needs its
// instantiation here to link. A new quest line needs one too, along with a branch in each choice
// by line above.
template class QuestLineWindow<UI_Popup_GuideQuest>;
template class QuestLineWindow<UI_Popup_LunaQuest>;
template class QuestLineWindow<UI_Popup_AilyQuest>;

// Opens the shop, selects its menu 0 and then opens the detail panel on the given facility. The
// order matters because the detail is shown over the shop. If the shop or its window is missing,
// nothing further opens; if only the detail is missing, the shop stays open at that menu.
void UI_Popup_GuideQuest::Guide_MoveFacility_Massage(int id) {
  auto& popups = engine::popups(world());
  engine::Popup* shop = popups.exists(UI_Facility::kPopup) ? popups.show(UI_Facility::kPopup) : nullptr;
  auto* facility = shop ? shop->window<UI_Facility>() : nullptr;
  if (!facility) return;
  facility->Select_Menu(0);
  engine::Popup* detail = popups.exists(MassageFacility::kPopup) ? popups.show(MassageFacility::kPopup) : nullptr;
  auto* panel = detail ? detail->window<UI_Facility_Menu_Detail_Massage>() : nullptr;
  if (panel) panel->Set_Detail(id);
}

// Opens the skill window directly on the given skill, with no list before it. A popup that does
// not exist is tested for first, and the call then does nothing.
void UI_Popup_GuideQuest::Guide_MoveSkill_Massage(int id) {
  auto& popups = engine::popups(world());
  engine::Popup* p = popups.exists(UI_Popup_Massage_Skill_Info::kPopup) ? popups.show(UI_Popup_Massage_Skill_Info::kPopup) : nullptr;
  if (auto* info = p ? p->window<UI_Popup_Massage_Skill_Info>() : nullptr) info->Open_Skill_Info(id);
}

}  // namespace pawspa
