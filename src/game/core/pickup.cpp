/*
 * Carries a pick-up from the floor to its HUD icon and back to its pool. A tap or sweep goes
 * through Collect to the item manager, and flights start with GetItem or GetAll_Item; Fly then
 * moves the object, and its completion calls Land, which credits and hides it. The kinds supply
 * the manager calls behind Collect and Credit. Accept has to run at each drop, because it resets
 * the accepting and flying_ flags that steer these steps.
 */
#include "game/core/pickup.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"

namespace pawspa {

namespace {

// Where a kind flies to and which pool panel it goes back under when it lands.
struct KindHome {
  engine::GameObject* ItemManager::*icon;
  engine::GameObject* Pooling_Item::*panel;
};

// Member pointers let Fly and Land look up the icon and panel on whichever manager and pool the
// world holds, and do without them when there is none.
KindHome home_of(PickUpKind k) {
  switch (k) {
    case PickUpKind::Apple: return {&ItemManager::UI_Apple_Icon, &Pooling_Item::Panel_Apple};
    case PickUpKind::Churu: return {&ItemManager::UI_Churu_Icon, &Pooling_Item::Panel_Churu};
    case PickUpKind::Wool: return {&ItemManager::UI_Wool_Icon, &Pooling_Item::Panel_Wool};
    case PickUpKind::Honor: return {&ItemManager::UI_Honor_Icon, &Pooling_Item::Panel_Honor};
    case PickUpKind::AppleByEmperor:
    case PickUpKind::AppleOfflineSaleWig: return {&ItemManager::UI_Apple_Icon, &Pooling_Item::Panel_Apple};
    case PickUpKind::HonorByEmperor: return {&ItemManager::UI_Honor_Icon, &Pooling_Item::Panel_Apple};
  }
  return {&ItemManager::UI_Apple_Icon, &Pooling_Item::Panel_Apple};
}

void set_layer(engine::GameObject& o, const char* layer) {
  if (auto* sprite = o.get_component<engine::SpriteRenderer>()) sprite->sorting_layer = layer;
}

// An index outside the list leaves the picture as it was.
void show_sprite(engine::GameObject& o, const std::vector<std::string>& sprites, int index) {
  auto* sprite = o.get_component<engine::SpriteRenderer>();
  if (sprite && index >= 0 && index < static_cast<int>(sprites.size()))
    sprite->set_sprite(sprites[static_cast<std::size_t>(index)]);
}

// The first-service tutorial step of an apple or churu flight: while chapter 140 is open, the
// other kind is collected all at once, the overlay and hand hide, chapter 160 opens and 140 is
// marked done (so the rest of the batch finds it done).
void first_service_step(engine::World& w, void (ItemManager::*collect_other)()) {
  if (boot_layer(w).Tutorial_Get(TutorialList::Tutorial_Working) != 0) return;
  // Runs while the chapter is still open, yet cannot loop back here: a collect-all's flights start
  // through GetAll_Item, which skips After_GetItem.
  if (auto* items = ItemManager::instance(w)) (items->*collect_other)();
  auto& tutorial = *core_hooks(w).tutorial;
  tutorial.Hide_Spotlight(w, true);
  tutorial.Show_Tutorial(w, 160);
  tutorial.Complete(w, TutorialList::Tutorial_Working);
}

}  // namespace

void PickUp::GetItem() { Fly(false); }
void PickUp::GetAll_Item() { Fly(true); }
void PickUp::Get_Complete() { Land(false); }
void PickUp::GetAll_Complete() { Land(true); }

// Clearing flying_ makes Land ignore a flight that was cut short. Set_Hop has to come after this
// call, because the kill would stop the new hop.
void PickUp::Accept() {
  motion_.kill();
  accepting = true;
  flying_ = false;
  Set_Collider(true);
}

void PickUp::Fly(bool collect_all) {
  accepting = false;
  flying_ = true;
  Set_Collider(false);
  auto& o = object();
  motion_.kill();
  auto* items = ItemManager::instance(world());
  engine::GameObject* icon = items ? items->*home_of(kind()).icon : nullptr;
  // Parented before the tween is made, as the target is local to the icon: x and y run to 0 while
  // z stays. The world position is kept, so the object does not jump.
  if (icon) o.set_parent(icon, true);
  set_layer(o, "UI");
  auto done = [this, collect_all] { Land(collect_all); };
  // Without an icon the object stays where it is for the same 0.6 s, so Land still follows and
  // returns it to the pool.
  motion_ = icon ? engine::move_local(o, {0, 0, o.transform().local_position.z}, kFlySeconds)
                 : engine::move(o, o.position(), kFlySeconds);
  motion_.set_ease(engine::Ease::linear).on_complete(done);
  if (!collect_all) After_GetItem();
}

void PickUp::Land(bool collect_all) {
  // The completion methods are public, so this test makes a landing count once per flight and
  // ignores one without a flight.
  if (!flying_) return;
  flying_ = false;
  auto& w = world();
  // Of three apples numbered 0, 1 and 2, number 0 credits the sum of all three and the others only
  // go home.
  if (count == 0)
    if (auto* items = ItemManager::instance(w)) Credit(*items, collect_all);
  auto& o = object();
  auto* pool = Pooling_Item::instance(w);
  if (engine::GameObject* panel = pool ? pool->*home_of(kind()).panel : nullptr) o.set_parent(panel, true);
  set_layer(o, "Room_Main");
  // Hiding comes last, since it makes the copy free for the next drop.
  o.set_active(false);
}

void PickUp::Set_Collider(bool on) {
  if (auto* c = object().get_component<engine::Collider2D>()) c->set_enabled(on);
}

bool PickUp::Popup_Visible() const { return engine::popups(world()).any_visible(); }

void PickUp::Tap() {
  if (!accepting || Popup_Visible()) return;
  if (auto* items = ItemManager::instance(world())) Collect(*items);
}

// A kind reacts to either the press or the click, not both, so one full press and release cannot
// collect twice.
void PickUp::on_pointer_down(const engine::PointerEvent&) {
  if (Answers_Press()) Tap();
}

void PickUp::on_pointer_click(const engine::PointerEvent&) {
  if (!Answers_Press()) Tap();
}

// Leaves accepting alone; a drop also needs Accept before the pick-up can be collected.
void OrdinaryPickUp::Store_Item(int m_id, int m_tableNum) {
  id = m_id;
  Table_Num = m_tableNum;
  Set_Collider(true);
}

void OrdinaryPickUp::Get_Swipe() {
  if (!accepting || Popup_Visible()) return;
  Set_Collider(false);
  if (auto* items = ItemManager::instance(world())) Collect(*items);
}

// ---- The seven kinds ----

void Data_Apple::SetItemData(int m_id, int m_tableNum, int m_value) {
  Store_Item(m_id, m_tableNum);
  value = m_value;
}
void Data_Apple::SetSprite() { show_sprite(object(), apple_sprite, image_num); }
void Data_Apple::Collect(ItemManager& items) { items.GetItem_Apple(id, Table_Num, room); }
// The room and Table_Num pick the slot's own sum, while a collect-all has one sum across rooms and
// slots.
void Data_Apple::Credit(ItemManager& items, bool collect_all) {
  if (collect_all) items.GetAll_Apple_Action();
  else items.GetItem_Apple_Action(room, Table_Num);
}
void Data_Apple::After_GetItem() { first_service_step(world(), &ItemManager::GetAll_Churu); }

void Data_Churu::SetItemData(int m_id, int m_tableNum, int m_value) {
  Store_Item(m_id, m_tableNum);
  value = m_value;
}
void Data_Churu::Collect(ItemManager& items) { items.GetItem_Churu(id, Table_Num, room); }
void Data_Churu::Credit(ItemManager& items, bool collect_all) {
  if (collect_all) items.GetAll_Churu_Action();
  else items.GetItem_Churu_Action(room, Table_Num);
}
void Data_Churu::After_GetItem() { first_service_step(world(), &ItemManager::GetAll_Apple); }

void Data_Wool::SetItemData(int m_id, int m_tableNum, int m_value) {
  Store_Item(m_id, m_tableNum);
  value = m_value;
}
void Data_Wool::Collect(ItemManager& items) { items.GetItem_Wool(id, Table_Num); }
void Data_Wool::Credit(ItemManager& items, bool collect_all) {
  if (collect_all) items.GetAll_Wool_Action();
  else items.GetItem_Wool_Action(Table_Num);
}

void Data_Honor::SetItemData(int m_id, int m_tableNum, double m_value) {
  Store_Item(m_id, m_tableNum);
  value = m_value;
}
void Data_Honor::Collect(ItemManager& items) { items.GetItem_Honor(id, Table_Num); }
// The flag goes unused, as honor is credited by its cushion's slot either way.
void Data_Honor::Credit(ItemManager& items, bool) { items.GetItem_Honor_Action(Table_Num); }

void Data_Apple_ByEmperor::SetSprite() { show_sprite(object(), apple_sprite, image_num); }
void Data_Apple_ByEmperor::Collect(ItemManager& items) { items.GetItem_Apple_ByEmperor(); }
void Data_Apple_ByEmperor::Credit(ItemManager& items, bool) {
  // The object's own flag decides here, not the argument: an apple counted in the collect-all's
  // sum must credit that sum, not the emperor's.
  if (in_apple_collect_all) items.GetAll_Apple_Action();
  else items.GetAll_Apple_ByEmperor_Action();
}

void Data_Apple_OfflineSaleWig::SetSprite() { show_sprite(object(), apple_sprite, image_num); }
void Data_Apple_OfflineSaleWig::Collect(ItemManager& items) { items.GetItem_Apple_OfflineSaleWig(); }
// One sum serves the whole kind, so neither a room nor a slot is passed.
void Data_Apple_OfflineSaleWig::Credit(ItemManager& items, bool) { items.GetAll_Apple_OfflineSaleWig_Action(); }

void Data_Honor_ByEmperor::Collect(ItemManager& items) { items.GetItem_Honor_ByEmperor(); }
void Data_Honor_ByEmperor::Credit(ItemManager& items, bool) { items.GetAll_Honor_ByEmperor_Action(); }

}  // namespace pawspa
