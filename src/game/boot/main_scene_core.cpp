/*
 * Creates the main scene's managers, then fits the game manager to the scene's design.
 * build_main_scene_core has to run first, because bind_main_scene_design looks for the GameManager
 * it adds. The second function keeps what the design brought and creates plain substitutes for
 * what it lacks.
 */
#include "game/boot/main_scene_core.h"

#include "engine/ui/ui.h"
#include "game/collection/report_manager.h"
#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/quest_manager.h"
#include "game/progression/tutorial_scene.h"
#include "game/progression/ui_promote_guide.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/services/store_manager.h"
#include "game/staff/employee_manager.h"
#include "game/staff/staff_time_manager.h"

namespace pawspa {

void build_main_scene_core(engine::World& world) {
  // All objects up to end_awake_batch belong to one batch, so the game manager's object fields are
  // filled in before the batch ends. A new manager belongs between the two calls.
  world.begin_awake_batch();
  auto& gm_object = world.create_object("GameManager");
  auto& gm = gm_object.add_component<GameManager>();
  gm.fade = &world.create_object("Fade", &gm_object);
  // The fade starts as opaque black and, unlike the story canvas and the tutorial fade, is not
  // switched off here.
  gm.fade->add_component<engine::Image>().set_color(engine::Color{0, 0, 0, 1});
  gm.Resources_Apple = &world.create_object("Resources_Apple", &gm_object);
  gm.Story_Canvas = &world.create_object("Story_Canvas", &gm_object);
  gm.Story_Canvas->set_active(false);
  gm.Tutorial_Fade = &world.create_object("Tutorial_Fade", &gm_object);
  gm.Tutorial_Fade->set_active(false);
  gm.Promote_Guide = &world.create_object("Promote_Guide", &gm_object);
  // The component goes on while the object is still active; the object is hidden only afterwards.
  gm.Promote_Guide->add_component<UI_PromoteGuide>();
  gm.Promote_Guide->set_active(false);

  world.create_object("TimeManager").add_component<TimeManager>();
  world.create_object("SoundManager").add_component<SoundManager>();
  world.create_object("QuestManager").add_component<QuestManager>();
  world.create_object("GuideQuestManager").add_component<GuideQuestManager>();
  world.create_object("ReportManager").add_component<ReportManager>();
  world.create_object("EmployeeManager").add_component<EmployeeManager>();
  world.create_object("StaffTimeManager").add_component<StaffTimeManager>();
  world.create_object("StoreManager").add_component<StoreManager>();
  world.create_object("CraftManager").add_component<CraftManager>();
  world.create_object("BusinessManager").add_component<BusinessManager>();
  build_tutorial_manager(world);
  world.end_awake_batch();
}

void bind_main_scene_design(engine::World& world) {
  // Found by kind: the scene's objects may not have woken yet.
  const auto managers = world.find_components<GameManager>(true);
  // Without a game manager nothing below happens, so the currency and item managers are not added
  // either.
  if (managers.empty()) return;
  auto& gm = *managers.front();
  // The toast canvas and panel of the design; bare ones when the design is missing.
  gm.Canvas_SystemMessage = world.find_object("MainScene/Canvas_SystemMessage");
  gm.SystemMessage = gm.Canvas_SystemMessage ? gm.Canvas_SystemMessage->find("SystemMessage") : nullptr;
  // Canvas and panel are replaced as a pair: if the design has the canvas but not its panel, the
  // game manager is still pointed at a new canvas, so the panel is always a child of the canvas it
  // is stored with.
  if (!gm.Canvas_SystemMessage || !gm.SystemMessage) {
    gm.Canvas_SystemMessage = &world.create_object("Canvas_SystemMessage", &gm.object());
    gm.SystemMessage = &world.create_object("SystemMessage", gm.Canvas_SystemMessage);
    // Only the substitute canvas is hidden here; one from the design keeps the state the design
    // gave it.
    gm.Canvas_SystemMessage->set_active(false);
  }
  // The balances are kept also without the currency bar.
  if (world.find_components<ResourcesManager>(true).empty()) world.create_object("ResourcesManager").add_component<ResourcesManager>();
  // So is the litter count (the design's item manager holds the icons, sprites and spots).
  if (world.find_components<ItemManager>(true).empty()) world.create_object("ItemManager").add_component<ItemManager>();
}

}  // namespace pawspa
