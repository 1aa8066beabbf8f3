#pragma once
// The sales stand's two small popups and the building site's tap: the field's purchase for
// 100,000 apples ("UI-Popup_Confirm_SalestandBuy"), and the ad offer that takes two hours off the
// stand's build ("UI-Popup_Confirm_SalestandToAd", its cancel button shown after 2 s), opened by a
// tap on the building site (UI_Salestand_OpenTime).
#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_Salestand_Popup_Ad final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_SalestandToAd";
  static constexpr const char* kCaptionKey = "AD_Button_01";
  static constexpr double kCancelDelaySeconds = 2;
  static constexpr int kTapSound = 0;

  engine::GameObject* Btn_Cancle = nullptr;
  engine::GameObject* Btn_AD = nullptr;
  engine::Label* Caption = nullptr;

  void Active_Cancle();
  void Salestand_ViewAd();
  void Salestand_Cancle();

 protected:
  void awake() override;
  void start() override;
};

class UI_Salestand_Popup_Buy final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Confirm_SalestandBuy";
  static constexpr const char* kAppleText = "Popup_Apple_Message_00";
  static constexpr const char* kEvent = "Open_Salestand";
  static constexpr int kFieldPrice = 100000;
  static constexpr int kTapSound = 0;

  engine::GameObject* Btn_Buy = nullptr;
  engine::GameObject* Btn_Cancle = nullptr;

  void Salestand_Buy();
  void Salestand_Cancle();

 protected:
  void awake() override;
};

// The stand's building site in the room: a tap opens the ad offer.
class UI_Salestand_OpenTime final : public engine::Component, public engine::PointerHandler {
 public:
  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;
};

}  // namespace pawspa
