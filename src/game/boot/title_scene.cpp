#include "game/boot/title_scene.h"

#include "game/boot/boot_seams.h"
#include "game/save/json_manager.h"
#include "platform/analytics.h"

namespace pawspa {

void TitleScene::start() {
  // On the first visit of a run the login manager starts the title; on a later visit (the table
  // manager exists by then) the title does it itself.
  if (is_instance() && JsonManager::instance(world())) Init_Title();
}

void TitleScene::Init_Title() {
  engine::World& w = world();
  const int opened = w.prefs().get_int("Tutorial_OpenApp", 0);
  w.log().info("Check funnel 0 OpenApp : " + std::to_string(opened));
  if (opened == 0) {
    if (auto* a = w.service<platform::Analytics>()) a->custom_event("Tutorial0_OpenApp");
    w.prefs().set_int("Tutorial_OpenApp", 1);
  }
  load_options_and_texts(w);
  if (auto* sound = TitleSoundManager::instance(w)) sound->Initialized_Sound();
  if (!loading_ || loading_->is_done) loading_ = w.scenes().load_async(1);
}

}  // namespace pawspa
