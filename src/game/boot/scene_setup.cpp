#include "game/boot/scene_setup.h"

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/boot/assets_manager.h"
#include "game/boot/backend_auth.h"
#include "game/boot/backend_cloud_save.h"
#include "game/boot/boot_load_road.h"
#include "game/boot/boot_popups.h"
#include "game/boot/loading_scene.h"
#include "game/boot/main_scene_core.h"
#include "game/boot/title_scene.h"
#include "game/boot/ui_option.h"
#include "game/boot/ui_popup_clouddata.h"
#include "game/boot/ui_popup_storename.h"
#include "game/collection/ui_report_result.h"
#include "game/core/boot_layer.h"
#include "game/core/core_components.h"
#include "game/core/core_hooks.h"
#include "game/core/floor_components.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/spawning_scene.h"
#include "game/core/time_manager.h"
#include "game/guests/guest_scene.h"
#include "game/guests/pool_arrivals.h"
#include "game/hud/hud_scene.h"
#include "game/player/json_option_data.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/quest_events.h"
#include "game/progression/quest_line_checks.h"
#include "game/progression/quest_line_scene.h"
#include "game/progression/quest_manager.h"
#include "game/progression/tutorial_hooks.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/tutorial_scene.h"
#include "game/progression/ui_popup_attendance.h"
#include "game/progression/ui_quest.h"
#include "game/rooms/counter/data_counter.h"
#include "game/rooms/hair/business_manager.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/hair/hair_room_design.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/save/json_manager.h"
#include "game/services/sdk_hooks.h"
#include "game/services/services_setup.h"
#include "game/services/store_manager.h"
#include "game/services/ui_store.h"
#include "game/staff/employee_manager.h"
#include "game/staff/staff_time_manager.h"
#include "game/staff/ui_staff_employee_result.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"
#include "game/text/text_manager.h"

