// A hair chair's serving side: the service drawn when the guest sits, the reservation icon, the
// cut and the perm or shampoo starts, the timer, the tap reaction and the lasting speed-up, the
// completion and the cancel, the staff's speech and the perm report's tap count.
#include <algorithm>
#include <cmath>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/waiting_manager.h"
#include "game/core/game_events.h"
#include "game/progression/guide_quest_manager.h"
#include "game/rooms/hair/data_hair_chair.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/shared/seat_bubbles.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr engine::Vec3 kReservationStart{0, 0.75, 0};
constexpr double kReservationTop = 0.85;
constexpr double kReservationSeconds = 0.7;
constexpr int kCut = 0, kPerm = 1, kShampoo = 2;

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void place(engine::GameObject* o, double x, double y) {
  if (o) o->transform().local_position = {x, y, 0};
}

void set_speed(engine::GameObject* o, double speed) {
  if (auto* a = o ? o->get_component<engine::Animator>() : nullptr) a->speed = speed;
}

void set_hood(engine::GameObject* machine, float speed) {
  if (auto* m = machine ? machine->get_component<Object_Perm_Machine>() : nullptr) m->rotate_speed = speed;
}

void play(engine::World& w, int sound) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(sound);
}

}  // namespace

// Divides the service time by the staff speed plus one: speed 0 gives the full time, speed 1 half,
// speed 3 a quarter. A speed of -1 divides by zero and the infinite result fails the finite test;
// lower speeds give a negative time. Both end at the minimum.
float Data_Hair_Chair::Cut_Time(double staff_speed) {
  const float q = kServiceSeconds / (static_cast<float>(staff_speed) + 1.0f);
  if (!std::isfinite(q) || q < kMinCutSeconds) return kMinCutSeconds;
  return q;
}

const Data_Staff_Hair* Data_Hair_Chair::serving_staff() const { return InCharge_Staff; }

// --- The guest sits ----------------------------------------------------------------------------

void Data_Hair_Chair::Prepare_Hair_Cut() {
  Select_Behaviour();
  show(Cloud_Effect, true);
  const bool small = Guest_Size == "Small", tall = Guest_Size == "Tall";
  // Sizes other than Small and Tall leave the parts where they are.
  if (!small && !tall) return;
  // The parts of all three services are placed, whichever was drawn; Select_Behaviour has already
  // shown the one gown that is needed.
  place(Cut_Gown, 0.035, small ? -0.4 : -0.23);
  place(Perm_Gown, 0.035, small ? -0.4 : -0.23);
  place(Perm_Object, 0, small ? -0.14 : 0);
  place(Shampoo_Gown, 0, small ? -0.25 : -0.11);
  place(Shampoo_Object, -0.025, small ? 0.415 : 0.58);
}

void Data_Hair_Chair::Select_Behaviour() {
  engine::World& w = world();
  // The upper end of range is excluded, so the draw is 0, 1 or 2: cut, perm or shampoo.
  Behaviour_Skill_Id = w.random().range(0, 3);
  if (Behaviour_Skill && static_cast<std::size_t>(Behaviour_Skill_Id) < Behaviour_Skill_Icon.size())
    Behaviour_Skill->set_sprite(Behaviour_Skill_Icon[static_cast<std::size_t>(Behaviour_Skill_Id)]);
  show(Behaviour_Hair, true);
  show(Reservation_Icon, false);
  // The perm report counts taps per guest, so the count starts again with each draw.
  report_count = 0;
  show(Cut_Gown, Behaviour_Skill_Id == kCut);
  show(Perm_Gown, Behaviour_Skill_Id == kPerm);
  show(Shampoo_Gown, Behaviour_Skill_Id == kShampoo);
  auto* gm = GameManager::instance(w);
  // Night is read at this moment; the light is not updated here if night falls during the service.
  show(m_Light, gm && gm->isNight);
}

