/*
 * Runs a rest from seating to release and keeps three records in step: the component's own fields,
 * the cushion's saved row and the staff member's saved row. Rest_Staff_Massage and Rest_Staff_Hair
 * ask can_seat, set the look in begin_seat, mark the staff row as resting and let take_seat fill
 * the cushion row. During the rest Cushion_time is the leading value, which TimeSync copies to the
 * staff row. Rest_Complete resets both rows and frees the cushion. Initialize_Cushion rebuilds the
 * fields from the saved row at start-up.
 */
#include "game/rooms/rest/data_rest_cushion.h"

#include "engine/ui/popup.h"
#include "game/rooms/facility/ui_facility.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/hud_space.h"
#include "game/core/sound_manager.h"
#include "game/hud/ui_manager.h"
#include "game/core/game_events.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/rest/calcuration_restroom.h"
#include "game/rooms/rest/data_rest_cushion_speech.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/ui_staff.h"

namespace pawspa {

namespace {

// These two are the values of Cushion_position in the saved row, so changing them would make
// existing saves point at the wrong staff list.
constexpr int kPositionMassage = 0;
constexpr int kPositionHair = 1;
constexpr int kAchievementRested = 8;
constexpr int kDailyRested = 5;
constexpr int kRestInstantChapter = 170;
constexpr int kPairReport = 24;
constexpr int kPairMassageLook = 10;
constexpr int kPairHairLook = 9;
// The countdown box sits this far below the cushion's middle.
constexpr double kTimeStampDrop = 0.7;

// Lives as long as the program because Get_CushionData returns it by reference; a local empty list
// would leave the caller with a dangling reference.
const std::vector<Data_RestObject> kNoRows;

void set_shown(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// Takes a signed int since saved ids can be -1 for nobody; the sign is tested before the cast to
// an unsigned size.
bool in_range(int k, std::size_t n) { return k >= 0 && static_cast<std::size_t>(k) < n; }

// Looks up an element without reading past the list: a negative or too large k gives null, which
// callers treat as no such row or picture. The pointer aims into the vector and lasts only until
// the vector is resized.
template <class T>
const T* entry(const std::vector<T>& list, int k) {
  return in_range(k, list.size()) ? &list[static_cast<std::size_t>(k)] : nullptr;
}

}  // namespace

SavedTables* Data_Rest_Cushion::tables() const {
  auto* jm = JsonManager::instance(world());
  return jm ? jm->tables() : nullptr;
}

// Looked up afresh at each call instead of being cached, so no pointer outlives a change of the
// list. A non-null result also proves that tables() is non-null, which several methods rely on
// when they use tables() unchecked after it.
Data_Cushion* Data_Rest_Cushion::row() const {
  auto* t = tables();
  if (!t || !in_range(id, t->rest_cushion.List_Cushions.size())) return nullptr;
  return &t->rest_cushion.List_Cushions[static_cast<std::size_t>(id)];
}

const std::vector<Data_RestObject>& Data_Rest_Cushion::Get_CushionData() const {
  auto* t = tables();
  if (!t) return kNoRows;
  auto& o = t->rest_object;
  // The fourth list belongs to 30800, not 30400, so the list cannot be worked out from the number
  // by a formula.
  switch (index) {
    case 30100: return o.List_Rest_Cushion_01;
    case 30200: return o.List_Rest_Cushion_02;
    case 30300: return o.List_Rest_Cushion_03;
    case 30800: return o.List_Rest_Cushion_04;
    default: return kNoRows;
  }
}

// --- Start-up, look and purchase ----------------------------------------------------------------

void Data_Rest_Cushion::Initialize_Cushion() {
  auto* staff_sprite = staff ? staff->get_component<engine::SpriteRenderer>() : nullptr;
  if (!isEnable) {
    if (Cushion) Cushion->clear_sprite();
    set_shown(Placeholder, true);
    // A cushion that is not bought counts as not empty, which keeps it from looking free to code
    // that reads only isEmpty. Buy_Cushion turns it to true.
    isEmpty = false;
    if (staff_sprite) staff_sprite->clear_sprite();
    set_shown(staff, false);
    // A saved rest on a cushion that is not owned has nobody to show or end it: it is freed.
    if (Data_Cushion* r = row(); r && (r->Cushion_using != 0 || r->Cushion_staff != -1)) {
      world().log().warning("cushion " + std::to_string(id) + " is not bought but its row names staff row " +
                            std::to_string(r->Cushion_staff) + "; the row is freed");
      r->Data_Cushion_Initialize();
      tables()->rest_cushion.Save_Json_Rest_Cushion();
    }
    return;
  }
  Equip_Cushion();
  Data_Cushion* r = row();
  // Nobody rests here, so the fields keep their values, with isEmpty true by default.
  if (!r || r->Cushion_staff == -1) return;
  auto* t = tables();
  const std::size_t count = r->Cushion_position == kPositionHair ? t->staff_hair.List_Staff_Hair.size()
                                                                 : t->staff_massage.List_Massage_Staff.size();
  // A row naming a staff member its list does not have is freed, so no staff row is read amiss.
  if ((r->Cushion_position == kPositionMassage || r->Cushion_position == kPositionHair) &&
      !in_range(r->Cushion_staff, count)) {
    world().log().warning("cushion " + std::to_string(id) + " names staff row " + std::to_string(r->Cushion_staff) +
                          " of " + std::to_string(count) + "; the cushion is freed");
    r->Data_Cushion_Initialize();
    t->rest_cushion.Save_Json_Rest_Cushion();
    return;
  }
  // Staff_Id must be restored from the row, because TimeSync and Rest_Complete find the staff row
  // through it and not through Cushion_staff.
  Staff_Id = r->Cushion_staff;
  isEmpty = false;
  set_shown(staff, true);
  if (r->Cushion_position == kPositionHair) {
    Staff_Type = "Hair";
    auto& s = t->staff_hair.List_Staff_Hair[static_cast<std::size_t>(Staff_Id)];
    show_resting(kPositionHair, s.Staff_Hair_type);
    // Work 2 means resting. Writing it again brings the staff row back in line with the cushion
    // row, so can_seat refuses to seat the same staff member on a second cushion.
    s.Staff_Hair_work = 2;
    t->staff_hair.Save_Json_Staff_Hair();
  } else if (r->Cushion_position == kPositionMassage) {
    Staff_Type = "Massage";
    auto& s = t->staff_massage.List_Massage_Staff[static_cast<std::size_t>(Staff_Id)];
    show_resting(kPositionMassage, s.Staff_Massage_type);
    s.Staff_Massage_work = 2;
    t->staff_massage.Save_Json_Staff_Massage();
  }
}

// The first variant with Restroom_set 1 wins; with none set, or an empty list, position 0 is
// shown. The same position picks the picture from the room's Sprite_Cushion, so both lists must
// keep the same order. If the picture list is too short, the old picture stays and a warning is
// logged.
void Data_Rest_Cushion::Equip_Cushion() {
  const auto& rows = Get_CushionData();
  std::size_t shown = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].Restroom_set != 1) continue;
    shown = i;
    break;
  }
  auto* room = RestManager::instance(world());
  if (room && Cushion) {
    if (shown < room->Sprite_Cushion.size()) {
      Cushion->sprite_set = room->Sprite_Cushion[shown].sprite_set;
      Cushion->set_sprite(room->Sprite_Cushion[shown].sprite);
    } else {
      world().log().warning(object().name() + ": no cushion picture for variant position " + std::to_string(shown));
    }
  }
  set_shown(Placeholder, false);
}

