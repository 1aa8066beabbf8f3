#include "game/progression/ui_tutorial.h"

#include <string_view>

#include "engine/ui/ui.h"
#include "game/player/json_option_data.h"
#include "game/collection/report_manager.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/skills/calcuration_massage_skill.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/sdk_manager.h"
#include "game/services/sdk_messages.h"
#include "game/staff/employee_manager.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_detail.h"
#include "game/text/get_text.h"
#include "game/text/json_text_data.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

constexpr const char* kTutorialAtlas = "SpriteAtlas/Popup/Sprite Atlas - Popup_Tutorial";
constexpr const char* kStoryAtlas = "SpriteAtlas/Popup/Sprite Atlas - Popup_Story";
constexpr int kTouchSound = 0;
constexpr int kFirstReport = 0;

// The Chinese lines whose showing is reported to the SDK, first match wins.
constexpr std::pair<const char*, const char*> kGuidePhrases[] = {
    {"让他们在坐垫上", "Beginner's_guide_1"},
    {"我觉得我们应该扩大店面", "Beginner's_guide_2"},
    {"满载着", "Beginner's_guide_3"},
};

SavedTables* tables(engine::World& w) { return saved_tables_of(w); }

// Without a text table the key itself is returned, so a label shows the raw key rather than
// nothing.
std::string text_of(engine::World& w, const std::string& key) {
  auto* texts = Json_TextData::instance(w);
  return texts ? texts->GetTextData(key) : key;
}

void send_event(engine::World& w, const char* name) {
  if (auto* a = w.service<platform::Analytics>()) a->custom_event(name);
}

void you_meng(engine::World& w, const char* event) {
  if (auto* sdk = SdkManager::instance(w)) sdk->ShowYouMeng(Consts::strId[0], event);
}

void set_font(engine::Label* label) {
  if (!label) return;
  if (auto* font = label->object().get_component<LocalizationFont_TMP>()) font->FontSetup();
}

void sfx(engine::World& w, int id) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(id);
}

TutorialManager* manager(engine::World& w) { return TutorialManager::instance(w); }

// The opening chapters, where the skip-all control belongs.
bool opening_chapter(int id) {
  switch (id) {
    case 100: case 110: case 120: case 130: case 140: case 150: case 160: case 170: return true;
    default: return false;
  }
}

}  // namespace

void UI_Tutorial::on_awake() {
  if (tutorial_sprites.empty()) ResourcesLoad();
}

// The push order is the numbering that a row's Tutorial_Image refers to: 0-8 are Tutorial_Image_01
// to 09, 9-12 Luna, 13-16 Messy, 17-20 Mai and 21 Alie_03. Image 14, for example, is Messy_01.
// Inserting an entry anywhere but at the end shifts the portraits of existing rows.
void UI_Tutorial::ResourcesLoad() {
  tutorial_sprites.clear();
  for (int k = 1; k <= 9; ++k) tutorial_sprites.push_back({kTutorialAtlas, "Tutorial_Image_0" + std::to_string(k)});
  for (const char* who : {"Luna", "Messy", "Mai"})
    for (int k = 0; k < 4; ++k) tutorial_sprites.push_back({kStoryAtlas, std::string(who) + "_0" + std::to_string(k)});
  tutorial_sprites.push_back({kStoryAtlas, "Alie_03"});
}

int UI_Tutorial::chapter() const {
  return Cur_Tutorial && !Cur_Tutorial->empty() ? Cur_Tutorial->front().index : asked_;
}

// Null when no chapter is set or tutorial_num lies outside it, which is the case once the last
// line has been passed. The pointer aims into the table's own vector, so it should not be kept
// across changes to that table.
const Data_Tutorial* UI_Tutorial::line() const {
  if (!Cur_Tutorial || tutorial_num < 0 || tutorial_num >= static_cast<int>(Cur_Tutorial->size())) return nullptr;
  return &(*Cur_Tutorial)[static_cast<std::size_t>(tutorial_num)];
}

