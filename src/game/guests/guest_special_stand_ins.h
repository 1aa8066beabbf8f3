#pragma once
// The special guests' common base, and the stand-ins of the classes not built yet (each built
// class replaces its stand-in here; the promoter and the space rabbit are built, special_guest_pattern.h). An invitation records the call and
// switches the object off again, so the guest is free for the next spawn and counts nowhere; the
// cricket stays until `Exit_Special_Guest`, which ends the night. A leaving records its call and
// switches the object off.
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

 protected:
  // Whether the object stays on after its invitation.
  virtual bool stays() const { return false; }
  virtual void on_exit() {}

 private:
  std::string kind_;
};

class Guest_Special_EmperorNyang final : public Guest_Special {
 public:
  Guest_Special_EmperorNyang() : Guest_Special("EmperorNyang") {}
  void Emperor_Active();
};
class Guest_Special_Hotdog final : public Guest_Special {
 public:
  Guest_Special_Hotdog() : Guest_Special("Hotdog") {}
};
// The giraffe waits in the guests' line when no table is free; the line calls it when a seat frees.
class Guest_Special_Giraffe final : public Guest_Special {
 public:
  Guest_Special_Giraffe() : Guest_Special("Giraffe") {}
  void Move_Special_Guest();
};
class Guest_Special_Polibear final : public Guest_Special {
 public:
  Guest_Special_Polibear() : Guest_Special("Polibear") {}
  void Active_Polibear();
  void Popup_Special_Polibeaer();
};
class Guest_Special_Cricket final : public Guest_Special {
 public:
  Guest_Special_Cricket() : Guest_Special("Cricket") {}

 protected:
  bool stays() const override { return true; }
  void on_exit() override;
};

// Registers the stand-in classes as design components ("Guest_Special_EmperorNyang", ...).
void register_special_guest_stand_ins(engine::ComponentFactory& factory);

}  // namespace pawspa
