#pragma once
// UI_Salestand: the sales stand window ("UI-Popup_Salestand"). It lists the stand's slots
// (UI_Salestand_Item_Stand, one per slot row) and one entry per wig kind (UI_Salestand_Item_Sale,
// made from a template at each opening). Drawing a wig entry unlocks the wig once the player's
// honor has reached its need (every wig but the first also waits for the stand chapter of the
// tutorial). With a slot selected, a press on a learned wig with stock moves up to five wigs from
// stock onto the slot (never past the slot capacity, which every slot shares: the summed ability of
// the owned stand looks) and closes the window; without a slot, it opens the wig's detail window.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

struct Data_Wig;
struct Data_Salestand;

class UI_Salestand_Item_Stand final : public engine::Component {
 public:
  int stand_id = 0;  // the slot's position, set at opening
  engine::Image* Stand_Icon = nullptr;
  engine::GameObject* Select = nullptr;
  engine::GameObject* Empty = nullptr;
  engine::GameObject* Count = nullptr;
  engine::Label* Count_Value = nullptr;
  engine::Button* button = nullptr;

  void Init_Stand();
  void Select_Stand();
  // Draws the slot, completes the sale chapter (once the craft chapter is done) and closes the
  // window.
  void Entry_Stand();

 protected:
  void awake() override;

 private:
  Data_Salestand* slot() const;
};

class UI_Salestand_Item_Sale final : public engine::Component {
 public:
  static constexpr double kGrey = 0.5;

  int id = 0;        // the wig id
  int item_num = 0;  // the entry's position, also the wig's position in the wig table
  engine::Image* Item_icon = nullptr;
  engine::GameObject* Object_Count = nullptr;
  engine::Label* Text_Count = nullptr;
  engine::GameObject* Wig_Lock = nullptr;
  engine::GameObject* Crafting_Icon = nullptr;
  engine::Button* button = nullptr;

  // The wig row shown: the live row at `item_num`, or null outside the table.
  Data_Wig* data_wig() const;
  void Init_Data();
  void Check_Honor();
  void Open_Wig_Detail();
  void Open_Detail();

 protected:
  void awake() override;
};

class UI_Salestand final : public engine::Singleton<UI_Salestand> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Salestand";
  static constexpr const char* kDetailPopup = "UI-Popup_Sale_Item_Detail";
  static constexpr const char* kNoStockText = "Popup_Wig_Message_01";
  static constexpr int kTapSound = 0;
  static constexpr int kMoveAtOnce = 5;
  static constexpr int kFirstWig = 100;
  static constexpr int kCraftChapter = 180;
  static constexpr int kSaleChapter = 190;
  static constexpr int kStandChapter = 200;
  static constexpr int kCraftQuest = 109;  // the Aily quest of crafting wigs

  // The window while it is open (not closing); null otherwise.
  static UI_Salestand* open_window(engine::World& world);

  std::vector<UI_Salestand_Item_Stand*> List_Stand_Item;
  UI_Salestand_Item_Stand* Select_Stand_Item = nullptr;
  int select_id = -1;
  bool isSelect = false;
  engine::GameObject* Sale_Template = nullptr;  // the wig entry template
  engine::GameObject* Sale_Panel = nullptr;     // the list panel the wig entries go under
  std::vector<UI_Salestand_Item_Sale*> List_Sale_Item;
  std::vector<std::string> Sprite_Wig;  // picture k is wig 100 + k
  engine::GameObject* GuideArrow = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  // The wig being put on the selected slot (its id; 0 for none).
  std::int32_t data_wig = 0;

  void Initialize_SaleStand();
  void Refresh_Wig();
  void Select_Salestand(int id);
  void Check_SelectStand();
  void Entry_StandItem(const Data_Wig& data);
  void Entry_Item();
  int Check_MaxEntry() const;
  void Entry_Cancle();
  void AilyQuest_LearnWig_03();

  // The wig entry of a wig id, or null.
  UI_Salestand_Item_Sale* entry_of(int wig_id) const;

  // Entry layout: four columns from the first entry's place.
  static constexpr double kColumns = 4;
  static constexpr double kFirstX = -185, kFirstY = 120, kStepX = 125, kStepY = 125;

 protected:
  void on_awake() override;
  void start() override;

 private:
  // The selected slot row, or null.
  Data_Salestand* selected_slot() const;
};

}  // namespace pawspa
