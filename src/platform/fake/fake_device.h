/*
 * Each override reads a public field at the moment of the call, so a test steers the code under
 * test by assigning the field, and the next call reports the new value. Nothing is cached and no
 * change is announced.
 */
#pragma once
// Test stand-ins for the device facts and reachability ports: plain values the test sets.
#include <string>

#include "platform/device_info.h"
#include "platform/reachability.h"

namespace platform {

class FakeDeviceInfo final : public DeviceInfo {
 public:
  std::string id = "0123abcd-4567-89ef-0123-456789abcdef";
  std::string device_model = "Test Phone";
  std::string os = "TestOS 1.0";
  int memory_mb = 4096;
  float battery = 0.5f;
  SystemLanguage language = SystemLanguage::English;
  // Zero means local time equals UTC until a test sets another offset.
  int offset_minutes = 0;
  std::string version = "0.1.0";

  std::string unique_identifier() override { return id; }
  std::string model() override { return device_model; }
  std::string operating_system() override { return os; }
  int system_memory_mb() override { return memory_mb; }
  float battery_level() override { return battery; }
  SystemLanguage system_language() override { return language; }
  int utc_offset_minutes() override { return offset_minutes; }
  std::string app_version() override { return version; }
};

class FakeReachability final : public Reachability {
 public:
  // A fresh instance reports a connected network, so a test of offline behaviour must change this
  // first.
  NetworkReachability state = NetworkReachability::ReachableViaLocalAreaNetwork;
  NetworkReachability internet_reachability() override { return state; }
};

}  // namespace platform
