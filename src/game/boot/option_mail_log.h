#pragma once
// The last support-mail link the options screen made, kept for the driver's dump (the window that
// made it is gone once its popup closes).
#include <string>

#include "engine/core/service.h"
#include "engine/core/world.h"

namespace pawspa {

struct OptionMailLog {
  explicit OptionMailLog(engine::World&) {}
  static OptionMailLog& of(engine::World& w) { return engine::ensure_service<OptionMailLog>(w); }
  std::string last_link;
};

}  // namespace pawspa
