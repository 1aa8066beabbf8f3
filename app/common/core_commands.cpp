// Script commands and dump fields that every driver knows: time, frames, the device clock,
// pause and resume, dumps and quitting.
#include <fstream>

#include "common/clock_text.h"
#include "engine/datetime_format.h"
#include "common/dump.h"
#include "common/game_setup.h"

namespace app {

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::string cmd_wait(engine::World& w, const engine::ScriptLine& l) {
  auto s = parse_seconds(l.args[0]);
  if (!s || *s < 0) return "'" + l.args[0] + "' is not a number of seconds";
  w.run_for(*s, kFrame);
  return {};
}

std::string cmd_frames(engine::World& w, const engine::ScriptLine& l) {
  auto n = parse_seconds(l.args[0]);
  if (!n || *n < 0 || *n != static_cast<long long>(*n)) return "'" + l.args[0] + "' is not a frame count";
  for (long long i = 0; i < static_cast<long long>(*n) && !w.quit_requested(); ++i) w.frame(kFrame);
  return {};
}

std::string cmd_clock(engine::World& w, const engine::ScriptLine& l) {
  auto* vc = dynamic_cast<engine::VirtualDeviceClock*>(&w.device_clock());
  if (!vc) return "the device clock is not virtual";
  const std::string& a = l.args[0];
  if (!a.empty() && (a[0] == '+' || a[0] == '-')) {
    auto s = parse_seconds(a.substr(1));
    if (!s) return "'" + a + "' is not a clock jump in seconds";
    vc->advance(a[0] == '+' ? *s : -*s);
    return {};
  }
  auto t = engine::parse_general(a);
  if (!t) return "'" + a + "' is not a date like \"3/5/2024 11:58:00 PM\"";
  vc->set_local(*t);
  return {};
}

std::string cmd_dump(engine::World& w, const engine::ScriptLine& l) {
  std::ofstream out(l.args[0]);
  if (!out) return "cannot write " + l.args[0];
  out << make_dump(w).dump(2) << '\n';
  return out ? std::string{} : "cannot write " + l.args[0];
}

}  // namespace

void register_core_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("wait", "wait SECONDS", 1, 1, cmd_wait);
  c.add("frames", "frames N", 1, 1, cmd_frames);
  c.add("clock", "clock +SECONDS | clock -SECONDS | clock \"M/d/yyyy h:mm:ss AM\"", 1, 1, cmd_clock);
  c.add("pause", "pause", 0, 0, [](engine::World& w, const engine::ScriptLine&) {
    w.set_paused(true);
    return std::string{};
  });
  c.add("resume", "resume", 0, 0, [](engine::World& w, const engine::ScriptLine&) {
    w.set_paused(false);
    return std::string{};
  });
  c.add("dump", "dump FILE", 1, 1, cmd_dump);
  c.add("quit", "quit", 0, 0, [](engine::World& w, const engine::ScriptLine&) {
    w.quit();
    return std::string{};
  });
}

}  // namespace app
