// The room camera: swipes from every room in every direction, the blocking rules, the tutorial's
// one swipe, the tutorial hooks when a move ends, direct moves and their timing; and the screen
// fitting tables.
#include "game/hud/hud_fixture.h"

#include "engine/tween/tween.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "game/core/screen_fitting.h"

namespace pawspa::testing {
namespace {

using Camera = HudFixture;

// Room_Num changes when a move starts, while this position follows over time. Tests check the two
// separately.
double cam_x(ScreenControl& s) { return s.cam->transform().local_position.x; }

TEST_F(Camera, SwipesMoveBetweenNeighbouringRooms) {
  struct Case {
    const char* dir;
    int from;
    bool cheat;
    int to;
    bool left, right;  // arrows after a move (unchanged when none)
  };
  // From west to east the rooms lie in the order 1, 0, 2, 3, so the numbers do not rise with
  // position. An "E" from 1 leads to 0, and from 2 it leads to 3 only with the pool; a vertical
  // swipe leads nowhere.
  const Case cases[] = {
      {"E", 0, false, 2, false, true}, {"E", 0, true, 2, true, true},   {"E", 1, false, 0, true, true},
      {"E", 2, false, 2, false, true}, {"E", 2, true, 3, false, true},  {"E", 3, true, 3, false, true},
      {"W", 0, false, 1, true, false}, {"W", 1, false, 1, true, false}, {"W", 2, false, 0, true, true},
      {"W", 3, false, 2, false, true}, {"W", 3, true, 2, true, true},   {"N", 0, false, 0, true, true},
      {"S", 2, true, 2, false, true},
  };
  play();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dir) + " from " + std::to_string(c.from) + (c.cheat ? " with the pool" : ""));
    screen().Cheat_Pool = c.cheat;
    screen().Room_Num = c.from;
    // The rows are not one continuous walk, so each sets the room, the camera, the arrows and the
    // notice itself. Camera and Room_Num must agree, or the move would start from another room's
    // place.
    screen().cam->transform().local_position.x = ScreenControl::kRoomX[c.from];
    screen().Left_Arrow->set_active(c.left);
    screen().Right_Arrow->set_active(c.right);
    screen().Notice_Hair->set_active(true);
    const int before = sounds();
    screen().Swipe_Direction(c.dir);
    EXPECT_EQ(screen().Room_Num, c.to);  // at once, as the move starts
    EXPECT_EQ(sounds(), before + 1);      // also when nothing moves
    EXPECT_EQ(screen().Left_Arrow->active_self(), c.left);
    EXPECT_EQ(screen().Right_Arrow->active_self(), c.right);
    // The hair notice goes away only on entering room 2 from another room. A swipe that stays in
    // 2, such as "E" without the pool, leaves it showing.
    EXPECT_EQ(screen().Notice_Hair->active_self(), !(c.to == 2 && c.from != 2));
    // Longer than the 0.4 s of a swipe, so the camera has arrived and no move is left to pull it
    // during the next row.
    run(0.5);
    EXPECT_DOUBLE_EQ(cam_x(screen()), ScreenControl::kRoomX[c.to]);
  }
}

TEST_F(Camera, APopupAPressOrTheTutorialBlockASwipe) {
  play();
  popup().show("UI-Popup_Quest");
  // A blocked swipe makes no sound, unlike a permitted swipe that has nowhere to go. Each block is
  // lifted before the next is set, so each is tested alone.
  const int before = sounds();
  screen().Swipe_Direction("W");
  EXPECT_EQ(screen().Room_Num, 0);
  EXPECT_EQ(sounds(), before);
  popup().hide_all();
  // What blocks the swipe here is that Select_Guest is set at all; the fade object merely makes it
  // non-null.
  gm().Select_Guest = gm().fade;
  screen().Swipe_Direction("W");
  EXPECT_EQ(screen().Room_Num, 0);
  gm().Select_Guest = nullptr;
  gm().isTutorial = true;
  screen().Swipe_Direction("W");
  EXPECT_EQ(screen().Room_Num, 0);
}

