#pragma once
// The main scene's object pools. Everything that appears and disappears often (pick-ups, litter
// piles, reward flyers, floating texts, cloud puffs) is copied from a template once, on the pool's
// first frame, and reused: a hand-out gives the first copy of a list that is not active in the
// hierarchy (nothing when every copy is), and a copy goes back simply by being hidden. The pools
// never grow and never destroy anything.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

// One kind of a pool: how many copies and the local scale each copy gets at creation (none:
// the template's own).
struct PoolKind {
  std::string_view name;
  int copies;
  std::optional<engine::Vec3> scale;
};

// Fills `list` with `kind.copies` hidden copies of `item` under `panel` (world positions kept).
void fill_pool(engine::World& world, const PoolKind& kind, engine::GameObject* item, engine::GameObject* panel,
               std::vector<engine::GameObject*>& list);
// The first copy that is not active in the hierarchy, or nullptr.
engine::GameObject* first_free(const std::vector<engine::GameObject*>& list);

class Pooling_Item final : public engine::Singleton<Pooling_Item> {
 public:
  using Object = engine::GameObject;
  using List = std::vector<engine::GameObject*>;

  // Per kind: the template, the panel the copies live under, the copies in creation order.
  Object* Item_Apple = nullptr;
  Object* Panel_Apple = nullptr;
  List List_Item_Apple;
  Object* Item_Wool = nullptr;
  Object* Panel_Wool = nullptr;
  List List_Item_Wool;
  Object* Item_Honor = nullptr;
  Object* Panel_Honor = nullptr;
  List List_Item_Honor;
  Object* Item_Churu = nullptr;
  Object* Panel_Churu = nullptr;
  List List_Item_Churu;
  Object* Item_Trash = nullptr;
  Object* Panel_Trash = nullptr;
  List List_Item_Trash;
  Object* Item_AppleByEmperor = nullptr;
  Object* Panel_AppleByEmperor = nullptr;
  List List_Item_AppleByEmperor;
  Object* Item_HonorByEmperor = nullptr;
  Object* Panel_HonorByEmperor = nullptr;
  List List_Item_HonorByEmperor;
  Object* Item_CounterReward_Apple = nullptr;
  Object* Panel_CounterReward_Apple = nullptr;
  List List_Item_CounterReward_Apple;
  Object* Item_MinigameReward_Apple = nullptr;
  Object* Panel_MinigameReward_Apple = nullptr;
  List List_Item_MinigameReward_Apple;
  Object* Item_Quest_Apple = nullptr;
  Object* Panel_Quest_Apple = nullptr;
  List List_Item_Quest_Apple;
  Object* Item_Quest_Honor = nullptr;
  Object* Panel_Quest_Honor = nullptr;
  List List_Item_Quest_Honor;
  Object* Item_Quest_Churu = nullptr;
  Object* Panel_Quest_Churu = nullptr;
  List List_Item_Quest_Churu;
  Object* Item_Quest_Wool = nullptr;
  Object* Panel_Quest_Wool = nullptr;
  List List_Item_Quest_Wool;
  Object* Item_AppleOfflineSaleWig = nullptr;
  Object* Panel_AppleOfflineSaleWig = nullptr;
  List List_Item_AppleOfflineSaleWig;
  Object* Item_TrainAdventure = nullptr;
  Object* Panel_TrainAdventure_Item = nullptr;
  List List_Item_TrainAdventure;

  // The kinds in declaration order, with the fields of each.
  struct Slot {
    PoolKind kind;
    Object* Pooling_Item::*item;
    Object* Pooling_Item::*panel;
    List Pooling_Item::*list;
  };
  static const std::array<Slot, 15> kSlots;

  Object* GetPooled_Item_Apple() const { return first_free(List_Item_Apple); }
  Object* GetPooled_Item_Wool() const { return first_free(List_Item_Wool); }
  Object* GetPooled_Item_Honor() const { return first_free(List_Item_Honor); }
  Object* GetPooled_Item_Churu() const { return first_free(List_Item_Churu); }
  Object* GetPooled_Item_Trash() const { return first_free(List_Item_Trash); }
  Object* GetPooled_Item_AppleByEmperor() const { return first_free(List_Item_AppleByEmperor); }
  Object* GetPooled_Item_HonorByEmperor() const { return first_free(List_Item_HonorByEmperor); }
  Object* GetPooled_Item_CounterReward_Apple() const { return first_free(List_Item_CounterReward_Apple); }
  Object* GetPooled_Item_Minigame_Apple() const { return first_free(List_Item_MinigameReward_Apple); }
  Object* GetPooled_Item_Quest_Apple() const { return first_free(List_Item_Quest_Apple); }
  Object* GetPooled_Item_Quest_Honor() const { return first_free(List_Item_Quest_Honor); }
  Object* GetPooled_Item_Quest_Churu() const { return first_free(List_Item_Quest_Churu); }
  Object* GetPooled_Item_Quest_Wool() const { return first_free(List_Item_Quest_Wool); }
  Object* GetPooled_Item_AppleOfflineSaleWig() const { return first_free(List_Item_AppleOfflineSaleWig); }
  Object* GetPooled_Item_TrainAdventure() const { return first_free(List_Item_TrainAdventure); }

  // Fills every list (the pool's first frame runs this; later calls do nothing).
  void Fill();
  bool filled() const { return filled_; }

 protected:
  void start() override { Fill(); }

 private:
  bool filled_ = false;
};

// The floating "+N" texts.
class Pooling_UI_Item final : public engine::Singleton<Pooling_UI_Item> {
 public:
  static constexpr PoolKind kText{"Text", 50, engine::Vec3{1, 1, 1}};
  engine::GameObject* Item_Text = nullptr;
  engine::GameObject* Panel_Text = nullptr;
  std::vector<engine::GameObject*> List_UI_Item_Text;

  engine::GameObject* GetPooled_UI_Item_Text() const { return first_free(List_UI_Item_Text); }
  void Fill();

 protected:
  void start() override { Fill(); }

 private:
  bool filled_ = false;
};

// The cloud puffs that mark a change on a room object.
class Pooling_PublicEffect final : public engine::Singleton<Pooling_PublicEffect> {
 public:
  static constexpr PoolKind kCloud{"Effect_Cloud", 30, std::nullopt};
  engine::GameObject* Effect_Cloud = nullptr;
  engine::GameObject* Panel_Effect_Cloud = nullptr;
  std::vector<engine::GameObject*> List_Effect_Cloud;

  engine::GameObject* GetPooled_Effect_Cloud() const { return first_free(List_Effect_Cloud); }
  void Fill();

 protected:
  void start() override { Fill(); }

 private:
  bool filled_ = false;
};

// On the puff's template: hides its object `seconds` after it is shown, which returns it to
// its pool.
class Effect_AutoHide final : public engine::Component {
 public:
  double seconds = 0.5;

 protected:
  void on_enable() override;
};

}  // namespace pawspa
