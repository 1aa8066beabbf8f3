/*
 * Turns the argument list into a filled DesktopOptions, or into a message and an exit code that
 * tell the caller to stop. One pass goes from left to right: plain switches set their field at
 * once, and the other known options also consume the argument after them. The first wrong argument
 * ends the parse, and the options gathered until then are dropped. A repeated option overwrites
 * its earlier value, except --set, whose entries add up in order.
 */
#include "desktop/desktop_options.h"

#include <charconv>

#include "common/clock_text.h"
#include "engine/text/datetime_format.h"

namespace desktop {

const char* const kDesktopUsage = R"(usage: pawspa [options]
  --window              play in a window (default)
  --fullscreen          play full screen
  --geometry WxH        window size in pixels (default: fitted to the screen, portrait 9:16);
                        a taller window lays the game out on a taller screen, as a phone
  --data-dir DIR        shipped data folder (default: the project's data/)
  --user-dir DIR        the game's private data folder (default: $XDG_DATA_HOME/pawspa)
  --settings FILE       a settings file merged over the shipped settings
  --set KEY=VALUE       one setting
  --seed N              seed of the random source (default 1)
  --clock "M/d/yyyy h:mm:ss AM"   start the device clock at this local time (default: the real clock)
  --utc-offset +H:MM    the device's UTC offset with --clock (default +0:00)
  --screenshot FILE     write a PNG of the frame to FILE and quit (works with SDL_VIDEODRIVER=offscreen)
  --after SECONDS       when to take the screenshot (default 0: the first frame)
  --script FILE         play the headless driver's script commands on the real clock (waits are real
                        seconds; taps, presses, keys and swipes go through the mouse and keyboard;
                        clock and frames are refused)
  --safe-area TOP,BOTTOM   pretend a device hides TOP and BOTTOM units of the 720x1280 screen
  --mute                no sound
  --check-text-fit      lay out every label of every design in the fourteen languages on four phone
                        screens, print each text that does not fit its box, then exit (1 on any; no
                        display needed)
  --verbose             log to standard error too
  --help, --version
keys: Escape is the back key; closing the window quits (the game saves first).
)";

namespace {

// Exit code 2 marks a command line error; --help and --version also return no options, but with
// code 0.
ParsedOptions fail(const std::string& msg) { return {std::nullopt, 2, "pawspa: " + msg + "\n(try --help)\n"}; }

// "540x960" splits at the first x into 540 and 960. "100x200x300" fails, since its second part
// "200x300" is not read to the end. On failure w may already be set; the caller then returns an
// error and drops both.
bool parse_geometry(const std::string& v, int& w, int& h) {
  const auto x = v.find_first_of("xX");
  if (x == std::string::npos) return false;
  auto num = [](std::string_view s, int& out) {
    const auto* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    // from_chars stops at the first character it cannot use, so p == end is what refuses "640px";
    // an empty part, as in "640x", fails with an error code before out is looked at.
    return ec == std::errc() && p == end && out >= 64 && out <= 16384;
  };
  return num(std::string_view(v).substr(0, x), w) && num(std::string_view(v).substr(x + 1), h);
}

}  // namespace

ParsedOptions parse_desktop_options(const std::vector<std::string>& args) {
  DesktopOptions d;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& o = args[i];
    if (o == "--help") return {std::nullopt, 0, kDesktopUsage};
    if (o == "--version") return {std::nullopt, 0, std::string("pawspa ") + PAWSPA_VERSION + "\n"};
    if (o == "--window") {
      d.mode = WindowMode::window;
      continue;
    }
    if (o == "--fullscreen") {
      d.mode = WindowMode::fullscreen;
      continue;
    }
    if (o == "--verbose") {
      d.launch.verbose = true;
      continue;
    }
    if (o == "--mute") {
      d.mute = true;
      continue;
    }
    if (o == "--check-text-fit") {
      d.check_text_fit = true;
      continue;
    }
    // Each name here needs a branch in the chain below: without one its value would be swallowed
    // silently, and a branch whose name is not listed would never be reached.
    static const char* const kValued[] = {"--geometry", "--data-dir", "--user-dir", "--settings", "--set",
                                          "--seed", "--clock", "--utc-offset", "--screenshot", "--after",
                                          "--safe-area", "--script"};
    bool valued = false;
    for (const char* k : kValued) valued = valued || o == k;
    if (!valued) return fail("unknown option '" + o + "'");
    if (i + 1 >= args.size()) return fail(o + " needs a value");
    // The next argument is taken as it stands, even when it starts with dashes: "--script --mute"
    // names a script file called --mute.
    const std::string& v = args[++i];
    if (o == "--geometry") {
      if (!parse_geometry(v, d.width, d.height)) return fail("bad --geometry '" + v + "' (want WxH, 64..16384)");
    } else if (o == "--data-dir") {
      d.launch.data_dir = v;
    } else if (o == "--user-dir") {
      d.launch.user_dir = v;
    } else if (o == "--settings") {
      d.launch.settings_file = v;
    } else if (o == "--set") {
      // The search comes first, so front() is not called on an empty string. "KEY=" passes with an
      // empty value, "=1" does not.
      if (v.find('=') == std::string::npos || v.front() == '=') return fail("--set needs KEY=VALUE");
      d.launch.settings_overrides.push_back(v);
    } else if (o == "--seed") {
      auto n = app::parse_count(v, UINT64_MAX);
      if (!n) return fail("bad --seed '" + v + "' (want a whole number)");
      d.launch.seed = *n;
    } else if (o == "--clock") {
      auto t = engine::parse_general(v);
      if (!t) return fail("bad --clock '" + v + "' (want \"M/d/yyyy h:mm:ss AM\")");
      d.launch.virtual_clock = true;
      d.launch.clock_start = *t;
    } else if (o == "--utc-offset") {
      auto m = app::parse_utc_offset(v);
      if (!m) return fail("bad --utc-offset '" + v + "' (want +H:MM)");
      d.launch.utc_offset_minutes = *m;
    } else if (o == "--safe-area") {
      const auto comma = v.find(',');
      // Each number must use up its whole part, so "44,34" gives 44 and 34 while "44, 34" fails on
      // the space. The limit of 400 leaves at least 480 of the 1280 units uncovered.
      auto num = [](std::string_view t, int& out) {
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
        return ec == std::errc() && p == t.data() + t.size() && out >= 0 && out <= 400;
      };
      if (comma == std::string::npos || !num(std::string_view(v).substr(0, comma), d.safe_top) ||
          !num(std::string_view(v).substr(comma + 1), d.safe_bottom))
        return fail("bad --safe-area '" + v + "' (want TOP,BOTTOM, each 0..400)");
    } else if (o == "--screenshot") {
      d.screenshot = v;
    } else if (o == "--script") {
      d.script = v;
    } else if (o == "--after") {
      auto s = app::parse_seconds(v);
      if (!s) return fail("bad --after '" + v + "'");
      d.after_seconds = *s;
    }
  }
  // Checked after the loop so that the two options may come in either order; "--after 0" passes
  // without a screenshot, as 0 is also the default.
  if (d.after_seconds > 0 && d.screenshot.empty()) return fail("--after needs --screenshot");
  return {std::move(d), 0, {}};
}

}  // namespace desktop
