#pragma once
// A time server that answers from a clock of the caller's (for the headless driver and tests):
// the caller's universal time shifted by an offset, or no answer while offline.
#include <functional>
#include <string>

#include "engine/core/datetime.h"
#include "platform/time_server.h"

namespace platform {

class VirtualTimeServer final : public TimeServer {
 public:
  explicit VirtualTimeServer(std::function<engine::DateTime()> utc_now) : utc_now_(std::move(utc_now)) {}

  TimeQueryResult query(const TimeQuery& q) override {
    ++queries_;
    TimeQueryResult r;
    if (!online_) {
      r.error = "no reply from " + q.server + " (offline)";
      return r;
    }
    static const engine::DateTime epoch = engine::DateTime::from_civil_or_min({1900, 1, 1});
    const double ms = utc_now_().add_seconds(offset_).seconds_since(epoch) * 1000.0;
    r.milliseconds_since_1900 = ms > 0 ? static_cast<std::uint64_t>(ms) : 0;
    return r;
  }

  void set_offset_seconds(double s) { offset_ = s; }
  double offset_seconds() const { return offset_; }
  void set_online(bool on) { online_ = on; }
  bool online() const { return online_; }
  int queries() const { return queries_; }

 private:
  std::function<engine::DateTime()> utc_now_;
  double offset_ = 0;
  bool online_ = true;
  int queries_ = 0;
};

}  // namespace platform
