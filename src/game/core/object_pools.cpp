/*
 * Copies templates into fixed lists of hidden objects and finds a free one by scanning such a
 * list. Each pool's Fill passes its templates, panels and lists to fill_pool, and the getters read
 * those lists through first_free, so they return nullptr until Fill has run. Nothing reserves a
 * copy: being shown is what marks it as taken.
 */
#include "game/core/object_pools.h"

#include "engine/ui/design.h"
#include "game/core/litter_spots.h"

namespace pawspa {

namespace {

constexpr engine::Vec3 kFlat{0.75, 0.75, 0};

}  // namespace

// Each row ties a kind's settings to its three fields through member pointers, in the order
// template, panel, list. The row count must match the size in the header: a missing row would be
// value-initialized, leaving Fill with null member pointers.
const std::array<Pooling_Item::Slot, 15> Pooling_Item::kSlots = {{
    {{"Apple", 200, kFlat}, &Pooling_Item::Item_Apple, &Pooling_Item::Panel_Apple, &Pooling_Item::List_Item_Apple},
    {{"Wool", 200, engine::Vec3{1, 1, 1}}, &Pooling_Item::Item_Wool, &Pooling_Item::Panel_Wool, &Pooling_Item::List_Item_Wool},
    {{"Honor", 200, kFlat}, &Pooling_Item::Item_Honor, &Pooling_Item::Panel_Honor, &Pooling_Item::List_Item_Honor},
    {{"Churu", 200, engine::Vec3{0.8, 0.8, 0}}, &Pooling_Item::Item_Churu, &Pooling_Item::Panel_Churu,
     &Pooling_Item::List_Item_Churu},
    {{"Trash", 30, engine::Vec3{kTrashPileSize, kTrashPileSize, 1}}, &Pooling_Item::Item_Trash, &Pooling_Item::Panel_Trash,
     &Pooling_Item::List_Item_Trash},
    {{"AppleByEmperor", 200, kFlat}, &Pooling_Item::Item_AppleByEmperor, &Pooling_Item::Panel_AppleByEmperor,
     &Pooling_Item::List_Item_AppleByEmperor},
    {{"HonorByEmperor", 100, kFlat}, &Pooling_Item::Item_HonorByEmperor, &Pooling_Item::Panel_HonorByEmperor,
     &Pooling_Item::List_Item_HonorByEmperor},
    {{"CounterReward_Apple", 30, kFlat}, &Pooling_Item::Item_CounterReward_Apple,
     &Pooling_Item::Panel_CounterReward_Apple, &Pooling_Item::List_Item_CounterReward_Apple},
    {{"MinigameReward_Apple", 20, kFlat}, &Pooling_Item::Item_MinigameReward_Apple,
     &Pooling_Item::Panel_MinigameReward_Apple, &Pooling_Item::List_Item_MinigameReward_Apple},
    {{"Quest_Apple", 10, kFlat}, &Pooling_Item::Item_Quest_Apple, &Pooling_Item::Panel_Quest_Apple,
     &Pooling_Item::List_Item_Quest_Apple},
    {{"Quest_Honor", 10, kFlat}, &Pooling_Item::Item_Quest_Honor, &Pooling_Item::Panel_Quest_Honor,
     &Pooling_Item::List_Item_Quest_Honor},
    {{"Quest_Churu", 10, kFlat}, &Pooling_Item::Item_Quest_Churu, &Pooling_Item::Panel_Quest_Churu,
     &Pooling_Item::List_Item_Quest_Churu},
    {{"Quest_Wool", 10, kFlat}, &Pooling_Item::Item_Quest_Wool, &Pooling_Item::Panel_Quest_Wool,
     &Pooling_Item::List_Item_Quest_Wool},
    {{"AppleOfflineSaleWig", 250, kFlat}, &Pooling_Item::Item_AppleOfflineSaleWig,
     &Pooling_Item::Panel_AppleOfflineSaleWig, &Pooling_Item::List_Item_AppleOfflineSaleWig},
    {{"TrainAdventure", 30, kFlat}, &Pooling_Item::Item_TrainAdventure, &Pooling_Item::Panel_TrainAdventure_Item,
     &Pooling_Item::List_Item_TrainAdventure},
}};

void fill_pool(engine::World& world, const PoolKind& kind, engine::GameObject* item, engine::GameObject* panel,
               std::vector<engine::GameObject*>& list) {
  list.clear();
  if (!item || !panel) {
    world.log().warning("pool " + std::string(kind.name) + " has no template or panel; it stays empty");
    return;
  }
  list.reserve(static_cast<std::size_t>(kind.copies));
  auto& designs = engine::designs(world);
  for (int i = 0; i < kind.copies; ++i) {
    engine::GameObject& copy = designs.clone(*item);
    copy.set_parent(panel, true);
    // Set after the move under the panel, so the scale holds relative to the panel whatever the
    // re-parenting did.
    if (kind.scale) copy.transform().local_scale = *kind.scale;
    copy.set_active(false);
    list.push_back(&copy);
  }
}

// Takes no hold on the copy: two calls without showing the first result return the same object.
// With copies 0 and 1 shown and 2 hidden it gives 2; once 0 is hidden again, it gives 0.
engine::GameObject* first_free(const std::vector<engine::GameObject*>& list) {
  for (auto* o : list)
    if (!o->active_in_hierarchy()) return o;
  return nullptr;
}

void Pooling_Item::Fill() {
  // The flag is set even when a template or panel is missing, so such a list is not filled by a
  // later call.
  if (std::exchange(filled_, true)) return;
  for (const auto& s : kSlots) fill_pool(world(), s.kind, this->*s.item, this->*s.panel, this->*s.list);
}

void Pooling_UI_Item::Fill() {
  if (std::exchange(filled_, true)) return;
  fill_pool(world(), kText, Item_Text, Panel_Text, List_UI_Item_Text);
}

void Pooling_PublicEffect::Fill() {
  if (std::exchange(filled_, true)) return;
  fill_pool(world(), kCloud, Effect_Cloud, Panel_Effect_Cloud, List_Effect_Cloud);
}

void Effect_AutoHide::on_enable() {
  // A puff reused early must not inherit the old countdown: with 0.5 s, one shown at 0 s and again
  // at 0.3 s hides at 0.8 s.
  cancel_invoke("hide");
  invoke("hide", seconds, [this] { object().set_active(false); });
}

}  // namespace pawspa
