/*
 * Collects pick-ups in two stages and times the litter. A tap, sweep or collect-all starts the
 * flights of the matching pick-ups and adds their amounts to a running sum, kept by room and slot,
 * by special kind or by collect-all. The landing methods, whose names end in _Action, then play
 * the landing effects, empty that sum and credit it to the balance. The whole sum goes with one
 * landing call, so a further call credits 0 unless more was collected in between. Credit_At_Once
 * pays without a flight or a stored sum.
 */
#include "game/core/item_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/ui/input.h"
#include "game/core/core_hooks.h"
#include "game/core/game_manager.h"
#include "game/core/object_pools.h"
#include "game/core/pickup.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_get_item_text.h"

namespace pawspa {

namespace {

using List = std::vector<engine::GameObject*>;

// Sums hold at the 32-bit limit rather than wrap.
void add_to(int& sum, double v) {
  // Added in 64 bits, so 2147483640 + 10 holds at 2147483647. A fraction is cut off first: 2.9
  // adds 2. The overload for double sums keeps fractions and has no cap.
  const std::int64_t s = std::int64_t{sum} + static_cast<std::int64_t>(v);
  sum = static_cast<int>(std::min<std::int64_t>(s, std::numeric_limits<int>::max()));
}
void add_to(double& sum, double v) { sum += v; }

// Reads and empties the sum in one step, so an amount once taken for crediting cannot be credited
// again by a later landing.
template <class Sum>
Sum take(Sum& sum) {
  Sum v = sum;
  sum = Sum{};
  return v;
}

template <class Sum>
void show_text(engine::World& w, const engine::Vec3& at, Sum value) {
  // The text is only a display: if the pool or its component is absent, the function returns and
  // the collected sum is untouched.
  auto* texts = Pooling_UI_Item::instance(w);
  engine::GameObject* t = texts ? texts->GetPooled_UI_Item_Text() : nullptr;
  auto* floating = t ? t->get_component<UI_GetItemText>() : nullptr;
  if (!floating) return;
  floating->Place_At(at);
  t->set_active(true);
  floating->GetText(value);
}

// One batch: every shown, accepting pick-up of type T in `list` that `match` takes is numbered
// from `n` on, starts its flight and adds its amount to `sum`. Returns the next number; `last`
// becomes the position of the last one taken.
template <class T, class Match, class Sum>
int walk(const List& list, Match match, bool collect_all, Sum& sum, int n, engine::Vec3* last = nullptr) {
  // Pick-ups that are hidden, not accepting or not matched are skipped and add nothing. If none is
  // taken, `sum` and `last` keep their values and `n` is returned as given.
  for (engine::GameObject* o : list) {
    if (!o->active_in_hierarchy()) continue;
    T* p = o->get_component<T>();
    if (!p || !p->accepting || !match(*p)) continue;
    // The number is set before the flight starts, so the pick-up already has it then. Starting
    // from 0, three pick-ups get 0, 1 and 2, and 3 is returned.
    p->count = n++;
    if (collect_all) p->GetAll_Item();
    else p->GetItem();
    add_to(sum, p->amount());
    if (last) *last = o->position();
  }
  return n;
}

const List& list_of(const engine::World& w, List Pooling_Item::*list) {
  // The static empty list lets a reference be returned even when there is no pool; callers then
  // simply loop over nothing.
  static const List none;
  auto* pool = Pooling_Item::instance(w);
  return pool ? pool->*list : none;
}

void start_sound(engine::World& w) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(ItemManager::kStartSound);
}

template <class T, class Sum>
void single_batch(ItemManager& im, List Pooling_Item::*list, int id, Sum* sum, bool sound) {
  auto& w = im.world();
  if (sound) start_sound(w);
  // A room or slot without a sum stops the batch before any flight starts, so the pick-ups stay
  // where they are instead of flying off uncounted.
  if (!sum) {
    w.log().warning("pick-up of id " + std::to_string(id) + " has no running sum; not collected");
    return;
  }
  engine::Vec3 at{};
  walk<T>(list_of(w, list), [id](const T& p) { return p.id == id; }, false, *sum, 0, &at);
  // Shows the running sum, not just this batch: if 30 is still waiting to land and 20 is added,
  // the text reads 50.
  show_text(w, at, *sum);
}

// Takes every accepting pick-up of the type whatever its id, through GetAll_Item, and plays no
// start sound.
template <class T, class Sum>
void special_batch(ItemManager& im, List Pooling_Item::*list, Sum& sum) {
  engine::Vec3 at{};
  walk<T>(list_of(im.world(), list), [](const T&) { return true; }, true, sum, 0, &at);
  show_text(im.world(), at, sum);
}

// Finds the sum for a room and slot. The sale stand has a single sum and ignores the slot; the two
// rooms accept slots 0 to 5. Any other room or slot gives null, which callers must check.
template <class T, class Sum>
Sum* slot_of(std::array<T, 6>& massage, std::array<T, 6>& hair, Sum* stand, const std::string& room, int slot) {
  if (room == "Salestand") return stand;
  auto* arr = room == "Massage" ? &massage : room == "Hair_Cut" ? &hair : nullptr;
  if (!arr || slot < 0 || slot >= static_cast<int>(arr->size())) return nullptr;
  return &(*arr)[static_cast<std::size_t>(slot)];
}

// Null for a slot outside 0 to N - 1, so a wrong number never reaches the array.
template <std::size_t N, class T>
T* at_slot(std::array<T, N>& arr, int slot) {
  return slot >= 0 && slot < static_cast<int>(N) ? &arr[static_cast<std::size_t>(slot)] : nullptr;
}

}  // namespace

