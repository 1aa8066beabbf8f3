// The stand-in managers of the main scene. Each is replaced, with its line here, by the real
// manager when its subsystem is built.
#include "game/boot/backend_cloud_save.h"
#include "game/core/item_manager.h"
#include "game/core/game_manager.h"
#include "game/core/main_scene_core.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/waiting_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage_rest/rest_manager.h"
#include "game/staff/staff_time_manager.h"

namespace pawspa {

namespace {

template <class T>
T& make(engine::World& w, const char* name) {
  return w.create_object(name).add_component<T>();
}

}  // namespace

void GameManager::Effect_Cloud(engine::GameObject& target) {
  if (isGameInitialize) trace_call(world(), "GameManager.Effect_Cloud(" + target.name() + ")");
}

void build_main_scene_stand_ins(engine::World& w) {
  make<ScreenControl>(w, "ScreenControl");
  make<SpecialGuestManager>(w, "SpecialGuestManager");
  make<RestManager>(w, "RestManager");
  auto& hair = make<HairManager>(w, "HairManager");
  hair.Object_SaleStand = &w.create_object("Hair_SaleStand", &hair.object());
  hair.Object_SaleStand->add_component<Data_Hair_SaleStand>();
  make<CraftManager>(w, "CraftManager");
  make<BusinessManager>(w, "BusinessManager");
  make<StaffTimeManager>(w, "StaffTimeManager");
  make<ItemManager>(w, "ItemManager");
  make<ResourcesManager>(w, "ResourcesManager");
  make<GuideQuestManager>(w, "GuideQuestManager");
  make<TutorialManager>(w, "TutorialManager");
  auto& pool = make<Pooling_Guest>(w, "Pooling_Guest");
  auto& cricket = w.create_object("Guest_Special_Cricket", &pool.object());
  pool.Special_Cricket = &cricket.add_component<Guest_Special_Cricket>();
  cricket.set_active(false);
  make<WaitingManager>(w, "WaitingManager");
  if (!BackendCloudSave::instance(w)) make<BackendCloudSave>(w, "BackendCloudSave");
}

}  // namespace pawspa
