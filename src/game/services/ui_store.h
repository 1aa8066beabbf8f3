#pragma once
// The store window ("UI-Popup_Store"): the booster pack on top and two tabs, the apple packs and
// the wool packs of the store table. Packs 0 to 3 of a tab are paid by a rewarded ad, pack 4 is
// the free daily gift. A purchase credits the pack, saves the store, refreshes its tab and shows
// the confirmation ("UI-Popup_Confirm_Store"). A pack whose ad is reported after the window has
// closed is still paid, with the amount its row gives and without the confirmation.
#include <array>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/services/ui_store_items.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class UI_Store final : public engine::Singleton<UI_Store> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Store";
  static constexpr const char* kConfirmPopup = "UI-Popup_Confirm_Store";
  static constexpr int kButtonSound = 0;  // Touch

  UI_Store_Item_BoosterPack* Store_BoostPack = nullptr;
  engine::GameObject* Menu_Apple = nullptr;
  engine::Image* Button_Apple = nullptr;
  std::vector<std::string> Menu_Apple_Sprite{"UI/Tab_Off", "UI/Tab_On"};  // not selected, selected
  std::vector<UI_Store_Item_Apple*> List_Store_Apple;
  engine::GameObject* Apple_Ad_Point = nullptr;
  engine::GameObject* Menu_Wool = nullptr;
  engine::Image* Button_Wool = nullptr;
  std::vector<std::string> Menu_Wool_Sprite{"UI/Tab_Off", "UI/Tab_On"};
  std::vector<UI_Store_Item_Wool*> List_Store_Wool;
  engine::GameObject* Wool_Ad_Point = nullptr;
  bool isOpen = false;
  engine::GameObject* Button_Restore = nullptr;
  engine::GameObject* Btn_Close = nullptr;  // hides the window, which closes it
  // Ads watched for one reward of packs 1, 2 and 3.
  std::array<int, 3> appleArray{1, 1, 1};
  std::array<int, 3> woolArray{1, 1, 1};
  std::string appStr = "apple_";
  std::string woolStr = "wool_";

  void Open_Store();
  void SelectMenu(int id);  // 0 apples, 1 wool
  void Buy_Complete_Apple(int id, int value);
  void Buy_Complete_Wool(int id, int value);
  void Confirm_Buy(int type, int value, int id, int appleOrWool);
  void Close_Popup();

  // A pack's ad reported watched while no store window is open: paid from its row, saved, no
  // confirmation.
  static void Buy_Complete_Closed(engine::World& world, StoreColumn column, int id);

 protected:
  void on_awake() override;
  void fixed_update(double dt) override;
  void on_destroy() override;

 private:
  template <StoreColumn Column>
  void buy_complete(int id, int value);
};

// The confirmation popup of a purchase.
class UI_Store_Confirm final : public engine::Component {
 public:
  // The amount label's icon sets: 0 apples, 1 wool.
  std::vector<std::string> Icon_Sets{"Sprites/Icons_Apple", "Sprites/Icons_Wool"};
  engine::Label* Text_Value = nullptr;
  engine::GameObject* Package_Text = nullptr;
  engine::Label* complete_Text = nullptr;
  engine::GameObject* Btn_Confirm = nullptr;
  std::string appStr = "apple_";
  std::string woolStr = "wool_";

  void Buy_Complete(int type, int value, int id, int appleOrWool);

 protected:
  void awake() override;
};

void register_store_components(engine::ComponentFactory& factory);

}  // namespace pawspa
