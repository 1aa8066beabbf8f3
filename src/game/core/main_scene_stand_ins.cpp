// The stand-in managers of the main scene. Each is replaced, with its line here, by the real
// manager when its subsystem is built.
#include "game/boot/backend_cloud_save.h"
#include "game/core/main_scene_core.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/hair_manager.h"

namespace pawspa {

namespace {

template <class T>
T& make(engine::World& w, const char* name) {
  return w.create_object(name).add_component<T>();
}

}  // namespace

void build_main_scene_stand_ins(engine::World& w) {
  auto& hair = make<HairManager>(w, "HairManager");
  hair.Object_SaleStand = &w.create_object("Hair_SaleStand", &hair.object());
  hair.Object_SaleStand->add_component<Data_Hair_SaleStand>();
  hair.Train = &w.create_object("Hair_Train", &hair.object()).add_component<Data_Hair_Train>();
  make<CraftManager>(w, "CraftManager");
  make<BusinessManager>(w, "BusinessManager");
}

}  // namespace pawspa