void ItemManager::on_awake() {
  // The interval between piles can be set in the settings; the default applies when the setting is
  // absent.
  Trash_CreateTime = static_cast<float>(world().settings().get_double("trash_create_seconds", kDefaultTrashSeconds));
  Trash_Time = 0;
}

int* ItemManager::Apple_Sum(const std::string& room, int slot) {
  return slot_of(Massage_Apple_Value, Hair_Cut_Apple_Value, &Salestand_Apple_Value, room, slot);
}

int* ItemManager::Churu_Sum(const std::string& room, int slot) {
  // Churu has no sum for the sale stand, so that room gives null. The types are spelled out
  // because a plain nullptr gives the template nothing to deduce `Sum` from.
  return slot_of<int, int>(Massage_Churu_Value, Hair_Churu_Value, nullptr, room, slot);
}

// ---- Collection by tap or sweep ----

void ItemManager::GetItem_Apple(int id, int table_num, const std::string& room) {
  // `id` picks the pick-ups to start, while `room` and `table_num` pick the sum they are added to;
  // the landing must name the same room and slot to credit it.
  single_batch<Data_Apple>(*this, &Pooling_Item::List_Item_Apple, id, Apple_Sum(room, table_num), true);
}

void ItemManager::GetItem_Churu(int id, int table_num, const std::string& room) {
  single_batch<Data_Churu>(*this, &Pooling_Item::List_Item_Churu, id, Churu_Sum(room, table_num), true);
}

void ItemManager::GetItem_Wool(int id, int table_num) {
  single_batch<Data_Wool>(*this, &Pooling_Item::List_Item_Wool, id, at_slot(Hair_Wool_Value, table_num), true);
}

void ItemManager::GetItem_Honor(int id, int cushion_num) {
  single_batch<Data_Honor>(*this, &Pooling_Item::List_Item_Honor, id, at_slot(Rest_Honor_Value, cushion_num), true);
}

void ItemManager::GetItem_Apple_ByEmperor() {
  special_batch<Data_Apple_ByEmperor>(*this, &Pooling_Item::List_Item_AppleByEmperor, Emperor_Apple_Value);
}

void ItemManager::GetItem_Apple_OfflineSaleWig() {
  special_batch<Data_Apple_OfflineSaleWig>(*this, &Pooling_Item::List_Item_AppleOfflineSaleWig,
                                           OfflineSaleWig_Apple_Value);
}

void ItemManager::GetItem_Honor_ByEmperor() {
  special_batch<Data_Honor_ByEmperor>(*this, &Pooling_Item::List_Item_HonorByEmperor, Emperor_Honor_Value);
}

// ---- Collect-alls ----

