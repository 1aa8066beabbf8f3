/*
 * Bursts a reward flyer out of the train and later flies it to the HUD icon of its kind, where the
 * landing is reported to the resources manager. Picture, punch size and target icon each switch on
 * `reward`, with apples as the fallback for values other than 1 and 2, so a new kind needs a case
 * in all three.
 */
#include "game/rooms/hair/data_train_reward_item.h"

#include "engine/ui/render.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/rooms/hair/hair_manager.h"

namespace pawspa {

const char* Data_TrainReward_Item::picture_of(int reward) {
  switch (reward) {
    case 1: return "Icon_Churu";
    case 2: return "Icon_Wool";
    default: return "Icon_Apple";
  }
}

double Data_TrainReward_Item::punch_of(int reward) {
  switch (reward) {
    case 1: return 1.0;
    case 2: return 0.85;
    default: return 0.8;
  }
}

engine::GameObject* Data_TrainReward_Item::target() const {
  auto* items = ItemManager::instance(world());
  if (!items) return nullptr;
  switch (reward) {
    case 1: return items->UI_Churu_Icon;
    case 2: return items->UI_Wool_Icon;
    default: return items->UI_Apple_Icon;
  }
}

void Data_TrainReward_Item::Get_Train_Item() {
  if (auto* sprite = object().get_component<engine::SpriteRenderer>()) sprite->set_sprite(picture_of(reward));
  auto* pool = Pooling_Item::instance(world());
  auto* hair = HairManager::instance(world());
  // The starting point is the train if the salon has one, else the pool's panel, else the flyer's
  // own position.
  engine::Vec3 from = object().position();
  if (hair && hair->_Train) from = hair->_Train->object().position();
  else if (pool && pool->Panel_TrainAdventure_Item) from = pool->Panel_TrainAdventure_Item->position();
  burst(from, 1, from, target());
}

void Data_TrainReward_Item::Get_Train_Reward() {
  auto* pool = Pooling_Item::instance(world());
  fly(target(), punch_of(reward), pool ? pool->Panel_TrainAdventure_Item : nullptr, [this] {
    if (auto* r = ResourcesManager::instance(world())) r->Get_TrainAdventure_Reward_Complete();
  });
}

}  // namespace pawspa
