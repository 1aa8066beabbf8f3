/*
 * Builds the water park from its design and connects it to the rest of the scene. The room is
 * instantiated and hidden, then its paths go to the shared PathManager and its guests to a new
 * WaterparkManager; the cheat later reveals it. Problems are logged, and only a missing room stops
 * the build.
 */
#include "game/waterpark/waterpark_room.h"

#include "engine/ui/design.h"
#include "game/core/screen_control.h"
#include "game/guests/data_path.h"
#include "game/guests/path_manager.h"
#include "game/waterpark/test_waterpark_guest.h"
#include "game/waterpark/waterpark_decoration.h"
#include "game/waterpark/waterpark_manager.h"

namespace pawspa {

namespace {

// "Paths/<list name>" holds the list's paths in their order.
void hand_paths_over(engine::World& w, engine::GameObject& room) {
  // The scene's objects have not woken yet while it is built: the manager is looked up, not asked.
  const auto managers = w.find_components<PathManager>(true);
  auto* paths = managers.empty() ? nullptr : managers.front();
  if (!paths) {
    w.log().error("the water park's paths have no PathManager; its guests will stand");
    return;
  }
  // Each list is emptied before its holder is looked up, so pointers from an earlier room don't
  // stay behind and a missing holder leaves its list empty.
  for (auto& [name, list] : paths->waterpark_lists()) {
    list->clear();
    auto* holder = room.find(std::string("Paths/") + name);
    if (!holder) {
      w.log().error(std::string("the water park has no ") + name);
      continue;
    }
    for (const auto& child : holder->children())
      if (auto* path = child->get_component<Data_Path>()) list->push_back(path);
  }
}

}  // namespace

engine::GameObject* waterpark_room(engine::World& w) { return w.find_object(kWaterparkRoom); }

void build_waterpark_room(engine::World& w) {
  auto* rooms = w.find_object("Rooms");
  auto& designs = engine::designs(w);
  engine::GameObject* room = nullptr;
  if (rooms && designs.exists(kWaterparkDesign)) room = designs.try_instantiate(kWaterparkDesign, rooms);
  if (!room) {
    w.log().error(std::string("scene design ") + kWaterparkDesign + " not built under Rooms; no water park");
    return;
  }
  // Hidden before the paths and guests are collected; both are found through the room object
  // itself, not by whether it shows.
  room->set_active(false);
  hand_paths_over(w, *room);
  auto& manager = w.create_object("WaterparkManager").add_component<WaterparkManager>();
  // Children without the guest component are skipped, and the manager keeps plain pointers while
  // the room goes on owning the objects.
  if (auto* guests = room->find("Guests"))
    for (const auto& child : guests->children())
      if (child->get_component<Test_Waterpark_Guest>()) manager.Test_Guest.push_back(child.get());
}

bool Cheat_Open_Waterpark(engine::World& w) {
  auto* room = waterpark_room(w);
  // Also while the scene is being built, before its camera has woken.
  const auto cameras = w.find_components<ScreenControl>(true);
  auto* screen = cameras.empty() ? nullptr : cameras.front();
  // Both are checked before either is changed, so a failure can't leave the camera admitted to a
  // room that is still hidden.
  if (!room || !screen) return false;
  screen->Cheat_Pool = true;
  room->set_active(true);
  return true;
}

void register_waterpark_components(engine::ComponentFactory& f) {
  register_waterpark_guest_components(f);
  register_waterpark_decoration_components(f);
}

}  // namespace pawspa