void ItemManager::GetAll_Apple() {
  auto& w = world();
  const auto all = [](const auto&) { return true; };
  // The returned number is carried into the second walk, so both kinds form one batch: after three
  // ordinary apples, numbered 0 to 2, the first special one gets 3.
  int n = walk<Data_Apple>(list_of(w, &Pooling_Item::List_Item_Apple), all, true, All_Apple_Value, 0);
  // The special apples join this batch and credit its sum.
  for (engine::GameObject* o : list_of(w, &Pooling_Item::List_Item_AppleByEmperor))
    if (auto* p = o->get_component<Data_Apple_ByEmperor>(); p && p->accepting && o->active_in_hierarchy())
      p->in_apple_collect_all = true;
  // The flags are set in a loop of their own beforehand, so each special apple already knows its
  // batch when its flight starts. Its amount goes to All_Apple_Value and leaves
  // Emperor_Apple_Value alone.
  walk<Data_Apple_ByEmperor>(list_of(w, &Pooling_Item::List_Item_AppleByEmperor), all, true, All_Apple_Value, n);
  if (All_Apple_Value > 0 && UI_Apple_Icon) show_text(w, UI_Apple_Icon->position(), All_Apple_Value);
}

void ItemManager::GetAll_Wool() {
  auto& w = world();
  walk<Data_Wool>(list_of(w, &Pooling_Item::List_Item_Wool), [](const auto&) { return true; }, true, All_Wool_Value, 0);
  auto* screen = ScreenControl::instance(w);
  // The room number decides only whether the text shows; the wool is collected in any room.
  if (All_Wool_Value > 0 && UI_Wool_Icon && screen && screen->Room_Num == 2)
    show_text(w, UI_Wool_Icon->position(), All_Wool_Value);
}

void ItemManager::GetAll_Churu() {
  auto& w = world();
  walk<Data_Churu>(list_of(w, &Pooling_Item::List_Item_Churu), [](const auto&) { return true; }, true, All_Churu_Value, 0);
  if (All_Churu_Value > 0 && UI_Churu_Icon) show_text(w, UI_Churu_Icon->position(), All_Churu_Value);
}

// ---- Landing credits ----

void ItemManager::Land(engine::GameObject* icon, double punch) {
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kLandingSound);
  if (auto* gm = GameManager::instance(world()); gm && icon) gm->Punch_Scale_Size(*icon, punch);
}

namespace {

// The credit functions empty their sum before asking for the manager, so a null here means the
// amount is already gone from the sum.
ResourcesManager* balances(engine::World& w) {
  auto* r = ResourcesManager::instance(w);
  if (!r) w.log().warning("a pick-up landed without a currency manager; its amount is lost");
  return r;
}

void credit_apples(engine::World& w, int& sum) {
  const int v = take(sum);
  if (auto* r = balances(w)) r->Update_Apple("+", v, 1);
}

void credit_honor(engine::World& w, double& sum) {
  const double v = take(sum);
  if (auto* r = balances(w)) r->Update_Honor("+", v, 1);
}

void credit_churu(engine::World& w, int& sum) {
  const int v = take(sum);
  if (auto* r = balances(w)) r->Update_Churu("+", v, 1);
}

// The Aily quest step comes before the wool reaches the balance.
void credit_wool(engine::World& w, int& sum) {
  // The amount is kept in `v` because both the quest step and the balance need it and the sum is
  // already 0. The quest step is told even when there is no currency manager.
  const int v = take(sum);
  if (const auto& collected = core_hooks(w).wool_collected) collected(w, v);
  if (auto* r = balances(w)) r->Update_Wool("+", v);
}

}  // namespace

// Here `id` is the slot of the sum, not the id that GetItem_Apple matches pick-ups by. Sound and
// punch come even when the room or slot has no sum.
void ItemManager::GetItem_Apple_Action(const std::string& room, int id) {
  Land(UI_Apple_Icon, kPunchApple);
  if (int* sum = Apple_Sum(room, id)) credit_apples(world(), *sum);
}

void ItemManager::GetAll_Apple_Action() {
  Land(UI_Apple_Icon, kPunchApple);
  credit_apples(world(), All_Apple_Value);
}

// Credits only what GetItem_Apple_ByEmperor gathered; special apples taken by GetAll_Apple are in
// the other sum and are credited by GetAll_Apple_Action.
void ItemManager::GetAll_Apple_ByEmperor_Action() {
  Land(UI_Apple_Icon, kPunchApple);
  credit_apples(world(), Emperor_Apple_Value);
}

