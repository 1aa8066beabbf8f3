/*
 * Both overloads append to one vector, so events keep their relative order whichever overload sent
 * them.
 */
#pragma once
// Analytics for tests: keeps every event in order.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/analytics.h"

namespace platform {

class RecordingAnalytics final : public Analytics {
 public:
  struct Event {
    std::string name;
    AnalyticsParams params;
    AnalyticsNumbers numbers;
  };
  void custom_event(const std::string& name, const AnalyticsParams& params = {}) override {
    // The numbers stay empty here, so both kinds of event share one record shape.
    events.push_back({name, params, {}});
  }
  void custom_event(const std::string& name, const AnalyticsParams& texts, const AnalyticsNumbers& numbers) override {
    events.push_back({name, texts, numbers});
  }
  // Matches the exact name whatever the parameters, and gives 0 when nothing matches.
  int count(const std::string& name) const {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
  }
  std::vector<Event> events;
};

}  // namespace platform