void UI_Tutorial::Tutorial_Show(int id) {
  engine::World& w = world();
  if (tutorial_sprites.empty()) ResourcesLoad();
  if (auto* t = tables(w)) {
    // When the table gives no list for the id, Cur_Tutorial and asked_ keep their earlier values,
    // while the id checks further down still use the new id.
    if (auto* list = t->tutorial.chapter(id)) {
      Cur_Tutorial = list;
      asked_ = id;
    }
  } else if (id >= 100 && id < 280 && id % 10 == 0) {
    // With no tables the id is still remembered, so that chapter() can answer and end_chapter can
    // run the follow-up. Multiples of ten from 100 to 270 are accepted: 180 passes, 185 and 280 do
    // not.
    asked_ = id;
  }
  if (id == 100) send_event(w, "Tutorial2_Welcome");
  if (id == 150) {
    if (auto* s = ScreenControl::instance(w)) s->SwipeToMassage();
    // The preference is set as chapter 150 opens, whereas the chapter's completion mark in
    // Json_Tutorial waits for end_chapter.
    w.prefs().set_int("TutorialFinish", 1);
    w.log().info("TutorialFinish = 1");
  }
  if (id == 220) {
    // The banner hidden here is brought back by end_chapter when chapter 220 ends.
    if (auto* staff = UI_Staff::instance(w)) staff->Hide_Banner();
  }
  if (id == 250) {
    if (auto* s = ScreenControl::instance(w)) s->SwipeToMassage();
  }
  // chapter() reads Cur_Tutorial, so this has to come after the new list has been assigned above.
  if (Btn_AllSkip) Btn_AllSkip->set_active(opening_chapter(chapter()) && !Json_Tutorial::done(w, 150));
  tutorial_num = 0;
  show_line();
  set_font(Tutorial_Name);
  set_font(Tutorial_Message);
  // The phrase is searched in the text as displayed, after translation, so the event goes out only
  // when the label holds the Chinese line. It also needs show_line to have run first.
  if (Tutorial_Message && Tutorial_Message->text().find(kTutorialWelcomePhrase) != std::string::npos)
    you_meng(w, "Guide_1");
}

void UI_Tutorial::show_line() {
  engine::World& w = world();
  const Data_Tutorial* row = line();
  // With no current row the box keeps whatever it showed before.
  if (!row) return;
  // An image number outside the portrait list leaves the previous portrait in place instead of
  // indexing past the end.
  if (Tutorial_NPC && row->Tutorial_Image >= 0 && row->Tutorial_Image < static_cast<int>(tutorial_sprites.size())) {
    const Portrait& p = tutorial_sprites[static_cast<std::size_t>(row->Tutorial_Image)];
    Tutorial_NPC->sprite_set = p.sprite_set;
    Tutorial_NPC->set_sprite(p.sprite);
  }
  if (Tutorial_Name) Tutorial_Name->set_text(text_of(w, row->Tutorial_Character_Name));
  const std::string message = text_of(w, row->Tutorial_Content);
  if (Tutorial_Message) Tutorial_Message->set_text(message);
  if (Tutorial_NPC) {
    auto& t = Tutorial_NPC->object().transform();
    // Position 1 puts the portrait at x = -170 and mirrors it with a scale of -1; position 0 puts
    // it at x = 170 unmirrored. Any other value keeps the placement of the line before.
    if (row->Tutorial_Image_Position == 1) {
      t.local_position.x = -kPortraitX;
      t.local_scale.x = -1;
      t.local_scale.y = 1;
    } else if (row->Tutorial_Image_Position == 0) {
      t.local_position.x = kPortraitX;
      t.local_scale.x = 1;
      t.local_scale.y = 1;
    }
  }
  w.log().info(message);
}

void UI_Tutorial::Next_Tutorial() {
  engine::World& w = world();
  sfx(w, kTouchSound);
  // The position moves before the bounds check. In a chapter of three lines the taps give 1, 2 and
  // 3; the third finds no row and ends the chapter. With no chapter list at all, the first tap
  // ends it.
  tutorial_num += 1;
  if (Cur_Tutorial && tutorial_num < static_cast<int>(Cur_Tutorial->size())) {
    // This compares the index of the row now reached, not the chapter number, which is the index
    // of the first row.
    if (line()->index == 101) send_event(w, "Tutorial3-1_NextTutorial");
    show_line();
    // The label is read back so that the match runs on what the player sees; without a label the
    // same text is looked up again.
    const std::string shown = Tutorial_Message ? Tutorial_Message->text() : text_of(w, line()->Tutorial_Content);
    for (const auto& [phrase, event] : kGuidePhrases) {
      if (shown.find(phrase) != std::string::npos) {
        w.log().info(std::string("guide event ") + event);
        you_meng(w, event);
        break;
      }
    }
    return;
  }
  end_chapter(true);
}

