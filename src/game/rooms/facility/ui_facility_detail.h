#pragma once
// The facility shop's detail panels, one popup per room ("UI-Popup_Facility_Info_Massage",
// "_Hair", "_Restroom"): a strip of variant slots with their icons, the large icon of the
// selected variant, the selection, and the Luna quest line's arrow carried on from the window.
// The panel opens a category on its first variant not owned yet, else on the equipped one. It
// describes the selected variant, buys or equips it, and offers a rewarded ad that tops up the
// apples still missing for its price.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/rooms/facility/facility_rooms.h"

namespace pawspa {

template <class Panel>
class FacilityDetailItem : public engine::Component {
 public:
  int id = 0;
  engine::Image* icon = nullptr;
  int num = 0;
  engine::GameObject* Selected = nullptr;

  void Select_Item();
  void Check_Selected();

 protected:
  void awake() override;
};

template <class Self, class Kind>
class FacilityDetail : public engine::Singleton<Self> {
 public:
  int cur_Index = 0;
  int cur_number = 0;
  std::string Detail_Menu;
  std::vector<std::string> Detail_Item_Sprites;
  engine::Label* Detail_Item_Name = nullptr;
  engine::Label* Detail_Item_Content = nullptr;
  engine::GameObject* Detail_Item_Special = nullptr;  // massage and hair panels
  engine::Image* Detail_Icon = nullptr;
  int Value_Price = 0;
  engine::Label* Text_Price = nullptr;
  int Field_01_Value = 0;
  engine::Label* Field_01_Label = nullptr;
  int Field_02_Value = 0;
  engine::Label* Field_02_Label = nullptr;
  engine::GameObject* Field_NeedHonor = nullptr;
  int Field_03_Value = 0;
  engine::Label* Field_03_Label = nullptr;
  std::vector<engine::GameObject*> Detail_Item_List;
  engine::GameObject* Button_Buy = nullptr;
  engine::GameObject* Button_Equip = nullptr;
  engine::GameObject* Button_Equiped = nullptr;
  engine::GameObject* AD_Object = nullptr;
  engine::GameObject* GuideArrow = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void Set_Detail(int id);
  void Select_Detail_Item(int index, int number);
  void Check_Selected();
  void Check_GuideArrow();
  void Show_GuideArrow();
  // The close control: changes nothing of the game; the popup layer hides the panel.
  void Hide_Popup();

  // The selected variant's texts, values and controls (buy, equip or equipped, the need-honor
  // hint), then the shortfall offer's check while it is not owned (ui_facility_purchase.cpp).
  void Button_Check();
  // The buy and equip buttons: equips an owned variant, else buys it when honor and apples suffice.
  void Button_BuyAndEquip();
  // The rest of a purchase whose price was just taken.
  void Buy_Detail_item();

  // The shortfall offer (ui_facility_offer.cpp): hidden at every check, shown kOfferDelay after
  // a check that finds the missing apples in the band of the player's honor.
  static constexpr double kOfferDelay = 0.5;
  void Check_AD();
  void Active_AD();
  void View_Ad();
  void View_Ad_Complete();
  // Whether a show of the offer is waiting for its delay (for the dump).
  bool offer_pending() const { return offer_pending_; }

 protected:
  void on_awake() override;
  // The first variant to show: the first not owned, else the first equipped, else -1.
  int opening_number();
  // The live slot list of `Detail_Menu` (an empty list for a key of no category).
  const std::vector<typename Kind::Row>& slot_list();
  // True while no variant of the open category is owned (an empty list too).
  bool first_buy();

 private:
  bool show_sprite(engine::Image* image, int number, double scale, bool resize);
  void hide_variant_controls();
  // The selected variant's live row, or null (logged) when `cur_number` is outside the list.
  typename Kind::Row* selected_row(const char* operation);
  void hide_offer();
  std::vector<typename Kind::Row> none_;
  bool offer_pending_ = false;
};

class UI_Facility_Menu_Detail_Massage final : public FacilityDetail<UI_Facility_Menu_Detail_Massage, MassageFacility> {
 public:
  int Get_ObjectNumber_Massage() { return opening_number(); }
  bool Check_First_Buy_Massage() { return first_buy(); }
  const std::vector<Data_MassageObject>& Get_JsonData_Massage() { return slot_list(); }
};
class UI_Facility_Menu_Detail_Hair final : public FacilityDetail<UI_Facility_Menu_Detail_Hair, HairFacility> {
 public:
  int Get_ObjectNumber_Hair() { return opening_number(); }
  bool Check_First_Buy_Hair() { return first_buy(); }
  const std::vector<Data_HairObject>& Get_JsonData_Hair() { return slot_list(); }
};
class UI_Facility_Menu_Detail_Restroom final
    : public FacilityDetail<UI_Facility_Menu_Detail_Restroom, RestFacility> {
 public:
  // Inline-icon sprite sets of the first stat line: 0 for cushions, 1 for decorations.
  std::vector<std::string> Field_01_Icons;
  int Get_ObjectNumber_Restroom() { return opening_number(); }
  bool Check_First_Buy_Restroom() { return first_buy(); }
  const std::vector<Data_RestObject>& Get_JsonData_Restroom() { return slot_list(); }
};

class UI_Facility_Menu_Detail_Massage_Item final : public FacilityDetailItem<UI_Facility_Menu_Detail_Massage> {};
class UI_Facility_Menu_Detail_Hair_Item final : public FacilityDetailItem<UI_Facility_Menu_Detail_Hair> {};
class UI_Facility_Menu_Detail_Restroom_Item final : public FacilityDetailItem<UI_Facility_Menu_Detail_Restroom> {};

}  // namespace pawspa
