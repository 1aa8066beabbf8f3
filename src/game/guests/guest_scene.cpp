/*
 * Builds the main scene's guest side and tells the component factory which design fields fill each
 * guest component. The build puts in the guests design, then the waiting line, then joins the
 * story canvas to the game manager, and ends with the walking paths. Where a design can't be
 * built, a bare manager object takes its place, so the scene still has the component. The
 * registration half pairs each component's name with a reader that copies named fields into its
 * members, and hands some groups to their own register functions.
 */
#include "game/guests/guest_scene.h"

#include "engine/ui/animator.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/guests/data_minigame_apple.h"
#include "game/guests/data_path.h"
#include "game/guests/guest_special_humanbird.h"
#include "game/guests/path_manager.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/ui_minigame_spacerabbit.h"
#include "game/guests/ui_special_story.h"
#include "game/guests/waiting_manager.h"

namespace pawspa {

void build_guest_scene(engine::World& w) {
  auto& designs = engine::designs(w);
  // A design that does not exist and one that fails to instantiate both end as null here, so a
  // single fallback covers the two cases.
  auto* root = designs.exists(kGuestsDesign) ? designs.try_instantiate(kGuestsDesign) : nullptr;
  if (!root) {
    w.log().error(std::string("scene design ") + kGuestsDesign + " not built; the guest pool stays empty");
    w.create_object("Guests").add_component<Pooling_Guest>();
    w.create_object("SpecialGuestManager").add_component<SpecialGuestManager>();
  }
  w.create_object("WaitingManager").add_component<WaitingManager>();
  // The story canvas is the one the game manager watches for its story flag.
  const auto managers = w.find_components<GameManager>(true);
  // Runs after the guests design or its fallback, since either may be what brings the special
  // guest manager. Without a story canvas on it, the game manager keeps the canvas it has.
  const auto specials = w.find_components<SpecialGuestManager>(true);
  if (!managers.empty() && !specials.empty() && specials.front()->SpecialStory_Canvas) {
    auto& gm = *managers.front();
    // The old canvas is destroyed only when it is a different object; otherwise the shared one
    // would be destroyed just before being handed over.
    if (gm.Story_Canvas && gm.Story_Canvas != specials.front()->SpecialStory_Canvas) gm.Story_Canvas->destroy();
    gm.Story_Canvas = specials.front()->SpecialStory_Canvas;
  }
  if (!designs.exists(kPathsDesign) || !designs.try_instantiate(kPathsDesign)) {
    w.log().error(std::string("scene design ") + kPathsDesign + " not built; guests stand where they are put");
    w.create_object("PathManager").add_component<PathManager>();
  }
}

namespace {

// The cricket, the emperor, the two table pests with their hit effect, and the guard bear.
void register_table_guest_components(engine::ComponentFactory& f) {
  register_cricket_components(f);
  register_emperor_components(f);
  register_polibear_components(f);
  // Shared by the two pests: it fills the base pattern's fields first, then the tap fields both
  // have. It takes the common base type, so it can serve either class.
  const auto pest = [](Special_Guest_Pest& c, engine::FieldReader& r) {
    Special_Guest_Pattern::read_fields(c, r, nullptr);
    r.ref("Tap_Canvas", c.Tap_Canvas, false);
    r.ref("Tap_Bar", c.Tap_Bar, false);
    r.ref("Tap_Effect", c.Tap_Effect, false);
  };
  // The reader holds its own copy of `pest`, so it does not depend on a local that ends with this
  // function.
  f.add<Guest_Special_Giraffe>("Guest_Special_Giraffe", [pest](Guest_Special_Giraffe& c, engine::FieldReader& r) {
    pest(c, r);
    r.ref("SleepEffect", c.SleepEffect, false);
  });
  f.add<Guest_Special_Hotdog>("Guest_Special_Hotdog", pest);
  f.add<Guest_Special_Hotdog_Effect>("Guest_Special_Hotdog_Effect");
}

}  // namespace

// The quoted names are the link to the designs: renaming one here without the design's own entry
// breaks the match, while the C++ member can be renamed freely.
void register_guest_components(engine::ComponentFactory& f) {
  f.add<Data_Minigame_Apple>("Data_Minigame_Apple");
  f.add<Pooling_Guest>("Pooling_Guest", [](Pooling_Guest& c, engine::FieldReader& r) {
    r.ref("Guest", c.Guest);
    r.ref("Panel_Guest", c.Panel_Guest);
    r.ref("Panel_Special", c.Panel_Special);
    r.ref("HumanBird", c.HumanBird);
    r.ref("EmperorNyang", c.EmperorNyang);
    r.ref("Hotdog", c.Hotdog);
    r.ref("Giraffe", c.Giraffe);
    r.ref("SpaceShip", c.SpaceShip);
    r.ref("SpaceRabbit", c.SpaceRabbit);
    r.ref("Polibear", c.Polibear);
    r.ref("Cricket", c.Cricket);
  });
  f.add<Guest_BehaviourTree>("Guest_BehaviourTree", [](Guest_BehaviourTree& c, engine::FieldReader& r) {
    r.ref("guest_sprite", c.guest_sprite);
    r.ref("guest_anim", c.guest_anim);
    r.ref("promote_Luna", c.promote_Luna);
    r.ref("Angry", c.Angry);
    r.ref("m_Light", c.m_Light);
    r.ref("tap_area", c.tap_area);
    r.read_optional("Guest_Anims", c.Guest_Anims);
  });
  f.add<Data_Path>("Data_Path", [](Data_Path& c, engine::FieldReader& r) { r.read_optional("points", c.points); });
  f.add<SpecialGuestManager>("SpecialGuestManager", [](SpecialGuestManager& c, engine::FieldReader& r) {
    r.ref("SpecialStory_Canvas", c.SpecialStory_Canvas);
    r.ref("Humanbird_Partner", c.Humanbird_Partner);
    r.read_optional("Polibear_RandomPosition", c.Polibear_RandomPosition);
  });
  register_path_components(f);
  register_humanbird_components(f);
  register_spacerabbit_components(f);
  register_spacerabbit_popup_components(f);
  register_table_guest_components(f);
  register_story_components(f);
}

}  // namespace pawspa
