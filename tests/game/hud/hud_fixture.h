#pragma once
// The main scene's core with the HUD and room designs, and plain designs of the windows the HUD
// opens (the staff window and the facility shop are the shipped ones). Tests start before or
// after start-up and read the saved tables, the popups and the sound count.
#include "game/core/core_fixture.h"
#include "engine/ui/ui.h"
#include "game/core/screen_control.h"
#include "game/hud/ui_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"

namespace pawspa::testing {

class HudFixture : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // The SDK bridge of the title scene, kept across scenes: the HUD and the menu ask it for ads.
    world->create_object("SdkManager").add_component<SdkManager>();
    window_design("UI-Popup_Employee_Staff_Select", "UI_Staff_Employee");
    window_design("UI-Popup_Quest", "");
    window_design("UI-Popup_Rank", "");
  }

  void window_design(const std::string& name, const std::string& window) {
    std::string comps = window.empty() ? "" : ", \"components\": [{\"type\": \"" + window + "\"}]";
    data.write("designs/popups/" + name + ".json", "{\"name\": \"" + name + "\"" + comps + "}");
  }

  // Into play (start-up done, the attendance popup closed, the trace cleared).
  void play() {
    saved_game("3/5/2024 9:00:00 AM", true);
    start_main();
    ASSERT_TRUE(gm().isGameInitialize);
    popup().hide_all();
    run(0.05);
    clear_calls();
  }
  // Into the opening tutorial (start-up over, play not started).
  void tutorial() {
    saved_game("3/5/2024 9:00:00 AM", false);
    start_main();
    ASSERT_FALSE(gm().isGameInitialize);
    popup().hide_all();
    clear_calls();
  }

  UIManager& ui() { return *UIManager::instance(*world); }
  ScreenControl& screen() { return *ScreenControl::instance(*world); }
  TutorialManager& tut() { return *TutorialManager::instance(*world); }
  GuideQuestManager& guide() { return *GuideQuestManager::instance(*world); }
  int sounds() {
    auto* s = SoundManager::instance(*world);
    return s->effects_played() + s->effects_dropped();
  }
  // Clicks a HUD button by its name under the HUD.
  void press(const std::string& path) {
    auto* o = world->find_object("HUD/" + path);
    ASSERT_NE(o, nullptr) << path;
    o->get_component<engine::Button>()->click();
  }
  bool shown(const char* path) {
    auto* o = world->find_object(path);
    return o && o->active_in_hierarchy();
  }
};

}  // namespace pawspa::testing