// A cushion bought again (the tutorial's skip-all after the player's own purchase) is only
// redrawn: a staff member resting on it keeps it.
void Data_Rest_Cushion::Buy_Cushion() {
  if (isEnable) {
    Equip_Cushion();
    return;
  }
  isEnable = true;
  isEmpty = true;
  Equip_Cushion();
}

// --- Seating --------------------------------------------------------------------------------------

double Data_Rest_Cushion::rest_time(double tired, double hp) const {
  // The division is done in float to match the float limits of the formula: 31 of 100 gives the
  // same float as 0.31f, is therefore not below it, and takes the 1800 s step instead of 600 s.
  const float fill = static_cast<float>(tired) / static_cast<float>(hp);
  const double base = Calcuration_Data_Restroom::CalcurationRestroom::CalcurationRestTime(fill);
  // Owned variants add up into one divisor, whether equipped or not. With a fill of 0.5 the base
  // is 1800 s; owned shares totalling 0.5 make the divisor 1.5 and the rest 1200 s.
  double share = 1;
  for (const auto& r : Get_CushionData())
    if (r.Restroom_get == 1) share += r.Restroom_cushion_time;
  world().log().info("Rest Decrease Time : " + std::to_string(share));
  world().log().info("Rest Time : " + std::to_string(base / share));
  const double t = base / share;
  // The floor applies after the division: 600 s over 2.5 is 240 s and becomes 300 s. It also
  // catches the 0 that a fill of 0 over 0 gives.
  return t <= kShortestRest ? kShortestRest : t;
}