// Skipping runs the same follow-up as reading to the end; the flag merely holds back the event
// that chapter 100 sends when read through.
void UI_Tutorial::Tutorial_Skip() {
  sfx(world(), kTouchSound);
  end_chapter(false);
}

// The manager's canvas takes precedence; the box's own pointer serves when the manager or its
// canvas is absent.
void UI_Tutorial::hide_canvas() {
  if (auto* tm = manager(world()); tm && tm->Tutorial_Canvas) tm->Tutorial_Canvas->set_active(false);
  else if (Tutorial_Canvas) Tutorial_Canvas->set_active(false);
}

// Chapters either start a guided step through the manager or record their completion in
// Json_Tutorial, and a few do more. Without a manager the guided steps are left out, but the
// canvas is still hidden.
void UI_Tutorial::end_chapter(bool read_to_end) {
  engine::World& w = world();
  auto* tm = manager(w);
  const int id = chapter();
  if (id == 100 && read_to_end) send_event(w, "Tutorial3-2_FocusMat");
  switch (id) {
    case 100: if (tm) tm->Tutorial_Facility_Step1(); break;
    case 110: if (tm) tm->Tutorial_Promote_Step1(); break;
    case 120: if (tm) tm->Tutorial_Employee_Step1(); break;
    case 130: if (tm) tm->Tutorial_Skill_Step1(); break;
    case 140: if (tm) tm->Tutorial_Working_Step1(); break;
    case 150:
      Json_Tutorial::Complete_Tutorial_Complete(w);
      if (auto* g = GuideQuestManager::instance(w)) g->Tutorial_OpenGuide();
      break;
    case 160: if (tm) tm->Tutorial_Rest_Step1(); break;
    case 170:
      // The view moves to the rest room before the step that takes place there begins.
      if (auto* s = ScreenControl::instance(w)) s->SwipeToRestroom();
      if (tm) tm->Tutorial_Rest_Instant_Step1();
      break;
    case 180: if (tm) tm->Tutorial_Craft_Wig_Step1(); break;
    case 190: if (tm) tm->Tutorial_Sale_Wig_Step1(); break;
    case 200: Json_Tutorial::Complete_Tutorial_Salestand_Complete(w); break;
    case 210: {
      Json_Tutorial::Complete_Tutorial_Trash(w);
      auto* guide = GuideQuestManager::instance(w);
      const bool guide_shown = guide && guide->UI_Guide && guide->UI_Guide->active_self();
      // Chapter 250 follows at once if the day count is at least 2, the guide is not on screen and
      // 250 is not done yet. A missing guide manager or guide object counts as not on screen. On
      // day 1 the chapter simply closes.
      if (boot_layer(w).UserData_D_Day() >= 2 && !guide_shown && !Json_Tutorial::done(w, 250) && tm) {
        tm->Show_Tutorial(250);
        return;  // the canvas stays, playing chapter 250
      }
      break;
    }
    case 220:
      Json_Tutorial::Complete_Tutorial_Staff_Training(w);
      if (auto* staff = UI_Staff::instance(w)) staff->Show_Banner();
      // One detail window is told that the training is complete: the hair one if it exists,
      // otherwise the massage one.
      if (auto* hair = UI_Staff_Hair_Detail::instance(w)) hair->Tutorial_StaffTraining_Complete();
      else if (auto* massage = UI_Staff_Massage_Detail::instance(w)) massage->Tutorial_StaffTraining_Complete();
      break;
    case 230: if (tm) tm->Tutorial_BusinessStaff_Step1(); break;
    case 240: Json_Tutorial::Complete_Tutorial_BusinessStaff(w); break;
    case 250: Json_Tutorial::Complete_Tutorial_LunaQuest(w); break;
    case 260: Json_Tutorial::Complete_Tutorial_UpgradeFacility(w); break;
    case 270: Json_Tutorial::Complete_Tutorial_AilyQuest(w); break;
    default: break;
  }
  hide_canvas();
}

