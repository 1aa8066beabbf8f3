/*
 * Works out the toy train's reward from the saved tables, shows it, and pays it either directly or
 * through a rewarded ad. Show_TrainReward fixes the kind and value that both buttons later use.
 * The direct path hands them to ResourcesManager, while the ad path stores them on the train,
 * which pays when Ad_Complete is called. Two flags carry the state: taken_ tells on_destroy
 * whether the train must become tappable again, and waiting_ad_ makes fixed_update watch for an ad
 * that ended without paying.
 */
#include "game/rooms/hair/ui_popup_train_adventure.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
#include "engine/ui/popup.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/rooms/hair/data_hair_train.h"
#include "game/rooms/hair/data_train_reward_item.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/ad_manager.h"
#include "game/services/sdk_manager.h"

namespace pawspa {

namespace {

// Narrows to 32 bits without wrapping: a negative value becomes 0 and anything above INT32_MAX
// becomes INT32_MAX.
std::int32_t held(std::int64_t v) { return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, INT32_MAX)); }

// Null when there is no salon or the salon has no train, so each caller tests the result.
Data_Hair_Train* train_of(engine::World& w) {
  auto* salon = HairManager::instance(w);
  return salon ? salon->_Train : nullptr;
}

}  // namespace

// Only apples depend on honor. With 3 owned rows and an honor of 12.7, kind 1 gives 12 × 3 × 20 =
// 720, kind 2 gives 600 and kind 3 gives 150.
std::int32_t UI_Popup_Train_Adventure::Reward_Value(int kind, int rows, double honor) {
  const std::int64_t a = rows;
  switch (kind) {
    case 1: {
      // A NaN would pass through clamp, and casting it to an integer is undefined, so a non-finite
      // honor counts as 0. Clamping before the cast also keeps the product within 64 bits for
      // realistic row counts.
      const double whole = std::isfinite(honor) ? std::trunc(std::clamp(honor, 0.0, double(INT32_MAX))) : 0;
      return held(static_cast<std::int64_t>(whole) * a * kApplesPerHonor);
    }
    case 2:
      return held(a * kChuruPerRow);
    case 3:
      return held(a * kWoolPerRow);
    default:
      return 0;
  }
}

// Widened before the multiplication, so 1,500,000,000 gives 2,147,483,647 instead of overflowing.
std::int32_t UI_Popup_Train_Adventure::Doubled(std::int32_t value) { return held(std::int64_t{value} * 2); }

void UI_Popup_Train_Adventure::on_awake() {
  if (Btn_Reward) Btn_Reward->on_click.add([this] { Get_TrainReward(); });
  if (Btn_ADReward) Btn_ADReward->on_click.add([this] { Get_TrainReward_To_Ad(); });
}

void UI_Popup_Train_Adventure::buttons(bool on) {
  if (Btn_Reward) Btn_Reward->interactable = on;
  if (Btn_ADReward) Btn_ADReward->interactable = on;
}

// Must run before either button is used, as it sets the kind and value they pay. Without saved
// tables the row count stays 0, and so does the reward.
void UI_Popup_Train_Adventure::Show_TrainReward() {
  engine::World& w = world();
  auto* t = saved_tables_of(w);
  int rows = 0;
  double honor = 0;
  if (t) {
    rows = static_cast<int>(std::count_if(t->hair_object.List_Hair_Train.begin(), t->hair_object.List_Hair_Train.end(),
                                          [](const auto& r) { return r.Hair_get == 1; }));
    honor = t->user_data.UserData.UserData_Honor;
    reward_kind_ = t->user_data.UserData.UserData_TrainAdventure_Reward;
  }
  reward_value = Reward_Value(reward_kind_, rows, honor);
  // Kinds count from 1 and the picture arrays from 0. The range check keeps any other kind from
  // indexing outside the three entries; the pictures then stay as they were.
  if (reward_kind_ >= 1 && reward_kind_ <= 3) {
    const auto k = static_cast<std::size_t>(reward_kind_ - 1);
    if (Text_Reward) {
      // The "<sprite=0>" tag in the text refers to a picture of this set, so the set has to match
      // the kind.
      Text_Reward->sprite_set = Reward_Icon_Sets[k];
      Text_Reward->set_text("<sprite=0>+ " + std::to_string(reward_value));
    }
    if (Reward_Image) Reward_Image->set_sprite(_Reward_Image_Sprites[k]);
    if (Reward_Icons) Reward_Icons->set_sprite(_Reward_Icon_Sprites[k]);
  }
  // Clears what an earlier showing may have left, so the popup opens with live buttons and counts
  // as not taken.
  taken_ = false;
  waiting_ad_ = false;
  buttons(true);
}

