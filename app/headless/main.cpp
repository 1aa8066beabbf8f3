// pawspa-headless: runs the game without a window on a virtual clock, as fast as the machine
// allows, driven by options and an optional script, and writes a JSON dump of the state.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "common/art_names.h"
#include "common/clock_text.h"
#include "engine/text/datetime_format.h"
#include "common/dump.h"
#include "common/sound_list.h"
#include "common/game_setup.h"
#include "common/play_summary.h"
#include "common/screen_options.h"
#include "common/script_file.h"
#include "game/boot/boot_popups.h"
#include "game/services/pay_health.h"
#include "game/tables/data_check.h"
#include "common/autoplay/plan.h"
#include "common/autoplay/run.h"
#include "headless/layout_check.h"

namespace {

// One step of the virtual clock, in seconds: --seconds 2 comes to about 120 frames, however long
// they take to compute.
constexpr double kFrame = 1.0 / 60.0;
// Longest virtual time --until waits for its scene.
constexpr double kUntilLimitSeconds = 3600;

// The last line is a heading without a list: --help prints the registered script commands straight
// after this text, so new options belong above it.
const char* kUsage = R"(usage: pawspa-headless [options]
  --data-dir DIR        shipped data folder (default: the project's data/)
  --user-dir DIR        the game's private data folder (default: $XDG_DATA_HOME/pawspa)
  --settings FILE       a settings file merged over the shipped settings
  --set KEY=VALUE       one setting
  --seed N              seed of the random source (default 1)
  --clock "M/d/yyyy h:mm:ss AM"   device clock (local time) at start (default 1/1/2025 9:00:00 AM)
  --utc-offset +H:MM    the device's UTC offset (default +0:00)
  --script FILE|-       run the commands of a script file (or standard input)
  --until SCENE         run until that scene is active
  --no-auto-consent     leave the consent popup and the first-run notice to the script (by default
                        the driver confirms both)
  --no-fast-forward     run every pass of every frame as the window does (by default the widgets
                        that only follow world objects catch up when something reads them)
  --seconds N           run N seconds of game time
  --dump FILE           write the final state as JSON (to /dev/stdout: the closing lines go to
                        standard error)
  --summary             end with a few lines for a person (scene, game time and frames, balances,
                        where the game is saved) instead of the closing line
  --screen WxH          the device screen in pixels (default 1080x1920)
  --safe-area TOP,BOTTOM  pixels the device hides at the top and bottom of the screen
  --verbose             log to standard error too
  --check-data          check every shipped saved table of the data folder and the layout (as
                        --check-layout), then exit (1 on a problem)
  --check-layout        start a new game at 720x1280, 1080x1920 and 1080x2400 and check that each
                        tutorial step's hole and its control hold each other's centre (1 on a finding)
  --list-art            run to the main scene, then print every picture the game can show
                        (sprites, sprite sets, animation controllers and clips) and every
                        sound clip, each with its file, MISSING or BROKEN, and a last line
                        "art: N names, M missing, K broken"; exit status 1 when M + K > 0
  --list-sound          print every sound clip the game names with its file and length
                        (KIND, NAME, FILE or MISSING or BROKEN, SECONDS; tab-separated), then
                        exit (1 when a clip is missing or broken)
  --autoplay PLAN       play as a new player would: comma-separated steps "play D", "away D",
                        "daily N D" (D with s, m, h or d; at most 30 days); needs --record
  --record PREFIX       the auto-player's record: PREFIX.csv, PREFIX.json and, for one "play"
                        step, PREFIX.script (--set autoplay_ads=P: the chance it watches an ad)
  --help, --version
script commands (one a line, '#' starts a comment):
)";

// What the command line asked for. Empty strings mean the option was not given. seconds stays -1
// without --seconds, and has_seconds records that the option was there whatever its value, which
// the auto-player needs to refuse it.
struct Args {
  app::LaunchOptions launch;
  std::string script;
  std::string until;
  double seconds = -1;
  std::string dump;
  bool auto_consent = true;
  bool fast_forward = true;
  bool check_data = false;
  bool check_layout = false;
  bool list_art = false;
  bool list_sound = false;
  bool summary = false;
  std::string autoplay;
  std::string record;
  bool has_seconds = false;
  app::ScreenOptions screen;
};

// Returns the exit status so that callers can write "return usage_error(...)". Status 2 means a
// bad option, launch setting or script; status 1 means the run itself found or met a problem.
int usage_error(const std::string& msg) {
  std::fprintf(stderr, "pawspa-headless: %s\n(try --help)\n", msg.c_str());
  return 2;
}

// True when the dump was written; on failure the reason has already been printed, so callers only
// choose the exit status.
bool dump_or_say(engine::World& world, const std::string& path) {
  const std::string error = app::write_dump(world, path);
  if (!error.empty()) std::fprintf(stderr, "pawspa-headless: %s\n", error.c_str());
  return error.empty();
}

// The auto-player: every refusal before anything runs, then the plan.
int autoplay_main(Args& a) {
  // main comes here when either --autoplay or --record is given, so each of the two is checked for
  // its missing partner first.
  if (a.autoplay.empty()) return usage_error("--record needs --autoplay");
  if (a.record.empty()) return usage_error("--autoplay needs --record PREFIX");
  if (!a.script.empty()) return usage_error("--autoplay plays by itself: no --script");
  if (!a.until.empty()) return usage_error("--autoplay plays by itself: no --until");
  if (a.has_seconds) return usage_error("--autoplay plays by itself: no --seconds");
  autoplay::RunOptions o;
  std::string error;
  o.plan = autoplay::parse_plan(a.autoplay, error);
  if (!error.empty()) return usage_error("--autoplay: " + error);
  o.plan_text = a.autoplay;
  o.prefix = a.record;
  if (auto e = autoplay::prefix_problem(a.record); !e.empty()) return usage_error(e);
  auto& sets = a.launch.settings_overrides;
  // Takes the autoplay_ads entries out of the overrides, so the launch below sees only the other
  // settings. erase returns the next entry, so the iterator advances only when nothing is removed.
  // With several entries the last one sets the chance.
  for (auto it = sets.begin(); it != sets.end();) {
    if (it->rfind("autoplay_ads=", 0) != 0) {
      ++it;
      continue;
    }
    // The prefix "autoplay_ads=" is 13 characters long, so "autoplay_ads=0.25" leaves "0.25".
    const std::string v = it->substr(13);
    char* end = nullptr;
    const double p = std::strtod(v.c_str(), &end);
    // strtod stops at the first character it cannot use, so "0.5x" leaves end at the x and is
    // refused. The range test is written as a negation so that "nan", which fails every
    // comparison, is refused too.
    if (v.empty() || *end != '\0' || !(p >= 0 && p <= 1))
      return usage_error("--set autoplay_ads='" + v + "': want a chance from 0 to 1");
    o.ads_chance = p;
    it = sets.erase(it);
  }
  if (auto problem = app::launch_problem(a.launch); !problem.empty()) {
    std::fprintf(stderr, "pawspa-headless: %s\n", problem.c_str());
    return 2;
  }
  o.launch = a.launch;
  o.screen = a.screen;
  return autoplay::run(std::move(o));
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  a.launch.virtual_clock = true;
  a.launch.clock_start = engine::DateTime::from_civil_or_min({2025, 1, 1, 9, 0, 0, 0});
  std::vector<std::string> args(argv + 1, argv + argc);
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& o = args[i];
    // Takes the next argument as the option's value and moves the loop past it. At the end of the
    // list it returns false and leaves i alone. The value is taken as it stands, even if it begins
    // with dashes. o still names the option afterwards, since args never changes size.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (o == "--help") {
      // The listing comes from a real world, so it shows the commands of the flavour this program
      // was linked with. The launch options are those read so far: options after --help are not
      // looked at.
      std::cout << kUsage;
      // A world that touches no file, only to list the commands.
      app::LaunchOptions listing = a.launch;
      listing.no_files = true;
      auto w = app::make_world(listing);
      for (const auto& u : w->script_commands().usages()) std::cout << "  " << u << '\n';
      return 0;
    } else if (o == "--version") {
      std::cout << "pawspa-headless " << PAWSPA_VERSION << '\n';
      return 0;
    } else if (o == "--no-auto-consent") {
      a.auto_consent = false;
    } else if (o == "--no-fast-forward") {
      a.fast_forward = false;
    } else if (o == "--verbose") {
      a.launch.verbose = true;
    } else if (o == "--summary") {
      a.summary = true;
    } else if (o == "--check-data") {
      a.check_data = true;
    } else if (o == "--check-layout") {
      a.check_layout = true;
    } else if (o == "--list-art") {
      a.list_art = true;
      // The listing needs a scene to run to, but an --until given before or after --list-art takes
      // precedence.
      if (a.until.empty()) a.until = "Main";
    } else if (o == "--list-sound") {
      a.list_sound = true;
    } else if (o == "--data-dir" || o == "--user-dir" || o == "--settings" || o == "--set" || o == "--seed" ||
               o == "--clock" || o == "--utc-offset" || o == "--script" || o == "--until" || o == "--seconds" ||
               o == "--dump" || o == "--screen" || o == "--safe-area" || o == "--autoplay" || o == "--record") {
      // All options with a value share this one check; a new one must be added both to the list
      // above and to the chain below, or its value would be read and then dropped.
      if (!value(v)) return usage_error(o + " needs a value");
      if (o == "--data-dir") a.launch.data_dir = v;
      else if (o == "--user-dir") a.launch.user_dir = v;
      else if (o == "--settings") a.launch.settings_file = v;
      else if (o == "--set") {
        // An empty value contains no '=', so the first test catches it before front() is called on
        // an empty string. "key=" is accepted as a setting with an empty value; "=x" is not.
        if (v.find('=') == std::string::npos || v.front() == '=') return usage_error("--set needs KEY=VALUE");
        a.launch.settings_overrides.push_back(v);
      } else if (o == "--seed") {
        auto n = app::parse_count(v, UINT64_MAX);
        if (!n) return usage_error("bad --seed '" + v + "' (want a whole number)");
        a.launch.seed = *n;
      } else if (o == "--clock") {
        auto t = engine::parse_general(v);
        if (!t) return usage_error("bad --clock '" + v + "' (want \"M/d/yyyy h:mm:ss AM\")");
        a.launch.clock_start = *t;
      } else if (o == "--utc-offset") {
        auto m = app::parse_utc_offset(v);
        if (!m) return usage_error("bad --utc-offset '" + v + "' (want +H:MM)");
        a.launch.utc_offset_minutes = *m;
      } else if (o == "--script") a.script = v;
      else if (o == "--until") a.until = v;
      else if (o == "--seconds") {
        auto s = app::parse_seconds(v);
        if (!s) return usage_error("bad --seconds '" + v + "' (want seconds up to " +
                                   std::to_string(static_cast<long>(app::kMaxWaitSeconds)) + ")");
        a.seconds = *s;
        a.has_seconds = true;
      } else if (o == "--autoplay") a.autoplay = v;
      else if (o == "--record") a.record = v;
      else if (o == "--dump") a.dump = v;
      else if (o == "--screen") {
        // The screen parsers write into a.screen and return a message, empty on success. --screen
        // and --safe-area fill the same struct.
        if (auto e = app::parse_screen_size(v, a.screen); !e.empty()) return usage_error(e);
      } else if (o == "--safe-area") {
        if (auto e = app::parse_safe_area(v, a.screen); !e.empty()) return usage_error(e);
      }
    } else {
      return usage_error("unknown option '" + o + "'");
    }
  }

  // The checks and the sound listing take the folder as an argument, so the default is worked out
  // here.
  const auto data_dir = a.launch.data_dir.empty() ? app::default_data_dir() : a.launch.data_dir;
  if (a.check_data || a.check_layout) {
    if (a.launch.data_dir.empty()) a.launch.data_dir = data_dir;
    // Each check runs even when an earlier one has found problems, and the results are joined only
    // at the end, so one run reports everything. With --check-layout alone the first two count as
    // 0.
    const int tables = a.check_data ? pawspa::run_data_check(data_dir, std::cout) : 0;
    const int sounds = a.check_data ? app::check_sound_files(data_dir, std::cout) : 0;
    const int findings = app::run_layout_check(a.launch, std::cout);
    std::cout << "layout: " << findings << " finding(s)\n";
    return tables != 0 || sounds != 0 || findings > 0 ? 1 : 0;
  }
  // These modes return before the script is read and before the ordinary world is made.
  if (a.list_sound) return app::list_sound(data_dir, std::cout);
  if (!a.autoplay.empty() || !a.record.empty()) return autoplay_main(a);

  // Read and check the whole script before anything runs.
  engine::ScriptParseResult script;
  // Only the script's form is checked here. Whether its commands exist can be asked only once a
  // world has registered them, so that check follows further down.
  if (!a.script.empty()) {
    std::string text;
    if (auto e = app::read_script(a.script, text); !e.empty()) return usage_error(e);
    script = engine::parse_script(text);
    if (!script.ok()) return usage_error(a.script + ": " + script.error);
  }

  if (auto problem = app::launch_problem(a.launch); !problem.empty()) {
    std::fprintf(stderr, "pawspa-headless: %s\n", problem.c_str());
    return 2;
  }
  // The driver plays a device that is online unless told otherwise (--set network_reachability=offline).
  a.launch.settings_overrides.insert(a.launch.settings_overrides.begin(), "network_reachability=online");
  auto world = app::make_world(a.launch);
  // Set before the first scene loads, so that every frame of the run is computed the same way.
  world->set_fast_forward(a.fast_forward);
  app::apply_screen(*world, a.screen);
  // Checks every line before any frame runs: a bad command on the last line ends the program here,
  // not after a long run.
  for (const auto& line : script.lines) {
    if (auto err = world->script_commands().check(line); !err.empty())
      return usage_error(a.script + ": line " + std::to_string(line.number) + ": " + err);
  }
  // Without this check a misspelt scene would run for the whole time limit before failing.
  if (!a.until.empty() && !world->scenes().has_scene(a.until)) return usage_error("unknown scene '" + a.until + "'");

  // The hook is added before the first scene loads, so it sees every frame from the start. It
  // holds a plain pointer to the world, which is enough because the world itself calls the hook.
  if (a.auto_consent) {
    // The driver plays a player who accepts the consent popup and the first-run notice whenever
    // they show.
    world->add_phase_hook(engine::FramePhase::end_of_frame, [w = world.get()](double) {
      if (pawspa::popup_visible(*w, "UI-Popup_GDPR")) pawspa::press_popup_button(*w, "UI-Popup_GDPR/Btn_Confirm");
      // There may be no notice to speak of, so the pointer is tested before shown() is asked.
      if (auto* notice = pawspa::health::instance(*w); notice && notice->shown()) notice->YesBtn();
    });
  }
  world->scenes().load_now(*world->scenes().name_of_index(0));
  if (!a.until.empty()) {
    // 3600 s at 1/60 s a frame gives a limit of 216000 frames.
    const int limit = static_cast<int>(kUntilLimitSeconds / kFrame);
    auto reached = [&] { return world->scenes().active_scene() == a.until; };
    if (!world->run_until(reached, limit, kFrame)) {
      // Names the popups on screen along with the current scene, as one of them may be what holds
      // the game up. Each name brings its own leading space, so two popups read ", popups: A B".
      std::string shown;
      for (const auto& p : pawspa::visible_popups(*world)) shown += " " + p;
      std::fprintf(stderr, "pawspa-headless: scene '%s' not reached (now '%s'%s%s)\n", a.until.c_str(),
                   world->scenes().active_scene().c_str(), shown.empty() ? "" : ", popups:", shown.c_str());
      // The state is still dumped to show where the run stopped. The result is ignored because the
      // exit status is 1 either way.
      if (!a.dump.empty()) dump_or_say(*world, a.dump);
      return 1;
    }
  }
  // Placed after the --until run, since the names are collected from the world as it then stands.
  // It returns here, so a script, --seconds and --dump have no effect with --list-art.
  if (a.list_art) {
    int bad = 0;
    std::fputs(app::art_listing(app::art_names(*world), &bad).c_str(), stdout);
    return bad > 0 ? 1 : 0;
  }
  for (const auto& line : script.lines) {
    // Once the game has asked to quit, the remaining lines are skipped without an error; the dump
    // and the closing lines are still written.
    if (world->quit_requested()) break;
    // A failing command ends the run at once with status 2, and no dump is written.
    if (auto err = world->script_commands().run(*world, line); !err.empty()) {
      std::fprintf(stderr, "pawspa-headless: %s: line %d: %s\n", a.script.c_str(), line.number, err.c_str());
      return 2;
    }
  }
  // Runs after the script, so the seconds are added to whatever time the script itself used. The
  // default of -1 skips it.
  if (a.seconds > 0 && !world->quit_requested()) world->run_for(a.seconds, kFrame);
  if (!a.dump.empty() && !dump_or_say(*world, a.dump)) return 1;
  // After a dump on standard output, the closing lines go to standard error.
  FILE* closing = !a.dump.empty() && app::is_standard_output(a.dump) ? stderr : stdout;
  if (a.summary) {
    std::fputs(app::play_summary(*world).c_str(), closing);
  } else {
    // The time is the virtual clock's, not the time the program took.
    std::fprintf(closing, "scene %s after %.2f s (%lld frames)\n", world->scenes().active_scene().c_str(),
                 world->clock().time(), static_cast<long long>(world->clock().frame_count()));
  }
  return 0;
}