double Data_Rest_Cushion::GetRestTime_Massage(int staff_id) const {
  auto* t = tables();
  const auto* s = t ? entry(t->staff_massage.List_Massage_Staff, staff_id) : nullptr;
  return s ? rest_time(s->Staff_Massage_tired, s->Staff_Massage_hp) : kShortestRest;
}

double Data_Rest_Cushion::GetRestTime_Hair(int staff_id) const {
  auto* t = tables();
  const auto* s = t ? entry(t->staff_hair.List_Staff_Hair, staff_id) : nullptr;
  return s ? rest_time(s->Staff_Hair_tired, s->Staff_Hair_hp) : kShortestRest;
}

// Only the first failing test is reported. The order matters for a missing staff row: the callers
// pass work 0 for it, and the range test turns it away before work is looked at.
bool Data_Rest_Cushion::can_seat(int staff_id, std::size_t staff_count, int work, const char* kind) const {
  std::string why;
  if (!isEnable) why = "the cushion is not bought";
  else if (!isEmpty || !row() || row()->Cushion_using != 0) why = "the cushion is taken";
  else if (!in_range(staff_id, staff_count)) why = "there is no such staff row";
  else if (work != 0) why = work == 2 ? "the staff member already rests" : "the staff member is serving";
  if (why.empty()) return true;
  world().log().warning("cushion " + std::to_string(id) + " refuses " + kind + " staff row " + std::to_string(staff_id) +
                        ": " + why);
  return false;
}

// The resting picture and animation of a look, from the massage room's lists (position 0) or
// the salon's (position 1).
void Data_Rest_Cushion::show_resting(int position, int look) {
  if (!staff) return;
  const RoomPicture* p = nullptr;
  const AssetRef* a = nullptr;
  if (position == kPositionMassage) {
    if (const auto* room = MassageManager::instance(world())) {
      p = entry(room->Sprite_Massage_Rest, look);
      a = entry(room->Anims_Massage_Rest, look);
    }
  } else if (const auto* hair = HairManager::instance(world())) {
    p = entry(hair->Sprite_Hair_Rest, look);
    a = entry(hair->Anims_Hair_Rest, look);
  }
  // A look without a picture clears the sprite, so the previous staff member's picture does not
  // linger. A missing or unloaded animation, by contrast, leaves the animator's controller as it
  // was.
  if (auto* s = staff->get_component<engine::SpriteRenderer>()) {
    s->sprite_set = p ? p->sprite_set : std::string();
    s->set_sprite(p ? p->sprite : std::string());
  }
  if (auto* anim = staff->get_component<engine::Animator>(); anim && a && a->loaded()) anim->set_controller(a->path);
}

// Changes only what is on screen and in the component; nothing is saved yet. It must run after
// can_seat, since it sets isEmpty to false and can_seat would then refuse.
void Data_Rest_Cushion::begin_seat(int staff_id, const char* type, int position, int look) {
  if (auto* sound = SoundManager::instance(world())) sound->SFX_Sound(kRestSound);
  isEmpty = false;
  Staff_Id = staff_id;
  Staff_Type = type;
  set_shown(staff, true);
  show_resting(position, look);
}

void Data_Rest_Cushion::take_seat(int staff_id, int position, double t) {
  engine::World& w = world();
  auto* tb = tables();
  // The row exists here because can_seat refuses a cushion without one; a new caller has to make
  // that check first.
  Data_Cushion& r = *row();
  r.Cushion_using = 1;
  r.Cushion_time = t;
  r.Cushion_staff = staff_id;
  r.Cushion_position = position;
  tb->rest_cushion.Save_Json_Rest_Cushion();
  Count_Achievement(w, kAchievementRested, 1);
  Count_DailyQuest(w, kDailyRested, 1);
  // Only a massage staff member's rest completes this tutorial, and a missing tutorial row counts
  // as not done yet. The old overlay objects are hidden before the next chapter is shown.
  if (position == kPositionMassage && (tb->tutorial.Tutorial_Rest.empty() || tb->tutorial.Tutorial_Rest.front().Tutorial_Get == 0)) {
    Json_Tutorial::Complete_Tutorial_Rest(w);
    if (auto* tm = TutorialManager::instance(w)) {
      set_shown(tm->Tutorial_Alpha, false);
      set_shown(tm->Tutorial_Guide, false);
      tm->Show_Tutorial(kRestInstantChapter);
    }
  }
  if (auto* ui = UIManager::instance(w)) ui->UI_Notice_Staff_Tired();
  GetRand_Report_FelindoBand();
}

