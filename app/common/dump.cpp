/*
 * Builds a JSON snapshot of the world and writes it as indented text to a file or to standard
 * output. write_dump() makes the whole text first, then picks the target, and returns an empty
 * string or the failure.
 */
#include "common/dump.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "common/clock_text.h"
#include "common/ui_commands.h"
#include "engine/text/datetime_format.h"

namespace app {

nlohmann::ordered_json make_dump(engine::World& w) {
  w.present();  // what a fast-forwarding run left behind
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
  // A section with the name of a field above replaces its value.
  for (auto it = sections.begin(); it != sections.end(); ++it) d[it.key()] = it.value();
  return d;
}

bool is_standard_output(const std::string& path) {
  struct stat named {};
  struct stat out {};
  return ::stat(path.c_str(), &named) == 0 && ::fstat(STDOUT_FILENO, &out) == 0 && named.st_dev == out.st_dev &&
         named.st_ino == out.st_ino;
}

std::string write_dump(engine::World& world, const std::string& path) {
  const std::string text = make_dump(world).dump(2) + '\n';
  // Opening a file that standard output is redirected to would truncate it, so the text goes
  // through stdout instead.
  if (is_standard_output(path)) {
    std::fflush(stdout);
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (std::fflush(stdout) == 0 && written) return {};
  } else {
    std::ofstream out(path);
    // Flushing here brings out late write errors, such as a full disk, before success is reported.
    if (out << text && out.flush()) return {};
  }
  return "cannot write " + path;
}

}  // namespace app
