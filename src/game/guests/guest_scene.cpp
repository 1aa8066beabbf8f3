#include "game/guests/guest_scene.h"

#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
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
  auto* root = designs.exists(kGuestsDesign) ? designs.try_instantiate(kGuestsDesign) : nullptr;
  if (!root) {
    w.log().error(std::string("scene design ") + kGuestsDesign + " not built; the guest pool stays empty");
    w.create_object("Guests").add_component<Pooling_Guest>();
    w.create_object("SpecialGuestManager").add_component<SpecialGuestManager>();
  }
  w.create_object("WaitingManager").add_component<WaitingManager>();
  // The story canvas is the one the game manager watches for its story flag.
  const auto managers = w.find_components<GameManager>(true);
  const auto specials = w.find_components<SpecialGuestManager>(true);
  if (!managers.empty() && !specials.empty() && specials.front()->SpecialStory_Canvas) {
    auto& gm = *managers.front();
    if (gm.Story_Canvas && gm.Story_Canvas != specials.front()->SpecialStory_Canvas) gm.Story_Canvas->destroy();
    gm.Story_Canvas = specials.front()->SpecialStory_Canvas;
  }
  if (!designs.exists(kPathsDesign) || !designs.try_instantiate(kPathsDesign)) {
    w.log().error(std::string("scene design ") + kPathsDesign + " not built; guests stand where they are put");
    w.create_object("PathManager").add_component<PathManager>();
  }
}

void register_guest_components(engine::ComponentFactory& f) {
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
  });
  register_path_components(f);
  register_special_guest_stand_ins(f);
  register_humanbird_components(f);
  register_spacerabbit_components(f);
  register_spacerabbit_popup_components(f);
  register_story_components(f);
}

}  // namespace pawspa
