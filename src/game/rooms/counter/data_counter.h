#pragma once
// Data_Counter: the massage room's checkout counter. Once play has started it adds the income
// rate (the abilities of the owned decorations of all three rooms) to the player's stored counter
// apples every 60 s while the counter shows a picture, never past the counter capacity, and saves
// the record; the offline and pause catch-ups add the same for every whole minute away (a partial
// minute is lost). Sums are formed in 64 bits and held at the capacity, so no absence, however
// long, wraps the stored apples. The marker above the counter shows the stored number from 1 up. A
// click (outside a story and the tutorial) opens the counter reward popup when something is
// stored.
#include <cstdint>

#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace engine {
class Label;
class Collider2D;
}  // namespace engine

namespace pawspa {

class Data_Counter final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr double kIncomeSeconds = 60;  // one income step a minute
  static constexpr int kTapSound = 0;           // Touch
  static constexpr const char* kPopup = "UI-Popup_Confirm_Counter_Apple";

  double AppleTime = 0;                       // seconds since the last income step; not saved
  engine::GameObject* Counter_Apple = nullptr;  // the marker above the counter
  engine::Label* Counter_Apple_Value = nullptr;

  // Apples a minute: the owned variants (equipped or not) of the massage room's window, frame,
  // rug, pond and prop, the hair salon's four mirrors and prop, and the rest room's bookcase, snack
  // bar, rug and face rug. 0 before the tables are loaded.
  int Get_AppleValue() const;
  // The clock's catch-up: the rate times the whole minutes of its offline time, capped and saved.
  void Check_Offline_Apple();

  bool collider_on() const;
  // The counter shows no picture of its own (no variant equipped): it neither earns nor takes taps.
  bool sprite_none() const;

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  void fixed_update(double dt) override;

 private:
  // stored + add (both in 64 bits), at most the capacity, into the record, which is saved.
  void store(std::int64_t add);
  void refresh_marker();
};

}  // namespace pawspa
