#pragma once
// UI_Salestand_Wig_Craft: the wig craft window ("UI-Popup_Sale_Craft_Item"). A whole-number
// slider picks the batch (1 to 3, or the wig staff's level + 5 while it is hired); the batch's
// time, wool and price follow the slider at every step. Its craft button checks the player's
// apples, then wool, and hands the batch to wig crafting; a batch that starts is counted for the
// achievement, the daily quest and the Aily line and closes both wig windows. While the craft
// chapter of the tutorial is not done, a craft is free and lasts half a second.
#include <cstdint>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

struct Data_Wig;

class UI_Salestand_Wig_Craft final : public engine::Singleton<UI_Salestand_Wig_Craft> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Sale_Craft_Item";
  static constexpr const char* kAppleText = "Popup_Apple_Message_00";
  static constexpr const char* kWoolText = "Popup_Wool_Message_00";
  static constexpr int kTapSound = 0;
  static constexpr int kCraftChapter = 180;
  static constexpr int kWigStaff = 4;
  static constexpr int kUnhiredMaximum = 3;
  static constexpr double kTutorialSeconds = 0.5;
  static constexpr int kWigsCrafted = 15;       // achievement code
  static constexpr int kWigsCraftedDaily = 8;   // daily quest code
  static constexpr int kCraftQuest = 109;       // Aily quest

  engine::Slider* Craft_Slider = nullptr;
  engine::Image* Slider_Fill = nullptr;  // drawn from the slider's value
  engine::Label* Craft_Count = nullptr;
  engine::Label* Craft_Time = nullptr;
  engine::Label* Craft_Material = nullptr;
  engine::Label* Craft_Price = nullptr;
  engine::GameObject* Btn_Min = nullptr;
  engine::GameObject* Btn_Max = nullptr;
  engine::GameObject* Btn_Craft = nullptr;
  engine::GameObject* Btn_Close = nullptr;
  int craft_count = 1;
  double craft_time = 0;
  int craft_material = 0;
  int craft_price = 0;

  // The wig to craft (set by the detail window): the live row of its id, or null.
  Data_Wig* data_wig() const;
  void set_data_wig(const Data_Wig& wig);
  void Check_Maximum();
  // The batch values and labels from the slider (the window's step).
  void Check_Values();
  void Check_TimeText();
  void Button_Min();
  void Button_Max();
  void Button_Craft();

 protected:
  void on_awake() override;
  void start() override;
  void fixed_update(double dt) override;

 private:
  std::int32_t wig_index = 0;
};

}  // namespace pawspa
