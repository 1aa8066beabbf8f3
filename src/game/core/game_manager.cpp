/*
 * Runs the main scene from a covered, locked start to live play and then keeps its periodic work
 * going. GameInitialize passes through the registered start-up steps and sets isGameInitialize, or
 * leaves that to Complete_Tutorial when the opening tutorial is unfinished. Until that flag is
 * set, fixed_update does nothing but the network check. Key presses travel from the listener to
 * fixed_update through flags, each consumed once. Other modules take part through the step lists
 * in core_hooks, so the order in which those lists run is the contract to keep.
 */
#include "game/core/game_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/text/text_format.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/ui.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/core_popups.h"
#include "game/core/game_events.h"
#include "game/core/item_manager.h"
#include "game/core/server_time.h"
#include "game/core/sdk_requests.h"
#include "game/core/time_manager.h"
#include "game/core/ui_system_message.h"
#include "game/save/json_manager.h"
#include "game/save/new_game_request.h"
#include "game/save/table_env.h"
#include "game/text/json_text_data.h"
#include "platform/reachability.h"

namespace pawspa {

// --- Creation and start-up ----------------------------------------------------------------

void GameManager::on_awake() {
  Promote_Count = 0;
  EditorMode = 0;
  world().clock().set_target_frame_rate(60);
}

void GameManager::start() {
  // The back button stays off until play begins; GameInitialize or Complete_Tutorial turns it on
  // again.
  engine::popups(world()).disable_back_button();
  // Key presses are noted in the input phase and acted on at the next fixed step.
  key_listener_ = engine::input(world()).add_key_listener([this](std::string_view key) {
    if (key == "Escape") {
      back_key_pressed_ = true;
      // The popup layer closes the top popup on the same key; what counts is what was open.
      back_key_over_popup_ = any_popup_visible(world());
    } else if (key == "C") {
      c_key_pressed_ = true;
    }
  });
  auto* texts = Json_TextData::instance(world());
  // Ten presses left, matching the value GameInitialize gives tuto_count; Promote_Guest rewrites
  // the label as it counts down.
  if (Tutorial_Promote_Count_Value)
    Tutorial_Promote_Count_Value->set_text(
        engine::format(texts ? texts->GetTextData("Tutorial_Promte_00") : std::string("Tutorial_Promte_00"), {10}));
  SpecialTime = 0;
  saveTime = 0;
  changeTime = 0;
  start_routine(GameInitialize(), "GameInitialize");
  HumanbirdCoolTime = 0;
  BoostCoolTime = 0;
  Custom_Guest = world().settings().get_int("custom_guest", Custom_Guest);
  world().log().info("Custom Guest = " + std::to_string(Custom_Guest));
  SpecialGuest_Count = 0;
}

engine::Routine GameManager::GameInitialize() {
  auto& w = world();
  auto& boot = boot_layer(w);
  const auto& hooks = core_hooks(w);

  // Step 0: the cloud copy, sound, staff slots, balances and texts (as registered).
  tuto_count = 10;
  saveTime = 0;
  // Tables and balances are brought in here, before the catch-up of step 1 can run.
  run_steps(w, hooks.start_up[0]);
  co_await engine::wait_seconds(0.1);

  // Step 1: rooms, timers and the offline catch-up.
  run_steps(w, hooks.start_up[1]);
  co_await engine::wait_seconds(0.1);
  // The catch-up runs before the spa opens, however long the network takes to answer.
  co_await engine::wait_until([&w] { return !ServerTime::of(w).pending(); });

  // Step 2: the black cover fades out.
  if (auto* cover = fade ? fade->get_component<engine::Image>() : nullptr)
    engine::fade(*cover, 0, 0.5).set_ease(engine::Ease::linear).on_complete([this] { FadeOff(); });
  else
    FadeOff();
  // As long as the fade above, so the messages below are not sent under the black cover.
  co_await engine::wait_seconds(0.5);

  // Saved progress that could not be read at this start is told once, as the spa opens.
  if (auto* jm = JsonManager::instance(w); jm && !jm->unreadableTables.empty()) {
    auto* texts = Json_TextData::instance(w);
    Send_System_Message(texts ? texts->GetTextData(kSaveUnreadableTextKey) : std::string(kSaveUnreadableTextKey));
    // Cleared once told, so the same list cannot trigger the message twice.
    jm->unreadableTables.clear();
  }
  if (auto* jm = JsonManager::instance(w)) {
    auto* texts = Json_TextData::instance(w);
    for (const std::string& key : jm->startNotices) Send_System_Message(texts ? texts->GetTextData(key) : key);
    jm->startNotices.clear();
  }

  // Step 3: play, or the tutorial where the player stopped.
  if (boot.Tutorial_Get(TutorialList::Tutorial_Complete) == 1) {
    engine::popups(w).force_enable_back_button();
    isGameInitialize = true;
    counters_.initialized_at = w.clock().time();
    run_steps(w, hooks.start_play);
  } else {
    // Play stays locked on this path: isGameInitialize is set by Complete_Tutorial instead.
    hooks.tutorial->Resume(w);
  }
}

void GameManager::FadeOff() {
  if (fade) fade->set_active(false);
  world().log().info("Fade off");
  sdk_interstitial(world(), kFadeInterstitial);
}

void GameManager::Check_AutoUpdate_CloudData() {
  if (const auto& check = core_hooks(world()).cloud_check) check(world());
}

// --- Start of play and end of the opening tutorial -----------------------------------------

void GameManager::Open_Attendance() {
  if (boot_layer(world()).UserData_GetAttendance() != 0) return;
  open_popup(world(), kAttendancePopup);
}

void GameManager::GetReport_GateKeeper() {
  // Between 22:00 and 23:59 local device time each call has one chance in twenty; outside those
  // hours nothing is drawn from the random source.
  if (world().device_clock().local_now().civil().hour >= 22 && world().random().range(0, 20) == 0)
    Get_Report(world(), 47);
}

void GameManager::GetReport_Strike() {
  auto& boot = boot_layer(world());
  const int hour = world().device_clock().local_now().civil().hour;
  if (boot.Report_Check_num(45) >= boot.Report_Max_Num(45) && hour >= 8 && hour <= 10 &&
      world().random().range(0, 20) == 0)
    Get_Report(world(), 45);
}

void GameManager::Complete_OpenGuide() { start_routine(Open_FirstReport(), "Open_FirstReport"); }

engine::Routine GameManager::Open_FirstReport() {
  co_await engine::wait_seconds(0.5);
  Complete_Tutorial();
  Get_Report(world(), 0);
  boot_layer(world()).Check_Open_Guest();
}

void GameManager::Complete_Tutorial() {
  auto& w = world();
  // Unlocks play in the same way as the last step of GameInitialize, but runs the tutorial_end
  // steps instead of start_play.
  engine::popups(w).force_enable_back_button();
  isGameInitialize = true;
  counters_.initialized_at = w.clock().time();
  run_steps(w, core_hooks(w).tutorial_end);
}

// --- Fixed step -----------------------------------------------------------------------------

void GameManager::fixed_update(double dt) {
  auto& w = world();
  if (isGameInitialize) {
    // std::exchange reads and clears the flag together, so one press acts in one step only,
    // however many fixed steps a frame has.
    if (std::exchange(c_key_pressed_, false)) core_hooks(w).guests->Cricket_Leave(w);

    changeTime += dt;
    promote_guideTime += dt;

    if (changeTime >= kHeartbeatSeconds) {
      ++counters_.heartbeats;
      Check_Spawn_Guest(0);
      auto* tm = TimeManager::instance(w);
      // saveTime counts day checks: heartbeats one to five raise it from 0 to 5, the sixth asks
      // for the save and sets it back to 0, so a save comes about every six minutes.
      if (saveTime < kDayChecksPerSave) {
        ++counters_.day_checks;
        if (tm) tm->RequestServerTime(TimeType::DayChange);
        saveTime += 1;
      } else {
        ++counters_.heartbeat_saves;
        if (tm) tm->RequestServerTime(TimeType::SaveNowTime);
        saveTime = 0;
      }
      // Set to zero rather than reduced by 60, so any overshoot is dropped and one long step gives
      // one heartbeat.
      changeTime = 0;
    }

    Step_Boostmode(dt);

    // Refreshed before the back key is handled, which relies on this step's isTutorial.
    isStory = Story_Canvas && Story_Canvas->active_self();
    isTutorial = (Tutorial_Canvas && Tutorial_Canvas->active_self()) || (Tutorial_Fade && Tutorial_Fade->active_self());

    // The press is cleared even during a tutorial, because the exchange is evaluated first;
    // otherwise it would open the exit prompt once the tutorial closed.
    if (std::exchange(back_key_pressed_, false) && !isTutorial)
      start_routine(Show_ExitPopup(std::exchange(back_key_over_popup_, false)), "Show_ExitPopup");

    // Promote hint, while nobody waits and honor is still low.
    const auto& hooks = core_hooks(w);
    // While a guide is shown the timer keeps running, so with ten seconds already passed the hint
    // is considered on the first step after the guide goes away.
    if (promote_guideTime >= kPromoteHintSeconds && !(hooks.guide_shown && hooks.guide_shown(w))) {
      const bool line_empty = hooks.guests->Waiting(w) == 0;
      if (Promote_Guide && !Promote_Guide->active_self() && line_empty && boot_layer(w).UserData_Honor() < 200)
        Show_PromoteHint();
      // Restarts even when no hint was shown, so the conditions are looked at again ten seconds
      // later, not on each step.
      promote_guideTime = 0;
    }

    if (!isSpecialGuest) {
      SpecialTime += dt;
      if (SpecialTime >= kSpecialGuestSeconds) isSpecialGuest = true;
    }
  }
  // Outside the play check, so a lost connection is also reported during start-up and the
  // tutorial.
  Check_Internet();
}

void GameManager::Check_Internet() {
  // Without a reachability port the device counts as online.
  auto* reach = world().service<platform::Reachability>();
  // This runs at each fixed step; the popup test keeps the notice from being opened again while
  // it, or any other popup, is up.
  if (reach && !reach->online() && !any_popup_visible(world())) {
    if (show_core_popup(world(), "UI-Popup_NeedInternet")) ++counters_.need_internet_shown;
  }
}

engine::Routine GameManager::Show_ExitPopup(bool over_popup) {
  GameSave();
  co_await engine::wait_seconds(0.1);
  // Over a popup the key has already closed that popup, so it must not ask to quit too. The second
  // test catches a popup opened during the wait.
  if (over_popup || any_popup_visible(world())) co_return;
  if (show_core_popup(world(), "UI-Popup_GameExit")) ++counters_.exit_prompts;
}

// --- Saving, restarting, offline -------------------------------------------------------------

void GameManager::GameSave() {
  world().log().info("Game Data Save !!");
  ++counters_.game_saves;
  auto& boot = boot_layer(world());
  for (std::size_t i = 0; i < kGameSaveOrder.size(); ++i) boot.Save(i);
  // Every table on the disk in one flush round.
  if (auto* jm = JsonManager::instance(world())) jm->Flush_With_Frame();
}

void GameManager::GameRestart() {
  // The earlier fade left the cover transparent and FadeOff made it inactive, so both are undone
  // to hide the reload.
  if (fade) {
    fade->set_active(true);
    if (auto* cover = fade->get_component<engine::Image>()) cover->set_alpha(1);
  }
  ++counters_.restarts;
  world().scenes().load_async(0);
}

void GameManager::DeleteData() {
  request_new_game(world());  // on disk before the scene changes
  world().prefs().set_int("GuestConnected", 0);
  world().scenes().load_async(0);
}

void GameManager::Check_OfflineTime() {
  auto& w = world();
  Check_GamePause();
  if (auto* i = ItemManager::instance(w)) i->Initialize_Trash();
}

void GameManager::Check_GamePause() { run_steps(world(), core_hooks(world()).away); }

// --- Pause and resume --------------------------------------------------------------------------

void GameManager::on_destroy() { engine::input(world()).remove_listener(key_listener_); }

void GameManager::on_application_pause(bool paused) {
  auto* tm = TimeManager::instance(world());
  if (paused) {
    isPaused = true;
    // What is still pending (a reward burst that has not paid, a paid hire candidate still
    // waiting) is settled before the pause's game-wide save.
    run_steps(world(), core_hooks(world()).pause_work);
    if (tm) tm->SetPauseTime();
    world().log().info("pause true");
  } else if (tm && !tm->pause_time.empty()) {
    // Reached only with a pause time on record; any other resume call does nothing and leaves
    // isPaused as it was.
    isPaused = false;
    tm->CheckPauseTime();
    world().log().info("pause false");
  }
}

void GameManager::on_application_quit() { run_steps(world(), core_hooks(world()).quit_work); }

// --- Feedback and toasts ----------------------------------------------------------------------

double GameManager::fade_alpha() const {
  auto* cover = fade ? fade->get_component<engine::Image>() : nullptr;
  return cover ? cover->alpha() : 0;
}

// The caller makes sure Promote_Guide exists. Promote_Guest hides the hint without ending its
// endless bounce, so an old tween is killed and the height reset to 125 before a new one swings
// between 125 and 80; otherwise two tweens could move the same object.
void GameManager::Show_PromoteHint() {
  Promote_Guide->set_active(true);
  engine::TweenManager::of(world()).kill(Promote_Guide);
  Promote_Guide->transform().local_position = {0, 125, 0};
  engine::move_local_y(*Promote_Guide, 80, 0.7)
      .set_ease(engine::Ease::linear)
      .set_loops(engine::kEndless, engine::LoopType::yoyo);
}

void GameManager::Select_Scale(engine::GameObject& target) {
  Select_Guest = &target;
  engine::scale(target, 1.1, 0.1).set_ease(engine::Ease::linear);
}

void GameManager::UnSelect_Scale(engine::GameObject& target) {
  engine::scale(target, 1, 0.1).set_ease(engine::Ease::linear);
  Select_Guest = nullptr;
}

namespace {

// One sequence of three scale steps: `first` at once, then `second` and `last` in 0.15 s each.
void punch(engine::World& w, engine::GameObject& target, double first, double second, double last) {
  auto seq = engine::TweenManager::of(w).sequence();
  seq.append(engine::scale(target, first, 0))
      .append(engine::scale(target, second, 0.15).set_ease(engine::Ease::linear))
      .append(engine::scale(target, last, 0.15).set_ease(engine::Ease::linear));
}

}  // namespace

void GameManager::Punch_Sacle(engine::GameObject& target) { punch(world(), target, 0.9, 1.1, 1); }
void GameManager::Punch_Sacle_Promote(engine::GameObject& target) { punch(world(), target, 0.9, 1, 0.9); }
// A size of 0.8 goes 0.7, 0.9, 0.8, so a target that is not at scale 1 keeps its own size.
void GameManager::Punch_Scale_Size(engine::GameObject& target, double size) {
  punch(world(), target, size - 0.1, size + 0.1, size);
}

void GameManager::Sprite_Sort_Group(engine::GameObject& obj, const std::string& sortLayer, int sortOrder) {
  if (auto* sprite = obj.get_component<engine::SpriteRenderer>()) {
    sprite->sorting_layer = sortLayer;
    sprite->sorting_order = sortOrder;
  }
}

void GameManager::Popup_Resources_UI(bool open) {
  if (Resources_Apple) Resources_Apple->set_active(open);
}

UI_SystemMessage* GameManager::toast() {
  if (Canvas_SystemMessage) Canvas_SystemMessage->set_active(true);
  return SystemMessage ? SystemMessage->get_component<UI_SystemMessage>() : nullptr;
}

void GameManager::note_message(std::string text) {
  // Copied here and moved on the next line; the other order could leave the last message empty.
  last_system_message_ = text;
  sent_messages_.push_back(std::move(text));
  if (sent_messages_.size() > kMessageHistory) sent_messages_.pop_front();
}

void GameManager::Send_System_Message(const std::string& text) {
  note_message(text);
  if (auto* t = toast()) t->ShowText(text);
}

void GameManager::Send_System_Message_Apple(long long apple) {
  // Narrowed by clamping, since a plain cast would wrap: 3,000,000,000 apples are shown as
  // 2,147,483,647.
  const int shown = static_cast<int>(std::clamp<long long>(apple, INT_MIN, INT_MAX));
  note_message("apple " + std::to_string(shown));
  if (auto* t = toast()) t->TextAlignment_Apple(shown);
}

void GameManager::Send_System_Message_Honor(double honor) {
  // NaN passes through std::clamp and has no defined int value, so it is replaced by 0; other
  // values lose their fraction, 12.9 becoming 12.
  const int shown = std::isnan(honor) ? 0 : static_cast<int>(std::clamp(honor, double(INT_MIN), double(INT_MAX)));
  note_message("honor " + std::to_string(shown));
  if (auto* t = toast()) t->TextAlignment_Honor(shown);
}

}  // namespace pawspa
