/*
 * Turns swipes and direct calls into camera slides. Swipe_Direction decides whether a swipe
 * counts, Room_Swipe picks the target from the direction and Room_Num, and move_to starts every
 * slide. Because move_to sets Room_Num before the camera moves, a second swipe during a slide
 * continues from the destination. Tutorial checks wait for the slide to finish.
 */
#include "game/core/screen_control.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/game_manager.h"
#include "game/core/sound_manager.h"

namespace pawspa {

// The listener captures this object, so on_destroy must remove it.
void ScreenControl::on_awake() {
  listener_ = engine::input(world()).add_swipe_listener([this](std::string_view dir) { Swipe_Direction(dir); });
}

void ScreenControl::start() {
  if (!cam)
    if (auto* c = engine::Camera::main_camera(world())) cam = &c->object();
}

void ScreenControl::on_destroy() {
  if (listener_) engine::input(world()).remove_listener(listener_);
}

void ScreenControl::Swipe_Direction(std::string_view dir) {
  auto& w = world();
  auto* gm = GameManager::instance(w);
  // Gate gives a pointer to the step's flag, which may be null; the flag is read here and cleared
  // through the same pointer below.
  bool* screen_move = core_hooks(w).tutorial->Gate(w, "Tutorial_ScreenMove");
  const bool initialised = gm && gm->isGameInitialize;
  const bool free_to_move = !engine::popups(w).any_visible() && gm && !gm->Select_Guest && initialised &&
                            !gm->isStory && !gm->isTutorial;
  // Without a GameManager, initialised is false, so the tutorial's swipe can still pass.
  const bool tutorial_move = !free_to_move && !initialised && screen_move && *screen_move;
  if (!free_to_move && !tutorial_move) return;
  ++swipes_acted_;
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kSwipeSound);
  SwipeDirection = std::string(dir);
  Room_Swipe();
  // Cleared after the swipe is handled, even if no room lay that way, which uses up the step's
  // single swipe.
  if (tutorial_move) *screen_move = false;
}

// "E" walks the rooms 1, 0, 2, 3, towards smaller x (10.8, 0, -10.8, -21.6), and "W" walks them
// back. Room numbers don't follow position, hence the explicit cases. Other directions and the end
// rooms move nothing.
void ScreenControl::Room_Swipe() {
  const std::string& d = SwipeDirection;
  if (d == "E") {
    switch (Room_Num) {
      case 0:
        move_to(2, kSwipeSeconds, Hook::none);
        // The left arrow shows in room 2 only while room 3 can be entered, the same flag case 2
        // tests.
        arrows(Cheat_Pool, true);
        hide_notice_hair();
        break;
      case 1:
        move_to(0, kSwipeSeconds, Hook::tutorial_complete);
        arrows(true, true);
        break;
      case 2:
        if (!Cheat_Pool) break;
        move_to(3, kSwipeSeconds, Hook::none);
        arrows(false, true);
        break;
      default: break;
    }
  } else if (d == "W") {
    switch (Room_Num) {
      case 0:
        move_to(1, kSwipeSeconds, Hook::tutorial);
        arrows(true, false);
        break;
      case 2:
        move_to(0, kSwipeSeconds, Hook::none);
        arrows(true, true);
        break;
      case 3:
        move_to(2, kSwipeSeconds, Hook::none);
        arrows(Cheat_Pool, true);
        hide_notice_hair();
        break;
      default: break;
    }
  }
}

void ScreenControl::SwipeToMassage() {
  move_to(0, kDirectSeconds, Hook::none);
  arrows(true, true);
}

void ScreenControl::SwipeToRestroom() {
  move_to(1, kDirectSeconds, Hook::none);
  arrows(true, false);
}

void ScreenControl::SwipeToHair() {
  move_to(2, kDirectSeconds, Hook::none);
  arrows(false, true);
  hide_notice_hair();
}

// The room indexes kRoomX, so it must be 0 to 3. With no camera the hook runs at once, so the
// tutorial still advances.
void ScreenControl::move_to(int room, double seconds, Hook hook) {
  Room_Num = room;
  ++moves_started_;
  if (!cam) {
    if (hook == Hook::tutorial) Check_Tutorial();
    if (hook == Hook::tutorial_complete) Check_Tutorial_Complete();
    return;
  }
  auto t = engine::move_x(*cam, kRoomX[static_cast<std::size_t>(room)], seconds);
  if (hook == Hook::tutorial) t.on_complete([this] { Check_Tutorial(); });
  if (hook == Hook::tutorial_complete) t.on_complete([this] { Check_Tutorial_Complete(); });
}

void ScreenControl::arrows(bool left, bool right) {
  if (Left_Arrow) Left_Arrow->set_active(left);
  if (Right_Arrow) Right_Arrow->set_active(right);
}

void ScreenControl::hide_notice_hair() {
  if (Notice_Hair) Notice_Hair->set_active(false);
}

void ScreenControl::Check_Tutorial() { core_hooks(world()).tutorial->Room_Reached(world()); }

// Runs after a swipe from room 1 to room 0, and does nothing once Tutorial_LearnSkill is recorded
// as 1.
void ScreenControl::Check_Tutorial_Complete() {
  auto& w = world();
  if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_LearnSkill) == 1) return;
  auto& tutorial = *core_hooks(w).tutorial;
  tutorial.Show_Tutorial(w, 130);
  tutorial.Hide_Spotlight(w, false);
}

void register_screen_control(engine::ComponentFactory& f) {
  f.add<ScreenControl>("ScreenControl", [](ScreenControl& c, engine::FieldReader& r) {
    r.ref("cam", c.cam, false);
    r.ref("Left_Arrow", c.Left_Arrow, false);
    r.ref("Right_Arrow", c.Right_Arrow, false);
    r.ref("Notice_Hair", c.Notice_Hair, false);
  });
}

}  // namespace pawspa