// Before start-up the tutorial's screen-move step lets exactly one swipe through, popups or not.
TEST_F(Camera, TheTutorialStepLetsOneSwipeThroughAPopup) {
  tutorial();
  // Without the step's flag the tutorial refuses the swipe even with no popup open.
  screen().Swipe_Direction("W");
  EXPECT_EQ(screen().Room_Num, 0);
  popup().show("UI-Popup_Quest");
  tut().Tutorial_ScreenMove = true;
  screen().Swipe_Direction("W");
  EXPECT_EQ(screen().Room_Num, 1);
  // The swipe uses up the flag. The "E" that follows would lead from 1 back to 0 if it were let
  // through.
  EXPECT_FALSE(tut().Tutorial_ScreenMove);
  screen().Swipe_Direction("E");
  EXPECT_EQ(screen().Room_Num, 1);
}

TEST_F(Camera, ADragOnTheScreenReachesTheSwipe) {
  play();
  auto& in = engine::input(*world);
  // The pointer travels from x 700 to 300 at a constant height, so a drag to the left is a swipe
  // "W". A frame runs after each event so that press, move and release are processed one by one.
  in.pointer_down({700, 900});
  world->frame(kFrame);
  in.pointer_move({400, 900});
  world->frame(kFrame);
  in.pointer_up({300, 900});
  world->frame(kFrame);
  EXPECT_EQ(screen().SwipeDirection, "W");
  EXPECT_EQ(screen().Room_Num, 1);
}

// The hooks run when the move ends: into the rest room the hiring, rest and cushion branches;
// back into the massage room the skill chapter.
TEST_F(Camera, TutorialHooksRunWhenTheSwipeEnds) {
  play();
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_EmployeeStaff, 0);
  screen().Swipe_Direction("W");
  // Still false right after the call, because the hook waits for the camera to arrive.
  EXPECT_FALSE(tut().Tutorial_Employee_Staff);
  run(0.5);
  EXPECT_EQ(tutorial_step(), "Tutorial_Employee_Step2");
  EXPECT_TRUE(tut().Tutorial_Employee_Staff);

  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_LearnSkill, 0);
  auto& alpha = world->create_object("Tutorial_Alpha");
  // The hook switches this object off, so the test has to supply one that starts active.
  tut().Tutorial_Alpha = &alpha;
  screen().Swipe_Direction("E");
  run(0.5);
  EXPECT_EQ(tutorial_shown(), 130);
  EXPECT_FALSE(alpha.active_self());
  hide_tutorial();
  run(0.05);

  // Hiring done, rest not done: the first cushion (not bought without tables) picks step 2.
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_EmployeeStaff, 1);
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Rest, 0);
  screen().Swipe_Direction("W");
  run(0.5);
  EXPECT_EQ(tutorial_step(), "Tutorial_Rest_Step2");
  EXPECT_TRUE(tut().Tutorial_BuyCushion);
  // Rest done: nothing.
  screen().Swipe_Direction("E");
  // Going back to room 0 first makes the next "W" a real move into the rest room. The flag is then
  // cleared, so that a hook that ran again would show.
  run(0.5);
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_Rest, 1);
  tut().Tutorial_BuyCushion = false;
  hide_tutorial();
  screen().Swipe_Direction("W");
  run(0.5);
  // The probe reports the step run last, so the old name remains when no new step runs. The
  // cushion flag and the hidden dialogue are what show that nothing happened.
  EXPECT_EQ(tutorial_step(), "Tutorial_Rest_Step2");
  EXPECT_FALSE(tut().Tutorial_BuyCushion);
  EXPECT_EQ(tutorial_shown(), 0);
}

// Direct moves take 0.35 s and apply no rule, play no sound and run no hook; swipes take 0.4 s.
TEST_F(Camera, DirectMovesAreFasterAndQuiet) {
  play();
  // The popup stays open through the three direct moves to show that they pass where a swipe would
  // be refused. It is closed before the swipe below for the same reason.
  popup().show("UI-Popup_Quest");
  boot_layer(*world).set_Tutorial_Get(TutorialList::Tutorial_EmployeeStaff, 0);
  const int before = sounds();
  screen().SwipeToRestroom();
  EXPECT_EQ(screen().Room_Num, 1);
  run(0.36);
  EXPECT_DOUBLE_EQ(cam_x(screen()), 10.8);
  EXPECT_EQ(sounds(), before);
  EXPECT_EQ(tutorial_step(), "");
  // Room 1 is the western end, so no arrow leads further. Room 2 is the other end while the pool
  // is off, and loses the opposite arrow.
  EXPECT_FALSE(screen().Right_Arrow->active_self());
  screen().SwipeToHair();
  EXPECT_FALSE(screen().Left_Arrow->active_self());
  EXPECT_FALSE(screen().Notice_Hair->active_self());
  run(0.4);
  screen().SwipeToMassage();
  run(0.4);
  popup().hide_all();
  screen().Swipe_Direction("E");
  run(0.36);
  // The target is negative, so a greater value means the camera has not arrived. At 0.36 s a
  // direct move would be over; the next 0.05 s bring the swipe past its 0.4 s.
  EXPECT_GT(cam_x(screen()), -10.8);  // still on its way at 0.36 s
  run(0.05);
  EXPECT_DOUBLE_EQ(cam_x(screen()), -10.8);
}

