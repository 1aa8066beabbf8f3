#include "common/dump.h"

#include "common/clock_text.h"
#include "common/ui_commands.h"
#include "engine/text/datetime_format.h"

namespace app {

nlohmann::ordered_json make_dump(engine::World& w) {
  nlohmann::ordered_json d;
  d["scene"] = w.scenes().active_scene();
  d["scene_build_index"] = w.scenes().active_build_index();
  d["time"] = w.clock().time();
  d["unscaled_time"] = w.clock().unscaled_time();
  d["frames"] = w.clock().frame_count();
  d["device_clock"] = engine::format_general(w.device_clock().local_now());
  d["paused"] = w.paused();
  d["popups"] = dump_popups(w);
  const auto sections = w.dump_sections().produce(w);
  for (auto it = sections.begin(); it != sections.end(); ++it) d[it.key()] = it.value();
  return d;
}

}  // namespace app