void Data_Hair_Chair::Reservation_Hair() {
  // The reservation icon takes the place of the service bubble. Both start methods hide the two of
  // them again.
  show(Behaviour_Hair, false);
  if (Reservation_Icon) Bob_Reservation_Icon(*Reservation_Icon, kReservationStart, kReservationTop, kReservationSeconds);
}

// --- Starts ----------------------------------------------------------------------------------

// Achievement 16 and daily quest 9 at every start, the Aily quest when it is the current one.
void Data_Hair_Chair::count_start(int quest) {
  engine::World& w = world();
  Count_Achievement(w, kHairServed, 1);
  Count_DailyQuest(w, kHairServedDaily, 1);
  auto* guide = GuideQuestManager::instance(w);
  if (guide && guide->GetCurrent_AilyQuest().index == quest)
    if (auto* t = saved_tables_of(w)) t->aily_quest.PutData_AilyQuest_Value(quest, 1);
}

// Starts a service that needs no staff. InCharge_Staff stays unset, so HairManager::Speech passes
// this chair over when it picks a speaker.
void Data_Hair_Chair::Working_Hair_PermShampoo() {
  engine::World& w = world();
  isWorking = true;
  // Complete_Hair can stop a reaction before end_reaction has run, leaving its flag and speed
  // behind. Each start therefore resets isReaction, speed and the animation speeds of its own
  // service.
  isReaction = false;
  set_tap_area(true);
  if (Behaviour_Skill_Id == kPerm) {
    play(w, kPermStartSound);
    show(Perm_Object, true);
    set_hood(Perm_Machine, Object_Perm_Machine::kPermSpeed);
  } else if (Behaviour_Skill_Id == kShampoo) {
    play(w, kShampooStartSound);
    show(Shampoo_Object, true);
    set_speed(Shampoo_Anim, 1);
  }
  show(Timer, true);
  speed = 1;
  if (timer) timer->set_fill_amount(0);
  curTime = 0;
  MaxTime = kServiceSeconds;
  show(Behaviour_Hair, false);
  show(Reservation_Icon, false);
  count_start(kPermShampooQuest);
}

void Data_Hair_Chair::Working_Hair_Cut(Data_Staff_Hair& staff) {
  isWorking = true;
  isReaction = false;
  set_tap_area(true);
  // The chair keeps a pointer to the staff member until release, so that object must outlive the
  // service.
  InCharge_Staff = &staff;
  show(Timer, true);
  speed = 1;
  if (timer) timer->set_fill_amount(0);
  // The length is fixed here; a change of the staff member's speed during the cut has no effect on
  // it.
  MaxTime = Cut_Time(staff.Staff_Hair_speed);
  curTime = 0;
  if (Cut_Staff) {
    Cut_Staff->set_active(true);
    set_speed(Cut_Staff, 1);
    const int look = staff.Staff_Hair_type;
    auto* animator = Cut_Staff->get_component<engine::Animator>();
    // The look indexes the animator list. A look outside it is logged, a controller that is not
    // loaded is passed over, and the cut goes on in both cases with the controller already set.
    if (look >= 0 && static_cast<std::size_t>(look) < Anim_HairStaff.size()) {
      if (animator && Anim_HairStaff[static_cast<std::size_t>(look)].loaded())
        animator->set_controller(Anim_HairStaff[static_cast<std::size_t>(look)].path);
    } else {
      world().log().warning(object().name() + ": no hair staff animation for look " + std::to_string(look));
    }
  }
  show(Behaviour_Hair, false);
  show(Reservation_Icon, false);
  count_start(kCutQuest);
}

// --- The timer and the reactions -----------------------------------------------------------------

void Data_Hair_Chair::fixed_update(double dt) {
  // The Timer object's own active flag is the clock's switch: the start methods show it and
  // hide_service hides it, so a finished or cancelled chair stops counting.
  if (!Timer || !Timer->active_self()) return;
  // Speeding up scales the time added and leaves MaxTime alone: at speed 2, a step of 0.02 seconds
  // adds 0.04.
  curTime += static_cast<float>(dt * speed);
  if (timer) timer->set_fill_amount(MaxTime > 0 ? curTime / MaxTime : 1.0);
  if (curTime < MaxTime) return;
  // Completing comes first, because it ends in release, which marks the chair empty before the
  // next guest is called.
  Complete_Hair();
  auto* line = WaitingManager::instance(world());
  if (line && !line->List_Waiting.empty()) line->Next_Guest();
}

