#include "game/boot/scene_setup.h"

#include "engine/ui/design.h"
#include "game/boot/backend_auth.h"
#include "game/boot/backend_cloud_save.h"
#include "game/boot/boot_load_road.h"
#include "game/boot/boot_popups.h"
#include "game/player/json_option_data.h"
#include "game/text/json_text_data.h"
#include "game/save/json_manager.h"
#include "game/boot/loading_scene.h"
#include "game/boot/title_scene.h"
#include "game/boot/ui_option.h"
#include "game/boot/ui_popup_clouddata.h"
#include "game/boot/ui_popup_storename.h"
#include "game/collection/ui_report_result.h"
#include "game/core/assets_manager.h"
#include "game/core/core_components.h"
#include "game/core/floor_components.h"
#include "game/core/hud_scene.h"
#include "game/core/main_scene_core.h"
#include "game/core/spawning_scene.h"
#include "game/guests/guest_scene.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/quest_line_scene.h"
#include "game/progression/tutorial_scene.h"
#include "game/progression/ui_popup_attendance.h"
#include "game/progression/ui_quest.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/hair_room_design.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/services/services_setup.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

// A scene's own objects from its design; a scene without a design still gets its controller.
void build_scene_design(engine::World& w, const char* design, void (*fallback)(engine::World&)) {
  if (!engine::designs(w).exists(design) || !engine::designs(w).try_instantiate(design)) {
    w.log().error(std::string("scene design ") + design + " not built; the scene runs without its display");
    fallback(w);
  }
}

void build_title(engine::World& w) {
  w.create_object("Json_OptionData").add_component<Json_OptionData>();
  w.create_object("Json_TextData").add_component<Json_TextData>();
  w.create_object("TitleSoundManager").add_component<TitleSoundManager>();
  build_scene_design(w, "designs/scenes/Title", [](engine::World& world) {
    world.create_object("TitleScene").add_component<TitleScene>();
  });
  w.create_object("BackendAuth").add_component<BackendAuth>();
  build_title_services(w);
}

void build_loading(engine::World& w) {
  w.create_object("TitleSoundManager").add_component<TitleSoundManager>();
  w.create_object("JsonManager").add_component<JsonManager>();
  w.create_object("AssetsManager").add_component<AssetsManager>();
  // The controller reads its scene objects and starts the road when it is created, so it comes last.
  build_scene_design(w, "designs/scenes/Loading", [](engine::World& world) {
    world.create_object("LoadingScene").add_component<LoadingScene>();
  });
}

void build_main(engine::World& w) {
  build_main_services(w);
  // The cloud-copy keeper is made by the first main scene and kept for the whole run.
  if (!BackendCloudSave::instance(w)) w.create_object("BackendCloudSave").add_component<BackendCloudSave>();
  build_main_scene_core(w);
  // The spa's rooms (with their managers) and the top bar; the scene plays on without them.
  build_scene_design(w, "designs/scenes/Main", [](engine::World& world) {
    world.create_object("MassageManager").add_component<MassageManager>();
    world.create_object("RestManager").add_component<RestManager>();
    world.create_object("HairManager").add_component<HairManager>();
  });
  build_spawning_scene(w);
  build_guest_scene(w);
  build_business_scene(w);
  bind_main_scene_design(w);
  build_main_hud(w);
  build_tutorial_scene(w);
  build_quest_line_scene(w);
}

}  // namespace

void register_scenes(engine::World& world) {
  register_boot_components(world);
  register_service_components(world);
  register_core_components(engine::designs(world).factory());
  register_floor_components(engine::designs(world).factory());
  register_hud_components(engine::designs(world).factory());
  register_report_components(engine::designs(world).factory());
  register_attendance_components(engine::designs(world).factory());
  register_quest_window_components(engine::designs(world).factory());
  register_option_components(engine::designs(world).factory());
  register_storename_components(engine::designs(world).factory());
  register_cloud_popup_components(engine::designs(world).factory());
  register_massage_room_components(engine::designs(world).factory());
  register_hair_room_components(engine::designs(world).factory());
  register_business_components(engine::designs(world).factory());
  register_guest_components(engine::designs(world).factory());
  register_rest_room_components(engine::designs(world).factory());
  register_tutorial_components(engine::designs(world).factory());
  register_quest_line_components(engine::designs(world).factory());
  install_saved_tables(world);
  install_boot_load_road(world);
  world.scenes().add_scene("Title", 0, build_title);
  world.scenes().add_scene("Loading", 1, build_loading);
  world.scenes().add_scene("Main", 2, build_main);
}

}  // namespace pawspa