void UI_Tutorial::Tutorial_AllSkip() {
  engine::World& w = world();
  sfx(w, kTouchSound);
  // The purchases below make no sound; the player's own choice comes back at the end.
  auto* options = Json_OptionData::instance(w);
  const std::int32_t sfx_choice = options ? options->OptionData.Option_SFX : 0;
  if (options) options->OptionData.Option_SFX = 1;

  auto* t = tables(w);
  auto* massage = MassageManager::instance(w);
  auto* rest = RestManager::instance(w);
  auto* resources = ResourcesManager::instance(w);
  auto* gm = GameManager::instance(w);

  if (massage) massage->MassageTable_Buy(0);
  // The first table's row is marked owned and placed directly, whatever the purchase call did,
  // before the equip call and the save that follow. The cushion below goes through the same
  // sequence.
  if (t && !t->massage_object.List_Massage_Table_01.empty()) {
    auto& table = t->massage_object.List_Massage_Table_01.front();
    table.Massage_get = 1;
    table.Massage_set = 1;
  }
  // The list may hold a null first entry, so the pointer is tested before it is dereferenced.
  if (gm && massage && !massage->List_Massage.empty() && massage->List_Massage.front()) gm->Effect_Cloud(*massage->List_Massage.front());
  if (massage) massage->Massage_Object_Equip("Table_01", 0);
  if (t) t->massage_object.Save_Json_MassageObject();
  if (t && resources && !t->massage_object.List_Massage_Table_01.empty())
    resources->Update_Honor("+", t->massage_object.List_Massage_Table_01.front().Massage_add_honor, 1);

  if (auto* hiring = EmployeeManager::instance(w)) hiring->TutorialSkip_Employee();

  if (t && !t->skill_massage.List_Skill_Massage.empty()) {
    t->skill_massage.List_Skill_Massage.front().Skill_massage_get = 1;
    t->skill_massage.Save_Json_Skill_Massage();
  }

  if (rest) rest->Restroom_Cushion_Buy(0);
  if (t && !t->rest_object.List_Rest_Cushion_01.empty()) {
    auto& cushion = t->rest_object.List_Rest_Cushion_01.front();
    cushion.Restroom_get = 1;
    cushion.Restroom_set = 1;
  }
  if (rest) rest->Restroom_Object_Equip("Cushion_01", 0);
  if (t) t->rest_object.Save_Json_RestroomObject();
  if (t && resources && !t->rest_object.List_Rest_Cushion_01.empty())
    resources->Update_Honor("+", t->rest_object.List_Rest_Cushion_01.front().Restroom_add_honor, 1);

  // One massage's worth of apples and a churu, as the first service would have paid.
  if (t && resources) {
    // The sum takes the first table's ability, the first skill's tip at its level and the first
    // massage employee's tip; an empty list adds nothing. With 10, 5 and 3 the player receives 18
    // apples.
    int apples = 0;
    if (!t->massage_object.List_Massage_Table_01.empty()) apples += t->massage_object.List_Massage_Table_01.front().Massage_add_ability;
    if (!t->skill_massage.List_Skill_Massage.empty()) {
      const auto& skill = t->skill_massage.List_Skill_Massage.front();
      apples += Calcuration_Data_Massage_Skill::CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill.index, skill.Skill_massage_lv);
    }
    if (!t->staff_massage.List_Massage_Staff.empty()) apples += t->staff_massage.List_Massage_Staff.front().Staff_Massage_tip;
    resources->Update_Apple_DontSave("+", apples, 1);
    resources->Update_Churu_DontSave("+", 1, 1);
  }
  // The two calls above do not save by themselves, so this one write covers both.
  boot_layer(w).Save_Json_UserData();

  Json_Tutorial::Complete_Tutorial_All_Skip(w);
  // Ads are asked for only once the tutorial is over; a skipped one is over too.
  w.prefs().set_int("TutorialFinish", 1);
  if (gm) gm->Complete_Tutorial();
  // The sound choice returns only after the purchases and Complete_Tutorial have run; the report
  // and guest checks below already run under the player's own setting.
  if (options) options->OptionData.Option_SFX = sfx_choice;
  if (auto* reports = ReportManager::instance(w)) reports->Get_Report(kFirstReport);
  boot_layer(w).Check_Open_Guest();
  boot_layer(w).Check_Open_Guest();
  hide_canvas();
}

// Switches the text language and rewrites the current message in it, without moving tutorial_num.
void UI_Tutorial::Temp_Trans(int id) {
  engine::World& w = world();
  if (auto* texts = Json_TextData::instance(w)) texts->Trans_Location(id);
  if (const Data_Tutorial* row = line(); row && Tutorial_Message) Tutorial_Message->set_text(text_of(w, row->Tutorial_Content));
}

}  // namespace pawspa
