/*
 * Writes each event as one log line and remembers its name and group. Both custom_event overloads
 * build their line and end in note.
 */
#include "platform/desktop/log_analytics.h"

#include "engine/text/text_format.h"

namespace platform {

void LogAnalytics::custom_event(const std::string& name, const AnalyticsParams& params) {
  std::string line = "analytics event \"" + name + "\"";
  for (const auto& [k, v] : params) line += " " + k + "=" + v;
  log_.info(line);
  note(name, params);
}

void LogAnalytics::custom_event(const std::string& name, const AnalyticsParams& texts, const AnalyticsNumbers& numbers) {
  std::string line = "analytics event \"" + name + "\"";
  for (const auto& [k, v] : texts) line += " " + k + "=\"" + v + "\"";
  for (const auto& [k, v] : numbers) line += " " + k + "=" + engine::format_at_most(v, 6, true);
  log_.info(line);
  note(name, texts);
}

// Adds one entry to each list per event, an empty group included, so the same index in sent_ and
// groups_ means the same event.
void LogAnalytics::note(const std::string& name, const AnalyticsParams& texts) {
  sent_.push_back(name);
  const auto group = texts.find("group");
  groups_.push_back(group == texts.end() ? std::string() : group->second);
}

}  // namespace platform
