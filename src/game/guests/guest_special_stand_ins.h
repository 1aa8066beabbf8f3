#pragma once
// The special guests' common base, and the stand-ins of the classes not built yet (each built
// class replaces its stand-in here; the walking pattern is special_guest_pattern.h). An
// invitation records the call and switches the object off again, so the guest is free for the
// next spawn and counts nowhere. A leaving records its call and switches the object off.
#include <string>

#include "engine/core/world.h"
#include "game/guests/guest_row_ref.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class Guest_Special : public engine::Component {
 public:
  explicit Guest_Special(std::string kind) : kind_(std::move(kind)) {}
  GuestRowRef data_special;  // the special kind's row, looked up by index
  virtual void Invite_Special_Guest();
  virtual void Exit_Special_Guest();
  // "HumanBird", "Cricket", ...: the class name after "Guest_Special_".
  const std::string& kind() const { return kind_; }

 private:
  std::string kind_;
};

class Guest_Special_Spaceship final : public Guest_Special {
 public:
  Guest_Special_Spaceship() : Guest_Special("Spaceship") {}
};
class Guest_Special_Spacerabbit final : public Guest_Special {
 public:
  Guest_Special_Spacerabbit() : Guest_Special("Spacerabbit") {}
  void Return_Spacerabbit();
};

// Registers the stand-in classes as design components ("Guest_Special_Spaceship", ...).
void register_special_guest_stand_ins(engine::ComponentFactory& factory);

}  // namespace pawspa
