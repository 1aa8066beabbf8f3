/*
 * Instantiates the main scene's two designs, then makes a bare object for each manager type the
 * scene still lacks, and lets the developer tools add to the result last. The designs come first
 * because the manager check looks at what already exists. Component registration is separate and
 * fans one factory out to the component families.
 */
#include "game/hud/hud_scene.h"

#include "engine/ui/design.h"
#include "game/collection/ui_dictionary.h"
#include "game/core/developer_tools.h"
#include "game/core/screen_control.h"
#include "game/core/screen_fitting.h"
#include "game/core/share_manager.h"
#include "game/hud/shell_popups.h"
#include "game/core/small_behaviours.h"
#include "game/hud/ui_manager.h"
#include "game/staff/staff_components.h"

namespace pawspa {

namespace {

void build_design(engine::World& w, const char* design) {
  // The existence test comes first, so a missing design is never instantiated; it ends in the same
  // error as a failed build.
  if (!engine::designs(w).exists(design) || !engine::designs(w).try_instantiate(design))
    w.log().error(std::string("scene design ") + design + " not built; the scene runs without it");
}

template <class T>
void ensure(engine::World& w, const char* name) {
  // An existing component of this type suppresses the creation, so a manager that came with a
  // design is not doubled.
  if (w.find_components<T>(true).empty()) w.create_object(name).add_component<T>();
}

}  // namespace

void build_main_hud(engine::World& w) {
  build_design(w, "designs/scenes/Main_Rooms");
  build_design(w, "designs/scenes/Main_HUD");
  ensure<ScreenControl>(w, "ScreenControl");
  ensure<UIManager>(w, "UIManager");
  ensure<ShareManager>(w, "ShareManager");
  if (auto* dev = developer_tools(w)) dev->build_main_scene(w);
}

void register_hud_components(engine::ComponentFactory& f) {
  register_ui_manager(f);
  register_screen_control(f);
  register_screen_fitting(f);
  register_small_behaviours(f);
  register_shell_popups(f);
  register_staff_components(f);
  register_collection_components(f);
}

}  // namespace pawspa
