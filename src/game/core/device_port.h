#pragma once
// What the game manager reads of the device: internet reachability and key presses (Escape is
// the back key; C a developer aid). The reachability port and the engine's input fill this seam;
// `StandInDevice` is driven by tests and the headless driver until then.
#include <set>

namespace engine {
class World;
}

namespace pawspa {

enum class DeviceKey { Escape, C };

class DevicePort {
 public:
  virtual ~DevicePort() = default;
  virtual bool internet_reachable() const = 0;
  // True once for each press since the last call for that key.
  virtual bool key_down(DeviceKey key) = 0;
};

class StandInDevice final : public DevicePort {
 public:
  bool internet_reachable() const override { return reachable; }
  bool key_down(DeviceKey key) override { return pressed.erase(key) > 0; }
  void press(DeviceKey key) { pressed.insert(key); }

  bool reachable = true;
  std::set<DeviceKey> pressed;
};

DevicePort& device(engine::World& world);

}  // namespace pawspa
