#pragma once
// One test guest of the water park. It walks between the room's seven points along the paths of
// the point it stands at (PathManager's water park lists), choosing by the move table below; a
// pool path ends in a hop from the edge, a slide or a dive, after which it paddles from spot to
// spot until it has swum for more than 120 s and climbs out at a random point. At most five
// guests are in the pool or on their way into it (WaterparkManager.pool_count). Developer builds
// only.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/waterpark/waterpark_manager.h"

namespace engine {
class Animator;
class ComponentFactory;
class SpriteRenderer;
}  // namespace engine

namespace pawspa {

class Test_Waterpark_Guest final : public engine::Component {
 public:
  static constexpr double kWalkSpeed = 1;  // units per second
  static constexpr double kSwimSeconds = 120;
  static inline const engine::Vec3 kReleasePlace{3, -1.5, 0};

  Waterpark_Position cur_pos = Waterpark_Position::Base;
  engine::SpriteRenderer* cur_sprite = nullptr;
  engine::Animator* cur_anim = nullptr;
  std::vector<std::string> anim;  // animation controllers, one drawn per spawn
  engine::GameObject* SprayWater = nullptr;
  float SwimTime = 0;
  // Set when a pool path starts and cleared on landing: a guest released on its way in gives
  // its pool place back.
  bool pool_bound = false;

  void Spawn_Guest();
  void Off_Guest();

  void BaseMove();
  void Chair_01_Move();
  void Chair_02_Move();
  void Deco_01_Move();
  void Deco_02_Move();
  void Bottom_Move();
  void Bottom_Tree_Move();
  // The move routine of a point.
  void Move_From(Waterpark_Position at);

  void Left_Waterpool();
  void Slide_Waterpool();
  void Diving_Waterpool();
  void Change_Swim();
  void Waterpool_Move();
  void Pool_Exit();

 protected:
  void fixed_update(double dt) override;

 private:
  enum class Way { none, left, slide, dive, exit };
  void walk(const char* list, int index, Waterpark_Position to, Way way);
  void arrive(Waterpark_Position at, Way way);
  void splash();
  void set_swim(bool on);
  WaterparkManager* manager() const;
  int pool_count() const;
};

// "Test_Waterpark_Guest" {cur_sprite, cur_anim, anim, SprayWater}.
void register_waterpark_guest_components(engine::ComponentFactory& factory);

}  // namespace pawspa
