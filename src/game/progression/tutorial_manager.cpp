/*
 * Turns rows of step data into what the player sees: a gate opened or closed, the overlay scaled,
 * the hole and the hand placed. Each public step method looks up its row by name and hands it to
 * run, which applies the fields that are set and leaves the rest as earlier steps left them. A few
 * steps also mark a chapter done or open the next one, so dialogue and spotlight steps alternate.
 * Scripts and hooks reach the same methods by name through run_step.
 */
#include "game/progression/tutorial_manager.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/small_behaviours.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_steps.h"
#include "game/progression/ui_tutorial.h"

namespace pawspa {

namespace {

// The time the hand takes to glide to a new place, whatever the distance.
constexpr double kPointerMoveSeconds = 0.5;

// Any value other than keep and hidden switches the object on. So hidden_then_shown on the hand
// just shows it; the off-and-on sequence exists only for the hole, in run.
void set_shown(engine::GameObject* o, Shown shown) {
  if (!o || shown == Shown::keep) return;
  o->set_active(shown != Shown::hidden);
}

}  // namespace

// Looked up at each call, so it is null both without a canvas and with a canvas that lacks the
// component; callers must test it.
UI_Tutorial* TutorialManager::box() const {
  return Tutorial_Canvas ? Tutorial_Canvas->get_component<UI_Tutorial>() : nullptr;
}

// Returns the address of the member itself, so callers can read and write the gate. Matching is
// exact, and an unknown name gives null.
bool* TutorialManager::flag(std::string_view name) {
  if (name == "Tutorial_Facility_Massage") return &Tutorial_Facility_Massage;
  if (name == "Tutorial_Promote") return &Tutorial_Promote;
  if (name == "Tutorial_Employee_Staff") return &Tutorial_Employee_Staff;
  if (name == "Tutorial_BuyCushion") return &Tutorial_BuyCushion;
  if (name == "Tutorial_ScreenMove") return &Tutorial_ScreenMove;
  if (name == "Tutorial_MassageSkill") return &Tutorial_MassageSkill;
  if (name == "Tutorial_Business_Staff") return &Tutorial_Business_Staff;
  return nullptr;
}

void TutorialManager::Show_Tutorial(int id) {
  // The canvas goes on before the chapter starts, so the box begins on a visible canvas. If the
  // canvas has no box, it still stays on and only the warning tells of it.
  if (Tutorial_Canvas) Tutorial_Canvas->set_active(true);
  if (auto* b = box()) b->Tutorial_Show(id);
  else world().log().warning("TutorialManager: no dialogue box to show chapter " + std::to_string(id));
}

// Applies one row. Unset optional fields change nothing, so a row relies on the state left by the
// step before it, and running steps out of order can give a different picture. Each scene object
// is tested by itself: without a hand, for example, the gate and the hole are still handled.
void TutorialManager::run(const TutorialStep& step) {
  last_step_ = std::string(step.name);
  // One entry per run, repeats included; nothing here ever clears the list.
  steps_run_.push_back(last_step_);
  bool* gate = nullptr;
  switch (step.flag) {
    case StepFlag::none: break;
    case StepFlag::Facility_Massage: gate = &Tutorial_Facility_Massage; break;
    case StepFlag::Promote: gate = &Tutorial_Promote; break;
    case StepFlag::Employee_Staff: gate = &Tutorial_Employee_Staff; break;
    case StepFlag::BuyCushion: gate = &Tutorial_BuyCushion; break;
    case StepFlag::ScreenMove: gate = &Tutorial_ScreenMove; break;
    case StepFlag::MassageSkill: gate = &Tutorial_MassageSkill; break;
    case StepFlag::Business_Staff: gate = &Tutorial_Business_Staff; break;
  }
  // A row writes at most one gate and leaves the others alone. A gate opened by one step therefore
  // stays open until a row with flag_value false, or a caller holding its pointer, closes it.
  if (gate) *gate = step.flag_value;

  if (step.match) {
    if (auto* canvas = Tutorial_FadeCanvas ? Tutorial_FadeCanvas->get_component<engine::Canvas>() : nullptr)
      canvas->match = *step.match;
  }

  if (Tutorial_Alpha) {
    // The hole goes off before its geometry changes and comes back on at the end of this block, so
    // the change is not seen half done.
    if (step.hole == Shown::hidden_then_shown) Tutorial_Alpha->set_active(false);
    else set_shown(Tutorial_Alpha, step.hole);
    auto* rect = Tutorial_Alpha->get_component<engine::RectTransform>();
    // Both anchors go to one point, so the hole's size does not stretch with the canvas. Anchors
    // and pivot are set before the position below, which is measured from them.
    if (rect && step.hole_anchors) rect->anchor_min = rect->anchor_max = *step.hole_anchors;
    if (rect && step.hole_pivot) rect->pivot = *step.hole_pivot;
    if (step.hole_rect) {
      const HoleRect& h = *step.hole_rect;
      auto* module = Tutorial_Alpha->get_component<AlphaModule>();
      // A moving hole is left to the module, which gets both size and target position. Without a
      // module, the move does nothing.
      if (h.move) {
        if (module) module->Set_AlphaRect_Move(static_cast<float>(h.width), static_cast<float>(h.height),
                                               static_cast<float>(h.x), static_cast<float>(h.y));
      } else {
        // Ends a move still under way, which would otherwise go on changing the hole after it was
        // placed here. The direct call takes only a size, so the position is written to the rect
        // below.
        engine::TweenManager::of(world()).kill(Tutorial_Alpha);
        if (module) module->Set_AlphaRect_Direct(static_cast<float>(h.width), static_cast<float>(h.height));
        // The size shows at once, not only at the module's next step.
        if (rect) {
          rect->size = {h.width, h.height};
          rect->set_anchored_position({h.x, h.y});
        }
      }
    }
    if (step.hole == Shown::hidden_then_shown) Tutorial_Alpha->set_active(true);
  }

  if (Tutorial_Guide) {
    set_shown(Tutorial_Guide, step.pointer);
    auto* rect = Tutorial_Guide->get_component<engine::RectTransform>();
    if (rect && step.pointer_anchors) rect->anchor_min = rect->anchor_max = *step.pointer_anchors;
    if (step.pointer_place) {
      const PointerPlace& p = *step.pointer_place;
      auto& t = Tutorial_Guide->transform();
      if (p.kind == PointerPlace::move) {
        // The previous glide must end first, or two tweens would pull the hand to different
        // places. The new one starts from wherever the hand is now.
        engine::TweenManager::of(world()).kill(Tutorial_Guide);
        // Keeps the hand's depth and moves at an even speed: from x = 0 to x = 100 it passes x =
        // 50 after 0.25 seconds.
        engine::move_local(*Tutorial_Guide, {p.position.x, p.position.y, t.local_position.z}, kPointerMoveSeconds)
            .set_ease(engine::Ease::linear);
      } else {
        // A jump also has to stop a running glide, which would otherwise overwrite the new place
        // on its next update.
        engine::TweenManager::of(world()).kill(Tutorial_Guide);
        t.local_position.x = p.position.x;
        t.local_position.y = p.position.y;
      }
    }
  }
}

// Calls the step's method instead of running its row directly, so the extra work of some steps
// happens too: "Tutorial_Facility_Step4" also marks its chapter and opens 110.
bool TutorialManager::run_step(std::string_view name) {
  using Step = void (TutorialManager::*)();
  // A new step method needs an entry here, or scripts and hooks cannot reach it by name.
  static constexpr std::pair<std::string_view, Step> kOps[] = {
      {"Tutorial_Facility_Step1", &TutorialManager::Tutorial_Facility_Step1},
      {"Tutorial_Facility_Step2", &TutorialManager::Tutorial_Facility_Step2},
      {"Tutorial_Facility_Step3", &TutorialManager::Tutorial_Facility_Step3},
      {"Tutorial_Facility_Step4", &TutorialManager::Tutorial_Facility_Step4},
      {"Tutorial_Promote_Step1", &TutorialManager::Tutorial_Promote_Step1},
      {"Tutorial_Employee_Step1", &TutorialManager::Tutorial_Employee_Step1},
      {"Tutorial_Employee_Step2", &TutorialManager::Tutorial_Employee_Step2},
      {"Tutorial_Employee_Step3", &TutorialManager::Tutorial_Employee_Step3},
      {"Tutorial_Employee_Step4", &TutorialManager::Tutorial_Employee_Step4},
      {"Tutorial_Skill_Step1", &TutorialManager::Tutorial_Skill_Step1},
      {"Tutorial_Skill_Step2", &TutorialManager::Tutorial_Skill_Step2},
      {"Tutorial_Skill_Step3", &TutorialManager::Tutorial_Skill_Step3},
      {"Tutorial_Skill_Step4", &TutorialManager::Tutorial_Skill_Step4},
      {"Tutorial_Working_Step1", &TutorialManager::Tutorial_Working_Step1},
      {"Tutorial_Working_Step2", &TutorialManager::Tutorial_Working_Step2},
      {"Tutorial_Rest_Step1", &TutorialManager::Tutorial_Rest_Step1},
      {"Tutorial_Rest_Step2", &TutorialManager::Tutorial_Rest_Step2},
      {"Tutorial_Rest_Step3", &TutorialManager::Tutorial_Rest_Step3},
      {"Tutorial_Rest_Step4", &TutorialManager::Tutorial_Rest_Step4},
      {"Tutorial_Rest_Step5", &TutorialManager::Tutorial_Rest_Step5},
      {"Tutorial_Rest_Step6", &TutorialManager::Tutorial_Rest_Step6},
      {"Tutorial_Rest_Instant_Step1", &TutorialManager::Tutorial_Rest_Instant_Step1},
      {"Tutorial_Rest_Instant_Step2", &TutorialManager::Tutorial_Rest_Instant_Step2},
      {"Tutorial_Craft_Wig_Step1", &TutorialManager::Tutorial_Craft_Wig_Step1},
      {"Tutorial_Craft_Wig_Step2", &TutorialManager::Tutorial_Craft_Wig_Step2},
      {"Tutorial_Craft_Wig_Step3", &TutorialManager::Tutorial_Craft_Wig_Step3},
      {"Tutorial_Craft_Wig_Step4", &TutorialManager::Tutorial_Craft_Wig_Step4},
      {"Tutorial_Craft_Wig_Step5", &TutorialManager::Tutorial_Craft_Wig_Step5},
      {"Tutorial_Sale_Wig_Step1", &TutorialManager::Tutorial_Sale_Wig_Step1},
      {"Tutorial_Sale_Wig_Step2", &TutorialManager::Tutorial_Sale_Wig_Step2},
      {"Tutorial_BusinessStaff_Step1", &TutorialManager::Tutorial_BusinessStaff_Step1},
      {"Tutorial_BusinessStaff_Step2", &TutorialManager::Tutorial_BusinessStaff_Step2},
      {"Tutorial_BusinessStaff_Step3", &TutorialManager::Tutorial_BusinessStaff_Step3},
  };
  for (const auto& [n, op] : kOps)
    if (n == name) {
      (this->*op)();
      return true;
    }
  return false;
}

// The method's own name is turned into the lookup key, so the two cannot drift apart. The result
// is dereferenced without a test, so each name used here must have a row in the step table.
#define PAWSPA_TUTORIAL_STEP(NAME) \
  void TutorialManager::NAME() { run(*find_tutorial_step(#NAME)); }

// Only steps that do nothing beyond their row belong in this list; the others are written out
// below.
PAWSPA_TUTORIAL_STEP(Tutorial_Facility_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Facility_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_Facility_Step3)
PAWSPA_TUTORIAL_STEP(Tutorial_Employee_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Employee_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_Employee_Step3)
PAWSPA_TUTORIAL_STEP(Tutorial_Employee_Step4)
PAWSPA_TUTORIAL_STEP(Tutorial_Skill_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Skill_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_Skill_Step3)
PAWSPA_TUTORIAL_STEP(Tutorial_Working_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Working_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Step3)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Step4)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Step5)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Step6)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Instant_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Rest_Instant_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_Craft_Wig_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Craft_Wig_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_Craft_Wig_Step3)
PAWSPA_TUTORIAL_STEP(Tutorial_Craft_Wig_Step4)
PAWSPA_TUTORIAL_STEP(Tutorial_Craft_Wig_Step5)
PAWSPA_TUTORIAL_STEP(Tutorial_Sale_Wig_Step1)
PAWSPA_TUTORIAL_STEP(Tutorial_Sale_Wig_Step2)
PAWSPA_TUTORIAL_STEP(Tutorial_BusinessStaff_Step2)

