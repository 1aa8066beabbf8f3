#pragma once
// UI_Option: the window of "UI-Popup_Option", the options screen. Its switches write the options
// file at once (music, sound effects, reminders); its other buttons open the language, social
// login, code entry, rename and delete popups, hide it for the cloud-save popup and write the
// support mail. It holds no state of its own: its pictures follow the options record whenever
// `Open_Option` runs or a switch is pressed.
#include <array>
#include <string>

#include "engine/ui/ui.h"
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Option final : public engine::Singleton<UI_Option> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Option";

  engine::Label* Text_GameVer = nullptr;
  engine::Button* Btn_BGM = nullptr;
  std::array<std::string, 2> Sprite_BGM{"UI/Btn_BGM_On", "UI/Btn_BGM_Off"};  // by Option_BGM
  engine::Button* Btn_SFX = nullptr;
  std::array<std::string, 2> Sprite_SFX{"UI/Btn_SFX_On", "UI/Btn_SFX_Off"};  // by Option_SFX
  engine::Label* Text_Name = nullptr;
  engine::Button* FB_Btn = nullptr;
  engine::Label* FB_Status = nullptr;
  engine::GameObject* _cheat = nullptr;  // the developer menu's button (developer flavour only)
  engine::GameObject* Notification_Toggle = nullptr;  // the check mark
  // The other buttons, each bound to its operation.
  engine::Button* Btn_Notification = nullptr;
  engine::Button* Btn_Language = nullptr;
  engine::Button* Btn_Cloud = nullptr;
  engine::Button* Btn_Safe = nullptr;
  engine::Button* Btn_Rename = nullptr;
  engine::Button* Btn_Delete = nullptr;
  engine::Button* Btn_Mail = nullptr;

  void Open_Option();
  void BGM_Switch();
  void SFX_Switch();
  void Toggle_Notification();
  void Translation_Language();
  void FB_Connect();
  void Show_FB_Login();
  void Cloud_Save();
  void Show_Safe();
  void Open_Rename();
  void DeleteData();
  void SendEmail();

  // The developer button: the developer menu (developer flavour only).
  void Open_Cheat();
  // Whether this program has the developer menu (its developer flavour).
  bool developer_build() const;

 protected:
  void on_awake() override;
  void start() override;

 private:
  void show_switches();
};

// The language popup "UI-Popup_Option_Language" and one of its buttons.
class UI_Option_Btn_Language final : public engine::Component {
 public:
  int location_id = 0;
  engine::Image* btn_image = nullptr;
  std::array<std::string, 2> btn_sprite{"UI/Button_Yellow", "UI/Button_Gray"};  // 0 chosen, 1 not
  void Setup();

 protected:
  void awake() override;
};

class UI_Option_Language final : public engine::Component {
 public:
  std::vector<UI_Option_Btn_Language*> Btn_Languages;
  void Init_Language();
  void Translation_Language(int id);

 protected:
  void start() override { Init_Language(); }
};

// The rename offer "UI-Popup_AD_Rename" (no advertisement is involved).
class UI_Popup_Rename final : public engine::Component {
 public:
  static constexpr double kCancelDelaySeconds = 2;
  engine::Button* Btn_Cancle = nullptr;
  engine::Button* Btn_Rename = nullptr;
  void Active_Cancle();
  void Rename_ViewAd();
  void Rename_Cancle();

 protected:
  void awake() override;
  void start() override { Active_Cancle(); }
};

// "UI-Popup_DeleteData": confirming deletes the game and goes back to the title scene.
class UI_Popup_DeleteData final : public engine::Component {
 public:
  engine::Button* Btn_Confirm = nullptr;
  engine::Button* Btn_Cancle = nullptr;
  void DeleteData();
  void Cancle();

 protected:
  void awake() override;
};

// "UI-Popup_Review": sends the player to the store page named in the title data. Nothing in this
// build shows it.
class UI_Popup_Review final : public engine::Component {
 public:
  engine::Button* Btn_Review = nullptr;
  engine::Button* Btn_Cancle = nullptr;
  void Go_Review();
  void Cancle();

 protected:
  void awake() override;
};

// Makes the options screen's windows known to designs.
void register_option_components(engine::ComponentFactory& factory);

}  // namespace pawspa
