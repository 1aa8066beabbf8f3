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
#include "game/boot/backend_cloud_save.h"
#include "game/save/json_manager.h"
#include "game/save/new_game_request.h"
#include "game/text/json_text_data.h"
#include "game/save/table_env.h"
#include "game/text/text_manager.h"
#include "game/collection/report_manager.h"
#include "game/core/boot_layer.h"
#include "game/core/call_trace.h"
#include "game/core/core_popups.h"
#include "game/core/item_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/server_time.h"
#include "game/core/time_manager.h"
#include "game/core/ui_system_message.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/quest_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/ui_popup_attendance.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/counter/data_counter.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/services/sdk_manager.h"
#include "game/services/store_manager.h"
#include "game/staff/staff_time_manager.h"
#include "game/staff/ui_staff_employee_result.h"
#include "platform/reachability.h"

namespace pawspa {

namespace {

template <class T>
T* find(engine::World& w) {
  return T::instance(w);
}


}  // namespace

// --- Creation and start-up ----------------------------------------------------------------

void GameManager::on_awake() {
  Promote_Count = 0;
  EditorMode = 0;
  world().clock().set_target_frame_rate(60);
}

void GameManager::start() {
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

  // Step 0: the cloud copy, sound, staff slots, balances and texts.
  tuto_count = 10;
  saveTime = 0;
  Check_AutoUpdate_CloudData();
  if (auto* s = find<SoundManager>(w)) s->Initialized_Sound();
  boot.Compare_Inven_Massage();
  boot.Compare_Inven_Hair();
  if (auto* r = find<ResourcesManager>(w)) r->Load_Data();
  if (auto* t = find<TextManager>(w)) t->Refresh_Text();
  co_await engine::wait_seconds(0.1);

  // Step 1: rooms, timers and the offline catch-up.
  boot.Check_RestStaff();
  if (auto* m = find<MassageManager>(w)) m->Initialize_MassageRoom();
  if (auto* h = find<HairManager>(w)) h->Initialize_HairRoom();
  if (auto* r = find<RestManager>(w)) r->Initialize_RestRoom();
  if (auto* s = find<StaffTimeManager>(w)) s->Initialize_Time();
  if (auto* b = find<BusinessManager>(w)) b->Initialize_BusinessStaff();
  if (auto* c = find<CraftManager>(w)) c->Check_MultipleCraft();
  if (auto* t = find<TimeManager>(w)) t->RequestServerTime(TimeType::OfflineTime);
  co_await engine::wait_seconds(0.1);
  // The catch-up runs before the spa opens, however long the network takes to answer.
  co_await engine::wait_until([&w] { return !ServerTime::of(w).pending(); });

  // Step 2: the black cover fades out.
  if (auto* cover = fade ? fade->get_component<engine::Image>() : nullptr)
    engine::fade(*cover, 0, 0.5).set_ease(engine::Ease::linear).on_complete([this] { FadeOff(); });
  else
    FadeOff();
  co_await engine::wait_seconds(0.5);

  // Saved progress that could not be read at this start is told once, as the spa opens.
  if (auto* jm = JsonManager::instance(w); jm && !jm->unreadableTables.empty()) {
    auto* texts = Json_TextData::instance(w);
    Send_System_Message(texts ? texts->GetTextData(kSaveUnreadableTextKey) : std::string(kSaveUnreadableTextKey));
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
    Open_Attendance();
    GetReport_GateKeeper();
    GetReport_Strike();
    Check_Spawn_Guest(0);
    if (auto* g = find<GuideQuestManager>(w)) g->Check_RemainGuide();
  } else {
    Tutorial_Resume();
  }
}

void GameManager::Tutorial_Resume() {
  auto& w = world();
  auto& boot = boot_layer(w);
  const int F = boot.Tutorial_Get(TutorialList::Tutorial_Facility);
  const int W = boot.Tutorial_Get(TutorialList::Tutorial_Working);
  const int P = boot.Tutorial_Get(TutorialList::Tutorial_Promote);
  const int RI = boot.Tutorial_Get(TutorialList::Tutorial_Rest_Instant);
  const int R = boot.Tutorial_Get(TutorialList::Tutorial_Rest);
  auto* tm = find<TutorialManager>(w);
  auto show = [&](int id) {
    if (tm) tm->Show_Tutorial(id);
  };
  if (F == 0 && W == 0) {
    if (auto* s = find<SoundManager>(w)) s->SFX_Sound(1);
    show(100);
  } else if (F == 1 && W == 0) {
    if (P == 0) show(110);
    else if (P == 1) Spawn_Guest_Tutorial();
  } else if (W == 1 && RI == 0) {
    if (R == 0) show(160);
    else if (R == 1) show(170);
  } else {
    // Chapters 140 and 170 done, 150 not: the closing chapter counts as done now, as its own end
    // does, so that no later start plays this hand-over (and its day-one reset) again.
    Json_Tutorial::Complete_Tutorial_Complete(w);
    if (auto* g = find<GuideQuestManager>(w)) g->Tutorial_OpenGuide();
  }
}

void GameManager::FadeOff() {
  if (fade) fade->set_active(false);
  world().log().info("Fade off");
  if (auto* sdk = find<SdkManager>(world())) sdk->ShowAd(SdkManager::VideoType::IntersAd, {}, "", 800);
}

void GameManager::Check_AutoUpdate_CloudData() {
  auto* cloud = find<BackendCloudSave>(world());
  if (!cloud) return;
  if (boot_layer(world()).hasCloud()) cloud->OnGetCloudData_forAutoUpdate();
  else cloud->CloudUpdate();
}

// --- Start of play and end of the opening tutorial -----------------------------------------

void GameManager::Open_Attendance() {
  if (boot_layer(world()).UserData_GetAttendance() != 0) return;
  engine::Popup* popup = engine::popups(world()).show(UI_Popup_Attendance::kPopup);
  if (auto* board = popup ? popup->window<UI_Popup_Attendance>() : nullptr) board->Check_Attendance();
}

void GameManager::GetReport_GateKeeper() {
  if (world().device_clock().local_now().civil().hour >= 22 && world().random().range(0, 20) == 0) {
    if (auto* r = find<ReportManager>(world())) r->Get_Report(47);
  }
}

void GameManager::GetReport_Strike() {
  auto& boot = boot_layer(world());
  const int hour = world().device_clock().local_now().civil().hour;
  if (boot.Report_Check_num(45) >= boot.Report_Max_Num(45) && hour >= 8 && hour <= 10 &&
      world().random().range(0, 20) == 0) {
    if (auto* r = find<ReportManager>(world())) r->Get_Report(45);
  }
}

void GameManager::Complete_OpenGuide() { start_routine(Open_FirstReport(), "Open_FirstReport"); }

engine::Routine GameManager::Open_FirstReport() {
  co_await engine::wait_seconds(0.5);
  Complete_Tutorial();
  if (auto* r = find<ReportManager>(world())) r->Get_Report(0);
  boot_layer(world()).Check_Open_Guest();
}

void GameManager::Complete_Tutorial() {
  auto& w = world();
  auto& boot = boot_layer(w);
  engine::popups(w).force_enable_back_button();
  isGameInitialize = true;
  counters_.initialized_at = w.clock().time();
  Open_Attendance();
  boot.set_UserData_D_Day(1);
  if (auto* q = find<QuestManager>(w)) q->Accept_DailyQuest(1);
  boot.Count_Achievement(0, 1);
  if (auto* g = find<GuideQuestManager>(w)) g->Check_RemainGuide();
  Check_Spawn_Guest(0);
}

// --- Fixed step -----------------------------------------------------------------------------

void GameManager::fixed_update(double dt) {
  auto& w = world();
  if (isGameInitialize) {
    if (std::exchange(c_key_pressed_, false)) {
      auto* pool = find<Pooling_Guest>(w);
      if (pool && pool->Special_Guest_Cricket) pool->Special_Guest_Cricket->Exit_Special_Guest();
    }

    changeTime += dt;
    promote_guideTime += dt;

    if (changeTime >= kHeartbeatSeconds) {
      ++counters_.heartbeats;
      Check_Spawn_Guest(0);
      auto* tm = find<TimeManager>(w);
      if (saveTime < kDayChecksPerSave) {
        ++counters_.day_checks;
        if (tm) tm->RequestServerTime(TimeType::DayChange);
        saveTime += 1;
      } else {
        ++counters_.heartbeat_saves;
        if (tm) tm->RequestServerTime(TimeType::SaveNowTime);
        saveTime = 0;
      }
      changeTime = 0;
    }

    Step_Boostmode(dt);

    isStory = Story_Canvas && Story_Canvas->active_self();
    isTutorial = (Tutorial_Canvas && Tutorial_Canvas->active_self()) || (Tutorial_Fade && Tutorial_Fade->active_self());

    if (std::exchange(back_key_pressed_, false) && !isTutorial)
      start_routine(Show_ExitPopup(std::exchange(back_key_over_popup_, false)), "Show_ExitPopup");

    // Promote hint, while nobody waits and honor is still low.
    auto* guide = find<GuideQuestManager>(w);
    if (promote_guideTime >= kPromoteHintSeconds && !(guide && guide->isGuide)) {
      auto* waiting = find<WaitingManager>(w);
      const bool line_empty = !waiting || waiting->List_Waiting.empty();
      if (Promote_Guide && !Promote_Guide->active_self() && line_empty && boot_layer(w).UserData_Honor() < 200)
        Show_PromoteHint();
      promote_guideTime = 0;
    }

    if (!isSpecialGuest) {
      SpecialTime += dt;
      if (SpecialTime >= kSpecialGuestSeconds) isSpecialGuest = true;
    }
  }
  Check_Internet();
}

void GameManager::Check_Internet() {
  // Without a reachability port the device counts as online.
  auto* reach = world().service<platform::Reachability>();
  if (reach && !reach->online() && !any_popup_visible(world())) {
    if (show_core_popup(world(), "UI-Popup_NeedInternet")) ++counters_.need_internet_shown;
  }
}

engine::Routine GameManager::Show_ExitPopup(bool over_popup) {
  GameSave();
  co_await engine::wait_seconds(0.1);
  if (over_popup || any_popup_visible(world())) co_return;
  if (show_core_popup(world(), "UI-Popup_GameExit")) ++counters_.exit_prompts;
}

// --- Saving, restarting, offline -------------------------------------------------------------

void GameManager::GameSave() {
  world().log().info("Game Data Save !!");
  ++counters_.game_saves;
  auto& boot = boot_layer(world());
  for (std::size_t i = 0; i < kGameSaveOrder.size(); ++i) boot.Save(i);
}

void GameManager::GameRestart() {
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
  if (auto* i = find<ItemManager>(w)) i->Initialize_Trash();
}

void GameManager::Check_GamePause() {
  auto& w = world();
  Offline_SpawnGuest();
  if (auto* b = find<BusinessManager>(w)) b->Check_OfflineTime();
  if (auto* c = find<CraftManager>(w)) c->Check_OfflineTime();
  auto* hair = find<HairManager>(w);
  if (hair) hair->Check_OfflineTime();
  if (auto* r = find<RestManager>(w)) {
    r->Check_StaffTired_OfflineTime();
    r->Check_Rest_OfflineTime();
  }
  if (auto* m = find<MassageManager>(w); m && m->Object_Counter) {
    if (auto* counter = m->Object_Counter->get_component<Data_Counter>()) counter->Check_Offline_Apple();
  }
  if (auto* s = find<StoreManager>(w)) s->Check_OfflineTime();
  if (hair && hair->Object_SaleStand) {
    if (auto* stand = hair->Object_SaleStand->get_component<Data_Hair_SaleStand>()) stand->Check_OfflineSale();
  }
}

// --- Pause and resume --------------------------------------------------------------------------

void GameManager::on_destroy() { engine::input(world()).remove_listener(key_listener_); }

void GameManager::on_application_pause(bool paused) {
  auto* tm = find<TimeManager>(world());
  if (paused) {
    isPaused = true;
    // A reward burst that has not paid pays now, before the pause's game-wide save.
    if (auto* r = find<ResourcesManager>(world())) r->Pay_Pending_Rewards();
    // So is a paid hire candidate still waiting in the result window.
    UI_Staff_Employee_Result::Pick_Pending(world());
    if (tm) tm->SetPauseTime();
    world().log().info("pause true");
  } else if (tm && !tm->pause_time.empty()) {
    isPaused = false;
    tm->CheckPauseTime();
    world().log().info("pause false");
  }
}

// --- Feedback and toasts ----------------------------------------------------------------------

double GameManager::fade_alpha() const {
  auto* cover = fade ? fade->get_component<engine::Image>() : nullptr;
  return cover ? cover->alpha() : 0;
}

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
  last_system_message_ = text;
  sent_messages_.push_back(std::move(text));
  if (sent_messages_.size() > kMessageHistory) sent_messages_.pop_front();
}

void GameManager::Send_System_Message(const std::string& text) {
  note_message(text);
  if (auto* t = toast()) t->ShowText(text);
}

void GameManager::Send_System_Message_Apple(long long apple) {
  const int shown = static_cast<int>(std::clamp<long long>(apple, INT_MIN, INT_MAX));
  note_message("apple " + std::to_string(shown));
  if (auto* t = toast()) t->TextAlignment_Apple(shown);
}

void GameManager::Send_System_Message_Honor(double honor) {
  const int shown = std::isnan(honor) ? 0 : static_cast<int>(std::clamp(honor, double(INT_MIN), double(INT_MAX)));
  note_message("honor " + std::to_string(shown));
  if (auto* t = toast()) t->TextAlignment_Honor(shown);
}

}  // namespace pawspa