void Data_Hair_Chair::Work_Reaction() {
  // Set on every call, also when no reaction starts. The test below keeps a running reaction from
  // being restarted or prolonged.
  isReport = true;
  if (!isWorking || isReaction) return;
  start_routine(Reaction(), "Reaction");
}

// Shared by the timed Reaction and the lasting Hard_Working. Only the parts of the drawn service
// react, and `speech` lets a cut also roll for a staff line.
void Data_Hair_Chair::react(bool speech) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (Behaviour_Skill_Id == kCut) {
    play(w, kCutReactionSound);
    show(HardWorking_Effect, true);
    set_speed(Cut_Staff, kCutReactionAnimatorSpeed);
    if (gm && Cut_Staff) gm->Punch_Sacle(*Cut_Staff);
    // Draws 0 and 1 win, so the chance is 2 in kReactionSpeechDraws. With `speech` false no random
    // number is used up.
    if (speech && w.random().range(0, kReactionSpeechDraws) <= 1) Reaction_Speech();
  } else if (Behaviour_Skill_Id == kPerm) {
    play(w, kPermReactionSound);
    if (gm && Perm_Object) gm->Punch_Scale_Size(*Perm_Object, 1);
    set_hood(Perm_Machine, Object_Perm_Machine::kReactionSpeed);
    set_tap_area(true);
    show(Perm_Smoke, true);
  } else if (Behaviour_Skill_Id == kShampoo) {
    play(w, kShampooReactionSound);
    if (gm && Shampoo_Object) gm->Punch_Scale_Size(*Shampoo_Object, 1);
    set_speed(Shampoo_Anim, 2);
    show(Shampoo_Effect, true);
  }
}

// Resets the parts of all three services without asking which one runs; the helpers ignore null
// objects.
void Data_Hair_Chair::end_reaction() {
  show(HardWorking_Effect, false);
  show(Perm_Smoke, false);
  show(Shampoo_Effect, false);
  set_speed(Cut_Staff, 1);
  set_speed(Shampoo_Anim, 1);
  set_hood(Perm_Machine, Object_Perm_Machine::kPermSpeed);
  isReaction = false;
  speed = 1;
}

// Both flags and the speed are set before the wait, so a tap during it is turned away by
// Work_Reaction. The name given to start_routine there is the one Complete_Hair uses to stop this
// routine.
engine::Routine Data_Hair_Chair::Reaction() {
  isReport = true;
  isReaction = true;
  speed = kReactionSpeed;
  react(true);
  co_await engine::wait_seconds(kReactionSeconds);
  end_reaction();
}

// Unlike Reaction, this starts no routine and leaves isReaction alone, so nothing here takes the
// speed back; the next service start sets it to 1.
void Data_Hair_Chair::Hard_Working() {
  isReport = true;
  set_tap_area(true);
  speed = kHardWorkingSpeed;
  react(false);
}

// --- The end -------------------------------------------------------------------------------------

void Data_Hair_Chair::hide_service() {
  // Behaviour_Hair is not in this list. The start methods hide it, and Cancle_Hair does so itself
  // because a cancel can come before a start.
  for (engine::GameObject* o : {Timer, Cut_Gown, Cut_Staff, Perm_Gown, Perm_Object, Perm_Smoke, Shampoo_Gown,
                                Shampoo_Object, Shampoo_Effect, HardWorking_Effect, Reservation_Icon, m_Light})
    show(o, false);
}

// Must come last in an ending: it clears Guest, which Complete_Hair and Cancle_Hair still need to
// tell the guest how the visit ended.
void Data_Hair_Chair::release() {
  Guest = nullptr;
  InCharge_Staff = nullptr;
  isReport = false;
  isEmpty = true;
  isWorking = false;
  set_tap_area(false);
}

