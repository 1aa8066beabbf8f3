/*
 * Turns a drop request into a pooled pick-up that is configured, shown and set hopping. The source
 * selects a row of kDropTable, and that row fixes the kind, room, placement, look and allowed
 * slots. The checks that can refuse a drop come before the pick-up is changed, and activation
 * waits until its data, position, scale and sorting are in place.
 */
#include "game/core/pickup_drop.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "game/core/game_manager.h"
#include "game/core/object_pools.h"

namespace pawspa {

namespace {

engine::GameObject* take_copy(const Pooling_Item& pool, PickUpKind kind) {
  switch (kind) {
    case PickUpKind::Apple: return pool.GetPooled_Item_Apple();
    case PickUpKind::Churu: return pool.GetPooled_Item_Churu();
    case PickUpKind::Wool: return pool.GetPooled_Item_Wool();
    case PickUpKind::Honor: return pool.GetPooled_Item_Honor();
    case PickUpKind::AppleByEmperor: return pool.GetPooled_Item_AppleByEmperor();
    case PickUpKind::AppleOfflineSaleWig: return pool.GetPooled_Item_AppleOfflineSaleWig();
    case PickUpKind::HonorByEmperor: return pool.GetPooled_Item_HonorByEmperor();
  }
  return nullptr;
}

// Casting a double outside the int range is undefined, so the value is clamped first, and NaN or
// infinity becomes 0. The cast then drops the fraction: 2.9 gives 2, and 3e9 gives 2147483647.
int whole(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int>(std::clamp(v, -2147483648.0, 2147483647.0));
}

// Step 2 of a drop: the pick-up's data, by kind.
void set_data(PickUp& p, const DropRow& row, const DropPay& pay) {
  const std::string room(row.room);
  if (auto* a = dynamic_cast<Data_Apple*>(&p)) {
    a->SetItemData(pay.id, pay.slot, whole(pay.value));
    a->room = room;
    a->image_num = pay.image_num;
    a->SetSprite();
  } else if (auto* c = dynamic_cast<Data_Churu*>(&p)) {
    c->SetItemData(pay.id, pay.slot, whole(pay.value));
    c->room = room;
  } else if (auto* wl = dynamic_cast<Data_Wool*>(&p)) {
    wl->SetItemData(pay.id, pay.slot, whole(pay.value));
    wl->room = room;
  } else if (auto* h = dynamic_cast<Data_Honor*>(&p)) {
    // Honor keeps its fraction, so the double is passed on without whole().
    h->SetItemData(pay.id, pay.slot, pay.value);
  } else if (auto* ea = dynamic_cast<Data_Apple_ByEmperor*>(&p)) {
    ea->value = whole(pay.value);
    ea->image_num = 0;
    ea->in_apple_collect_all = false;
    ea->SetSprite();
  } else if (auto* oa = dynamic_cast<Data_Apple_OfflineSaleWig*>(&p)) {
    oa->value = whole(pay.value);
    oa->image_num = pay.image_num;
    oa->SetSprite();
  } else if (auto* eh = dynamic_cast<Data_Honor_ByEmperor*>(&p)) {
    eh->value = pay.value;
  }
}

}  // namespace

// Indexes by the enum's value without looking at the row's source field, so kDropTable must stay
// in DropSource order: Salestand_Apple is 5 and reads the sixth row.
const DropRow& Drop_Row(DropSource source) { return kDropTable[static_cast<std::size_t>(source)]; }

PickUp* Drop_Item(engine::World& world, DropSource source, const DropPlace& place, const DropPay& pay) {
  const DropRow& row = Drop_Row(source);
  // Refused before the pool is touched. Six slots accept 0 to 5, and a row with 0 slots skips the
  // test.
  if (row.slots > 0 && (pay.slot < 0 || pay.slot >= row.slots)) {
    world.log().warning("drop: slot " + std::to_string(pay.slot) + " is outside the source's " +
                        std::to_string(row.slots) + " sums; nothing dropped");
    return nullptr;
  }
  auto* pool = Pooling_Item::instance(world);
  engine::GameObject* o = pool ? take_copy(*pool, row.kind) : nullptr;
  PickUp* p = o ? o->get_component<PickUp>() : nullptr;
  if (!p) return nullptr;

  set_data(*p, row, pay);
  p->count = 0;
  p->Accept();
  o->set_position(place.start);
  o->transform().local_scale = {row.scale, row.scale, row.scale};
  if (auto* gm = GameManager::instance(world)) gm->Sprite_Sort_Group(*o, "Room_Main", row.order);
  o->set_active(true);

  // The hop: to the landing point, then a short settle outward on the landing's side.
  const double land_x = world.random().real(place.anchor.x - row.spread, place.anchor.x + row.spread);
  const engine::Vec3 land{land_x, place.anchor.y - row.depth, place.anchor.z};
  // With the anchor at x 2, y 5 and a depth of 0.75, a landing x of 1.8 gives (1.8, 4.25) and
  // settles at (1.7, 4.15). A landing exactly on the anchor's x settles to the right.
  const double side = land_x >= place.anchor.x ? kSettleStep : -kSettleStep;
  const engine::Vec3 settle{land.x + side, land.y - kSettleStep, land.z};
  auto seq = engine::TweenManager::of(world).sequence();
  seq.append(engine::jump(*o, land, kHopHeight, 1, kHopSeconds).set_ease(engine::Ease::linear))
      .append(engine::jump(*o, settle, kSettleHeight, 1, kSettleSeconds).set_ease(engine::Ease::linear));
  seq.set_target(o);
  p->Set_Hop(seq);
  // This is the final resting point, not the first touchdown.
  p->landing = settle;
  return p;
}

}  // namespace pawspa
