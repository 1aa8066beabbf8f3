#pragma once
// Data_MassageTable: one of the massage room's six tables, here its bought-or-not side: the
// start-up look, the first purchase, the equipped mat and the taps on an unbought table, which
// open the facility shop on the table's own category. (The service cycle comes with the massage
// service.)
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "game/rooms/massage_rest/room_rows.h"

namespace engine {
class SpriteRenderer;
class Collider2D;
}  // namespace engine

namespace pawspa {

class Data_MassageTable final : public engine::Component, public engine::PointerHandler {
 public:
  engine::GameObject* Guest = nullptr;
  int id = 10100;  // the table's category id: 10100 + 100 * position
  bool isEnable = false;
  bool isEmpty = true;
  engine::SpriteRenderer* Mat = nullptr;
  engine::SpriteRenderer* Placeholder = nullptr;  // the unbought table's own look
  engine::Collider2D* Collider = nullptr;         // on only while the table is unbought

  void Buy_Table();
  void Init_Table();
  void Equip_Mat();
  // The table's slot list of the massage-room object table; empty for an unknown id.
  std::vector<Data_MassageObject> Get_TableData() const;
  void Open_Facility_Massage();

  bool collider_on() const;

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 private:
  void set_collider(bool on);
};

}  // namespace pawspa
