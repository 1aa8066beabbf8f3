// Script commands and dump fields that every driver knows: time, frames, the device clock,
// pause and resume, dumps and quitting.
#include "common/clock_text.h"
#include "engine/text/datetime_format.h"
#include "common/dump.h"
#include "common/game_setup.h"
#include "common/ui_commands.h"
#include "platform/fake/virtual_time_server.h"

namespace app {

namespace {

constexpr double kFrame = 1.0 / 60.0;

// While the app is in the background no frame runs: waiting only moves the device clock.
bool wait_in_background(engine::World& w, double seconds) {
  // True means the wait is dealt with, and the caller must run no frames.
  if (!w.paused()) return false;
  // A clock of another kind is left alone, and the wait then passes with no effect.
  if (auto* vc = dynamic_cast<engine::VirtualDeviceClock*>(&w.device_clock())) vc->advance(seconds);
  return true;
}

std::string cmd_wait(engine::World& w, const engine::ScriptLine& l) {
  auto s = parse_seconds(l.args[0]);
  if (!s) return "'" + l.args[0] + "' is not a number of seconds up to " + std::to_string(static_cast<long>(kMaxWaitSeconds));
  if (wait_in_background(w, *s)) return {};
  w.run_for(*s, kFrame);
  return {};
}

std::string cmd_frames(engine::World& w, const engine::ScriptLine& l) {
  // 30 days at 60 frames a second come to 155520000.
  const auto max_frames = static_cast<std::uint64_t>(kMaxWaitSeconds / kFrame);
  auto n = parse_count(l.args[0], max_frames);
  if (!n) return "'" + l.args[0] + "' is not a frame count up to " + std::to_string(max_frames);
  if (wait_in_background(w, static_cast<double>(*n) * kFrame)) return {};
  // The quit check before each frame can end the count early; that is no error.
  for (std::uint64_t i = 0; i < *n && !w.quit_requested(); ++i) w.frame(kFrame);
  return {};
}

// "clock net +S | -S | off | on": the network clock's offset from the device clock, or its state.
std::string cmd_clock_net(engine::World& w, const std::string& a) {
  // The cast gives null for a service of another kind, and for a null pointer too, so both end in
  // the message below.
  auto* net = dynamic_cast<platform::VirtualTimeServer*>(w.service<platform::TimeServer>());
  if (!net) return "the network clock is not virtual";
  if (a == "off" || a == "on") {
    net->set_online(a == "on");
    return {};
  }
  if (!a.empty() && (a[0] == '+' || a[0] == '-')) {
    // parse_seconds() takes no sign, so it is cut off here and put back below; "+-5" is refused.
    auto s = parse_seconds(a.substr(1), kMaxClockJumpSeconds);
    if (!s) return "'" + a + "' is not a clock offset in seconds";
    net->set_offset_seconds(a[0] == '+' ? *s : -*s);
    return {};
  }
  return "'" + a + "' is not +SECONDS, -SECONDS, on or off";
}

std::string cmd_clock(engine::World& w, const engine::ScriptLine& l) {
  if (l.args[0] == "net") {
    // The command is registered for one or two arguments, so each form checks its own count.
    if (l.args.size() != 2) return "clock net needs +SECONDS, -SECONDS, on or off";
    return cmd_clock_net(w, l.args[1]);
  }
  if (l.args.size() != 1) return "clock takes one argument (or net and one)";
  auto* vc = dynamic_cast<engine::VirtualDeviceClock*>(&w.device_clock());
  if (!vc) return "the device clock is not virtual";
  const std::string& a = l.args[0];
  // A leading sign marks a jump; anything else is read as a date.
  if (!a.empty() && (a[0] == '+' || a[0] == '-')) {
    auto s = parse_seconds(a.substr(1), kMaxClockJumpSeconds);
    if (!s) return "'" + a + "' is not a clock jump in seconds";
    vc->advance(a[0] == '+' ? *s : -*s);
    return {};
  }
  auto t = engine::parse_general(a);
  if (!t) return "'" + a + "' is not a date like \"3/5/2024 11:58:00 PM\"";
  vc->set_local(*t);
  return {};
}

// The returned text is empty, or names the path that could not be written.
std::string cmd_dump(engine::World& w, const engine::ScriptLine& l) { return write_dump(w, l.args[0]); }

}  // namespace

// Each handler returns an empty string on success and a message otherwise. The numbers after the
// usage text are the fewest and most arguments, which lets the handlers read l.args[0] without a
// check.
void register_core_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("wait", "wait SECONDS", 1, 1, cmd_wait);
  c.add("frames", "frames N", 1, 1, cmd_frames);
  c.add("clock",
        "clock +SECONDS | clock -SECONDS | clock \"M/d/yyyy h:mm:ss AM\" | clock net +SECONDS|-SECONDS|on|off", 1, 2,
        cmd_clock);
  // From here on `wait` and `frames` only move the device clock, until `resume`.
  c.add("pause", "pause", 0, 0, [](engine::World& w, const engine::ScriptLine&) {
    w.set_paused(true);
    return std::string{};
  });
  c.add("resume", "resume", 0, 0, [](engine::World& w, const engine::ScriptLine&) {
    w.set_paused(false);
    w.set_focus(true);  // back in front, the app has the focus again
    return std::string{};
  });
  c.add("dump", "dump FILE", 1, 1, cmd_dump);
  c.add("quit", "quit", 0, 0, [](engine::World& w, const engine::ScriptLine&) {
    w.quit();
    return std::string{};
  });
  register_ui_commands(world);
}

}  // namespace app
