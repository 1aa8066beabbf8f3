#pragma once
// The space rabbit's popups: the quiz offer, the one-more-try offer for a rewarded ad, the
// prepare popup (built, shown by nothing) and the picture quiz itself: a 3 s look at one of three
// pictures, then 5 s to press the one of three shuffled buttons that names it.
#include <array>

#include "engine/core/world.h"

namespace engine {
class Button;
class ComponentFactory;
class Image;
class Label;
}  // namespace engine

namespace pawspa {

class UI_SpecialGuest_SpaceRabbit final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Special_SpaceRabbit";
  engine::Button* Btn_Cancle = nullptr;
  void Special_Minigame();
  void Special_Cancle();
  void Active_Cancle();
};

class UI_SpecialGuest_SpaceRabbitToAd final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Special_SpaceRabbitToAD";
  engine::Button* Btn_Cancle = nullptr;
  engine::Button* Btn_Ads = nullptr;
  void Special_Minigame();
  void Special_Cancle();
  void Active_Cancle();

 protected:
  void start() override { Active_Cancle(); }
};

class UI_Popup_Minigame_Prepare final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Minigame_Prepare";
  void Special_Minigame();
};

class UI_Minigame_SpaceRabbit final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Minigame_Sapcerabbit";
  static constexpr double kLookSeconds = 3;
  static constexpr double kAnswerSeconds = 5;

  float countTime = 0;
  engine::Label* Minigame_Countdown = nullptr;
  engine::GameObject* Quiz_Image = nullptr;
  std::array<std::string, 3> Quiz_Sprite;
  int Quiz_Answer = 0;
  std::array<engine::GameObject*, 3> Answer_Btn{};
  std::array<int, 3> Btn_Answer{0, 1, 2};  // the answer each button is bound to, moved with it
  bool isGame = false;

  static UI_Minigame_SpaceRabbit* instance(engine::World& world);

  void Prepare_Minigame();
  void Start_Minigame();
  void Answer_Time();
  void ShuffleBtns();
  void Select_Answer(int answer);
  void Cancle_Game();
  // "look", "move", "answer".
  const char* phase() const;

 protected:
  void fixed_update(double dt) override;

 private:
  bool moving_ = false;
};

// The four popups' behaviours by their class names.
void register_spacerabbit_popup_components(engine::ComponentFactory& factory);

}  // namespace pawspa
