#pragma once
// Analytics for the desktop build: every event becomes a log line, nothing leaves the machine.
#include "engine/core/log.h"
#include "platform/analytics.h"

namespace platform {

class LogAnalytics final : public Analytics {
 public:
  explicit LogAnalytics(engine::Log& log) : log_(log) {}
  void custom_event(const std::string& name, const AnalyticsParams& params = {}) override;
  // Texts are written quoted, numbers bare.
  void custom_event(const std::string& name, const AnalyticsParams& texts, const AnalyticsNumbers& numbers) override;

 private:
  engine::Log& log_;
};

}  // namespace platform
