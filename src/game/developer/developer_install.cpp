/*
 * Adds the developer tools to a world: settings, component kinds, popup designs, commands and the
 * DeveloperTools service. The installer runs once per world. The service's methods are called
 * later, when the main scene is built, when the menu is asked for and when a typed text is
 * compared with the pass phrase.
 */
#include "game/developer/developer_install.h"

#include "engine/storage/settings.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/core/developer_tools.h"
#include "game/core/game_manager.h"
#include "game/developer/cheat_commands.h"
#include "game/developer/cheat_manager.h"
#include "game/developer/frame_checker.h"
#include "game/developer/remote_asset_dem.h"
#include "game/developer/test_panels.h"
#include "game/developer/ui_popup_cheat.h"
#include "game/waterpark/waterpark_commands.h"
#include "game/waterpark/waterpark_room.h"

namespace pawspa {

namespace {

// The implementation behind the DeveloperTools interface; it holds no state and works on the world
// it is given.
class InstalledDeveloperTools final : public DeveloperTools {
 public:
  void build_main_scene(engine::World& w) override {
    // The room is built before the setting is read, so that there is a water park to open.
    build_waterpark_room(w);
    if (w.settings().get_bool(kWaterparkSetting, false) && !Cheat_Open_Waterpark(w))
      w.log().warning(std::string("the setting ") + kWaterparkSetting + " found no water park to open");
    // The frame-time overlay, hidden until the menu's toggle shows it.
    auto& check = w.create_object("FrameCheck");
    check.set_active(false);
    check.add_component<FrameChecker>();
    auto& manager = w.create_object("CheatManager").add_component<CheatManager>();
    // Set right after creation, because the manager's start passes this pointer on to the game
    // manager.
    manager.frame_check = &check;
  }

  void open_menu(engine::World& w) override {
    if (auto* manager = CheatManager::instnace(w)) manager->Open_Cheat();
  }

  // An empty phrase matches nothing, not even empty text; otherwise the comparison is exact,
  // including case and spaces.
  bool is_pass_phrase(const engine::World& w, const std::string& text) const override {
    const std::string phrase = w.settings().get_string(kPassPhraseKey, "");
    return !phrase.empty() && text == phrase;
  }
};

// The developer settings fill in only what nothing else has set.
void merge_developer_settings(engine::World& w) {
  engine::Settings dev;
  if (!dev.merge_file(w.resources().data_dir() / kDeveloperSettingsFile, &w.log())) return;
  for (const auto& [key, value] : dev.values().items())
    if (!w.settings().has(key)) w.settings().set(key, value);
}

}  // namespace

void install_developer_tools(engine::World& w) {
  // The service provided below doubles as the mark of a finished install, so a second call changes
  // nothing.
  if (developer_tools(w)) return;
  merge_developer_settings(w);
  w.provide<DeveloperTools>(std::make_shared<InstalledDeveloperTools>());
  auto& factory = engine::designs(w).factory();
  register_waterpark_components(factory);
  register_cheat_components(factory);
  register_test_panel_components(factory);
  register_remote_asset_components(factory);
  auto& popups = engine::popups(w);
  popups.add_design(UI_Popup_Cheat::kPopup, std::string(kDeveloperDesigns) + "/" + UI_Popup_Cheat::kPopup);
  popups.add_design(kDeveloperPanelsPopup, std::string(kDeveloperDesigns) + "/" + kDeveloperPanelsPopup);
  // register_cheat_commands wraps the "cheat" command, so whatever else registers that name has to
  // do so before it.
  register_waterpark_commands(w);
  register_cheat_commands(w);
}

}  // namespace pawspa