bool Data_Rest_Cushion::Rest_Staff_Massage(int staff_id) {
  auto* tb = tables();
  if (!tb) return false;
  auto& list = tb->staff_massage.List_Massage_Staff;
  const auto* s = entry(list, staff_id);
  // The work value is read through a pointer that may be null; the row is taken by reference only
  // after can_seat has proved the id in range.
  if (!can_seat(staff_id, list.size(), s ? s->Staff_Massage_work : 0, "massage")) return false;
  auto& row_s = list[static_cast<std::size_t>(staff_id)];
  begin_seat(staff_id, "Massage", kPositionMassage, row_s.Staff_Massage_type);
  const double t = GetRestTime_Massage(staff_id);
  // The staff row is marked and saved before take_seat, whose closing report check looks for staff
  // with work 2 and would otherwise miss the one just seated.
  row_s.Staff_Massage_work = 2;
  row_s.Staff_Massage_time = t;
  tb->staff_massage.Save_Json_Staff_Massage();
  take_seat(staff_id, kPositionMassage, t);
  return true;
}

bool Data_Rest_Cushion::Rest_Staff_Hair(int staff_id) {
  auto* tb = tables();
  if (!tb) return false;
  auto& list = tb->staff_hair.List_Staff_Hair;
  const auto* s = entry(list, staff_id);
  if (!can_seat(staff_id, list.size(), s ? s->Staff_Hair_work : 0, "hair")) return false;
  auto& row_s = list[static_cast<std::size_t>(staff_id)];
  begin_seat(staff_id, "Hair", kPositionHair, row_s.Staff_Hair_type);
  const double t = GetRestTime_Hair(staff_id);
  row_s.Staff_Hair_work = 2;
  row_s.Staff_Hair_time = t;
  tb->staff_hair.Save_Json_Staff_Hair();
  take_seat(staff_id, kPositionHair, t);
  return true;
}

// Despite the name nothing is drawn at random: the report is given when a massage staff member of
// look 10 and a hair staff member of look 9 rest at the same time, on whichever cushions. The
// first resting hair match settles it.
void Data_Rest_Cushion::GetRand_Report_FelindoBand() {
  auto* tb = tables();
  if (!tb) return;
  bool massage = false;
  for (const auto& s : tb->staff_massage.List_Massage_Staff) {
    if (s.Staff_Massage_type == kPairMassageLook && s.Staff_Massage_work == 2) {
      massage = true;
      break;
    }
  }
  for (const auto& s : tb->staff_hair.List_Staff_Hair) {
    if (s.Staff_Hair_type != kPairHairLook || s.Staff_Hair_work != 2) continue;
    if (massage) Get_Report(world(), kPairReport);
    return;
  }
}

// --- The running rest -----------------------------------------------------------------------------

void Data_Rest_Cushion::TimeSync() {
  auto* tb = tables();
  const Data_Cushion* r = row();
  if (!tb || !r) return;
  auto* bubble = Speech ? Speech->get_component<Data_Rest_Cushion_Speech>() : nullptr;
  if (r->Cushion_position == kPositionMassage) {
    auto& list = tb->staff_massage.List_Massage_Staff;
    if (!in_range(Staff_Id, list.size())) return;
    auto& s = list[static_cast<std::size_t>(Staff_Id)];
    s.Staff_Massage_time = r->Cushion_time;
    if (bubble) {
      bubble->staff_type = 0;
      // The bubble gets a pointer into the saved staff list, which holds only while that list is
      // not resized; each call sets it again.
      bubble->staff_massage = &s;
    }
  } else if (r->Cushion_position == kPositionHair) {
    auto& list = tb->staff_hair.List_Staff_Hair;
    if (!in_range(Staff_Id, list.size())) return;
    auto& s = list[static_cast<std::size_t>(Staff_Id)];
    s.Staff_Hair_time = r->Cushion_time;
    if (bubble) {
      bubble->staff_type = 1;
      bubble->staff_hair = &s;
    }
  }
}

// What is left after the instant rest is 0.1 s when it would be 0 or less, so the next step ends
// the rest (a row left at exactly 0 would neither count down nor end).
void Data_Rest_Cushion::Rest_Decrease() {
  Data_Cushion* r = row();
  if (!r || r->Cushion_using != 1) {
    world().log().warning("instant rest on cushion " + std::to_string(id) + ", where nobody rests; nothing changes");
    return;
  }
  // With 5000 s left this leaves 1400 s; with 3000 s left it gives -600, which the next line turns
  // into 0.1. Only the cushion row changes here, and the staff row follows at the next TimeSync.
  r->Cushion_time -= kInstantRest;
  if (r->Cushion_time <= 0) r->Cushion_time = 0.1;
  tables()->rest_cushion.Save_Json_Rest_Cushion();
}

