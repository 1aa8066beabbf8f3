// The serving side of a massage table: the skill choice, the reservation, the timed service
// with its staff animation, the tap reaction, the completion and the cancellation, and the
// queries the pest special guest makes.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"
#include "game/core/game_events.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/shared/seat_bubbles.h"
#include "game/tables/saved_tables.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

constexpr engine::Vec3 kReservationStart{0, 0.6, 0};
constexpr double kReservationTop = 0.7;
constexpr double kReservationSeconds = 0.7;
// These are local places for HardWorking_Effect, picked by the serving look with the same
// kFootMassageFrom limit that staff_object uses, so effect and figure stay together.
constexpr engine::Vec3 kFootEffect{0.76, 1.2, 0};
constexpr engine::Vec3 kHandEffect{0.7, 1.0, 0};

// Null is accepted, so callers can pass design fields that were left unset without a check of
// their own.
void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

// The chapter counts as open while its value is 0. massage_table_guest::Claim makes the same test
// for the tutorial's order, so the two must change together.
bool working_chapter_open(engine::World& w) { return boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Working) == 0; }

// The row of the guest holding the table: an ordinary guest's kind, else the sleeping special
// guest's, else none.
const Data_Guest* holder_row(const engine::GameObject* holder) {
  if (!holder) return nullptr;
  if (const auto* g = holder->get_component<Guest_BehaviourTree>()) return g->data_Guest.get();
  if (const auto* s = holder->get_component<Guest_Special_Giraffe>()) return s->data_special.get();
  return nullptr;
}

void set_animator_speed(engine::GameObject* o, double speed) {
  if (!o) return;
  if (auto* a = o->get_component<engine::Animator>()) a->speed = speed;
}

}  // namespace

// Divides the base time by one plus both speed bonuses, in float throughout. With T 30, s 0.5 and
// g 0 the result is 30 / 1.5 = 20 seconds, unless kMinServiceSeconds is larger.
float Data_MassageTable::Service_Time(double T, double s, double g) {
  const float t = static_cast<float>(T);
  const float sp = static_cast<float>(s);
  const float gt = static_cast<float>(g);
  const float q = t / ((sp + 1.0f) + gt);
  // Bonuses that add up to -1 make the divisor zero, which gives an infinity or a NaN; max alone
  // would let an infinity through and the service would never end.
  if (!std::isfinite(q)) return kMinServiceSeconds;
  return std::max(q, kMinServiceSeconds);
}

Guest_BehaviourTree* Data_MassageTable::ordinary_guest() const {
  return Guest ? Guest->get_component<Guest_BehaviourTree>() : nullptr;
}

// The row is found again by its number in the saved list; the pointer stored at the start serves
// only when the tables are absent or the number lies outside the list. Null means that nobody
// serves here.
Data_Staff_Massage* Data_MassageTable::serving_staff() const {
  if (!InCharge_Staff) return nullptr;
  auto* t = saved_tables_of(world());
  if (!t) return InCharge_Staff;
  auto& rows = t->staff_massage.List_Massage_Staff;
  if (InCharge_Staff_Num < 0 || static_cast<std::size_t>(InCharge_Staff_Num) >= rows.size()) return InCharge_Staff;
  return &rows[static_cast<std::size_t>(InCharge_Staff_Num)];
}

// Each look below kFootMassageFrom, including the 0 used when no staff is known, gets the hand
// figure.
engine::GameObject* Data_MassageTable::staff_object(int look) const {
  return look >= kFootMassageFrom ? Foot_Massage : Hand_Massage;
}

// A position without a picture logs a warning and leaves the old icon in place, but the order is
// still shown. The light goes on only at night.
void Data_MassageTable::show_order(int position) {
  auto* room = MassageManager::instance(world());
  if (Behaviour_Skill && room) {
    if (position >= 0 && static_cast<std::size_t>(position) < room->Sprite_Massage_Skill.size()) {
      const RoomPicture& p = room->Sprite_Massage_Skill[static_cast<std::size_t>(position)];
      Behaviour_Skill->sprite_set = p.sprite_set;
      Behaviour_Skill->set_sprite(p.sprite);
    } else {
      world().log().warning(object().name() + ": no skill icon for skill position " + std::to_string(position));
    }
  }
  show(Behaviour_Massage, true);
  auto* gm = GameManager::instance(world());
  show(m_Light, gm && gm->isNight);
}

