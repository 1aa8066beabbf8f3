#pragma once
// Key presses the game manager reads: Escape (the back key) and C (a developer aid). The
// engine's input fills this seam; `StandInKeys` is driven by tests and the headless driver until then.
#include <set>

namespace engine {
class World;
}

namespace pawspa {

enum class DeviceKey { Escape, C };

class KeyInput {
 public:
  virtual ~KeyInput() = default;
  // True once for each press since the last call for that key.
  virtual bool key_down(DeviceKey key) = 0;
};

class StandInKeys final : public KeyInput {
 public:
  bool key_down(DeviceKey key) override { return pressed.erase(key) > 0; }
  void press(DeviceKey key) { pressed.insert(key); }

  std::set<DeviceKey> pressed;
};

KeyInput& key_input(engine::World& world);

}  // namespace pawspa
