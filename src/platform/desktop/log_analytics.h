#pragma once
// Analytics for the desktop build: every event becomes a log line, nothing leaves the machine.
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "platform/analytics.h"

namespace platform {

class LogAnalytics final : public Analytics {
 public:
  explicit LogAnalytics(engine::Log& log) : log_(log) {}
  void custom_event(const std::string& name, const AnalyticsParams& params = {}) override;
  // Texts are written quoted, numbers bare.
  void custom_event(const std::string& name, const AnalyticsParams& texts, const AnalyticsNumbers& numbers) override;
  // The names of the events sent, oldest first (the driver's dump reads them).
  const std::vector<std::string>& sent() const { return sent_; }
  // The text parameter "group" of each event sent ("" without one), in the order of `sent`.
  const std::vector<std::string>& groups() const { return groups_; }

 private:
  void note(const std::string& name, const AnalyticsParams& texts);

  engine::Log& log_;
  std::vector<std::string> sent_;
  std::vector<std::string> groups_;
};

}  // namespace platform