void UI_Popup_Train_Adventure::Get_TrainReward() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kButtonSound);
  // Disabled before paying, so a second press cannot take the reward twice.
  buttons(false);
  // Set before the popup is hidden, because on_destroy reads it to decide whether the train gets
  // its tap area back.
  taken_ = true;
  if (auto* r = ResourcesManager::instance(w)) r->Get_TrainAdventure_Reward(reward_kind_ - 1, reward_value);
  engine::popups(w).hide(kPopup);
}

void UI_Popup_Train_Adventure::Get_TrainReward_To_Ad() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kButtonSound);
  buttons(false);
  // Remembered at the request: the ad pays this reward, doubled, whatever became of the popup.
  if (auto* train = train_of(w)) {
    train->ad_reward = reward_kind_ - 1;
    train->ad_value = reward_value;
  }
  // Raised before the request, so that an Ad_Complete arriving during ViewAD can still clear it.
  // With no dispatcher it stays raised, and fixed_update then gives the buttons back.
  waiting_ad_ = true;
  if (auto* ad = ADManager::instance(w))
    ad->ViewAD(ADType::TrainReward, 0);
  else
    w.log().warning("UI_Popup_Train_Adventure: no ad dispatcher; no ad for the train reward");
}

void UI_Popup_Train_Adventure::Ad_Complete() {
  engine::World& w = world();
  taken_ = true;
  waiting_ad_ = false;
  // Pays from what the train remembered at the request, not from this popup's own fields.
  if (auto* train = train_of(w)) train->Pay_Ad_Reward();
  engine::popups(w).hide(kPopup);
}

void UI_Popup_Train_Adventure::fixed_update(double) {
  if (!waiting_ad_) return;
  auto* sdk = SdkManager::instance(world());
  // While the SDK still has an ad pending, the buttons stay off. A missing SDK counts as nothing
  // pending, so the player is not left with dead buttons.
  if (sdk && sdk->pending) return;
  // The ad closed without being watched (or none could be shown): the buttons come back.
  waiting_ad_ = false;
  buttons(true);
}

void UI_Popup_Train_Adventure::on_destroy() {
  if (taken_) return;
  // Closed without taking: the reward stays waiting on the train, which can be tapped again.
  if (auto* train = train_of(world())) train->set_tap_area(true);
}

void register_train_components(engine::ComponentFactory& f) {
  f.add<Data_TrainReward_Item>("Data_TrainReward_Item");
  f.add<Data_Hair_Train>("Data_Hair_Train", [](Data_Hair_Train& t, engine::FieldReader& r) {
    ENGINE_OPTIONAL_FIELDS(r, t, m_Train, m_Train_Effect, m_Train_Reward);
  });
  f.add<UI_Popup_Train_Adventure>("UI_Popup_Train_Adventure", [](UI_Popup_Train_Adventure& p, engine::FieldReader& r) {
    ENGINE_OPTIONAL_FIELDS(r, p, Reward_Image, Reward_Icons);
    ENGINE_FIELDS(r, p, Text_Reward, Btn_Reward, Btn_ADReward);
  });
}

}  // namespace pawspa
