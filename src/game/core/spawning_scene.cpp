/*
 * Builds the promote, boost and night objects from a design and stores pointers to them in the
 * game manager. The manager is looked up first and the design built second, and the fields are set
 * only after both succeed, so a false return leaves them untouched. A part missing from the design
 * does not fail the build: its field becomes null, except for the hint, where the manager keeps
 * the one it had.
 */
#include "game/core/spawning_scene.h"

#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"

namespace pawspa {

namespace {

// The design's plain and boosted apple pictures.
constexpr const char* kPlainApple = "UI/Icon_Apple";
constexpr const char* kBoostedApple = "UI/Icon_Apple_Boosted";

// Gives null both when the path leads to no object and when the object has no C, so the caller
// needs one test for either case.
template <class C>
C* component_at(engine::GameObject& root, const char* path) {
  auto* o = root.find(path);
  return o ? o->get_component<C>() : nullptr;
}

}  // namespace

bool build_spawning_scene(engine::World& w) {
  // The scene's objects wake together once it is built, so the manager is found by its object.
  auto* gm_object = w.find_object("GameManager");
  auto* gm = gm_object ? gm_object->get_component<GameManager>() : nullptr;
  if (!gm) return false;
  auto& designs = engine::designs(w);
  // The design is asked for before it is built, so an absent design and a failed build end in the
  // same log line.
  auto* root = designs.exists(kSpawningDesign) ? designs.try_instantiate(kSpawningDesign) : nullptr;
  if (!root) {
    w.log().error(std::string("scene design ") + kSpawningDesign + " not built; no promote panel, boost button or night look");
    return false;
  }
  gm->Promote = root->find("Canvas_Spawning/Promote");
  gm->Promote_Bar = component_at<engine::Image>(*root, "Canvas_Spawning/Promote/Bar/Promote_Bar");
  gm->Tutorial_Promote_Count = root->find("Canvas_Spawning/Promote/Tutorial_Promote_Count");
  gm->Tutorial_Promote_Count_Value =
      component_at<engine::Label>(*root, "Canvas_Spawning/Promote/Tutorial_Promote_Count/Tutorial_Promote_Count_Value");
  // The design's hint takes the place of the bare one the core made.
  if (auto* hint = root->find("Canvas_Spawning/Promote_Guide_Anchor/Promote_Guide")) {
    // The bare hint has to go before its pointer is overwritten, or it would stay in the scene
    // beside the new one. The comparison keeps the design's own hint from being destroyed.
    if (gm->Promote_Guide && gm->Promote_Guide != hint) gm->Promote_Guide->destroy();
    gm->Promote_Guide = hint;
  }
  gm->UI_Boost = root->find("Canvas_Spawning/UI_Boost");
  gm->BoostTime_Fill = component_at<engine::Image>(*root, "Canvas_Spawning/UI_Boost/BoostTime_Fill");
  gm->UI_BoostTime = component_at<engine::Label>(*root, "Canvas_Spawning/UI_Boost/UI_BoostTime");
  gm->BoostApple = component_at<engine::Image>(*root, "Canvas_Spawning/UI_Boost/BoostApple");
  gm->BoostApple_Spirte = {kPlainApple, kBoostedApple};
  if (auto* button = component_at<engine::Button>(*root, "Canvas_Spawning/UI_Boost"))
    button->on_click.add([gm] { gm->Open_BoostMode(); });
  gm->NightObject = root->find("Night/NightObject");
  gm->NightBackground = component_at<engine::SpriteRenderer>(*root, "Night/NightBackground");
  return true;
}

}  // namespace pawspa