// Builds a weighted list in which a position may occur several times, each entry being one chance
// in the draw. A public, learned skill enters once, and once more for each of the guest's three
// favourites that names it. If such a skill is a favourite twice it has 3 entries, and beside one
// other learned skill it is drawn 3 times in 4.
std::vector<int> Data_MassageTable::Behaviour_Candidates(const Data_Guest& guest) const {
  std::vector<int> candidates;
  if (auto* t = saved_tables_of(world())) {
    const auto& skills = t->skill_massage.List_Skill_Massage;
    for (std::size_t p = 0; p < skills.size(); ++p) {
      const auto& row = skills[p];
      const int position = static_cast<int>(p);
      if (row.Skill_massage_public == 1 && row.Skill_massage_get == 1) candidates.push_back(position);
      // Favourites are compared with the row's index, but the position in the list is stored,
      // because Behaviour_Skill_Id addresses rows and pictures by position. Neither the public nor
      // the learned flag is tested here, so a guest can ask for a skill that is not learned.
      for (int favourite : {guest.Guest_Massage_01, guest.Guest_Massage_02, guest.Guest_Massage_03})
        if (favourite == row.index) candidates.push_back(position);
    }
  }
  return candidates;
}

void Data_MassageTable::Select_Behaviour(const Data_Guest& guest) {
  engine::World& w = world();
  const std::vector<int> candidates = Behaviour_Candidates(guest);
  Behaviour_Skill_Id = -1;
  if (candidates.empty()) {
    // Nothing to draw from: the first skill, which the guest refuses when it is not learned.
    w.log().warning(object().name() + ": no skill to offer guest " + std::to_string(guest.index) + ", offering position 0");
    Behaviour_Skill_Id = 0;
  } else {
    // The upper bound of the draw is exclusive, so the size itself is never used as a subscript.
    Behaviour_Skill_Id = candidates[static_cast<std::size_t>(w.random().range(0, static_cast<int>(candidates.size())))];
  }
  show_order(Behaviour_Skill_Id);
  show(Reservation_Icon, false);
}

void Data_MassageTable::Select_Behaviour_Tutorial() {
  Behaviour_Skill_Id = 0;
  show_order(0);
}

void Data_MassageTable::Reservation_Massage() {
  show(Behaviour_Massage, false);
  if (Reservation_Icon) Bob_Reservation_Icon(*Reservation_Icon, kReservationStart, kReservationTop, kReservationSeconds);
}

