/*
 * Drives the toy train through its round trip with tweens of its local x, while the saved trip
 * time and reward kind tell which phase it is in. Action_Train stores the trip and drives out,
 * Train_Return drives back in, and Train_Arrived draws the reward. The train's collider doubles as
 * the busy flag: both drives and the payout switch it off, and on_pointer_up refuses a tap while
 * it is off. An accepted tap opens the reward popup when a kind is saved and starts a new trip
 * otherwise.
 */
#include "game/rooms/hair/data_hair_train.h"

#include <utility>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/animator.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/ui_popup_train_adventure.h"
#include "game/rooms/shared/room_taps.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

void show(engine::GameObject* o, bool on) {
  if (o) o->set_active(on);
}

void sound(engine::World& w, int id) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(id);
}

Json_UserData* record(engine::World& w) {
  auto* t = saved_tables_of(w);
  return t ? &t->user_data : nullptr;
}

}  // namespace

void Data_Hair_Train::awake() {
  if (!m_Train) m_Train = &object();
}

// Falls back to the component's own object, so a call that comes before awake has filled m_Train
// still finds a train.
engine::GameObject& Data_Hair_Train::train() { return m_Train ? *m_Train : object(); }

void Data_Hair_Train::set_tap_area(bool on) {
  if (auto* c = train().get_component<engine::BoxCollider2D>()) c->set_enabled(on);
}

bool Data_Hair_Train::tap_area() const {
  const auto* c = (m_Train ? *m_Train : object()).get_component<engine::BoxCollider2D>();
  return c && c->enabled();
}

void Data_Hair_Train::set_animator(bool on, bool returning) {
  auto* a = train().get_component<engine::Animator>();
  if (!a) return;
  a->set_enabled(on);
  // The flag is written only when switching on; with `on` false the `returning` argument has no
  // effect.
  if (on) a->set_bool("Return", returning);
}

// --- Rest, departure, return -----------------------------------------------------------------

void Data_Hair_Train::Train_Standby() {
  engine::GameObject& t = train();
  t.set_active(true);
  // The negative x scale mirrors the picture: the train faces one way at rest and driving out, and
  // the other way in Train_Return.
  t.transform().local_scale = {-kScale, kScale, 1};
  auto* a = t.get_component<engine::Animator>();
  if (a && t.active_in_hierarchy()) {
    // The train stands in the first pose of its driving animation.
    a->set_enabled(true);
    a->play(kActionState);
    a->set_enabled(false);
  }
}

void Data_Hair_Train::Action_Train() {
  if (isAction) return;
  engine::World& w = world();
  sound(w, kTrainSound);
  if (auto* u = record(w)) {
    // Kind 0 means "not drawn yet", which is what Train_Arrived tests. It is saved together with
    // the trip time, so a reload in mid-trip finds both.
    u->UserData.UserData_TrainAdventure_Reward = 0;
    u->UserData.UserData_TrainAdventure_Time = kTripSeconds;
    u->Save_Json_UserData();
  }
  set_tap_area(false);
  show(m_Train_Effect, true);
  set_animator(true, false);
  engine::GameObject& t = train();
  t.transform().local_scale = {-kScale, kScale, 1};
  engine::kill_tweens(t);
  // The countdown already runs during this drive, so its 10 seconds are part of the 21600.
  engine::move_local_x(t, kOutX, kDriveSeconds).set_ease(engine::Ease::in_out_cubic).on_complete([this] {
    Train_Adventure();
  });
}

void Data_Hair_Train::Train_Adventure() { train().set_active(false); }

void Data_Hair_Train::Train_Return() {
  engine::World& w = world();
  sound(w, kTrainSound);
  set_tap_area(false);
  engine::GameObject& t = train();
  t.set_active(true);
  show(m_Train_Effect, true);
  set_animator(true, true);
  // A drive-out tween still running would go on moving x and would hide the train at its end
  // through Train_Adventure.
  engine::kill_tweens(t);
  t.transform().local_position.x = kOutX;
  t.transform().local_scale = {kScale, kScale, 1};
  engine::move_local_x(t, 0, kDriveSeconds)
      .set_delay(kReturnDelay)
      .set_ease(engine::Ease::in_out_cubic)
      .on_complete([this] { Train_Arrived(); });
}

void Data_Hair_Train::Train_Arrived() {
  engine::World& w = world();
  // The kind is drawn once per trip. If 2 was saved and the game is reloaded before the reward is
  // taken, Initialize_HairRoom replays the return and this test keeps the 2.
  if (auto* u = record(w); u && u->UserData.UserData_TrainAdventure_Reward == 0) {
    u->UserData.UserData_TrainAdventure_Reward = w.random().range_inclusive(1, 3);
    u->Save_Json_UserData();
  }
  show(m_Train_Reward, true);
  set_tap_area(true);
  set_animator(false, true);
  show(m_Train_Effect, false);
}

void Data_Hair_Train::Train_Reset() {
  set_tap_area(true);
  show(m_Train_Reward, false);
  auto* salon = HairManager::instance(world());
  auto* sprite = train().get_component<engine::SpriteRenderer>();
  // train_id is a table position, so it is checked against the picture list; out of range, the
  // train keeps its current picture.
  if (salon && sprite && train_id >= 0 && static_cast<std::size_t>(train_id) < salon->Sprite_Hair_Train.size()) {
    const RoomPicture& p = salon->Sprite_Hair_Train[static_cast<std::size_t>(train_id)];
    sprite->sprite_set = p.sprite_set;
    sprite->set_sprite(p.sprite);
  }
}

void Data_Hair_Train::Pay_Ad_Reward() {
  if (ad_reward < 0) return;
  // The request is cleared as it is read, so a second call finds -1 and pays nothing.
  const int reward = std::exchange(ad_reward, -1);
  const int value = std::exchange(ad_value, 0);
  set_tap_area(false);
  if (auto* r = ResourcesManager::instance(world()))
    r->Get_TrainAdventure_Reward(reward, UI_Popup_Train_Adventure::Doubled(value));
}

// --- Taps ------------------------------------------------------------------------------------

void Data_Hair_Train::on_pointer_down(const engine::PointerEvent&) { room_taps::pressed(object()); }

void Data_Hair_Train::on_pointer_exit(const engine::PointerEvent&) { room_taps::left(object()); }

void Data_Hair_Train::on_pointer_up(const engine::PointerEvent& e) {
  engine::World& w = world();
  auto* gm = GameManager::instance(w);
  if (!gm) return;
  // A train driving or paying out has its tap area off and takes no tap.
  if (room_taps::release_acts(object(), e) && !gm->isTutorial && tap_area()) {
    auto* u = record(w);
    if (u && u->UserData.UserData_TrainAdventure_Reward != 0) {
      sound(w, kTapSound);
      // Blocks further taps until Train_Reset switches the area on again.
      set_tap_area(false);
      engine::popups(w).show(kPopup);
      if (auto* popup = UI_Popup_Train_Adventure::instance(w)) popup->Show_TrainReward();
    } else {
      Action_Train();
      auto* guide = GuideQuestManager::instance(w);
      if (guide && guide->GetCurrent_AilyQuest().index == kAilyQuest) {
        if (auto* t = saved_tables_of(w))
          t->aily_quest.PutData_AilyQuest_Value(kAilyQuest, 1);
      }
      if (guide) guide->Unactive_AilyArrow_Train();
    }
  }
  // Runs for a refused tap too, because on_pointer_down reacts to the press without any of these
  // checks.
  gm->UnSelect_Scale(object());
}

}  // namespace pawspa
