#pragma once
// Where the clock manager takes the current time from: one query (`Init`) before every action,
// then `Now`. The network clock fills this seam; until then, and whenever no network clock is
// provided, the device clock's local time stands in.
#include "engine/datetime.h"

namespace engine {
class World;
}

namespace pawspa {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual void Init() = 0;
  virtual engine::DateTime Now() const = 0;
};

// The device clock's local time, read at every call.
class DeviceClockSource final : public ClockSource {
 public:
  explicit DeviceClockSource(engine::World& world) : world_(world) {}
  void Init() override {}
  engine::DateTime Now() const override;

 private:
  engine::World& world_;
};

// A network clock for tests and the headless driver: the device clock shifted by an offset,
// which a query takes and keeps (like a real network time, it stands still between queries).
// While offline a query fails and `Now` falls back to the device clock.
class VirtualNetworkClock final : public ClockSource {
 public:
  explicit VirtualNetworkClock(engine::World& world) : world_(world) {}
  void Init() override;
  engine::DateTime Now() const override;

  void set_offset_seconds(double s) { offset_ = s; }
  double offset_seconds() const { return offset_; }
  void set_online(bool on) { online_ = on; }
  bool online() const { return online_; }
  int queries() const { return queries_; }
  int failures() const { return failures_; }

 private:
  engine::World& world_;
  double offset_ = 0;
  bool online_ = true;
  bool cached_ok_ = false;
  engine::DateTime cached_;
  int queries_ = 0;
  int failures_ = 0;
};

// The world's clock source: the one provided as a service, else the device clock.
ClockSource& clock_source(engine::World& world);

}  // namespace pawspa
