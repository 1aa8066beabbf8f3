/*
 * Runs the rabbit's picture quiz and the popups that lead to it, with one countdown driving the
 * game. Prepare_Minigame picks the picture and starts the look time; once fixed_update has counted
 * countTime down, isGame decides between Start_Minigame and a timed-out answer. Start_Minigame
 * slides the picture, then Answer_Time lays out the shuffled buttons and starts the clock again.
 * Select_Answer and Cancle_Game both stop the clock and hide the popup, but only the first opens a
 * story for the result.
 */
#include "game/guests/ui_minigame_spacerabbit.h"

#include <cmath>
#include <utility>

#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/guests/guest_special_spacerabbit.h"
#include "game/guests/special_guest_manager.h"
#include "game/core/game_events.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"

namespace pawspa {

namespace {

constexpr int kTouchSound = 0;
constexpr int kMoveSound = 12;
constexpr int kCountdownSound = 13;
constexpr double kCancelDelay = 2;
constexpr double kImageX = 300;
constexpr double kImageMove = 0.4;
constexpr double kButtonGrow = 0.35;
constexpr int kAchievementMinigame = 2;
constexpr int kDailyMinigame = 3;
// Indexed by slot in Answer_Btn after the shuffle, so slot 0 is the left place whichever button
// ends up there.
const std::array<engine::Vec3, 3> kButtonPlaces{{{-190, -370, 0}, {0, -370, 0}, {190, -370, 0}}};

void sound(engine::World& w, int index) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(index);
}

// The button is shrunk to nothing rather than deactivated; the zero-length scale tween, delayed by
// 2 s, brings it back to full size in one step.
void hide_cancel_for_a_while(engine::Button* cancel) {
  if (!cancel) return;
  auto& button = cancel->object();
  button.transform().local_scale = {0, 0, 1};
  engine::scale(button, 1, 0).set_delay(kCancelDelay);
}

void start_quiz(engine::World& w) {
  if (auto* rabbit = Guest_Special_Spacerabbit::instance(w)) rabbit->Start_Minigame();
}

// The first row's index of a story list (or `fallback` without rows), through the manager.
void show_story(engine::World& w, std::vector<Data_Special_Story> Json_Special_Story::*list, int fallback) {
  // Without a manager no story opens, while missing tables or an empty list still open the
  // fallback index.
  auto* manager = SpecialGuestManager::instance(w);
  if (!manager) return;
  auto* tables = saved_tables_of(w);
  const auto* rows = tables ? &(tables->special_story.*list) : nullptr;
  manager->Show_SpecialStory(rows && !rows->empty() ? rows->front().index : fallback);
}

}  // namespace

void UI_SpecialGuest_SpaceRabbit::Special_Minigame() {
  engine::World& w = world();
  sound(w, kTouchSound);
  // Accepting the offer is what counts towards the achievement and the daily quest; the
  // Special_Minigame of the other two popups adds nothing to either.
  Count_Achievement(w, kAchievementMinigame, 1);
  Count_DailyQuest(w, kDailyMinigame, 1);
  start_quiz(w);
  engine::popups(w).hide(kPopup);
}

void UI_SpecialGuest_SpaceRabbit::Special_Cancle() {
  engine::World& w = world();
  sound(w, kTouchSound);
  if (auto* rabbit = Guest_Special_Spacerabbit::instance(w)) rabbit->Cancle_Spacerabbit();
  engine::popups(w).hide(kPopup);
}

void UI_SpecialGuest_SpaceRabbit::Active_Cancle() { hide_cancel_for_a_while(Btn_Cancle); }

// Only asks for the ad: the quiz is not started here and the popup stays open, unlike in the other
// two Special_Minigame methods.
void UI_SpecialGuest_SpaceRabbitToAd::Special_Minigame() {
  engine::World& w = world();
  sound(w, kTouchSound);
  if (auto* ads = ADManager::instance(w)) ads->ViewAD(ADType::Special_SpaceRabbit, 0);
}

void UI_SpecialGuest_SpaceRabbitToAd::Special_Cancle() {
  engine::World& w = world();
  sound(w, kTouchSound);
  if (auto* rabbit = Guest_Special_Spacerabbit::instance(w)) rabbit->Return_Spacerabbit();
  engine::popups(w).hide(kPopup);
}

void UI_SpecialGuest_SpaceRabbitToAd::Active_Cancle() { hide_cancel_for_a_while(Btn_Cancle); }

