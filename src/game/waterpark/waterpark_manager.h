#pragma once
// The water park's test guests: WaterparkManager keeps them in their scene order with the shared
// swimmer count, and brings the first hidden one in or takes the first one in play out (the
// developer menu's two buttons). "Hidden" and "in play" mean shown with all parents: while the
// room itself is hidden, every spawn picks the first guest again and a release finds none.
// Developer builds only.
#include <vector>

#include "engine/core/world.h"

namespace pawspa {

// The room's points; `WaterPool` is the pool itself.
enum class Waterpark_Position { Base = 0, Chair_01, Chair_02, Deco_01, Deco_02, Bottom, Bottom_Tree, WaterPool };

const char* waterpark_position_name(Waterpark_Position p);

class WaterparkManager final : public engine::Singleton<WaterparkManager> {
 public:
  static constexpr int kPoolPlaces = 5;  // a guest starts into the pool only below this count

  std::vector<engine::GameObject*> Test_Guest;
  int pool_count = 0;  // guests in the pool or on their way into it

  void Spawn_TestGuest();
  void Off_TestGuest();

 protected:
  void on_awake() override { pool_count = 0; }
};

}  // namespace pawspa
