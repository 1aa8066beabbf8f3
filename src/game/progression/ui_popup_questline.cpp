#include "game/progression/ui_popup_questline.h"

#include "engine/ui/popup.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/quest_flyer.h"
#include "game/core/tmp_icon.h"
#include "game/progression/guide_quest_manager.h"
#include "game/rooms/massage_rest/rest_manager.h"
#include "game/save/saved_tables.h"
#include "game/services/sdk_manager.h"
#include "game/text/json_text_data.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

using Manager = GuideQuestManager;
enum class Room { none, massage, rest, hair };

// What the go button does for one quest, and the event its claim sends.
struct QuestFacts {
  int id;
  Room room;
  void (Manager::*arrow)();
  const char* event;
};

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

const QuestFacts* facts_of(QuestLineKind line, int id) {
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

// The line's live rows, through its field names: the shown view, and marking the first row of an id.
struct LineRows {
  static std::optional<QuestRowView> current(engine::World& w, QuestLineKind line, std::string& name, std::string& content) {
    auto* g = Manager::instance(w);
    if (!g) return std::nullopt;
    switch (line) {
      case QuestLineKind::guide: {
        const auto& r = g->GetCurrent_GuideQuest();
        name = r.Guide_Name, content = r.Guide_Content;
        return view_of(r);
      }
      case QuestLineKind::luna: {
        const auto& r = g->GetCurrent_LunaQuest();
        name = r.Luna_Name, content = r.Luna_Content;
        return view_of(r);
      }
      case QuestLineKind::aily: {
        const auto& r = g->GetCurrent_AilyQuest();
        name = r.Aily_Name, content = r.Aily_Content;
        return view_of(r);
      }
    }
    return std::nullopt;
  }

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

std::string text(engine::World& w, const std::string& key) {
  auto* texts = Json_TextData::instance(w);
  return texts ? texts->GetTextData(key) : key;
}

void sound(engine::World& w, int id) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(id);
}

std::string reward_icon(int kind) {
  switch (kind) {
    case 0: return TMPIcon::GETICON_APPLE();
    case 1: return TMPIcon::GETICON_CHURU();
    case 2: return TMPIcon::GETICON_WOOL();
  }
  return {};
}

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

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::awake() {
  if (Btn)
    if (auto* b = Btn->get_component<engine::Button>()) b->on_click.add([this] { Check_Complete(); });
  isComplete = false;
  GetCurrent();
  Show_Content();
  if constexpr (Line == QuestLineKind::guide)
    if (auto* sdk = SdkManager::instance(world())) sdk->ShowAd(SdkManager::VideoType::NativePic, [] {}, "", 710);
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::start() {
  if (shown_.index == 0) engine::popups(world()).hide(quest_line_popup(Line));
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::on_destroy() {
  if constexpr (Line == QuestLineKind::guide)
    if (auto* sdk = SdkManager::instance(world())) sdk->ShowAd(SdkManager::VideoType::HideNativePic, [] {}, "", 711);
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::GetCurrent() {
  std::string name, content;
  shown_ = LineRows::current(world(), Line, name, content).value_or(QuestRowView{});
  if (Title) Title->set_text(shown_.index ? text(world(), name) : std::string());
  if (Content) Content->set_text(shown_.index ? text(world(), content) : std::string());
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::Refresh() {
  isComplete = false;
  GetCurrent();
  Show_Content();
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::Show_Content() {
  engine::World& w = world();
  if (shown_.index == 0) {
    engine::popups(w).hide(quest_line_popup(Line));
    return;
  }
  if (Reward) {
    if (shown_.kind >= 0 && shown_.kind < 3) {
      Reward->sprite_set = Reward_Sprite_Sets[static_cast<std::size_t>(shown_.kind)];
      Reward->set_text(text(w, "Guide_Quest_Field_00") + reward_icon(shown_.kind) + std::to_string(shown_.value));
    } else {
      Reward->set_text("");
    }
  }
  Check_Progress();
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::Check_Progress() {
  if (Progress) Progress->set_text("");
  if (auto p = window_progress(world(), Line, shown_)) {
    const std::string open = waits(Line, shown_.index) ? "<sprite=0> ( " : "( ";
    if (Progress) Progress->set_text(open + std::to_string(p->value) + " / " + std::to_string(shown_.clear) + " )");
    if (p->complete) isComplete = true;
  }
  if (!Btn) return;
  Btn->set_active(true);
  auto* button = Btn->get_component<engine::Button>();
  auto* image = Btn->get_component<engine::Image>();
  if (button) button->interactable = true;
  std::size_t sprite = 1;
  std::string key = "Guide_Quest_Button_00";
  if (isComplete) {
    sprite = 2, key = "Daily_Quest_Button_01";
  } else if (waits(Line, shown_.index)) {
    sprite = 0, key = "Daily_Quest_Button_02";
    if (button) button->interactable = false;
  }
  if (image) image->set_sprite(Btn_Sprites[sprite]);
  if (Btn_Progress) Btn_Progress->set_text(text(world(), key));
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::Check_Complete() {
  engine::World& w = world();
  sound(w, kButtonSound);
  if (isComplete) {
    if (Btn) Btn->set_active(false);
    GetReward();
    return;
  }
  if (in_range(Line, shown_.index)) go();
  engine::popups(w).hide(quest_line_popup(Line));
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::go() {
  engine::World& w = world();
  const QuestFacts* f = facts_of(Line, shown_.index);
  if (!f) return;
  if (waits(Line, shown_.index)) {
    w.log().info("guide quest 104: promote the spa to finish it");
    return;
  }
  if (auto* sc = ScreenControl::instance(w)) {
    if (f->room == Room::massage) sc->SwipeToMassage();
    else if (f->room == Room::rest) sc->SwipeToRestroom();
    else if (f->room == Room::hair) sc->SwipeToHair();
  }
  auto* g = Manager::instance(w);
  if (g && f->arrow) (g->*(f->arrow))();
  if (Line == QuestLineKind::guide && shown_.index == 115)
    if (auto* rest = RestManager::instance(w)) rest->GuideArrow_RestStaff();
}

template <QuestLineKind Line>
void UI_Popup_QuestLine<Line>::GetReward() {
  start_routine(claim(shown_.index), "claim");
}

template <QuestLineKind Line>
engine::Routine UI_Popup_QuestLine<Line>::claim(int claimed) {
  engine::World& w = world();
  const QuestRowView row = shown_;
  if (const QuestFacts* f = facts_of(Line, claimed); f && f->event)
    if (auto* a = w.service<platform::Analytics>()) a->custom_event(f->event);
  LineRows::claim(w, Line, claimed);
  if (row.kind >= 0 && row.kind < 3) {
    static constexpr QuestFlyerKind kKinds[] = {QuestFlyerKind::apple, QuestFlyerKind::churu, QuestFlyerKind::wool};
    const engine::Vec3 from = RewardIcon ? RewardIcon->position() : object().position();
    fly_quest_reward(w, kKinds[row.kind], row.value, static_cast<float>(from.x), static_cast<float>(from.y));
  }
  if (auto* g = Manager::instance(w)) {
    if constexpr (Line == QuestLineKind::guide) g->Check_RemainGuide();
    else if constexpr (Line == QuestLineKind::luna) g->Check_RemainLuna();
    else g->Check_RemainAily();
  }
  co_await engine::wait_seconds(0.5);
  if (Line == QuestLineKind::guide && claimed == 105) {
    engine::popups(w).hide(quest_line_popup(Line));
    co_return;
  }
  Refresh();
}

template class UI_Popup_QuestLine<QuestLineKind::guide>;
template class UI_Popup_QuestLine<QuestLineKind::luna>;
template class UI_Popup_QuestLine<QuestLineKind::aily>;

}  // namespace pawspa