void UI_Popup_Minigame_Prepare::Special_Minigame() {
  engine::World& w = world();
  sound(w, kTouchSound);
  start_quiz(w);
  engine::popups(w).hide(kPopup);
}

// Null while the popup is not found or its object lacks this component, so callers must check the
// result.
UI_Minigame_SpaceRabbit* UI_Minigame_SpaceRabbit::instance(engine::World& world) {
  auto* popup = engine::popups(world).find(kPopup);
  return popup ? popup->object().get_component<UI_Minigame_SpaceRabbit>() : nullptr;
}

const char* UI_Minigame_SpaceRabbit::phase() const {
  // Tested first because isGame is already true while the picture slides.
  if (moving_) return "move";
  return isGame ? "answer" : "look";
}

void UI_Minigame_SpaceRabbit::Prepare_Minigame() {
  sound(world(), kCountdownSound);
  countTime = static_cast<float>(kLookSeconds);
  if (Minigame_Countdown) Minigame_Countdown->object().set_active(true);
  // The number picks both the picture in Quiz_Sprite and the button that counts as right, so
  // sprites and buttons must be listed in the same order in the scene data.
  Quiz_Answer = world().random().range_inclusive(0, 2);
  if (Quiz_Image) {
    if (auto* image = Quiz_Image->get_component<engine::Image>()) image->set_sprite(Quiz_Sprite[Quiz_Answer]);
  }
  for (auto* b : Answer_Btn) {
    if (b) b->set_active(false);
  }
}

void UI_Minigame_SpaceRabbit::fixed_update(double dt) {
  // Zero or less means that no countdown is running, as during the slide and after an answer or a
  // cancel, so one expiry is handled once.
  if (countTime <= 0) return;
  auto* gm = GameManager::instance(world());
  if (gm && gm->isPaused) return;
  countTime -= static_cast<float>(dt);
  // Rounded to the nearest second: 2.6 s left shows 3, 2.4 s shows 2 and the last half second
  // shows 0.
  if (Minigame_Countdown) Minigame_Countdown->set_text(std::to_string(static_cast<int>(std::lround(countTime))));
  if (countTime > 0) return;
  // -1 matches none of the answers 0 to 2, so running out of time is treated as a wrong answer.
  if (isGame) Select_Answer(-1);
  else Start_Minigame();
  if (Minigame_Countdown) Minigame_Countdown->object().set_active(false);
}

void UI_Minigame_SpaceRabbit::Start_Minigame() {
  sound(world(), kMoveSound);
  isGame = true;
  if (!Quiz_Image) {
    Answer_Time();
    return;
  }
  Quiz_Image->set_active(true);
  moving_ = true;
  // Answer time begins in the callback, so the 0.4 s slide takes nothing from the player's 5 s.
  // The callback uses `this`, so the component must still exist when the tween completes.
  engine::move_local_x(*Quiz_Image, kImageX, kImageMove).set_ease(engine::Ease::linear).on_complete([this] {
    moving_ = false;
    Answer_Time();
  });
}

void UI_Minigame_SpaceRabbit::Answer_Time() {
  countTime = static_cast<float>(kAnswerSeconds);
  if (Minigame_Countdown) Minigame_Countdown->object().set_active(true);
  // Has to come before the loop, which takes each button's place from its slot in the shuffled
  // array.
  ShuffleBtns();
  for (std::size_t i = 0; i < Answer_Btn.size(); ++i) {
    auto* b = Answer_Btn[i];
    if (!b) continue;
    b->transform().local_position = kButtonPlaces[i];
    b->transform().local_scale = {0, 0, 1};
    engine::scale(*b, 1, kButtonGrow);
    b->set_active(true);
  }
}

// A Fisher-Yates shuffle: slot i swaps with a slot drawn from i to the end, itself included. From
// buttons 0, 1, 2, drawing slot 2 for i = 0 gives 2, 1, 0; drawing slot 2 again for i = 1 gives 2,
// 0, 1, so the button for answer 2 stands on the left.
void UI_Minigame_SpaceRabbit::ShuffleBtns() {
  const int last = static_cast<int>(Answer_Btn.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    const int j = world().random().range_inclusive(i, last);
    std::swap(Answer_Btn[i], Answer_Btn[j]);
    // Swapped in step with the buttons, so that Btn_Answer[i] goes on naming the answer of the
    // button in slot i.
    std::swap(Btn_Answer[i], Btn_Answer[j]);
  }
}

