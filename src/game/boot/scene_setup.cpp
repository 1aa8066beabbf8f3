#include "game/boot/scene_setup.h"

#include "game/boot/backend_auth.h"
#include "game/boot/boot_popup_windows.h"
#include "game/boot/json_manager.h"
#include "game/boot/loading_scene.h"
#include "game/boot/title_scene.h"
#include "game/core/assets_manager.h"
#include "game/core/main_scene_core.h"

namespace pawspa {

namespace {

void build_title(engine::World& w) {
  make_login_failed_popup(w);
  make_guest_login_popup(w);
  make_need_internet_popup(w);
  w.create_object("TitleSoundManager").add_component<TitleSoundManager>();
  w.create_object("TitleScene").add_component<TitleScene>();
  w.create_object("BackendAuth").add_component<BackendAuth>();
}

void build_loading(engine::World& w) {
  make_need_internet_popup(w);
  make_gdpr_popup(w);
  make_login_failed_popup(w);
  make_update_popup(w);
  w.create_object("TitleSoundManager").add_component<TitleSoundManager>();
  w.create_object("JsonManager").add_component<JsonManager>();
  w.create_object("AssetsManager").add_component<AssetsManager>();
  auto& display = w.create_object("Loading_Object");
  auto& character = w.create_object("loading_char", &display);
  display.set_active(false);
  // The controller reads its scene objects when it is created, so it comes last.
  auto& controller = w.create_object("LoadingScene");
  w.begin_awake_batch();
  auto& ls = controller.add_component<LoadingScene>();
  ls.Loading_Object = &display;
  ls.loading_char = &character;
  ls.loading_anim = {"Animation/Loading/loading_01", "Animation/Loading/loading_02", "Animation/Loading/loading_03"};
  w.end_awake_batch();
}

void build_main(engine::World& w) {
  make_social_login_popups(w);
  make_need_internet_popup(w);
  build_main_scene_core(w);
}

}  // namespace

void register_scenes(engine::World& world) {
  world.scenes().add_scene("Title", 0, build_title);
  world.scenes().add_scene("Loading", 1, build_loading);
  world.scenes().add_scene("Main", 2, build_main);
}

}  // namespace pawspa