// Starts the service: it stores who serves, shows the skill icon and the staff figure, and resets
// the clock that fixed_update then advances. Behaviour_Skill_Id must have been chosen before;
// without a matching row the base time is 0 and the service lasts kMinServiceSeconds, outside the
// tutorial.
void Data_MassageTable::Working_Massage(Data_Staff_Massage& staff, int num) {
  engine::World& w = world();
  // Complete_Massage can stop a reaction before it clears this flag itself. Left set, it would
  // make Work_Reaction ignore the taps of the new service; the speed and the animator speed are
  // put back to 1 below for the same reason.
  isReaction = false;
  isWorking = true;
  InCharge_Staff = &staff;
  InCharge_Staff_Num = num;
  show(Reservation_Icon, false);

  const Data_Skill_Massage* skill = nullptr;
  if (auto* t = saved_tables_of(w)) {
    const auto& skills = t->skill_massage.List_Skill_Massage;
    if (Behaviour_Skill_Id >= 0 && static_cast<std::size_t>(Behaviour_Skill_Id) < skills.size())
      skill = &skills[static_cast<std::size_t>(Behaviour_Skill_Id)];
  }
  if (!skill) w.log().warning(object().name() + ": no skill row at position " + std::to_string(Behaviour_Skill_Id));
  auto* room = MassageManager::instance(w);
  if (Skill_Object) {
    auto* icon = Skill_Object->get_component<engine::SpriteRenderer>();
    if (icon && room && Behaviour_Skill_Id >= 0 &&
        static_cast<std::size_t>(Behaviour_Skill_Id) < room->Sprite_Massage_Skill.size()) {
      const RoomPicture& p = room->Sprite_Massage_Skill[static_cast<std::size_t>(Behaviour_Skill_Id)];
      icon->sprite_set = p.sprite_set;
      icon->set_sprite(p.sprite);
    }
    Skill_Object->set_active(true);
  }

  show(Behaviour_Massage, false);
  show(Timer, true);
  curTime = 0;
  speed = 1;
  const Data_Guest* guest = holder_row(Guest);
  // The guest's row can come from the special guest too, and with no row the guest adds no bonus.
  MaxTime = Service_Time(skill ? skill->Skill_massage_time : 0.0, staff.Staff_Massage_speed,
                         guest ? guest->Guest_Time : 0.0);
  const bool tutorial = working_chapter_open(w);
  if (tutorial) {
    // Replaces the computed time altogether, so neither staff nor guest bonuses change the length
    // of the tutorial service.
    MaxTime = kTutorialServiceSeconds;
    if (auto* a = w.service<platform::Analytics>()) a->custom_event(kFirstMassageEvent);
  }
  if (timer) timer->set_fill_amount(0);

  const int look = staff.Staff_Massage_type;
  if (engine::GameObject* figure = staff_object(look)) {
    auto* animator = figure->get_component<engine::Animator>();
    // A look outside the animation list keeps the figure's present controller and logs a warning;
    // the figure still appears and the service goes on.
    if (look >= 0 && static_cast<std::size_t>(look) < Massage_Anims.size()) {
      if (animator && Massage_Anims[static_cast<std::size_t>(look)].loaded())
        animator->set_controller(Massage_Anims[static_cast<std::size_t>(look)].path);
    } else {
      w.log().warning(object().name() + ": no staff animation for look " + std::to_string(look));
    }
    figure->set_active(true);
    if (animator) animator->speed = 1;
  }
  if (tutorial) {
    if (auto* tm = TutorialManager::instance(w)) {
      show(tm->Tutorial_Alpha, false);
      show(tm->Tutorial_Guide, false);
    }
  }

  // These are counted when the service starts, and release does not take them back after a
  // cancellation.
  Count_Achievement(w, kMassageServed, 1);
  Count_DailyQuest(w, kMassageServedDaily, 1);
  // The honey massage: guest kinds 1 and 3 both met and skill position 21.
  const auto& guests = boot_layer(w).List_Guest_Normal();
  // The size test has to come first, since it covers the subscripts 1 and 3.
  if (guests.size() > 3 && guests[1].Guest_Get == 1 && guests[3].Guest_Get == 1 && Behaviour_Skill_Id == kHoneySkill)
    Get_Report(w, kHoneyReport);
}

// Advances the service clock and ends the service when it is full. The Timer object being active
// is part of the running state, so hiding it in release also stops the clock. At speed 1 and a dt
// of 0.02, a 20 second service takes about 1000 steps.
void Data_MassageTable::fixed_update(double dt) {
  if (!Timer || !Timer->active_self() || !InCharge_Staff) return;
  curTime += static_cast<float>(dt * speed);
  // A MaxTime of zero shows a full image instead of dividing by zero.
  if (timer) timer->set_fill_amount(MaxTime > 0 ? curTime / MaxTime : 1.0);
  if (curTime < MaxTime) return;
  Complete_Massage();
  // Complete_Massage has already freed the table at this point, so the next guest is called while
  // isEmpty is true.
  auto* line = WaitingManager::instance(world());
  if (line && !line->List_Waiting.empty()) line->Next_Guest();
}

void Data_MassageTable::Work_Reaction() {
  if (!isWorking || isReaction) return;
  // The routine is started under a name so that Complete_Massage can stop it by that name.
  start_routine(Reaction(), "Reaction");
}

