/*
 * Plays each session of a plan in a world of its own, driven by script lines, and gathers samples,
 * events, milestones and errors in one Record. run() owns that Record and the Player, and passes
 * play time, device clock and served count from one Session to the next. In a Session, start()
 * must succeed before play() and close(), as it makes the world and the progress baseline they
 * need. Waits and inputs both go through run_line(); step_events() tells what happened by
 * comparing progress counts with the last ones seen.
 */
#include "common/autoplay/run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "common/autoplay/json_fields.h"
#include "common/autoplay/player.h"
#include "common/autoplay/record.h"
#include "common/autoplay/seen.h"
#include "common/progress_section.h"
#include "engine/text/datetime_format.h"
#include "game/boot/boot_popups.h"
#include "game/services/pay_health.h"

namespace autoplay {
namespace {

constexpr double kFrame = 1.0 / 60.0;
// How often the player looks while it has nothing to do.
constexpr int kIdleLookFrames = 30;
// Play seconds before the first input of a plan.
constexpr double kFirstLook = 10;
// Frames a session's start may take to reach the main scene.
constexpr int kStartFrames = 3600 * 60;

std::string wait_line(long long frames) {
  char b[48];
  std::snprintf(b, sizeof b, "wait %.4f", static_cast<double>(frames) * kFrame);
  return b;
}

// Keeps references to run()'s options, Record and Player, so it must not outlive them. The world
// is its own and goes with it.
class Session {
 public:
  Session(const RunOptions& o, Record& r, Player& p, int number, double t0, bool scripted)
      : o_(o), r_(r), p_(p), number_(number), t0_(t0), scripted_(scripted) {}

  // Starts the game at `clock`; false when the main scene is not reached.
  bool start(const engine::DateTime& clock) {
    app::LaunchOptions l = o_.launch;
    l.clock_start = clock;
    l.settings_overrides.insert(l.settings_overrides.begin(), "network_reachability=online");
    w_ = app::make_world(l);
    app::apply_screen(*w_, o_.screen);
    // The player accepts the consent popup and the first-run notice, as the plain driver does.
    w_->add_phase_hook(engine::FramePhase::end_of_frame, [w = w_.get()](double) {
      // Checked at the end of each frame. The hook holds a plain pointer, which stays good because
      // w_ owns the world that the hook was added to.
      if (pawspa::popup_visible(*w, "UI-Popup_GDPR")) pawspa::press_popup_button(*w, "UI-Popup_GDPR/Btn_Confirm");
      if (auto* notice = pawspa::health::instance(*w); notice && notice->shown()) notice->YesBtn();
    });
    w_->scenes().load_now(*w_->scenes().name_of_index(0));
    // Looks at the scene every 30 frames and gives up after 216000, one hour of game time. These
    // frames count in t() and in the first recorded wait.
    for (int i = 0; i < kStartFrames && w_->scenes().active_scene() != "Main"; i += kIdleLookFrames)
      advance(kIdleLookFrames);
    if (w_->scenes().active_scene() != "Main") {
      error("the main scene was not reached");
      return false;
    }
    // Taken once the main scene is up, so that what the game already holds on arrival does not
    // show as bought or learned at the first step_events().
    before_ = progress();
    return true;
  }

  // Play time runs on over sessions: with t0_ at 600, 5400 frames give 690. Counting whole frames
  // keeps rounding from adding up.
  double t() const { return t0_ + static_cast<double>(frames_) * kFrame; }
  engine::World& world() { return *w_; }
  Json read(const std::string& section) { return sections_.read(*w_, section); }

  // Plays until play time `end`.
  void play(double end) {
    // A person takes in the first screen before the first input (the window program, on the real
    // clock, also needs the while to load).
    if (number_ == 1 && t() < kFirstLook) advance(std::llround((std::min(end, kFirstLook) - t()) / kFrame));
    while (t() < end && !w_->quit_requested()) {
      const Json seen = p_.look(*w_, sections_);
      step_events();
      // Whether there is something to do, asked of a copy: the player acts on the later look.
      Player probe = p_;
      auto c = probe.choose(*w_, seen, t());
      if (!c) {
        advance(std::min<long long>(kIdleLookFrames, frames_to(end)));
        continue;
      }
      // The reaction delay, then the input for what it sees then.
      advance(std::min<long long>(p_.reaction_frames(), frames_to(end)));
      if (t() >= end) break;
      // The first choice is dropped: the screen may have changed during the delay, and if nothing
      // is left to do the loop starts over.
      const Json now = p_.look(*w_, sections_);
      step_events();
      if (auto c2 = p_.choose(*w_, now, t())) input(*c2);
    }
  }

