#pragma once
// The small windows of the main scene: the main menu (a hub to the collection book, the quests,
// the options, attendance and the ranking), the apples-missing popup, the exit prompt and the
// boost-mode offer. They keep no game state; each button forwards to a manager. A window whose
// target popup has no design opens nothing and the menu stays open.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}
namespace platform {
struct BackendError;
}

namespace pawspa {

class UI_Popup_Menu final : public engine::Component {
 public:
  // SDK requests: a native picture while the menu exists, and the buttons' interstitials.
  static constexpr int kNativeShow = 738;
  static constexpr int kNativeHide = 755;
  static constexpr int kDictionaryAd = 890;
  static constexpr int kAttendAd = 891;
  static constexpr int kRankAd = 895;
  static constexpr int kOptionAd = 898;
  static constexpr double kShowRankingSeconds = 0.5;
  static constexpr const char* kRankingStatistic = "Ranking Honor";
  static constexpr const char* kRankScript = "UpdatePlayerRank";

  engine::GameObject* Dictionary_Point = nullptr;
  engine::GameObject* Rank_Btn = nullptr;
  // The menu's buttons (scene bindings).
  engine::Button* Btn_Dictionary = nullptr;
  engine::Button* Btn_Quest = nullptr;
  engine::Button* Btn_Option = nullptr;
  engine::Button* Btn_Attend = nullptr;
  engine::Button* Btn_Close = nullptr;

  void UI_Popup_Dictionary();
  void UI_Popup_Quest();
  void UI_Rank();
  void UI_Option();
  void UI_Popup_Attend();
  void Show_FB_Login();
  // Sends the leaderboard score; on success the ranking opens 0.5 s later.
  void SubmitScore(int playerScore);
  // The same through the backend's script "UpdatePlayerRank", with the player's honor.
  void StartCloudUpdate();

 protected:
  void awake() override;
  void fixed_update(double dt) override;
  void on_destroy() override;

 private:
  void hide_menu();
  // The reply to either score write: the ranking on success, the log on failure.
  static void Score_Written(engine::World& world);
  static void Score_Failed(engine::World& world, const platform::BackendError& error);
};

class UI_Popup_EnoughApple final : public engine::Component {
 public:
  static constexpr const char* kTextKey = "Popup_Enough_Apple_00";
  double emptyApple = 0;
  engine::Label* content = nullptr;
  engine::GameObject* Btn_Cancle = nullptr;
  engine::Button* Btn_Store = nullptr;

  void ShowText();
  void Special_Cancle();
  void Open_Offerwall();

 protected:
  void awake() override;
};

class UI_Popupp_GameExit final : public engine::Component {
 public:
  engine::Button* Btn_Confirm = nullptr;
  engine::Button* Btn_Cancel = nullptr;
  // Quits through the app's quit path: the game-wide save, then the app closes.
  void GameExit();
  void Cancle();

 protected:
  void awake() override;
};

class UI_Popup_AD_Boostmode final : public engine::Component {
 public:
  static constexpr double kDeclineDelaySeconds = 2;
  static constexpr const char* kAdLabelKey = "AD_Button_01";
  engine::GameObject* Btn_Cancle = nullptr;
  engine::GameObject* Btn_Ads = nullptr;
  engine::Label* Text_Ads = nullptr;

  void Boostmode_ViewAd();
  void Boostmode_Cancle();

 protected:
  void awake() override;
};

// The runner of timed sequences that belong to no window (they outlive the menu that starts them).
class StaticCoroutine final : public engine::Singleton<StaticCoroutine> {
 public:
  // The runner of this scene, made on first use.
  static StaticCoroutine* Build(engine::World& world);
  static void Start(engine::World& world, engine::Routine routine, std::string name = {});
};

// The button sound (effect 0), which every button plays before it acts unless told otherwise.
void play_button_sound(engine::World& world);

void register_shell_popups(engine::ComponentFactory& factory);

}  // namespace pawspa
