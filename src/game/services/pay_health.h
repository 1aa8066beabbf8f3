#pragma once
// The minors' play-time limits (`Pay_Health`) and the first-run notice (`health`).
//
// Pay_Health looks at the limits every frame once the SDK bridge holds a real-name record, for a
// player whose age is at most the setting "minor_age_limit" (8 unless set): at night (the device
// clock's hour above 21 or at most 8) it shows the night notice, and once this run's play time
// plus the day's stored "gameTime" passes 5400 s the time notice; both may show in one frame. A
// notice suspends the checks until OK, after which a condition that still holds returns on the
// next frame. The day's play time is stored at every pause and when the limiter goes (a killed app
// never quits); it starts again from 0 when the day or the month differs from the stored pair.
// The limiter lives for the whole run; the one made last is in use.
//
// `health` shows its notice unless "isFirst" is 1: Yes stores it and hands over to the SDK's login,
// No quits, and two buttons open the privacy policy and the user agreement (settings) in the browser.
#include <array>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class Pay_Health final : public engine::Singleton<Pay_Health, engine::InstancePolicy::last_wins> {
 public:
  // Setting: the oldest age the limits apply to.
  static constexpr const char* kAgeLimitKey = "minor_age_limit";
  static constexpr int kDefaultAgeLimit = 8;
  // Night: an hour above kNightAfterHour or at most kNightUntilHour (22:00 to 08:59).
  static constexpr int kNightAfterHour = 21;
  static constexpr int kNightUntilHour = 8;
  // A day's play beyond this many seconds shows the time notice.
  static constexpr double kDayPlaySeconds = 5400;

  engine::GameObject* Juveniles_bg = nullptr;
  engine::GameObject* Pay_bg = nullptr;
  engine::GameObject* PayAd_success = nullptr;
  engine::GameObject* juveniles = nullptr;
  engine::GameObject* juveniles_time = nullptr;
  engine::GameObject* pay_juveniles = nullptr;
  engine::GameObject* pay_teenager = nullptr;
  engine::GameObject* pay_teenager_limit = nullptr;
  engine::GameObject* pay_youth = nullptr;
  engine::GameObject* pay_youth_limit = nullptr;
  engine::GameObject* pay_success = nullptr;
  engine::GameObject* ad_success = nullptr;
  // The OK and exit buttons of the notices.
  std::vector<engine::Button*> OK_Buttons;
  std::vector<engine::Button*> Exit_Buttons;

  double startTime = 0;
  double gameTime = 0;
  int lastDay = 0;
  int lastMonth = 0;
  bool isPause = false;

  // How often each notice was shown this run.
  int night_shown = 0;
  int time_shown = 0;

  void OKBtn();
  void ExitGame();
  void Show_pay_juveniles();
  void Show_pay_teenager();
  void Show_pay_teenager_limit();
  void Show_pay_youth();
  void Show_pay_youth_limit();
  void Show_pay_success();
  void Show_ad_success();

  // The twelve panels, in declaration order.
  std::array<engine::GameObject*, 12> panels() const;
  // The day's play time counted so far: the stored "gameTime" plus this run's unstored part.
  double day_play_seconds() const;

 protected:
  void on_awake() override;
  void update(double dt) override;
  void on_application_pause(bool paused) override;
  void on_destroy() override;

 private:
  void show(engine::GameObject* a, engine::GameObject* b);
  void store_play_time();
  bool stored_ = false;  // this limiter's play time is stored for good (it went or retired)
};

class health final : public engine::Singleton<health> {
 public:
  static constexpr const char* kPrivacyUrlKey = "privacy_policy_url";
  static constexpr const char* kUserAgreementUrlKey = "user_agreement_url";

  std::string linkPrivacy;
  std::string linkUser;
  engine::GameObject* heath_window = nullptr;
  int isFirst = 0;
  engine::Button* Btn_Yes = nullptr;
  engine::Button* Btn_No = nullptr;
  engine::Button* Btn_Privacy = nullptr;
  engine::Button* Btn_User = nullptr;

  void YesBtn();
  void NoBtn();
  void yinshiBtn();
  void yonghuBtn();
  bool shown() const { return heath_window && heath_window->active_self(); }

 protected:
  void on_awake() override;
};

}  // namespace pawspa
