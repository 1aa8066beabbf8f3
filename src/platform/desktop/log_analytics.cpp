#include "platform/desktop/log_analytics.h"

namespace platform {

void LogAnalytics::custom_event(const std::string& name, const AnalyticsParams& params) {
  std::string line = "analytics event \"" + name + "\"";
  for (const auto& [k, v] : params) line += " " + k + "=" + v;
  log_.info(line);
  sent_.push_back(name);
}

}  // namespace platform
