#pragma once
// Port to the analytics service: named custom events with optional text parameters, and events
// whose parameters are texts and numbers.
#include <map>
#include <string>

namespace platform {

using AnalyticsParams = std::map<std::string, std::string>;
using AnalyticsNumbers = std::map<std::string, double>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void custom_event(const std::string& name, const AnalyticsParams& params = {}) = 0;
  virtual void custom_event(const std::string& name, const AnalyticsParams& texts, const AnalyticsNumbers& numbers) = 0;
};

}  // namespace platform
