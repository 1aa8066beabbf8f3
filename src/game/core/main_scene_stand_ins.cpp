// The stand-in managers of the main scene. Each is replaced, with its line here, by the real
// manager when its subsystem is built.
#include "game/boot/backend_cloud_save.h"
#include "game/core/main_scene_core.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/craft_manager.h"

namespace pawspa {

namespace {

template <class T>
T& make(engine::World& w, const char* name) {
  return w.create_object(name).add_component<T>();
}

}  // namespace

void build_main_scene_stand_ins(engine::World& w) {
  make<CraftManager>(w, "CraftManager");
  make<BusinessManager>(w, "BusinessManager");
}

}  // namespace pawspa
