#pragma once
// UI_Popup_Cheat: the developer menu "UI-Popup_Cheat". A main page of four button pages and
// three panels (the currency fields, the special guests, the business staff levels); every
// button names its handler (a `Cheat_Button` below it), and each handler changes the other
// subsystems' tables and managers directly, without the rules that guard them in play. Fields
// are read whole as 32-bit decimal numbers and cleared only when read.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Popup_Cheat final : public engine::Component {
 public:
  static constexpr const char* kPopup = "UI-Popup_Cheat";
  // The developer keyword of the apple field (a developer setting).
  static constexpr const char* kKeywordKey = "developer_keyword";

  engine::GameObject* Cheat_Menu = nullptr;
  engine::GameObject* Cheat_Menu_Money = nullptr;
  engine::GameObject* Cheat_Menu_Special = nullptr;
  engine::GameObject* Cheat_Menu_BusinessLv = nullptr;
  std::array<engine::GameObject*, 4> Cheat_Menu_Pages{};  // Cheat_Menu_01 to Cheat_Menu_04
  engine::InputField* cheat_apple = nullptr;
  engine::InputField* cheat_honor = nullptr;
  engine::InputField* cheat_churu = nullptr;
  engine::InputField* cheat_wool = nullptr;
  std::array<engine::InputField*, 5> cheat_business{};  // cheat_business_01 to cheat_business_05
  engine::Label* Cheat_Ad_Text = nullptr;
  engine::GameObject* Room_Waterpark = nullptr;
  bool isFramecheck = false;

  // Navigation.
  void Select_Cheat_Page(int id);
  void Cheat_Menu_Page();
  void Cheat_Money();
  void Cheat_SpecialGuest();
  void Cheat_BusinessStaffLvEditor();

  // Currencies.
  void Get_Cheat_Apple();
  void Get_Cheat_Honor();
  void Get_Cheat_Churu();
  void Get_Cheat_Wool();
  // Special guests (cheat_special_guests.cpp).
  void Spawn_Cheat_Humanbird();
  void Spawn_Cheat_EmeperorNyang();
  void Spawn_Cheat_Hotdog();
  void Spawn_Cheat_Giraffe();
  void Spawn_Cheat_Spacerabbit();
  void Spawn_Cheat_Polibear();
  // Business staff levels: handler k sets the k-th staff member's level.
  void Get_Cheat_Business_Lv(int k);
  // Quests, books, reports.
  void Daily_Complete();
  void Achievement_Complete();
  void Get_All_Dictionary();
  void Cheat_Get_Report();
  void Cheat_Reset_GuideQuest();
  // Rooms and guests.
  void Waterpark_Spawn();
  void Waterpark_Release();
  void Remove_Wating_Guest();
  void Cheat_Daytime();
  void Cheat_Nighttime();
  void Cheat_CreateTrash();
  void Cheat_GetAll_Massage_Object();
  void Cheat_GetAll_Hair_Object();
  void Cheat_GetAll_Restroom_Object();
  void Cheat_GetAll_MassageSkill();
  // Staff.
  void Cheat_AllStaff_ClearTired();
  void Cheat_AllStaff_MaxTired();
  // The program, time and the saved game.
  void App_Crash();
  void Cheat_AD_OnOff();
  void Cheat_ReturnTrain();
  void Cheat_BacktothePast();
  void Cheat_Data_Reset();  // cheat_data_reset.cpp
  void Toggle_FrameCheck();
  void Force_Restart();
  // The test panels' popup.
  void Open_Test_Panels();

  // Every handler a button may name, by name ("Get_Cheat_Business_01_Lv" ... included).
  using HandlerTable = std::map<std::string, std::function<void(UI_Popup_Cheat&)>, std::less<>>;
  static const HandlerTable& handlers();
  // Runs the handler of that name; false when there is none.
  bool press(std::string_view handler);
  // The page shown (0 to 3), or -1 while a panel is up.
  int page() const;

 protected:
  void awake() override;

 private:
  // The field's whole text as a 32-bit decimal number: cleared when it reads, else left as typed.
  static std::optional<int> read_field(engine::InputField* field);
  void show_panel(engine::GameObject* panel);
};

// A button of the developer menu and the handler it runs.
class Cheat_Button final : public engine::Component {
 public:
  std::string handler;
};

// The login time Cheat_BacktothePast writes: 1 January 1900, 5:56:50 AM, in the form every
// login time is written.
std::string back_to_the_past_login_time();

void register_cheat_components(engine::ComponentFactory& factory);

}  // namespace pawspa
