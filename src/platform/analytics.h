#pragma once
// Port to the analytics service: named custom events with optional text parameters.
#include <map>
#include <string>

namespace platform {

using AnalyticsParams = std::map<std::string, std::string>;

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void custom_event(const std::string& name, const AnalyticsParams& params = {}) = 0;
};

}  // namespace platform
