#pragma once
// Data_Hair_SaleStand: the wig sales stand in the hair salon. It shows the equipped stand look and
// a wig on each filled slot; a guest leaving the salon buys one wig from a filled slot picked at
// random, and while the game is closed it sells one wig for every full half hour, each dropping an
// apple pickup (boosted by the booster pack and boost mode) that lands by the stand. A tap on a
// stand without an owned look opens the facility shop at the stand's category; with one, the stand
// window. Data_Hair_WigStand is one slot's display; UI_Buy_Salestand the field for sale.
#include <cstdint>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "game/rooms/hair/hair_rows.h"

namespace engine {
class SpriteRenderer;
}

namespace pawspa {

struct Data_HairObject;

class Data_Hair_WigStand final : public engine::Component {
 public:
  engine::SpriteRenderer* Wig = nullptr;
};

class Data_Hair_SaleStand final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kFirstWig = 100;
  static constexpr int kSaleSeconds = 1800;
  static constexpr int kTapSound = 0;
  static constexpr int kStandCategory = 20100;
  static constexpr int kHairTab = 1;
  static constexpr int kCraftChapter = 180;
  static constexpr int kSaleChapter = 190;
  static constexpr int kCraftQuest = 109;  // Aily quests that point into the stand window
  static constexpr int kLearnQuest = 107;
  static constexpr const char* kFacilityPopup = "UI-Popup_Facility";
  static constexpr const char* kStandPopup = "UI-Popup_Salestand";

  engine::SpriteRenderer* SaleStand = nullptr;  // the equipped look (the object's own renderer shows the place)
  std::vector<engine::GameObject*> Wig_Stand;   // one display per slot, in slot order
  bool isEnable = false;                        // a stand look is owned; never saved
  engine::GameObject* OfflineApple_Pos = nullptr;

  void Init_SaleStand();
  void Equip_SaleStand();
  void Check_WigStand();
  std::vector<Data_HairObject>* Get_SaleStandData() const;
  void Buy_SaleStand();
  // A guest's purchase from a filled slot (the caller checks there is one).
  void Buy_Wig();
  // The wig of the last sale: the live row of its id, or a default row (id 0) when there was
  // none or the wig table no longer has it.
  Data_Wig GetData_BuyWig() const;
  void Check_OfflineSale();
  void Offline_BuyWig();

  // The id of the last sold wig (0 before any sale, or when the slot's id had no wig row).
  std::int32_t sold_wig() const { return data_wig_index; }

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void awake() override { bind(); }

 private:
  // Finds the look, the displays and the anchor among the children (once; the stand may be used
  // before it first wakes).
  void bind();
  // Sale steps 1 to 7; false when no slot is filled.
  bool sell_one();
  void open_stand_window();
  // `data_wig` is held by its id and found among the live rows at each use, so a reload of the
  // wig table never leaves it pointing at a row that is gone.
  std::int32_t data_wig_index = 0;
};

class UI_Buy_Salestand final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr const char* kConfirmPopup = "UI-Popup_Confirm_SalestandBuy";

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent&) override;
  void on_pointer_exit(const engine::PointerEvent&) override;
};

}  // namespace pawspa
