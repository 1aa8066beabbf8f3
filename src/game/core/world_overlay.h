#pragma once
// A canvas widget that stays over a point of the world: a room object's timer or speech bubble
// drawn on a canvas (for fills and text) but placed over the object, wherever the camera is.
#include "engine/core/world.h"

namespace engine {
class Camera;
class ComponentFactory;
}

namespace pawspa {

class WorldOverlay final : public engine::Component {
 public:
  WorldOverlay() { presentation_only(); }
  engine::GameObject* target = nullptr;
  engine::Vec3 offset;  // world units from the target's position
  // Moves the widget over the target's point (at start and after every frame's update).
  void Follow();

 protected:
  void start() override { Follow(); }
  void late_update(double) override { Follow(); }
};

void register_world_overlay(engine::ComponentFactory& factory);

}  // namespace pawspa