  // Escape and the exit prompt's confirm: the game saves and quits.
  void close(const std::string& why) {
    std::string last;
    // Leaving can take several inputs, so each of up to 20 tries waits, looks afresh and gives at
    // most one. A game still open after that is an error, but the session ends all the same.
    for (int tries = 0; tries < 20 && !w_->quit_requested(); ++tries) {
      advance(p_.reaction_frames());
      const Json seen = p_.look(*w_, sections_);
      auto c = p_.choose_leaving(seen);
      if (c) input(*c);
      last = "the popup on top '" + top_popup(seen) + "', the last input '" + (c ? c->line : "") + "'";
    }
    if (!w_->quit_requested()) error("the game did not close (" + last + ")");
    sample(why);
    event("close", "", 0);
  }

  void sample(const std::string& what) {
    auto& w = *w_;
    const Json cur = field(sections_.read(w, "currencies"), "balances");
    const Json counter = sections_.read(w, "counter");
    const Json pr = app::progress_counts(w);
    Json s;
    s["t"] = std::round(t() * 1000) / 1000;
    s["clock"] = engine::format_general(w.device_clock().local_now());
    s["session"] = number_;
    s["apples"] = number(cur, "apple");
    s["honor"] = number(cur, "honor");
    s["churu"] = number(cur, "churu");
    s["wool"] = number(cur, "wool");
    s["counter_stored"] = number(counter, "stored");
    s["counter_rate"] = number(counter, "rate");
    s["counter_capacity"] = number(counter, "capacity");
    for (const char* k : {"tables", "cushions", "chairs", "objects", "skills", "massage_staff", "hair_staff",
                          "business_staff", "guest_kinds"})
      s[k] = pr[k];
    // The world's count is taken as this session's alone, so that of the earlier sessions is
    // added: 40 before and 5 now give 45.
    s["served"] = served_before_ + pr["served"].get<int>();
    s["waiting"] = pr["waiting"];
    // The highest of the counts seen since the last sample and the present one: 7 seen earlier and
    // 3 now give 7. The reset below starts the next stretch.
    s["waiting_max"] = std::max(waiting_max_, pr["waiting"].get<int>());
    s["hair_open"] = pr["hair_open"];
    s["event"] = what;
    waiting_max_ = 0;
    r_.samples.push_back(std::move(s));
  }

  void event(const std::string& kind, const std::string& what, double cost) {
    const Json cur = field(sections_.read(*w_, "currencies"), "balances");
    r_.add_event({{"t", std::round(t() * 1000) / 1000},
                  {"session", number_},
                  {"kind", kind},
                  {"what", what},
                  {"cost", cost},
                  {"apples", number(cur, "apple")},
                  {"honor", number(cur, "honor")}});
    if (kind != "close") sample(kind);
  }

  int served_before_ = 0;
  int served() { return app::progress_counts(*w_)["served"].get<int>(); }

 private:
  // At least 1, so that play() moves on: 0.004 s left rounds to 0 frames, and t() would stay below
  // `end` for good.
  long long frames_to(double end) const { return std::max<long long>(1, std::llround((end - t()) / kFrame)); }

  Json progress() {
    Json p = app::progress_counts(*w_);
    p["skill_levels"] = app::skill_levels(*w_);
    return p;
  }

  // Runs frames as the driver's wait does, taking a sample at each minute of play passed.
  void advance(long long frames) {
    while (frames > 0) {
      const long long minute = static_cast<long long>(std::floor(t() / 60)) + 1;
      // Frames left to the next minute mark: with t0_ at 90 and frames_ at 0, minute is 2 and 7200
      // - 5400 gives 1800. The minimum of 1 keeps the loop moving when rounding puts t() just
      // below a mark already reached.
      const long long to_minute = std::max<long long>(1, std::llround(minute * 60 / kFrame - t0_ / kFrame) - frames_);
      const long long n = std::min(frames, to_minute);
      run_line(wait_line(n), false);
      frames_ += n;
      // Adds up over calls, start-up included, until input() writes it to the script as one wait.
      pending_wait_ += n;
      frames -= n;
      collect_errors();
      if (w_->scenes().active_scene() == "Main") {
        waiting_max_ = std::max(waiting_max_, app::waiting_count(*w_));
        if (n == to_minute) sample("");
      }
      if (w_->quit_requested()) break;
    }
  }

