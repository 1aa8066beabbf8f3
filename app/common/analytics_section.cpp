/*
 * Takes the game's own `ads` section and adds an `analytics` array, pairing each sent name with
 * the group at the same index; an empty group becomes null. With another analytics service, or
 * none, the array stays empty.
 */
#include "common/analytics_section.h"

#include <nlohmann/json.hpp>

#include "game/services/ads_commands.h"
#include "platform/desktop/log_analytics.h"

namespace app {

void register_ads_section(engine::World& world) {
  world.dump_sections().add("ads", [](engine::World& w) {
    using ojson = nlohmann::ordered_json;
    ojson d = pawspa::ads_section(w);
    ojson events = ojson::array();
    if (auto* log = dynamic_cast<platform::LogAnalytics*>(w.service<platform::Analytics>())) {
      for (std::size_t i = 0; i < log->sent().size(); ++i) {
        const std::string& group = log->groups()[i];
        events.push_back({{"group", group.empty() ? ojson(nullptr) : ojson(group)}, {"name", log->sent()[i]}});
      }
    }
    d["analytics"] = std::move(events);
    return d;
  });
}

}  // namespace app