TEST_F(Camera, ANewMoveDoesNotStopARunningOne) {
  play();
  screen().SwipeToRestroom();
  // Shorter than the 0.35 s of a direct move, so the first is still running when the second
  // starts. Room_Num names the later target, while both tweens stay alive.
  run(0.1);
  screen().SwipeToHair();
  EXPECT_EQ(screen().Room_Num, 2);
  EXPECT_EQ(engine::TweenManager::of(*world).active_count() >= 2, true);
}

TEST(ScreenFitting, TablesByScreenSize) {
  struct Case {
    int w, h;
    SizeSortPair pair;
    double ortho;
  };
  const Case cases[] = {
      {1080, 2300, SizeSortPair::unchanged, 6.4}, {1080, 2400, SizeSortPair::p3200, 6.4},
      {1080, 1920, SizeSortPair::p2560, 6.4},     {1080, 2100, SizeSortPair::p2960, 6.4},
      {720, 1280, SizeSortPair::p2560, 6.4},      {800, 1280, SizeSortPair::p800, 6.8},
      {900, 1600, SizeSortPair::unchanged, 6.8},  {1079, 2400, SizeSortPair::unchanged, 6.8},
      {1080, 2636, SizeSortPair::p3200, 6.8},     {1080, 2960, SizeSortPair::p3200, 6.8},
      {1080, 3200, SizeSortPair::p3200, 7.0},     {1080, 2560, SizeSortPair::p3200, 6.4},
  };
  // Neither table goes by the ratio of the sides alone: 720x1280 and 900x1600 are both 9:16 but
  // differ in pair and in camera size. Width counts to the pixel, as 1080x2400 and 1079x2400 show.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_EQ(size_sort_pair(c.w, c.h), c.pair);
    EXPECT_DOUBLE_EQ(orthographic_size_for(c.w, c.h), c.ortho);
    EXPECT_EQ(canvas_matches_width(c.w, c.h), c.w == 1080 && c.h == 2636);
  }
}

TEST_F(Camera, FittingComponentsActOnTheirFirstFrame) {
  // Screen size and safe area are set before the first frame, when the components read them. This
  // size belongs to the p3200 pair, which is why only the 3200 offsets are filled in.
  engine::render_model(*world).set_screen_size(1080, 2636);
  engine::render_model(*world).set_safe_area(engine::Rect{0, 100, 1080, 2436});
  auto& o = world->create_object("Fit");
  auto& canvas = o.add_component<engine::Canvas>();
  // Starts at the opposite value, so that the 0 expected later shows the scaler has acted.
  canvas.match = 1;
  o.add_component<UI_CanvasScaler>();
  auto& sort = o.add_component<ScreenSizeSort>();
  sort.Dispose_X_3200 = 12.5;
  sort.Dispose_Y_3200 = -7.25;
  auto& safe = world->create_object("Safe");
  auto& rt = safe.add_component<engine::RectTransform>();
  safe.add_component<ScreenSafeArea>();
  auto& cam = world->create_object("Cam");
  cam.add_component<engine::Camera>();
  auto& size = cam.add_component<Set_CameraSize>();
  size.cam = &cam;
  world->frame(kFrame);
  size.Set_OrthographicSize();
  EXPECT_EQ(canvas.match, 0);
  EXPECT_EQ(o.transform().local_position.x, 12.5);
  EXPECT_EQ(o.transform().local_position.y, -7.25);
  // The anchors are shares of the screen height. The safe area runs from 100 to 100 + 2436 = 2536,
  // so they become about 0.038 and 0.962.
  EXPECT_DOUBLE_EQ(rt.anchor_min.y, 100.0 / 2636);
  EXPECT_DOUBLE_EQ(rt.anchor_max.y, 2536.0 / 2636);
  EXPECT_DOUBLE_EQ(cam.get_component<engine::Camera>()->orthographic_size, 6.8);
}

}  // namespace
}  // namespace pawspa::testing