void Data_Hair_Chair::Complete_Hair() {
  auto* salon = HairManager::instance(world());
  if (salon && salon->isSpeech) Speech_Off();
  // A routine still waiting would otherwise reach end_reaction later and reset the speed in the
  // middle of the next guest's service.
  stop_routine("Reaction");
  hide_service();
  if (auto* g = Guest ? Guest->get_component<Guest_BehaviourTree>() : nullptr) g->Complete_Hair();
  release();
}

void Data_Hair_Chair::Cancle_Hair() {
  hide_service();
  show(Behaviour_Hair, false);
  if (auto* g = Guest ? Guest->get_component<Guest_BehaviourTree>() : nullptr) g->Cancled_Hair();
  release();
  // A cancel calls the next guest itself; after a normal completion fixed_update does it.
  auto* line = WaitingManager::instance(world());
  if (line && !line->List_Waiting.empty()) line->Next_Guest();
}

// --- Speech and the perm report ----------------------------------------------------------------

void Data_Hair_Chair::Speech() {
  // A line needs a staff member at work, which only a cut has.
  if (!InCharge_Staff || Behaviour_Skill_Id != kCut) return;
  show_speech(true);
}

void Data_Hair_Chair::Reaction_Speech() {
  // A bubble that is already open is left alone, so a reaction does not replace a line being
  // shown.
  if (!Speech_Box || Speech_Box->active_self()) return;
  show_speech(false);
}

void Data_Hair_Chair::show_speech(bool counted) {
  engine::World& w = world();
  auto* salon = HairManager::instance(w);
  // A counted line raises the salon-wide flag, which stops HairManager from starting another until
  // Speech_Off lowers it. A reaction line leaves the flag alone, and so does its closing callback.
  if (counted && salon) salon->isSpeech = true;
  Show_Speech_Bubble(Speech_Box, Speech_Text, Speech_Box ? Rand_Speech() : std::nullopt, kSpeechSound, kSpeechScale,
                     kSpeechSeconds, [this, counted] {
                       if (counted) Speech_Off();
                       else Reaction_Speech_Off();
                     }, w);
}

void Data_Hair_Chair::Speech_Off() {
  if (auto* salon = HairManager::instance(world())) salon->isSpeech = false;
  if (Speech_Box) Speech_Box->set_active(false);
}

void Data_Hair_Chair::Reaction_Speech_Off() {
  if (Speech_Box) Speech_Box->set_active(false);
}

std::optional<std::string> Data_Hair_Chair::Rand_Speech() {
  engine::World& w = world();
  // The line is drawn before the checks, so a random number is used even when no text comes back.
  const int line = w.random().range(0, 3);
  const Data_Staff_Hair* staff = serving_staff();
  auto* t = saved_tables_of(w);
  if (!staff || !t) return std::nullopt;
  const auto& book = t->dictionary_staff_hair.List_Dictionary_Staff_Hair;
  const int look = staff->Staff_Hair_type;
  // The look is a position in the staff book; one outside it is logged and gives no text.
  if (look < 0 || static_cast<std::size_t>(look) >= book.size()) {
    w.log().warning(object().name() + ": no hair staff book row for look " + std::to_string(look));
    return std::nullopt;
  }
  const auto& row = book[static_cast<std::size_t>(look)];
  const std::string* keys[] = {&row.Dictionary_Staff_Hair_Work_00, &row.Dictionary_Staff_Hair_Work_01,
                               &row.Dictionary_Staff_Hair_Work_02};
  return *keys[line];
}

void Data_Hair_Chair::Report_Count() {
  if (Behaviour_Skill_Id != kPerm) return;
  ++report_count;
  // Tests for equality, so the report goes out once per guest however many taps follow.
  if (report_count == kPermReportTaps) Get_Report(world(), kPermReport);
}

}  // namespace pawspa