void UI_Minigame_SpaceRabbit::Select_Answer(int answer) {
  engine::World& w = world();
  sound(w, kTouchSound);
  // Stops the clock, or fixed_update could still time out a game that is already decided.
  countTime = 0;
  auto* rabbit = Guest_Special_Spacerabbit::instance(w);
  // The lists are named from the rabbit's side: the right picture opens the Lose story, and the
  // end action of list 5300 in UI_Special_Story is the one that gives the reward.
  if (answer == Quiz_Answer) {
    show_story(w, &Json_Special_Story::List_Special_SpaceRabbit_Lose, 5300);
  } else if (rabbit && rabbit->replay_game == 0) {
    // A miss with replay_game at 0 leads to the story that ends in the ad offer. The count then
    // goes up, so a further miss takes the branch below, as does a miss without a rabbit.
    show_story(w, &Json_Special_Story::List_Special_SpaceRabbit_Replay, 5200);
    rabbit->replay_game += 1;
  } else {
    show_story(w, &Json_Special_Story::List_Special_SpaceRabbit_Win, 5400);
  }
  engine::popups(w).hide(kPopup);
}

void UI_Minigame_SpaceRabbit::Cancle_Game() {
  engine::World& w = world();
  countTime = 0;
  if (auto* rabbit = Guest_Special_Spacerabbit::instance(w)) rabbit->Cancle_Spacerabbit();
  engine::popups(w).hide(kPopup);
}

void register_spacerabbit_popup_components(engine::ComponentFactory& f) {
  f.add<UI_SpecialGuest_SpaceRabbit>("UI_SpecialGuest_SpaceRabbit", [](UI_SpecialGuest_SpaceRabbit& c, engine::FieldReader& r) {
    r.ref("Btn_Cancle", c.Btn_Cancle);
    engine::Button* play = nullptr;
    r.ref("Btn_Play", play, false);
    // Used without a null check, so the scene must supply Btn_Cancle; Btn_Play may be absent. The
    // handlers hold a reference to the component and must not be called after it is gone.
    c.Btn_Cancle->on_click.add([&c] { c.Special_Cancle(); });
    if (play) play->on_click.add([&c] { c.Special_Minigame(); });
  });
  f.add<UI_SpecialGuest_SpaceRabbitToAd>("UI_SpecialGuest_SpaceRabbitToAd",
                                         [](UI_SpecialGuest_SpaceRabbitToAd& c, engine::FieldReader& r) {
                                           r.ref("Btn_Cancle", c.Btn_Cancle);
                                           r.ref("Btn_Ads", c.Btn_Ads);
                                           c.Btn_Cancle->on_click.add([&c] { c.Special_Cancle(); });
                                           c.Btn_Ads->on_click.add([&c] { c.Special_Minigame(); });
                                         });
  f.add<UI_Popup_Minigame_Prepare>("UI_Popup_Minigame_Prepare", [](UI_Popup_Minigame_Prepare& c, engine::FieldReader& r) {
    engine::Button* start = nullptr;
    r.ref("Btn_Start", start, false);
    if (start) start->on_click.add([&c] { c.Special_Minigame(); });
  });
  f.add<UI_Minigame_SpaceRabbit>("UI_Minigame_SpaceRabbit", [](UI_Minigame_SpaceRabbit& c, engine::FieldReader& r) {
    r.ref("Minigame_Countdown", c.Minigame_Countdown, false);
    r.ref("Quiz_Image", c.Quiz_Image, false);
    std::vector<std::string> sprites;
    r.read_optional("Quiz_Sprite", sprites);
    // Surplus names are ignored, and slots without a name keep an empty string.
    for (std::size_t i = 0; i < c.Quiz_Sprite.size() && i < sprites.size(); ++i) c.Quiz_Sprite[i] = sprites[i];
    std::vector<engine::GameObject*> buttons;
    r.refs("Answer_Btn", buttons);
    for (std::size_t i = 0; i < c.Answer_Btn.size() && i < buttons.size(); ++i) {
      c.Answer_Btn[i] = buttons[i];
      if (auto* b = buttons[i] ? buttons[i]->get_component<engine::Button>() : nullptr) {
        // Captured by value while the buttons are still in scene order, so a button keeps its
        // answer wherever the shuffle moves it.
        const int answer = static_cast<int>(i);
        b->on_click.add([&c, answer] { c.Select_Answer(answer); });
      }
    }
    engine::Button* cancel = nullptr;
    r.ref("Btn_Cancle", cancel, false);
    if (cancel) cancel->on_click.add([&c] { c.Cancle_Game(); });
  });
}

}  // namespace pawspa
