#pragma once
// Stand-in for UI_Store: records each call in the world's call trace and does nothing else. The
// store window replaces this file.

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class UI_Store final : public engine::Singleton<UI_Store> {
 public:
  void Open_Store() { trace_call(world(), "UI_Store.Open_Store"); }
};

}  // namespace pawspa
