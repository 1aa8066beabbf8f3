// A served guest's payment: the apple, the churu, the second apple on a roll and, after a cut,
// the wool, dropped by the seat it was served at. The apple is worth the seat's owned objects,
// the massage skill's tip and the staff member's tip (a hair service: the cut's staff tip and
// 500), boosted and halved by the shared income rule. A drop that finds no free pick-up in its
// pool is credited at once, so no payment is lost.
#include "game/guests/guest_payment.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/core/pickup_drop.h"
#include "game/tables/saved_tables_of.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/visit_log.h"
#include "game/core/game_events.h"
#include "game/rooms/hair/calcuration_wig.h"
#include "game/rooms/skills/calcuration_massage_skill.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_kinds.h"

namespace pawspa {

namespace {

// Joins a hair service's worth before the multiplier, so a visit with nothing else to count pays
// 500 plain, 1000 with one boost and 2000 with both.
constexpr int kHairBase = 500;
constexpr int kCut = 0;
constexpr int kSecondAppleDraws = 100;  // r of 0..99

// Worths are summed in 64 bits and narrowed here, so a sum past the int range stops at its limit
// instead of wrapping to the wrong sign.
int clamp32(std::int64_t v) {
  return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The two member pointers let one sum serve massage and hair rows alike. Owned rows worth 100 and
// 30 beside an unowned one worth 50 give 130; an empty list gives 0.
template <class Row, class Get, class Ability>
std::int64_t owned_ability(const std::vector<Row>& rows, Get get, Ability ability) {
  std::int64_t sum = 0;
  for (const Row& r : rows)
    if (r.*get == 1) sum += r.*ability;
  return sum;
}

bool boost_running(engine::World& w) {
  auto* gm = GameManager::instance(w);
  return gm && gm->BoostTime > 0;
}

// Without an item manager nothing counts as litter, so the income is not halved.
bool littered(engine::World& w) {
  auto* items = ItemManager::instance(w);
  return items && items->Check_Trash();
}

std::string seat_name(bool massage, int num) { return (massage ? "table " : "chair ") + std::to_string(num); }

}  // namespace

Guest_Income Boosted_Income(std::int64_t worth, bool booster, bool boost, bool littered) {
  Guest_Income out;
  const int factor = booster && boost ? 4 : booster || boost ? 2 : 1;
  std::int64_t v = worth * factor;
  out.image_num = factor > 1 ? 1 : 0;
  // The halving works on the 64-bit value before the clamp, so 3,000,000,000 still comes out as
  // 1,500,000,000. Its look replaces the boosted one: 501 doubled is 1002, halved it is 501 again,
  // with look 2.
  if (littered) {
    v /= 2;
    out.image_num = 2;
  }
  out.value = clamp32(v);
  return out;
}

bool Second_Apple_Wins(int r, double add_money) {
  // Without the zero test a draw of 0 would win, since 0 is at most 0; without the finite test an
  // infinite value would win on every draw.
  if (add_money == 0 || !std::isfinite(add_money)) return false;
  // The bound itself wins: 30.9 is cut to 30, so the draws 0 to 30 win, 31 in 100.
  return r <= std::trunc(add_money);
}

template <class Kind>
typename Kind::Row* Guest_BehaviourTree::serving_row() const {
  // The staff pointer only tells whether someone is in charge of this kind of service. It is not
  // followed here; the row is found again by its saved index, so this does not depend on the old
  // row's address.
  const bool serving = std::is_same_v<Kind, MassageStaffKind> ? InCharge_Staff_Massage != nullptr : InCharge_Staff_Hair != nullptr;
  auto* t = serving ? saved_tables_of(world()) : nullptr;
  if (!t || incharge_index_ < 0) return nullptr;
  for (auto& r : Kind::rows(*t))
    if (r.index == incharge_index_) return &r;
  return nullptr;
}

// One pick-up of `source` from the guest to the seat; without a free one, credited at once.
static void drop_or_credit(Guest_BehaviourTree& g, DropSource source, const DropPay& pay, const std::string& seat,
                           const engine::Vec3& anchor) {
  engine::World& w = g.world();
  const DropRow& row = Drop_Row(source);
  PickUp* p = Drop_Item(w, source, {g.object().position(), anchor}, pay);
  DropEntry e;
  e.kind = row.kind == PickUpKind::Apple ? "apple" : row.kind == PickUpKind::Churu ? "churu" : "wool";
  // The callers pass 1 or a value already held to the int range, so the cast back from double
  // loses nothing.
  e.value = static_cast<int>(pay.value);
  e.look = pay.image_num;
  e.seat = seat;
  if (p) {
    e.landing = p->landing;
  } else {
    w.log().warning(g.object().name() + ": no free " + e.kind + " pick-up; " + std::to_string(e.value) +
                    " credited at once");
    if (auto* items = ItemManager::instance(w)) items->Credit_At_Once(row.kind, e.value, anchor);
    e.credited = true;
    e.landing = anchor;
  }
  VisitLog::of(w).add_drop(std::move(e));
}

void Guest_BehaviourTree::pay_apple(bool massage) {
  engine::World& w = world();
  // Without saved tables the worth stays 0, which leaves a massage apple at 0 and a hair apple at
  // the base alone.
  auto* t = saved_tables_of(w);
  std::int64_t worth = 0;
  if (t && massage) {
    const auto& lists = Json_MassageObject::kLists;
    if (served.num >= 0 && served.num < 6)
      worth += owned_ability(t->massage_object.*lists[static_cast<std::size_t>(served.num)], &Data_MassageObject::Massage_get,
                             &Data_MassageObject::Massage_add_ability);
    // The service number is a position in the skill list; the tip is then worked out from that
    // row's own index and level.
    const auto& skills = t->skill_massage.List_Skill_Massage;
    if (served.service >= 0 && static_cast<std::size_t>(served.service) < skills.size()) {
      const auto& skill = skills[static_cast<std::size_t>(served.service)];
      worth += Calcuration_Data_Massage_Skill::CalcurationMassageSkill::CalcurationMassageSkill_Tip(skill.index, skill.Skill_massage_lv);
    }
    if (const auto* staff = serving_row<MassageStaffKind>()) worth += staff->Staff_Massage_tip;
  } else if (t) {
    const auto& lists = Json_Hair_Object::kLists;  // 1 to 4 are the chairs' lists
    // Chair 0 reads lists[1] and chair 3 reads lists[4]. A number outside 0 to 3 adds nothing
    // instead of reading past the lists.
    if (served.num >= 0 && served.num < 4)
      worth += owned_ability(t->hair_object.*lists[static_cast<std::size_t>(served.num) + 1], &Data_HairObject::Hair_get,
                             &Data_HairObject::Hair_add_ability);
    // A perm or shampoo starts without choosing a staff member, so only a cut looks for a staff
    // tip.
    if (served.service == kCut) {
      if (const auto* staff = serving_row<HairStaffKind>()) worth += staff->Staff_Hair_tip;
    }
  }
  if (!massage) worth += kHairBase;
  // The boosts and the litter are read at payment, not at the service's start. A cut with 200 from
  // objects and a tip of 100 is worth 800: 1600 with one boost, and 800 again if litter lies.
  const Guest_Income income = Boosted_Income(worth, Check_BoosterPack(w), boost_running(w), littered(w));
  drop_or_credit(*this, massage ? DropSource::Massage_Apple : DropSource::Hair_Apple,
                 {served.id, served.num, double(income.value), income.image_num}, seat_name(massage, served.num), served.at);
}

void Guest_BehaviourTree::pay_churu(bool massage) {
  drop_or_credit(*this, massage ? DropSource::Massage_Churu : DropSource::Hair_Churu, {served.id, served.num, 1, 0},
                 seat_name(massage, served.num), served.at);
}

void Guest_BehaviourTree::second_apple(bool massage) {
  const Data_Guest* kind = data_Guest.get();
  if (!kind || kind->Guest_Add_Money == 0) return;
  // The second apple goes through the whole of pay_apple, so its worth and boosts are worked out
  // afresh, and it does not roll for a third.
  if (Second_Apple_Wins(world().random().range(0, kSecondAppleDraws), kind->Guest_Add_Money)) pay_apple(massage);
}

void Guest_BehaviourTree::Drop_Massage_Apple() { pay_apple(true); }
void Guest_BehaviourTree::Drop_Massage_Churu() { pay_churu(true); }
void Guest_BehaviourTree::Drop_Hair_Apple() { pay_apple(false); }
void Guest_BehaviourTree::Drop_Hair_Churu() { pay_churu(false); }

void Guest_BehaviourTree::Drop_Hair_Wool() {
  if (served.service != kCut) return;
  const auto* staff = serving_row<HairStaffKind>();
  // With no staff row found the wool still drops, worth 0. Only the booster pack doubles it; boost
  // mode and litter play no part.
  const std::int64_t worth = staff ? staff->Staff_Hair_material : 0;
  const int value = clamp32(Check_BoosterPack(world()) ? worth * 2 : worth);
  drop_or_credit(*this, DropSource::Hair_Wool, {served.id, served.num, double(value), 0}, seat_name(false, served.num),
                 served.at);
}

// A wig sold at the stand: its price, boosted but never halved by litter, lands by the guest.
void Guest_BehaviourTree::pay_wig(int wig_id, int lv) {
  engine::World& w = world();
  const int price = CalcurationWig::CalcurationWigSellPrice(wig_id, lv);
  const Guest_Income income = Boosted_Income(price, Check_BoosterPack(w), boost_running(w), false);
  const engine::Vec3 at = object().position();
  drop_or_credit(*this, DropSource::Salestand_Apple, {kSalestandId, 0, double(income.value), income.image_num}, "stand", at);
}

}  // namespace pawspa
