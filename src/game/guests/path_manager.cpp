/*
 * Ties the path lists to text names, fills the spa's lists from the design and sends characters
 * along single paths. The name pairs serve both the component reader, which loads references
 * through them, and the lookup by name. walk_path turns a path's points into a tween whose
 * completion calls the caller's next step, so a longer route is a chain of callbacks.
 */
#include "game/guests/path_manager.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "game/guests/data_path.h"

namespace pawspa {

// The pairs hold addresses of the members, not copies, so a reader can fill a list through them
// and a lookup sees its present content. A list left out here would be neither loaded by the
// component reader nor found by name.
std::vector<std::pair<const char*, PathManager::PathList*>> PathManager::lists() {
  return {{"List_Shop_Enter_Path", &List_Shop_Enter_Path},
          {"List_Table_Enter_Path", &List_Table_Enter_Path},
          {"List_Table_Exit_Path", &List_Table_Exit_Path},
          {"List_TablePath", &List_TablePath},
          {"List_TableOutPath_01", &List_TableOutPath_01},
          {"List_TableOutPath_02", &List_TableOutPath_02},
          {"List_TableOutPath_03", &List_TableOutPath_03},
          {"List_TableOutPath_04", &List_TableOutPath_04},
          {"List_TableOutPath_05", &List_TableOutPath_05},
          {"List_TableOutPath_06", &List_TableOutPath_06},
          {"List_Hair_Enter_Path", &List_Hair_Enter_Path},
          {"List_Hair_Exit_Path", &List_Hair_Exit_Path},
          {"List_Hair_DoorExit_Path", &List_Hair_DoorExit_Path},
          {"List_Hair_Cut_Path", &List_Hair_Cut_Path},
          {"List_Hair_Cut_OutPath", &List_Hair_Cut_OutPath},
          {"List_Salestand_Exit_Path", &List_Salestand_Exit_Path},
          {"List_Salestand_Zigzag_Path", &List_Salestand_Zigzag_Path},
          {"List_TableToSalestand_Path", &List_TableToSalestand_Path},
          {"List_HairCutToSalestand_Path", &List_HairCutToSalestand_Path},
          {"List_Special_Path_Humanbird", &List_Special_Path_Humanbird},
          {"List_Special_Door_Exit", &List_Special_Door_Exit},
          {"List_Special_Path_EmperorNyang", &List_Special_Path_EmperorNyang},
          {"List_Special_Path_EmperorNyang_Loop", &List_Special_Path_EmperorNyang_Loop},
          {"List_Special_Path_Polibear", &List_Special_Path_Polibear},
          {"List_Special_Path_Cricket", &List_Special_Path_Cricket},
          {"List_Special_Path_Spaceship", &List_Special_Path_Spaceship},
          {"List_Waiting_Path", &List_Waiting_Path}};
}

// Kept apart from lists() because the component reader goes through that one alone; these names
// are therefore not looked for in the paths design.
std::vector<std::pair<const char*, PathManager::PathList*>> PathManager::waterpark_lists() {
  return {{"List_Waterpark_Base_Path", &List_Waterpark_Base_Path},
          {"List_Waterpark_Chair_01_Path", &List_Waterpark_Chair_01_Path},
          {"List_Waterpark_Chair_02_Path", &List_Waterpark_Chair_02_Path},
          {"List_Waterpark_Deco_01_Path", &List_Waterpark_Deco_01_Path},
          {"List_Waterpark_Deco_02_Path", &List_Waterpark_Deco_02_Path},
          {"List_Waterpark_Bottom_Path", &List_Waterpark_Bottom_Path},
          {"List_Waterpark_Bottom_Tree_Path", &List_Waterpark_Bottom_Tree_Path},
          {"List_Waterpark_Pool_Exit_Path", &List_Waterpark_Pool_Exit_Path}};
}

// The negative test has to come before the cast, since -1 as a size_t would become a huge number.
// For a list of 3, k from 0 to 2 gives an entry, and -1 or 3 gives nullptr.
Data_Path* PathManager::entry(const PathList& list, int k) {
  return k >= 0 && static_cast<std::size_t>(k) < list.size() ? list[static_cast<std::size_t>(k)] : nullptr;
}

// Once a name matches, the answer is final: a k outside that list gives nullptr without trying
// other lists.
Data_Path* PathManager::path(std::string_view list, int k) {
  for (auto& [name, paths] : lists())
    if (name == list) return entry(*paths, k);
  for (auto& [name, paths] : waterpark_lists())
    if (name == list) return entry(*paths, k);
  return nullptr;
}

void walk_path(engine::GameObject& walker, const Data_Path* path, double speed, std::function<void()> then) {
  // Here the callback runs before walk_path returns, so a caller must have its own state ready
  // before the call.
  if (!path || path->points.empty()) {
    walker.world().log().error(walker.name() + ": no path to walk; the walk ends where it starts");
    if (then) then();
    return;
  }
  // Being speed based, the tween reads the number as units per second and not as a duration, so a
  // longer path takes longer.
  auto t = engine::move_path(walker, path->points, speed, {engine::PathType::catmull_rom, 10})
               .set_speed_based()
               .set_ease(engine::Ease::linear);
  // An empty std::function would throw when called, so it is attached only when it holds
  // something.
  if (then) t.on_complete(std::move(then));
}

void register_path_components(engine::ComponentFactory& f) {
  // Adds no water park names, which matches their being filled by the room itself.
  f.add<PathManager>("PathManager", [](PathManager& m, engine::FieldReader& r) {
    for (auto& [name, list] : m.lists()) r.refs(name, *list);
  });
}

}  // namespace pawspa
