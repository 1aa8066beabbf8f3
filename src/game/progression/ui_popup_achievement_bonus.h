#pragma once
// The ad bonus offer of an achievement ("UI-Popup_Confirm_AchievementBonus"): watching a rewarded
// ad pays the achievement twice, cancelling pays it once. The cancel button appears only after
// 2 s. The offer pays only while it is open and its achievement row is still there and unclaimed,
// so an ad answer that comes after a cancel pays nothing.
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Achievement_Quest;

class UI_Popup_AchievementBonus final : public engine::Singleton<UI_Popup_AchievementBonus> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_AchievementBonus";
  static constexpr double kCancelDelay = 2.0;

  UI_Achievement_Quest* achieve = nullptr;  // the row that opened it; cleared when that row goes
  engine::GameObject* Btn_Cancle = nullptr;
  engine::GameObject* Btn_Ads = nullptr;

  void Active_Cancle();
  void Show_Ad();
  void Cancle();
  void Ad_Complete();
  // Forgets a row object that is going away.
  void forget(const UI_Achievement_Quest& row);

 protected:
  void on_awake() override;

 private:
  engine::Routine show_cancel();
  // Pays `ad` times through the remembered row, then hides the offer.
  void pay(int ad);
};

void register_achievement_bonus_components(engine::ComponentFactory& factory);

}  // namespace pawspa