engine::Routine Data_MassageTable::Reaction() {
  engine::World& w = world();
  isReaction = true;
  // fixed_update multiplies each step by this speed, so a reaction shortens the service. If the
  // speed were 2, three seconds of reaction would use up six seconds of service.
  speed = kReactionSpeed;
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kReactionSound);
  const Data_Staff_Massage* staff = serving_staff();
  const int look = staff ? staff->Staff_Massage_type : 0;
  show(HardWorking_Effect, true);
  engine::GameObject* figure = staff_object(look);
  const engine::Vec3 effect_at = look >= kFootMassageFrom ? kFootEffect : kHandEffect;
  set_animator_speed(figure, kReactionAnimatorSpeed);
  if (HardWorking_Effect) HardWorking_Effect->transform().local_position = effect_at;
  if (figure) {
    if (auto* gm = GameManager::instance(w)) gm->Punch_Sacle(*figure);
  }
  // The draws 0 and 1 lead to speech, so with 10 draws the chance would be 2 in 10.
  // Reaction_Speech still does nothing while a bubble is up.
  if (w.random().range(0, kReactionSpeechDraws) <= 1) Reaction_Speech();
  co_await engine::wait_seconds(kReactionSeconds);
  show(HardWorking_Effect, false);
  set_animator_speed(figure, 1);
  if (HardWorking_Effect) HardWorking_Effect->transform().local_position = effect_at;
  isReaction = false;
  speed = 1;
}

// Gives the same boost as Reaction but has no wait and no reset. The speed stays raised until a
// Reaction ends or the next Working_Massage sets it to 1, and the effect stays until something
// hides it, as release does.
void Data_MassageTable::Hard_Working() {
  speed = kReactionSpeed;
  show(HardWorking_Effect, true);
  const Data_Staff_Massage* staff = serving_staff();
  const int look = staff ? staff->Staff_Massage_type : 0;
  engine::GameObject* figure = staff_object(look);
  if (figure) figure->set_active(true);
  set_animator_speed(figure, kReactionAnimatorSpeed);
  if (HardWorking_Effect)
    HardWorking_Effect->transform().local_position = look >= kFootMassageFrom ? kFootEffect : kHandEffect;
  if (figure) {
    if (auto* gm = GameManager::instance(world())) gm->Punch_Sacle(*figure);
  }
}

void Data_MassageTable::Complete_Massage() {
  engine::World& w = world();
  auto* room = MassageManager::instance(w);
  if (room && room->isSpeech) Speech_Off();
  // The reaction has to stop before the table is freed, or it could wake during the next service
  // and reset that service's speed and effect.
  stop_routine("Reaction");
  release(false);
}

// Hides the order itself, because release does not touch Behaviour_Massage. The waiting line moves
// on only after release has freed the table.
void Data_MassageTable::Cancle_Massage() {
  show(Behaviour_Massage, false);
  release(true);
  auto* line = WaitingManager::instance(world());
  if (line && !line->List_Waiting.empty()) line->Next_Guest();
}

// The service's objects hidden, the guest called back and the table free again.
void Data_MassageTable::release(bool cancelled) {
  for (engine::GameObject* o : {Timer, Hand_Massage, Foot_Massage, HardWorking_Effect, Skill_Object, m_Light, Reservation_Icon})
    show(o, false);
  isWorking = false;
  // The guest is told while Guest still points to it, as ordinary_guest reads that field. A
  // special guest has no Guest_BehaviourTree and gets no call here.
  if (auto* guest = ordinary_guest()) {
    if (cancelled) guest->Cancled();
    else guest->Complete_Massage();
  }
  Guest = nullptr;
  InCharge_Staff = nullptr;
  isEmpty = true;
}

// Gives 0 when no ordinary guest holds the table, even if a special guest does, so 0 alone does
// not prove a state.
int Data_MassageTable::Cur_Guest_State() const {
  const auto* g = ordinary_guest();
  return g ? static_cast<int>(g->GS) : 0;
}

// Unlike Cur_Guest_State this also reads the special guest's row; 0 is returned when there is no
// row.
int Data_MassageTable::Cur_Guest_Type() const {
  const Data_Guest* row = holder_row(Guest);
  const int type = row ? row->Guest_Type : 0;
  world().log().debug("Guest Type : " + std::to_string(type));
  return type;
}

}  // namespace pawspa
