/*
 * Sets up the tutorial's objects in two stages. The first gives a new manager undrawn
 * placeholders, so its canvas pointers are filled without the design. The second instantiates the
 * design and swaps its drawn objects in together, or keeps the placeholders when a piece is
 * missing. Both stages end by handing the dialogue canvas to the game manager, so the two managers
 * point at one object.
 */
#include "game/progression/tutorial_scene.h"

#include "engine/ui/design.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/core/small_behaviours.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/ui_promote_guide.h"
#include "game/progression/ui_tutorial.h"

namespace pawspa {

namespace {

// Starts inactive so a placeholder shows nothing. The RectTransform is needed because the
// manager's set-up reads it back for the overlay's `Main_Image`.
engine::GameObject& bare(engine::World& w, const char* name, engine::GameObject* parent) {
  auto& o = w.create_object(name, parent);
  o.add_component<engine::RectTransform>();
  o.set_active(false);
  return o;
}

// Points the game manager at the manager's dialogue canvas: one widget for both.
void share_with_game_manager(engine::World& w, TutorialManager& tm) {
  const auto managers = w.find_components<GameManager>(true);
  if (managers.empty()) return;
  auto& gm = *managers.front();
  if (gm.Tutorial_Canvas && gm.Tutorial_Canvas != tm.Tutorial_Canvas) gm.Tutorial_Canvas->destroy();
  gm.Tutorial_Canvas = tm.Tutorial_Canvas;
}

}  // namespace

void build_tutorial_manager(engine::World& w) {
  auto& root = w.create_object("TutorialManager");
  auto& tm = root.add_component<TutorialManager>();
  // Bare scene objects until the tutorial's design brings the drawn ones.
  tm.Tutorial_Canvas = &bare(w, "Tutorial_Canvas", &root);
  auto& box = tm.Tutorial_Canvas->add_component<UI_Tutorial>();
  box.Tutorial_Canvas = tm.Tutorial_Canvas;
  tm.Tutorial_FadeCanvas = &w.create_object("Tutorial_FadeCanvas", &root);
  tm.Tutorial_FadeCanvas->add_component<engine::Canvas>();
  tm.Tutorial_Alpha = &bare(w, "Tutorial_Alpha", tm.Tutorial_FadeCanvas);
  tm.Tutorial_Alpha->add_component<AlphaModule>().Main_Image = tm.Tutorial_Alpha->get_component<engine::RectTransform>();
  tm.Tutorial_Guide = &bare(w, "Tutorial_Guide", tm.Tutorial_FadeCanvas);
  share_with_game_manager(w, tm);
}

void build_tutorial_scene(engine::World& w) {
  auto* tm = TutorialManager::instance(w);
  // Searches the world when the singleton lookup gives no manager; if that also finds none, the
  // error branch below ends the build.
  if (!tm) {
    const auto found = w.find_components<TutorialManager>(true);
    tm = found.empty() ? nullptr : found.front();
  }
  auto& designs = engine::designs(w);
  auto* root = designs.exists(kTutorialDesign) ? designs.try_instantiate(kTutorialDesign) : nullptr;
  if (!root || !tm) {
    w.log().error(std::string("scene design ") + kTutorialDesign + " not built; the tutorial runs without its canvases");
    return;
  }
  auto* canvas = root->find("Tutorial_Canvas");
  auto* fade = root->find("Tutorial_FadeCanvas");
  auto* alpha = fade ? fade->find("Tutorial_Alpha") : nullptr;
  auto* guide = fade ? fade->find("Tutorial_Guide") : nullptr;
  // Checked as a whole before anything is replaced: one missing piece discards the new root and
  // leaves the manager's pointers as they were.
  if (!canvas || !fade || !alpha || !guide || !canvas->get_component<UI_Tutorial>()) {
    w.log().error(std::string("scene design ") + kTutorialDesign + " lacks a tutorial canvas; the bare ones stay");
    root->destroy();
    return;
  }
  // The placeholder overlay and hand were created as children of the fade canvas, so only the two
  // parents are named here.
  if (tm->Tutorial_Canvas) tm->Tutorial_Canvas->destroy();
  if (tm->Tutorial_FadeCanvas) tm->Tutorial_FadeCanvas->destroy();
  tm->Tutorial_Canvas = canvas;
  tm->Tutorial_FadeCanvas = fade;
  tm->Tutorial_Alpha = alpha;
  tm->Tutorial_Guide = guide;
  canvas->get_component<UI_Tutorial>()->Tutorial_Canvas = canvas;
  // A link set by the design wins; only an empty one falls back to the overlay's own rectangle.
  if (auto* module = alpha->get_component<AlphaModule>(); module && !module->Main_Image)
    module->Main_Image = alpha->get_component<engine::RectTransform>();
  share_with_game_manager(w, *tm);
}

void register_tutorial_components(engine::ComponentFactory& f) {
  f.add<UI_PromoteGuide>("UI_PromoteGuide");
  // The buttons are read into locals because only their click events are needed, and a null one
  // simply gets no handler. The handlers hold the component by reference, so they must not run
  // after it is gone.
  f.add<UI_Tutorial>("UI_Tutorial", [](UI_Tutorial& c, engine::FieldReader& r) {
    r.ref("Tutorial_NPC", c.Tutorial_NPC);
    r.ref("Tutorial_Name", c.Tutorial_Name);
    r.ref("Tutorial_Message", c.Tutorial_Message);
    r.ref("Btn_AllSkip", c.Btn_AllSkip, false);
    engine::Button* next = nullptr;
    engine::Button* skip = nullptr;
    engine::Button* all_skip = nullptr;
    r.ref("Btn_Next", next, false);
    r.ref("Btn_Skip", skip, false);
    r.ref("Btn_AllSkip", all_skip, false);
    if (next) next->on_click.add([&c] { c.Next_Tutorial(); });
    if (skip) skip->on_click.add([&c] { c.Tutorial_Skip(); });
    if (all_skip) all_skip->on_click.add([&c] { c.Tutorial_AllSkip(); });
  });
}

}  // namespace pawspa
