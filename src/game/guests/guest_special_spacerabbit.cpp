/*
 * Plays the visit as a relay between two pooled components, the UFO and the rabbit, where the end
 * of one's movement calls the other. On arrival the UFO flies in, spawns the rabbit, and is sent
 * off once the rabbit has landed. At the end the rabbit recalls the UFO, which lifts it and
 * departs again. The UFO's flight number is the shared state that tells a recall whether a
 * departing ship can be turned round. The row in data_special travels from ship to rabbit and
 * back, so a recalled ship carries the same one.
 */
#include "game/guests/guest_special_spacerabbit.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "game/core/game_manager.h"
#include "game/guests/path_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/guests/data_path.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/guests/ui_minigame_spacerabbit.h"
#include "game/core/game_events.h"
#include "game/tables/saved_tables.h"

namespace pawspa {

namespace {

const engine::Vec3 kShipPlace{0, 10, 0};
const engine::Vec3 kRabbitPlace{-1.9, 1.25, 0};
constexpr int kReportOneIn = 20;
constexpr int kRabbitReport = 22;
constexpr int kRabbitBookNum = 10;
constexpr const char* kWaitingLayer = "Room_Waiting";

void sort_object(engine::GameObject& o, int order) {
  if (auto* gm = GameManager::instance(o.world())) gm->Sprite_Sort_Group(o, kWaitingLayer, order);
}

}  // namespace

Guest_Special_Spaceship* Guest_Special_Spaceship::instance(engine::World& world) {
  auto* pool = Pooling_Guest::instance(world);
  return pool ? pool->Special_Guest_SpaceShip : nullptr;
}

Guest_Special_Spacerabbit* Guest_Special_Spacerabbit::instance(engine::World& world) {
  auto* pool = Pooling_Guest::instance(world);
  return pool ? pool->Special_Guest_SpaceRabbit : nullptr;
}

// --- The UFO ----------------------------------------------------------------------------------

void Guest_Special_Spaceship::fly(int entry, std::function<void()> then) {
  flight_ = entry;
  auto* paths = PathManager::instance(world());
  auto* path = paths ? paths->path(kPaths, entry) : nullptr;
  // A missing or empty path does not stall the visit: the follow-up runs at once, inside this
  // call, as if the flight had ended.
  if (!path || path->points.empty()) {
    world().log().warning(std::string("Guest_Special_Spaceship: no path ") + kPaths + " " + std::to_string(entry) +
                          "; the flight ends at once");
    flight_ = -1;
    then();
    return;
  }
  engine::move_path(object(), path->points, kFlightSpeed, {engine::PathType::catmull_rom, 10})
      .set_speed_based()
      .set_ease(engine::Ease::linear)
      .on_complete([this, then = std::move(then)] {
        // Cleared before the follow-up, which may start another flight. When a recall ends with no
        // rabbit to lift, then() leads to fly(1), and clearing afterwards would wipe that 1.
        flight_ = -1;
        then();
      });
}

void Guest_Special_Spaceship::Invite_Special_Guest() {
  // Counted from here until Call_UFO takes it off again, so the departure after the rabbit has
  // landed leaves the count alone.
  if (auto* gm = GameManager::instance(world())) gm->SpecialGuest_Count += 1;
  if (UFO_Beam) UFO_Beam->set_active(false);
  sort_object(object(), 3);
  fly(0, [this] { Spawn_SpaceRabbit(); });
}

void Guest_Special_Spaceship::Spawn_SpaceRabbit() {
  if (UFO_Beam) UFO_Beam->set_active(true);
  auto* pool = Pooling_Guest::instance(world());
  auto* rabbit = pool ? pool->Get_Special_SpaceRabbit() : nullptr;
  if (!rabbit) {
    // Without its rabbit the visit has nobody to end it: the UFO is recalled at once.
    world().log().warning("Guest_Special_Spaceship: the rabbit is busy; the UFO turns back");
    Call_UFO();
    return;
  }
  // Place and activation come before the invitation, because the rabbit works out its landing
  // height from where it stands at that moment.
  rabbit->object().transform().local_position = kRabbitPlace;
  rabbit->object().set_active(true);
  rabbit->data_special = data_special;
  rabbit->Invite_Special_Guest();
}

void Guest_Special_Spaceship::Return_UFO() {
  if (UFO_Beam) UFO_Beam->set_active(false);
  fly(1, [this] { Activefalse_UFO(); });
}

void Guest_Special_Spaceship::Activefalse_UFO() { object().set_active(false); }

void Guest_Special_Spaceship::Call_UFO() {
  if (auto* gm = GameManager::instance(world())) gm->SpecialGuest_Count = std::max(0, gm->SpecialGuest_Count - 1);
  // A recall can catch the ship in the middle of its departure; the old movement has to go before
  // the new path starts, or both would steer the object.
  engine::kill_tweens(object());
  sort_object(object(), 3);
  fly(2, [this] { Call_SpaceRabbit(); });
}

void Guest_Special_Spaceship::Call_SpaceRabbit() {
  if (UFO_Beam) UFO_Beam->set_active(true);
  // An inactive rabbit has nothing to lift and would not call back, so the ship departs by itself.
  if (auto* rabbit = Guest_Special_Spacerabbit::instance(world()); rabbit && rabbit->object().active_self()) {
    rabbit->Enter_UFO();
  } else {
    Return_UFO();
  }
}

// --- The rabbit -------------------------------------------------------------------------------

void Guest_Special_Spacerabbit::Invite_Special_Guest() {
  replay_game = 0;
  if (Point) Point->set_active(false);
  sort(kWaitingLayer, 2);
  // Taps stay off during the drop and come back in Arrived_SpaceRabbit.
  set_tap_area(false);
  // From the starting height 1.25 the drop of 1.3 ends at -0.05. The same constant serves as the
  // duration below, 1.3 s, which makes the fall one unit per second.
  const double y = object().transform().local_position.y - kDropHeight;
  engine::move_local_y(object(), y, kDropHeight).set_ease(engine::Ease::linear).on_complete([this] {
    Arrived_SpaceRabbit();
  });
}

void Guest_Special_Spacerabbit::Arrived_SpaceRabbit() {
  Enter_Sound();
  GetRand_Report_SpaceRabbit();
  // The ship is sent off before taps are allowed, so by the time a tap can lead to a recall it is
  // either on flight 1 or already switched off, the two cases recall_ufo handles.
  if (auto* ship = Guest_Special_Spaceship::instance(world())) ship->Return_UFO();
  set_tap_area(true);
  if (Point) Point->set_active(true);
}

void Guest_Special_Spacerabbit::GetRand_Report_SpaceRabbit() {
  // The draw covers 0 to 19 and one value wins, a chance of 1 in 20 per landing.
  if (world().random().range_inclusive(0, kReportOneIn - 1) == 0) Get_Report(world(), kRabbitReport);
}

void Guest_Special_Spacerabbit::Tap_Action() {
  // Hint and tap area go off before the story opens, so a second tap cannot open it again.
  if (Point) Point->set_active(false);
  set_tap_area(false);
  auto* tables = saved_tables_of(world());
  auto* manager = SpecialGuestManager::instance(world());
  if (!tables || !manager) return;
  const auto& story = tables->special_story;
  const bool seen = !story.List_Special_SpaceRabbit_Story.empty() && story.List_Special_SpaceRabbit_Story.front().Story_Get != 0;
  const auto& list = seen ? story.List_Special_SpaceRabbit_Start : story.List_Special_SpaceRabbit_Story;
  // The fixed numbers stand in for an empty list: 5000 while the story is unseen, 5100 once it is
  // seen and the start list has no rows.
  manager->Show_SpecialStory(list.empty() ? (seen ? 5100 : 5000) : list.front().index);
}

void Guest_Special_Spacerabbit::Start_Minigame() {
  auto& popups = engine::popups(world());
  if (!popups.exists(UI_Minigame_SpaceRabbit::kPopup)) return;
  auto* popup = popups.show(UI_Minigame_SpaceRabbit::kPopup);
  auto* quiz = popup ? popup->object().get_component<UI_Minigame_SpaceRabbit>() : nullptr;
  if (quiz) quiz->Prepare_Minigame();
}

void Guest_Special_Spacerabbit::Return_Spacerabbit() {
  // The book entry is what sets this ending apart from Cancle_Spacerabbit, which recalls the ship
  // and records nothing.
  if (auto* manager = SpecialGuestManager::instance(world())) manager->GetDictionary_SpecialGuest(kRabbitBookNum);
  recall_ufo();
}

void Guest_Special_Spacerabbit::Cancle_Spacerabbit() { recall_ufo(); }

void Guest_Special_Spacerabbit::recall_ufo() {
  auto* pool = Pooling_Guest::instance(world());
  if (!pool) return;
  // A ship the pool hands out starts afresh from its place above the room. Otherwise the pool's
  // ship is turned round if it is still departing; on flight 2 a recall already runs, and a second
  // one would lower the guest count twice.
  if (auto* free_ship = pool->Get_Special_SpaceShip()) {
    free_ship->object().transform().local_position = kShipPlace;
    free_ship->object().set_active(true);
    free_ship->data_special = data_special;
    free_ship->Call_UFO();
  } else if (auto* ship = pool->Special_Guest_SpaceShip; ship && ship->flight() == 1) {
    ship->Call_UFO();
  }
}

void Guest_Special_Spacerabbit::Enter_UFO() {
  engine::kill_tweens(object());
  // The target 1.25 is the height the rabbit was dropped from, so the lift undoes the drop.
  engine::move_local_y(object(), kLiftY, 1.0).on_complete([this] { Activefalse_Spacerabbit(); });
}

void Guest_Special_Spacerabbit::Activefalse_Spacerabbit() {
  // This second departure ends in Activefalse_UFO like the first, which switches the ship off.
  if (auto* ship = Guest_Special_Spaceship::instance(world())) ship->Return_UFO();
  object().set_active(false);
}

void register_spacerabbit_components(engine::ComponentFactory& f) {
  f.add<Guest_Special_Spaceship>("Guest_Special_Spaceship", [](Guest_Special_Spaceship& c, engine::FieldReader& r) {
    // Each use of the beam above tests the pointer, so a ship without one still flies the whole
    // visit.
    r.ref("UFO_Beam", c.UFO_Beam, false);
  });
  f.add<Guest_Special_Spacerabbit>("Guest_Special_Spacerabbit", [](Guest_Special_Spacerabbit& c, engine::FieldReader& r) {
    r.ref("sprite", c.sprite, false);
    r.ref("tap_area", c.tap_area, false);
    r.ref("Point", c.Point, false);
  });
}

}  // namespace pawspa