void Data_Rest_Cushion::Rest_Complete() {
  engine::World& w = world();
  set_shown(staff, false);
  // The bubble's sequence loops endlessly, so it has to be stopped here; hiding the object is a
  // separate step.
  if (Speech) engine::kill_tweens(*Speech);
  set_shown(Speech, false);
  isEmpty = true;
  set_shown(TimeStamp, false);
  auto* tb = tables();
  Data_Cushion* r = row();
  if (!tb || !r) return;
  // Cushion_position decides which staff list is updated, so this must come before
  // Data_Cushion_Initialize resets the cushion row. Work 0 makes the staff member idle again and
  // able to be seated.
  if (r->Cushion_position == kPositionHair && in_range(Staff_Id, tb->staff_hair.List_Staff_Hair.size())) {
    auto& s = tb->staff_hair.List_Staff_Hair[static_cast<std::size_t>(Staff_Id)];
    s.Staff_Hair_work = 0;
    s.Staff_Hair_tired = 0.0;
    s.Staff_Hair_time = 0.0;
    tb->staff_hair.Save_Json_Staff_Hair();
  } else if (r->Cushion_position == kPositionMassage && in_range(Staff_Id, tb->staff_massage.List_Massage_Staff.size())) {
    auto& s = tb->staff_massage.List_Massage_Staff[static_cast<std::size_t>(Staff_Id)];
    s.Staff_Massage_work = 0;
    s.Staff_Massage_tired = 0.0;
    s.Staff_Massage_time = 0.0;
    tb->staff_massage.Save_Json_Staff_Massage();
  }
  // The rest reports are given only once the first Tutorial_Complete row is marked as done; an
  // empty list gives none.
  if (!tb->tutorial.Tutorial_Complete.empty() && tb->tutorial.Tutorial_Complete.front().Tutorial_Get == 1) GetReport_Rest();
  r->Data_Cushion_Initialize();
  tb->rest_cushion.Save_Json_Rest_Cushion();
  // The staff window is redrawn last, after both rows have their final values.
  if (auto* window = UI_Staff::instance(w)) {
    window->Refresh_Staff_Massage();
    window->Refresh_Staff_Hair();
  }
}

void Data_Rest_Cushion::GetReport_Rest() {
  for (int report : {2, 3, 7}) Get_Report(world(), report);
}

void Data_Rest_Cushion::OnSpeech() {
  if (!Speech) return;
  Speech->set_active(true);
  // Stops a sequence left from an earlier call, so repeated calls do not stack tweens on the same
  // scale.
  engine::kill_tweens(*Speech);
  auto seq = engine::TweenManager::of(world()).sequence();
  // The first step has zero length and sets the scale back to 1 at the start of each round, before
  // the shrink to 0.9 and the elastic swell to 1.1.
  seq.append(engine::scale(*Speech, 1.0, 0.0).set_ease(engine::Ease::linear))
      .append(engine::scale(*Speech, 0.9, 0.3).set_ease(engine::Ease::linear))
      .append(engine::scale(*Speech, 1.1, 0.6).set_ease(engine::Ease::out_elastic))
      .append(engine::scale(*Speech, 1.0, 0.2).set_ease(engine::Ease::linear))
      .set_loops(engine::kEndless)
      .set_target(Speech);
}

void Data_Rest_Cushion::Check_GuideArrow() {
  if (!GuideArrow) return;
  // The arrow points only at a cushion that can take someone: bought and free.
  if (!isEnable || !isEmpty) {
    GuideArrow->set_active(false);
    return;
  }
  GuideArrow->set_active(true);
  engine::kill_tweens(*GuideArrow);
  // The start height is reset after the old tween is stopped, so the arrow swings between 1.05 and
  // 0.75 each time instead of drifting from wherever it last stood.
  GuideArrow->transform().local_position = {0, 1.05, 0};
  engine::move_local_y(*GuideArrow, 0.75, 0.7).set_ease(engine::Ease::linear).set_loops(engine::kEndless, engine::LoopType::yoyo);
}

// The countdown box lives on the rest room's canvas and follows the cushion on screen.
void Data_Rest_Cushion::late_update(double) {
  // A hidden box is skipped, so the position is worked out only while the countdown shows. The box
  // has a different parent from the cushion, hence the conversion from world to canvas coordinates
  // in each update.
  if (!TimeStamp || !TimeStamp->active_self()) return;
  engine::Vec3 below = object().position();
  below.y -= kTimeStampDrop;
  TimeStamp->transform().local_position = world_to_canvas_local(*TimeStamp, below);
}

}  // namespace pawspa
