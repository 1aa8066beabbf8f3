// Boost mode: the offer button that pops up at spawn decisions, the popup it opens, the five
// minutes of boost with the apple's pulse and the countdown, and the cool-downs of the loop.
#include <algorithm>

#include "engine/tween/tween_actions.h"
#include "engine/ui/ui.h"
#include "game/core/core_popups.h"
#include "game/core/game_manager.h"
#include "game/core/sdk_requests.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr double kOfferPopSeconds = 0.5;
constexpr double kPlainAppleScale = 0.6;
constexpr const char* kBoostPopup = "UI-Popup_AD_Boostmode";

// The countdown label: minutes, "m ", seconds, "s".
std::string boost_label(double seconds_left) {
  const auto s = static_cast<float>(seconds_left);
  return std::to_string(TimeManager::GetMinute(s)) + "m " + std::to_string(TimeManager::GetSecond(s)) + "s";
}

}  // namespace

void GameManager::Check_Boostmode() {
  if (!isSpecialGuest || BoostCoolTime > 0 || !UI_Boost || UI_Boost->active_self()) return;
  if (draw(next_draws.boost_offer, 0, kBoostOfferChances) != 0) return;
  if (BoostApple) BoostApple->set_sprite(BoostApple_Spirte[0]);
  UI_Boost->transform().local_scale = {0, 0, 0};
  UI_Boost->set_active(true);
  engine::scale(*UI_Boost, 1, kOfferPopSeconds).set_ease(engine::Ease::out_circ);
}

void GameManager::Open_BoostMode() {
  auto& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(0);
  if (BoostTime > 0) return;
  if (!show_core_popup(w, kBoostPopup)) return;
  sdk_you_meng(w, sdk_analytics_id(w, 1), "GetDoubleCoinUI_show");
}

void GameManager::Active_Boostmode() {
  BoostTime = kBoostSeconds;
  // One pulse at a time: a boost started again replaces the running one.
  Active_Boost.kill();
  if (!BoostApple) return;
  BoostApple->set_sprite(BoostApple_Spirte[1]);
  auto& apple = BoostApple->object();
  auto seq = engine::TweenManager::of(world()).sequence();
  seq.append(engine::scale(apple, 0.7, 0))
      .append(engine::scale(apple, engine::Vec3{0.6, 0.7, 0}, 0.3))
      .append(engine::scale(apple, 0.8, 0.6).set_ease(engine::Ease::out_elastic))
      .append(engine::scale(apple, 0.7, 0.2).set_ease(engine::Ease::linear))
      .set_loops(engine::kEndless);
  Active_Boost = seq;
}

void GameManager::Off_Boostmode() {
  Active_Boost.kill();
  if (BoostApple) {
    BoostApple->set_sprite(BoostApple_Spirte[0]);
    BoostApple->object().transform().local_scale = {kPlainAppleScale, kPlainAppleScale, kPlainAppleScale};
  }
  if (UI_Boost) UI_Boost->set_active(false);
  if (BoostTime_Fill) BoostTime_Fill->set_fill_amount(1);
  BoostTime = 0;
  BoostCoolTime = kBoostCoolSeconds;
}

void GameManager::Step_Boostmode(double dt) {
  if (BoostCoolTime > 0 && (BoostCoolTime -= dt) <= 0) BoostCoolTime = 0;
  if (HumanbirdCoolTime > 0 && (HumanbirdCoolTime -= dt) <= 0) HumanbirdCoolTime = 0;
  if (BoostTime > 0) {
    BoostTime -= dt;
    // Divided by 60, not by the boost's 300 s: the bar stays full for the first four minutes.
    if (BoostTime_Fill) BoostTime_Fill->set_fill_amount(std::min(1.0, BoostTime / kBoostFillSeconds));
    if (UI_BoostTime) UI_BoostTime->set_text(boost_label(BoostTime));
    if (BoostTime <= 0) Off_Boostmode();
  }
  if (BoostTime <= 0 && UI_BoostTime) {
    auto* texts = Json_TextData::instance(world());
    UI_BoostTime->set_text(texts ? texts->GetTextData("AD_Apple_Button") : std::string("AD_Apple_Button"));
  }
}

}  // namespace pawspa