  void input(const Choice& c) {
    // Read before the line runs, as step_events() gets the cost from the drop in apples.
    const auto cur = field(sections_.read(*w_, "currencies"), "balances");
    const double apples = number(cur, "apple"), honor = number(cur, "honor");
    if (scripted_) {
      // The wait since the last input goes in front, so a replay gives this line after the same
      // pause.
      if (pending_wait_ > 0) r_.script.push_back(wait_line(pending_wait_));
      r_.script.push_back(c.line);
    }
    pending_wait_ = 0;
    p_.gave(c.line, t());
    run_line(c.line, true);
    if (c.ad) event("ad", c.line.substr(c.line.find(' ') + 1), 0);
    step_events(apples, honor);
    if (!c.claim.empty()) event("claim", c.claim, 0);
  }

  void run_line(const std::string& text, bool is_input) {
    const auto parsed = engine::parse_script(text);
    if (!parsed.ok() || parsed.lines.empty()) return error("unreadable input '" + text + "'");
    const auto err = w_->script_commands().run(*w_, parsed.lines.front());
    if (!err.empty()) error(std::string(is_input ? "refused input '" : "refused '") + text + "': " + err);
  }

  // The events a change of the counts shows: bought, learned, upgraded, hired, opened.
  void step_events(double apples = -1, double honor = -1) {
    // Outside the main scene before_ stays as it is, so a change shows at the next call back
    // there.
    if (w_->scenes().active_scene() != "Main") return;
    const Json now = progress();
    const auto cur = field(sections_.read(*w_, "currencies"), "balances");
    // 500 apples before and 380 now cost 120; a gain counts as 0, as does a call without an
    // earlier balance.
    const double cost = apples >= 0 ? std::max(0.0, apples - number(cur, "apple")) : 0;
    (void)honor;
    auto up = [&](const char* k) { return now[k].get<int>() > before_[k].get<int>(); };
    // A seat is an owned variant too: one event for it.
    bool seat = false;
    for (const char* k : {"tables", "cushions", "chairs"})
      if (up(k)) {
        event("buy", k, cost);
        seat = true;
      }
    if (up("objects") && !seat) event("buy", "objects", cost);
    // A new skill may raise skill_levels too, so an upgrade counts only when the number of skills
    // has not grown.
    if (up("skills"))
      event("learn", "skill", cost);
    else if (up("skill_levels"))
      event("upgrade", "skill", cost);
    for (const char* k : {"massage_staff", "hair_staff", "business_staff"})
      if (up(k)) event("hire", k, cost);
    if (up("guest_kinds")) event("unlock", "guest kind", 0);
    if (up("hair_open")) event("unlock", "hair salon", cost);
    // The Record outlives the sessions, so a milestone keeps the time and session of its first
    // sighting in the whole run.
    auto mark = [&](const char* m, bool reached) {
      if (reached && r_.milestones[m].is_null())
        r_.milestones[m] = {{"t", std::round(t() * 1000) / 1000}, {"session", number_}};
    };
    mark("second_table", now["tables"].get<int>() >= 2);
    mark("second_cushion", now["cushions"].get<int>() >= 2);
    mark("second_skill", now["skills"].get<int>() >= 2);
    mark("business_staff", now["business_staff"].get<int>() >= 1);
    mark("hair_salon", now["hair_open"].get<int>() == 1);
    before_ = now;
  }

  void collect_errors() {
    auto& log = w_->log();
    for (const auto& line : log.recent())
      if (line.rfind("[error] ", 0) == 0) {
        std::string l = line;
        const std::string dir = o_.launch.user_dir.string();
        // With /tmp/u as the folder, "/tmp/u/a.json" becomes "USER/a.json". An empty folder is
        // skipped, as find() would match it without end.
        for (auto p = l.find(dir); !dir.empty() && p != std::string::npos; p = l.find(dir))
          l.replace(p, dir.size(), "USER");
        error(l);
      }
    log.clear_recent();
  }

