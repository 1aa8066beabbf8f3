#pragma once
// PathManager: the walking paths drawn in the spa (design "designs/scenes/Main_Paths"), as lists
// of path objects, each carrying its Data_Path. Characters walk a path through its drawn points on
// a Catmull-Rom curve (10 samples a segment) at an even speed with linear easing; the walk's end
// runs the next step.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class Data_Path;

inline constexpr const char* kPathsDesign = "designs/scenes/Main_Paths";

class PathManager final : public engine::Singleton<PathManager> {
 public:
  using PathList = std::vector<Data_Path*>;

  PathList List_Shop_Enter_Path;
  PathList List_Table_Enter_Path;
  PathList List_Table_Exit_Path;
  PathList List_TablePath;  // one per massage table
  PathList List_TableOutPath_01;
  PathList List_TableOutPath_02;
  PathList List_TableOutPath_03;
  PathList List_TableOutPath_04;
  PathList List_TableOutPath_05;
  PathList List_TableOutPath_06;
  PathList List_Hair_Enter_Path;
  PathList List_Hair_Exit_Path;
  PathList List_Hair_DoorExit_Path;
  PathList List_Hair_Cut_Path;     // one per hair chair
  PathList List_Hair_Cut_OutPath;  // one per hair chair
  PathList List_Salestand_Exit_Path;
  PathList List_Salestand_Zigzag_Path;
  PathList List_TableToSalestand_Path;    // one per massage table
  PathList List_HairCutToSalestand_Path;  // one per hair chair
  PathList List_Special_Path_Humanbird;   // 0 the promoter's arrival, 1 the common way out
  PathList List_Special_Door_Exit;        // 0 out through the door
  PathList List_Special_Path_Spaceship;   // the UFO: 0 arrival, 1 departure, 2 recall
  // The water park's walking paths, one list per point, path k ending at the point the test
  // guests' move table gives for k. The water park room fills them (developer builds only).
  PathList List_Waterpark_Base_Path;
  PathList List_Waterpark_Chair_01_Path;
  PathList List_Waterpark_Chair_02_Path;
  PathList List_Waterpark_Deco_01_Path;
  PathList List_Waterpark_Deco_02_Path;
  PathList List_Waterpark_Bottom_Path;
  PathList List_Waterpark_Bottom_Tree_Path;
  PathList List_Waterpark_Pool_Exit_Path;
  PathList List_Special_Path_EmperorNyang;       // 0 the emperor's arrival
  PathList List_Special_Path_EmperorNyang_Loop;  // the emperor's loops while it drops pick-ups
  PathList List_Special_Path_Polibear;           // 0 the guard bear's arrival
  PathList List_Special_Path_Cricket;            // 0 the cricket's arrival, 1 its way out
  PathList List_Waiting_Path;                    // 0 the waiting line, from its head

  // Every list of the spa's paths design by its name, in the order above.
  std::vector<std::pair<const char*, PathList*>> lists();
  // The water park's eight lists by their names.
  std::vector<std::pair<const char*, PathList*>> waterpark_lists();
  // Entry `k` of a list, or nullptr.
  static Data_Path* entry(const PathList& list, int k);
  // Entry `k` of the list named `list`, or nullptr.
  Data_Path* path(std::string_view list, int k);
};

// Walks `walker` along `path` at `speed` units per second and runs `then` at the end. Without a
// path (or with no points) the walker is logged and `then` runs at once, so nobody is left
// standing halfway.
void walk_path(engine::GameObject& walker, const Data_Path* path, double speed, std::function<void()> then);

void register_path_components(engine::ComponentFactory& f);

}  // namespace pawspa
