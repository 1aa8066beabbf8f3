#pragma once
// The special guests' common base: every special guest is built on it and on the walking
// pattern of special_guest_pattern.h. Each kind has its own invitation; the leaving of a kind
// without its own walk out only switches the object off.
#include <string>

#include "engine/core/world.h"
#include "game/guests/guest_row_ref.h"

namespace pawspa {

class Guest_Special : public engine::Component {
 public:
  explicit Guest_Special(std::string kind) : kind_(std::move(kind)) {}
  GuestRowRef data_special;  // the special kind's row, looked up by index
  virtual void Invite_Special_Guest() = 0;
  virtual void Exit_Special_Guest();
  // "HumanBird", "Cricket", ...: the class name after "Guest_Special_".
  const std::string& kind() const { return kind_; }

 private:
  std::string kind_;
};

}  // namespace pawspa
