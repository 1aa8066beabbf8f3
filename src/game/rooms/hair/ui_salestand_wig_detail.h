#pragma once
// UI_Salestand_Wig_Detail: the wig detail window ("UI-Popup_Sale_Item_Detail"). Before the wig is
// learned it shows the values of one wig at level 1 (or its level) and a learn button with the
// learning price; once learned, the stock, the values of the next price level, the experience
// bar with the price upgrade (free, at full experience) and either the craft button or, while the
// wig crafts, its countdown with an ad offer that takes 400 s off the craft.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

struct Data_Wig;

class UI_Salestand_Wig_Detail final : public engine::Singleton<UI_Salestand_Wig_Detail> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Sale_Item_Detail";
  static constexpr const char* kCraftPopup = "UI-Popup_Sale_Craft_Item";
  static constexpr int kTapSound = 0;
  static constexpr int kCraftChapter = 180;
  static constexpr int kWigLearned = 14;  // achievement code
  static constexpr double kAdCutSeconds = 400;

  // The window while it is open (not closing); null otherwise.
  static UI_Salestand_Wig_Detail* open_window(engine::World& world);

  int wig_num = 0;
  engine::Image* Wig_Icon = nullptr;
  engine::Label* Wig_Name = nullptr;
  engine::Label* Wig_Content = nullptr;
  engine::GameObject* Field_Learning = nullptr;
  double Text_Field_01_Value = 0;
  int Text_Field_02_Value = 0, Text_Field_03_Value = 0, Text_Field_04_Value = 0;
  engine::Label* Text_Field_01 = nullptr;
  engine::Label* Text_Field_02 = nullptr;
  engine::Label* Text_Field_03 = nullptr;
  engine::Label* Text_Field_04 = nullptr;
  engine::Label* Leanring_Price = nullptr;
  engine::GameObject* Field_Learnend = nullptr;
  engine::Label* Learnend_Item_Count = nullptr;
  double Learned_Field_01_Value = 0, Learned_Field_02_Value = 0;
  int Learned_Field_03_Value = 0, Learned_Field_04_Value = 0;
  engine::Label* Learned_Field_01_Value_Text = nullptr;
  engine::Label* Learned_Field_02_Value_Text = nullptr;
  engine::Label* Learned_Field_03_Value_Text = nullptr;
  engine::Label* Learned_Field_04_Value_Text = nullptr;
  engine::GameObject* Craft_Btn = nullptr;
  engine::GameObject* Crafting_Btn = nullptr;
  engine::GameObject* Decrease_Btn = nullptr;
  engine::Label* Crafting_Time = nullptr;
  engine::Image* Upgrade_Exp = nullptr;
  engine::Image* Upgrade_Btn_Image = nullptr;
  std::vector<std::string> Upgrade_Btn_Sprite;  // 0 experience short, 1 upgrade possible
  engine::GameObject* Btn_Learn = nullptr;
  engine::GameObject* GuideArrow = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  // The wig shown: the live row of its id, or null.
  Data_Wig* data_wig() const;
  void Open_Wig_Detail(const Data_Wig& data, int num);
  void GetName();
  void Show_Data();
  void Show_Data_Learnend();
  void Refresh();
  void Check_Crafting();
  void Crafting();
  void Button_Learing();
  void Button_Craft();
  void PriceUpgrade();
  void DecreaseTime();
  // The ad's reward: 400 s off the craft of the wig remembered when the ad was asked for (the
  // craft completes when that leaves nothing); the window's buttons follow when it is open.
  void DecreaseTime_success();
  static void DecreaseTime_reward(engine::World& world);
  void AilyQuest_CraftWig();

  // Whether the craft buttons show the countdown.
  bool crafting_shown() const;

 protected:
  void on_awake() override;
  void fixed_update(double dt) override;

 private:
  void show_craft_button();
  std::int32_t wig_index = 0;
};

// The countdown of a running craft: "1h 5m", "12m 30s", "45s" (whole hours, also past a day).
std::string wig_countdown_text(float seconds);
// A batch's time after the icon tag: "1h", "1h 1m", "1m 30s", "1m", "45s" (whole hours).
std::string wig_batch_time_text(float seconds);

}  // namespace pawspa
