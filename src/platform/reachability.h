#pragma once
// Port to the device's network state.

namespace platform {

enum class NetworkReachability {
  NotReachable,
  ReachableViaCarrierDataNetwork,
  ReachableViaLocalAreaNetwork,
};

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability internet_reachability() = 0;
  bool online() { return internet_reachability() != NetworkReachability::NotReachable; }
};

}  // namespace platform