  void error(const std::string& what) {
    r_.errors.push_back({{"t", std::round(t() * 1000) / 1000}, {"session", number_}, {"what", what}});
  }

  const RunOptions& o_;
  Record& r_;
  Player& p_;
  int number_;
  double t0_;
  bool scripted_;
  std::unique_ptr<engine::World> w_;
  app::SectionReader sections_;
  long long frames_ = 0;
  long long pending_wait_ = 0;
  int waiting_max_ = 0;
  Json before_;
};

}  // namespace

std::string prefix_problem(const std::string& prefix) {
  namespace fs = std::filesystem;
  if (prefix.empty() || prefix.back() == '/') return "--record '" + prefix + "': want a folder and a name";
  const fs::path p(prefix);
  const fs::path dir = p.has_parent_path() ? p.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return "--record '" + prefix + "': the folder " + dir.string() + " is missing";
  if (::access(dir.c_str(), W_OK) != 0) return "--record '" + prefix + "': the folder cannot be written";
  for (const char* ext : {".csv", ".json", ".script"}) {
    const fs::path f = prefix + ext;
    // symlink_status() does not follow links, so a link is refused even when it leads to a regular
    // file.
    if (fs::exists(fs::symlink_status(f, ec)) && !fs::is_regular_file(fs::symlink_status(f, ec)))
      return "--record '" + prefix + "': " + f.string() + " is not a regular file";
    if (fs::exists(f, ec) && ::access(f.c_str(), W_OK) != 0)
      return "--record '" + prefix + "': " + f.string() + " cannot be written";
  }
  return {};
}

int run(RunOptions o) {
  Record record;
  Player player(o.launch.seed, o.ads_chance);
  // A script holds only waits and inputs, with nothing for an absence or a restart, so it is kept
  // only for a one-step plan.
  const bool scripted = o.plan.steps.size() == 1;
  engine::DateTime clock = o.launch.clock_start;
  double t = 0;
  int session = 0;
  int served = 0;
  double away = 0;
  double counter_before = -1;
  for (std::size_t i = 0; i < o.plan.steps.size(); ++i) {
    const auto& step = o.plan.steps[i];
    if (step.kind == PlanStep::Kind::away) {
      // Absences in a row add up: 3600 and 1800 move the next start by 5400. One after the last
      // session has no effect.
      away += step.seconds;
      continue;
    }
    clock = clock.add_seconds(away);
    ++session;
    Session s(o, record, player, session, t, scripted);
    s.served_before_ = served;
    const bool started = s.start(clock);
    if (started) {
      if (session > 1) {
        const Json c = s.read("counter");
        const Json tm = s.read("time_manager");
        record.returns.push_back({{"session", session},
                                  {"away", away},
                                  {"offline_time", field(tm, "offline_time")},
                                  {"counter_before", counter_before},
                                  {"counter_after", number(c, "stored")},
                                  {"rate", number(c, "rate")},
                                  {"capacity", number(c, "capacity")}});
        s.event("return", "", 0);
      }
      s.sample("start");
      // `t` is still the time before start-up, so the start-up frames use up part of the session's
      // seconds.
      s.play(t + step.seconds);
      s.close("end");
      counter_before = number(s.read("counter"), "stored");
      served = s.served_before_ + s.served();
    }
    t = s.t();
    // The next absence is added to the device clock as this session left it. The world exists even
    // after a failed start().
    clock = s.world().device_clock().local_now();
    away = 0;
    if (!started) break;
  }
  record.check_stall(t, session, true);
  if (auto e = write_record(record, o.prefix, o.launch.seed, o.plan_text, scripted); !e.empty()) {
    std::fprintf(stderr, "pawspa-headless: %s\n", e.c_str());
    return 1;
  }
  std::printf("autoplay: %zu samples, %zu events, %zu stalls, %zu errors over %.0f s of play\n", record.samples.size(),
              record.events.size(), record.stalls.size(), record.errors.size(), t);
  return record.errors.empty() && record.stalls.empty() ? 0 : 1;
}

}  // namespace autoplay