void ItemManager::GetAll_Apple_OfflineSaleWig_Action() {
  Land(UI_Apple_Icon, kPunchApple);
  credit_apples(world(), OfflineSaleWig_Apple_Value);
}

void ItemManager::GetItem_Honor_Action(int id) {
  Land(UI_Honor_Icon, kPunchHonorWool);
  // Honor sums are indexed by cushion; a number out of range still plays the landing effects but
  // credits nothing.
  if (double* sum = at_slot(Rest_Honor_Value, id)) credit_honor(world(), *sum);
}

void ItemManager::GetAll_Honor_ByEmperor_Action() {
  Land(UI_Honor_Icon, kPunchHonorWool);
  credit_honor(world(), Emperor_Honor_Value);
}

void ItemManager::GetItem_Wool_Action(int id) {
  Land(UI_Wool_Icon, kPunchHonorWool);
  if (int* sum = at_slot(Hair_Wool_Value, id)) credit_wool(world(), *sum);
}

void ItemManager::GetAll_Wool_Action() {
  Land(UI_Wool_Icon, kPunchHonorWool);
  credit_wool(world(), All_Wool_Value);
}

void ItemManager::GetItem_Churu_Action(const std::string& room, int id) {
  Land(UI_Churu_Icon, kPunchChuru);
  if (int* sum = Churu_Sum(room, id)) credit_churu(world(), *sum);
}

void ItemManager::GetAll_Churu_Action() {
  Land(UI_Churu_Icon, kPunchChuru);
  credit_churu(world(), All_Churu_Value);
}

void ItemManager::Credit_At_Once(PickUpKind kind, int value, const engine::Vec3& at) {
  engine::World& w = world();
  // A local copy, because crediting empties the sum it is given; `value` stays whole for the text
  // at the end.
  int sum = value;
  switch (kind) {
    case PickUpKind::Apple:
      Land(UI_Apple_Icon, kPunchApple);
      credit_apples(w, sum);
      break;
    case PickUpKind::Churu:
      Land(UI_Churu_Icon, kPunchChuru);
      credit_churu(w, sum);
      break;
    case PickUpKind::Wool:
      Land(UI_Wool_Icon, kPunchHonorWool);
      credit_wool(w, sum);
      break;
    // Other kinds return here, so they get no landing effects, no credit and no text.
    default: w.log().warning("credit at once: not a guest payment kind"); return;
  }
  show_text(w, at, value);
}

// ---- The sweep and the litter timer ----

void ItemManager::fixed_update(double dt) {
  // Sweeping comes before the initialization check, so it works even while the litter timer is
  // still waiting for the game to be ready.
  Sweep();
  auto* gm = GameManager::instance(world());
  if (!gm || !gm->isGameInitialize) return;
  Trash_Time += static_cast<float>(dt);
  if (Trash_Time >= Trash_CreateTime) {
    // The timer restarts from 0 rather than carrying the excess over, so one step makes at most
    // one pile however long it was. It restarts even when the litter is at its maximum and no pile
    // is made.
    Trash_Time = 0;
    Create_Trash_CurrentTime();
  }
}

void ItemManager::Sweep() {
  auto& in = engine::input(world());
  // Runs on each fixed step while the pointer is held, so a resting pointer can call Get_Swipe on
  // the same pick-up many times.
  if (!in.pointer_held()) return;
  // The assigned camera is preferred, and the main camera is the fallback.
  const engine::Camera* c = cam ? cam : engine::Camera::main_camera(world());
  if (!c) return;
  engine::Collider2D* hit = engine::overlap_point(world(), c->screen_to_world(in.pointer_position()));
  if (!hit) return;
  const std::string& tag = hit->object().tag();
  // Only the one collider returned for the point is considered; if it has another tag, the step
  // ends without looking for a pick-up beneath it.
  if (tag != "Drop_Apple" && tag != "Drop_Churu" && tag != "Drop_Honor" && tag != "Drop_Wool") return;
  if (auto* p = hit->object().get_component<OrdinaryPickUp>()) p->Get_Swipe();
}

}  // namespace pawspa
