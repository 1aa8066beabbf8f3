#pragma once
// Dropping a pick-up: one operation per source, driven by one table. The dropper passes where the
// pick-up starts and the anchor it lands by, and the amount and look it has already worked out
// (the payer applies the booster, boost mode and the litter halving, so nothing is halved here).
// The pick-up is taken from its pool (nothing is dropped when the pool is empty), given its data,
// put at the start on layer "Room_Main" with the source's scale and order, shown, and hops in one
// sequence (collectable throughout) to a landing point a random bit left or right of the anchor
// and the source's depth below it, at the anchor's depth, then settles 0.1 outward and 0.1 lower.
#include <array>
#include <string_view>

#include "engine/core/world.h"
#include "game/core/pickup.h"

namespace pawspa {

enum class DropSource {
  Massage_Apple,
  Massage_Churu,
  Hair_Apple,
  Hair_Churu,
  Hair_Wool,
  Salestand_Apple,
  Rest_Honor,
  Emperor_Apple,
  Emperor_Honor,
  OfflineSale_Apple,
};

struct DropRow {
  DropSource source;
  PickUpKind kind;
  std::string_view room;  // "" for the kinds without one
  double depth;           // the landing point lies this much below the anchor
  double scale;
  int order;              // sorting order on "Room_Main"
  double spread;          // the landing x lies within this of the anchor's x
  int slots;              // running-sum slots of the source (0: no slot)
};

inline constexpr std::array<DropRow, 10> kDropTable = {{
    {DropSource::Massage_Apple, PickUpKind::Apple, "Massage", 0.5, 0.8, 2, 0.3, 6},
    {DropSource::Massage_Churu, PickUpKind::Churu, "Massage", 0.5, 0.8, 2, 0.3, 6},
    {DropSource::Hair_Apple, PickUpKind::Apple, "Hair_Cut", 0.75, 0.8, 3, 0.3, 6},
    {DropSource::Hair_Churu, PickUpKind::Churu, "Hair_Cut", 0.75, 0.8, 3, 0.3, 6},
    {DropSource::Hair_Wool, PickUpKind::Wool, "Hair_Cut", 0.75, 0.9, 3, 0.3, 6},
    {DropSource::Salestand_Apple, PickUpKind::Apple, "Salestand", 0.1, 0.8, 2, 0.3, 1},
    {DropSource::Rest_Honor, PickUpKind::Honor, "", 0.75, 0.8, 2, 0.3, 4},
    {DropSource::Emperor_Apple, PickUpKind::AppleByEmperor, "", 0.75, 0.8, 2, 0.3, 0},
    {DropSource::Emperor_Honor, PickUpKind::HonorByEmperor, "", 0.75, 0.8, 2, 0.3, 0},
    {DropSource::OfflineSale_Apple, PickUpKind::AppleOfflineSaleWig, "", 0.1, 0.8, 2, 0.6, 0},
}};

const DropRow& Drop_Row(DropSource source);

// The hop's timing.
inline constexpr double kHopSeconds = 0.6;
inline constexpr double kHopHeight = 0.6;
inline constexpr double kSettleSeconds = 0.3;
inline constexpr double kSettleHeight = 0.2;
inline constexpr double kSettleStep = 0.1;
// The sales stand's apples form one group.
inline constexpr int kSalestandId = -1;

struct DropPlace {
  engine::Vec3 start;   // where the pick-up appears (the guest, the cushion, the stand)
  engine::Vec3 anchor;  // what it lands by (the table, the chair, the guest, the stand's drop point)
};

struct DropPay {
  int id = 0;         // group key (ordinary kinds)
  int slot = 0;       // running-sum slot (ordinary kinds)
  double value = 0;   // whole numbers but for honor
  int image_num = 0;  // apple kinds: 0 plain, 1 boosted, 2 littered
};

// Drops one pick-up of `source`; returns it, or nullptr when its pool is empty, the pools are
// missing or the slot lies outside the source's sums (logged).
PickUp* Drop_Item(engine::World& world, DropSource source, const DropPlace& place, const DropPay& pay);

// The rows' operations, for the droppers.
inline PickUp* Drop_Massage_Apple(engine::World& w, const DropPlace& p, int table_id, int table_num, int value, int image_num) {
  return Drop_Item(w, DropSource::Massage_Apple, p, {table_id, table_num, double(value), image_num});
}
inline PickUp* Drop_Massage_Churu(engine::World& w, const DropPlace& p, int table_id, int table_num) {
  return Drop_Item(w, DropSource::Massage_Churu, p, {table_id, table_num, 1, 0});
}
inline PickUp* Drop_Hair_Apple(engine::World& w, const DropPlace& p, int chair_id, int chair_num, int value, int image_num) {
  return Drop_Item(w, DropSource::Hair_Apple, p, {chair_id, chair_num, double(value), image_num});
}
inline PickUp* Drop_Hair_Churu(engine::World& w, const DropPlace& p, int chair_id, int chair_num) {
  return Drop_Item(w, DropSource::Hair_Churu, p, {chair_id, chair_num, 1, 0});
}
inline PickUp* Drop_Hair_Wool(engine::World& w, const DropPlace& p, int chair_id, int chair_num, int value) {
  return Drop_Item(w, DropSource::Hair_Wool, p, {chair_id, chair_num, double(value), 0});
}
inline PickUp* Drop_Salestand_Apple(engine::World& w, const DropPlace& p, int value, int image_num) {
  return Drop_Item(w, DropSource::Salestand_Apple, p, {kSalestandId, 0, double(value), image_num});
}
inline PickUp* Drop_Rest_Honor(engine::World& w, const DropPlace& p, int cushion_id, double value) {
  return Drop_Item(w, DropSource::Rest_Honor, p, {cushion_id, cushion_id, value, 0});
}
inline PickUp* Drop_Emperor_Apple(engine::World& w, const DropPlace& p, int value) {
  return Drop_Item(w, DropSource::Emperor_Apple, p, {0, 0, double(value), 0});
}
inline PickUp* Drop_Emperor_Honor(engine::World& w, const DropPlace& p, double value) {
  return Drop_Item(w, DropSource::Emperor_Honor, p, {0, 0, value, 0});
}
inline PickUp* Drop_OfflineSale_Apple(engine::World& w, const DropPlace& p, int value, int image_num) {
  return Drop_Item(w, DropSource::OfflineSale_Apple, p, {0, 0, double(value), image_num});
}

}  // namespace pawspa