#undef PAWSPA_TUTORIAL_STEP

// The steps that do more than their row: chain to the next chapter, show the promote counter,
// or clear the screen first.
void TutorialManager::Tutorial_Facility_Step4() {
  // The row runs first, so its gate and spotlight are applied before the dialogue of the next
  // chapter opens. Marking the chapter before opening 110 fits Resume, which shows 110 when
  // Facility is done but Promote and Working are not.
  run(*find_tutorial_step("Tutorial_Facility_Step4"));
  Json_Tutorial::Complete_Tutorial_Facility(world());
  Show_Tutorial(110);
}

void TutorialManager::Tutorial_Promote_Step1() {
  run(*find_tutorial_step("Tutorial_Promote_Step1"));
  // Without a GameManager or a counter object, the step still applies its row.
  if (auto* gm = GameManager::instance(world()); gm && gm->Tutorial_Promote_Count) gm->Tutorial_Promote_Count->set_active(true);
}

void TutorialManager::Tutorial_Skill_Step4() {
  run(*find_tutorial_step("Tutorial_Skill_Step4"));
  // Marks the skill chapter as done before chapter 140 opens, in the same order as
  // Tutorial_Facility_Step4.
  Json_Tutorial::Complete_Tutorial_LearnSkill(world());
  Show_Tutorial(140);
}

void TutorialManager::Tutorial_BusinessStaff_Step1() {
  // Popups are closed before the row places the hole and the hand, so the spotlight is not laid
  // over a window that is about to go.
  engine::popups(world()).hide_all();
  run(*find_tutorial_step("Tutorial_BusinessStaff_Step1"));
}

void TutorialManager::Tutorial_BusinessStaff_Step3() {
  run(*find_tutorial_step("Tutorial_BusinessStaff_Step3"));
  // Opens the next chapter without marking one done here, unlike the last steps of the facility
  // and skill chapters.
  Show_Tutorial(240);
}

}  // namespace pawspa