namespace pawspa {

namespace {

// A scene's own objects from its design; a scene without a design still gets its controller.
void build_scene_design(engine::World& w, const char* design, void (*fallback)(engine::World&)) {
  if (!engine::designs(w).exists(design) || !engine::designs(w).try_instantiate(design)) {
    w.log().error(std::string("scene design ") + design + " not built; the scene runs without its display");
    fallback(w);
  }
}

void build_title(engine::World& w) {
  w.create_object("Json_OptionData").add_component<Json_OptionData>();
  w.create_object("Json_TextData").add_component<Json_TextData>();
  w.create_object("TitleSoundManager").add_component<TitleSoundManager>();
  build_scene_design(w, "designs/scenes/Title", [](engine::World& world) {
    world.create_object("TitleScene").add_component<TitleScene>();
  });
  w.create_object("BackendAuth").add_component<BackendAuth>();
  build_title_services(w);
}

void build_loading(engine::World& w) {
  w.create_object("TitleSoundManager").add_component<TitleSoundManager>();
  w.create_object("JsonManager").add_component<JsonManager>();
  w.create_object("AssetsManager").add_component<AssetsManager>();
  // The controller reads its scene objects and starts the road when it is created, so it comes last.
  build_scene_design(w, "designs/scenes/Loading", [](engine::World& world) {
    world.create_object("LoadingScene").add_component<LoadingScene>();
  });
}

void build_main(engine::World& w) {
  build_main_services(w);
  // The cloud-copy keeper is made by the first main scene and kept for the whole run.
  if (!BackendCloudSave::instance(w)) w.create_object("BackendCloudSave").add_component<BackendCloudSave>();
  build_main_scene_core(w);
  // The spa's rooms (with their managers) and the top bar; the scene plays on without them.
  build_scene_design(w, "designs/scenes/Main", [](engine::World& world) {
    world.create_object("MassageManager").add_component<MassageManager>();
    world.create_object("RestManager").add_component<RestManager>();
    world.create_object("HairManager").add_component<HairManager>();
  });
  build_spawning_scene(w);
  build_guest_scene(w);
  build_business_scene(w);
  bind_main_scene_design(w);
  build_main_hud(w);
  build_tutorial_scene(w);
  build_quest_line_scene(w);
}

template <class Op>
struct owner_of;
template <class T, class R, class... A>
struct owner_of<R (T::*)(A...)> {
  using type = T;
};
template <class T, class R, class... A>
struct owner_of<R (T::*)(A...) const> {
  using type = T;
};

// A step that runs `op` (with `args`) on the world's single instance of its class, when it has one.
template <auto op, auto... args>
CoreHooks::Step call() {
  return [](engine::World& w) {
    if (auto* t = owner_of<decltype(op)>::type::instance(w)) (t->*op)(args...);
  };
}

template <class Seat>
engine::GameObject* seat_with_id(engine::World& w, int id) {
  for (auto* s : w.find_components<Seat>(true))
    if (s->id == id) return &s->object();
  return nullptr;
}

// What the hub reaches of the subsystems (CoreHooks), in the game's order.
void register_core_hooks(engine::World& world) {
  using W = engine::World;
  auto& h = core_hooks(world);
  fill_game_events(h.events);
  h.tutorial = std::make_unique<TutorialManagerHooks>();
  h.guests = std::make_unique<PoolArrivals>();
  h.sdk = std::make_unique<SdkManagerHooks>();

  // Start-up, step 0: the cloud copy, sound, staff slots, balances and texts.
  h.cloud_check = [](W& w) {
    auto* cloud = BackendCloudSave::instance(w);
    if (!cloud) return;
    if (boot_layer(w).hasCloud())
      cloud->OnGetCloudData_forAutoUpdate();
    else
      cloud->CloudUpdate();
  };
  h.start_up[0] = {
      call<&GameManager::Check_AutoUpdate_CloudData>(),
      call<&SoundManager::Initialized_Sound>(),
      [](W& w) { boot_layer(w).Compare_Inven_Massage(); },
      [](W& w) { boot_layer(w).Compare_Inven_Hair(); },
      // A hire paid before the game stopped is picked as the quit would have picked it.
      call<&EmployeeManager::Settle_Pending>(),
      call<&ResourcesManager::Load_Data>(),
      call<&TextManager::Refresh_Text>(),
  };
  // Step 1: rooms, timers and the offline catch-up.
  h.start_up[1] = {
      [](W& w) { boot_layer(w).Check_RestStaff(); },
      call<&MassageManager::Initialize_MassageRoom>(),
      call<&HairManager::Initialize_HairRoom>(),
      call<&RestManager::Initialize_RestRoom>(),
      call<&StaffTimeManager::Initialize_Time>(),
      call<&BusinessManager::Initialize_BusinessStaff>(),
      call<&CraftManager::Check_MultipleCraft>(),
      call<&TimeManager::RequestServerTime, TimeType::OfflineTime>(),
  };
  // The spa opens with the opening tutorial done: the attendance board, the late reports, the
  // first guest and the guide quests.
  h.start_play = {
      call<&GameManager::Open_Attendance>(),
      call<&GameManager::GetReport_GateKeeper>(),
      call<&GameManager::GetReport_Strike>(),
      call<&GameManager::Check_Spawn_Guest, 0>(),
      call<&GuideQuestManager::Check_RemainGuide>(),
  };
  // The opening tutorial ends: the attendance board, day one, the day's quests, its achievement,
  // the guide quests and the first guest.
  h.tutorial_end = {
      call<&GameManager::Open_Attendance>(),
      [](W& w) { boot_layer(w).set_UserData_D_Day(1); },
      call<&QuestManager::Accept_DailyQuest, 1>(),
      [](W& w) { boot_layer(w).Count_Achievement(0, 1); },
      call<&GuideQuestManager::Check_RemainGuide>(),
      call<&GameManager::Check_Spawn_Guest, 0>(),
  };

  // The catch-up of the time away: guests, business staff, wig crafts, the salon, the rest room,
  // the counter, the store's timers and the stand's offline sales.
  h.away = {
      call<&GameManager::Offline_SpawnGuest>(),
      call<&BusinessManager::Check_OfflineTime>(),
      call<&CraftManager::Check_OfflineTime>(),
      call<&HairManager::Check_OfflineTime>(),
      [](W& w) {
        if (auto* r = RestManager::instance(w)) {
          r->Check_StaffTired_OfflineTime();
          r->Check_Rest_OfflineTime();
        }
      },
      [](W& w) {
        auto* m = MassageManager::instance(w);
        if (auto* counter = m && m->Object_Counter ? m->Object_Counter->get_component<Data_Counter>() : nullptr)
          counter->Check_Offline_Apple();
      },
      call<&StoreManager::Check_OfflineTime>(),
      [](W& w) {
        auto* hair = HairManager::instance(w);
        if (auto* stand =
                hair && hair->Object_SaleStand ? hair->Object_SaleStand->get_component<Data_Hair_SaleStand>() : nullptr)
          stand->Check_OfflineSale();
      },
  };
  // A new day's quests are drawn before the login time is stamped.
  h.day_change = {call<&QuestManager::Accept_DailyQuest, 0>()};
  // The pause pays a reward burst still flying, then picks a paid hire candidate still waiting,
  // before its game-wide save; the quit picks the candidate, then pays and writes at once.
  h.pause_work = {
      call<&ResourcesManager::Pay_Pending_Rewards>(),
      [](W& w) { UI_Staff_Employee_Result::Pick_Pending(w); },
  };
  h.quit_work = {
      [](W& w) { UI_Staff_Employee_Result::Pick_Pending(w); },
      call<&ResourcesManager::Pay_At_Quit>(),
  };

  // The quest lines' counts from the hub, and the guide quest that holds back the promote hint.
  h.wool_collected = Count_Wool_Collected;
  h.promote_pressed = Count_Promote_Press;
  h.guide_shown = Guide_Shown;
  // Reward targets: the toy train starts over once its trip reward has paid; the skill board
  // checks its skills at every change of honor.
  h.reward_paid[static_cast<std::size_t>(ResourcesManager::Sequence::Train)] = {[](W& w) {
    if (auto* hair = HairManager::instance(w); hair && hair->_Train) {
      hair->_Train->Train_Reset();
      hair->_Train->Train_Standby();
    }
  }};
  h.honor_changed = {call<&UI_Popup_Massage_Skill_Open::Check_Open_Skill>()};
  // Popups the hub opens by name.
  h.popup_opened.emplace(UI_Popup_Attendance::kPopup, [](W&, engine::Popup& p) {
    if (auto* board = p.window<UI_Popup_Attendance>()) board->Check_Attendance();
  });
  h.popup_opened.emplace("UI-Popup_Store", [](W& w, engine::Popup&) {
    if (auto* store = UI_Store::instance(w)) store->Open_Store();
  });
  // The driver's drops start at the room seats.
  h.seat = [](W& w, std::string_view room, int id) -> engine::GameObject* {
    if (room == "Massage") return seat_with_id<Data_MassageTable>(w, id);
    if (room == "Hair_Cut") return seat_with_id<Data_Hair_Chair>(w, id);
    return nullptr;
  };
}

}  // namespace

void register_scenes(engine::World& world) {
  register_boot_components(world);
  register_service_components(world);
  register_core_components(engine::designs(world).factory());
  register_floor_components(engine::designs(world).factory());
  register_hud_components(engine::designs(world).factory());
  register_report_components(engine::designs(world).factory());
  register_attendance_components(engine::designs(world).factory());
  register_quest_window_components(engine::designs(world).factory());
  register_option_components(engine::designs(world).factory());
  register_storename_components(engine::designs(world).factory());
  register_cloud_popup_components(engine::designs(world).factory());
  register_massage_room_components(engine::designs(world).factory());
  register_hair_room_components(engine::designs(world).factory());
  register_business_components(engine::designs(world).factory());
  register_guest_components(engine::designs(world).factory());
  register_rest_room_components(engine::designs(world).factory());
  register_tutorial_components(engine::designs(world).factory());
  register_quest_line_components(engine::designs(world).factory());
  register_core_hooks(world);
  install_saved_tables(world);
  install_boot_load_road(world);
  world.scenes().add_scene("Title", 0, build_title);
  world.scenes().add_scene("Loading", 1, build_loading);
  world.scenes().add_scene("Main", 2, build_main);
}

}  // namespace pawspa
