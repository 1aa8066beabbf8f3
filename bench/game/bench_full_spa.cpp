// An hour of play as the headless driver runs it: the yardstick spa (bench/scripts/full_spa.txt:
// every table, object, skill, cushion and chair, the staff at work, crafting, a stocked stand,
// the special guests and fifty guests kept busy) and an empty new game. The start-up to the main
// scene and the spa's building are not timed. Goals: the full spa's hour in 0.18 s, no step over
// 200 us, at most 170 flush calls of the save writer; the empty game's hour in 0.072 s.
// Figures (callgrind over the three runs; CPU time an hour on a shared machine): the full spa
// 38.0 G instructions and 2.5 s before the animator stopped comparing state names per frame,
// 18.1 G and 1.7 s after; the empty game 4.6 G, 220-350 ms. Neither goal is met yet.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app_world.h"
#include "common/game_setup.h"
#include "common/step_clock.h"
#include "engine/core/script.h"
#include "game/boot/boot_popups.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/services/pay_health.h"

namespace {

using benchsupport::boot_options;
using benchsupport::run_to_main;

constexpr double kFrame = 1.0 / 60.0;
// The line of the script where its hour starts; what comes before builds the spa.
constexpr const char* kHourMark = "\n# the hour";

// The longest step (thread CPU from the end of one frame to the end of the next) while `on`.
struct StepWatch {
  bool on = false;
  bool started = false;
  app::StepClock clock;
  std::int64_t max_us = 0;
  void install(engine::World& w) {
    w.add_phase_hook(engine::FramePhase::end_of_frame, [this](double) {
      const auto us = clock.step_us();
      if (on && started) max_us = std::max(max_us, us);
      started = true;
    });
  }
};

// The player the driver plays: the consent popup and the first-run notice accepted on sight.
void accept_consent(engine::World& w) {
  w.add_phase_hook(engine::FramePhase::end_of_frame, [p = &w, name = std::string("UI-Popup_GDPR")](double) {
    if (pawspa::popup_visible(*p, name)) pawspa::press_popup_button(*p, "UI-Popup_GDPR/Btn_Confirm");
    if (auto* notice = pawspa::health::instance(*p); notice && notice->shown()) notice->YesBtn();
  });
}

// The flush calls the save writer made so far.
std::uint64_t save_flushes(engine::World& w) {
  const auto* jm = pawspa::JsonManager::instance(w);
  return jm ? jm->Save_Stats().flushes : 0;
}

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path scratch(const char* what) {
  return std::filesystem::temp_directory_path() /
         (std::string("pawspa-bench-") + what + "-" + std::to_string(::getpid()));
}

// Runs `lines` on the world; the first failing line's error, else empty.
std::string play(engine::World& w, const std::vector<engine::ScriptLine>& lines) {
  for (const auto& line : lines) {
    if (w.quit_requested()) break;
    if (auto err = w.script_commands().run(w, line); !err.empty())
      return "line " + std::to_string(line.number) + ": " + err;
  }
  return {};
}

// A new game on a fresh user folder, run to the main scene as the driver runs it; null (the
// benchmark skipped) when it does not get there.
std::unique_ptr<engine::World> new_game_at_main(benchmark::State& state, const std::filesystem::path& user,
                                                StepWatch& watch) {
  std::filesystem::remove_all(user);
  auto w = app::make_world(boot_options(user));
  w->set_fast_forward(true);  // as the driver plays
  watch.install(*w);
  accept_consent(*w);
  if (run_to_main(*w)) return w;
  state.SkipWithError("the start did not reach the main scene");
  return nullptr;
}

void BM_FullSpaHour(benchmark::State& state) {
  const auto text = read_text(std::filesystem::path(PAWSPA_SOURCE_DATA_DIR) / "../bench/scripts/full_spa.txt");
  const auto mark = text.find(kHourMark);
  if (mark == std::string::npos) {
    state.SkipWithError("bench/scripts/full_spa.txt has no hour");
    return;
  }
  const auto script = engine::parse_script(text);
  if (!script.ok()) {
    state.SkipWithError(("bench/scripts/full_spa.txt: " + script.error).c_str());
    return;
  }
  const int hour_line = 2 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(mark), '\n'));
  std::vector<engine::ScriptLine> build, hour;
  for (const auto& line : script.lines) (line.number < hour_line ? build : hour).push_back(line);
  const auto user = scratch("full-spa");
  double build_ms = 0, max_step_us = 0, flushes = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StepWatch watch;  // outlives the world, whose hook it is
    auto w = new_game_at_main(state, user, watch);
    if (!w) break;
    const auto t0 = std::chrono::steady_clock::now();
    if (auto err = play(*w, build); !err.empty()) {
      state.SkipWithError(("building the spa: " + err).c_str());
      break;
    }
    build_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    const auto before = w->frame_count();
    const auto flushes_before = save_flushes(*w);
    watch.on = true;
    state.ResumeTiming();
    const auto err = play(*w, hour);
    state.PauseTiming();
    watch.on = false;
    if (!err.empty()) {
      state.SkipWithError(("the hour: " + err).c_str());
      break;
    }
    frames = w->frame_count() - before;
    flushes = static_cast<double>(save_flushes(*w) - flushes_before);
    max_step_us = static_cast<double>(watch.max_us);
    w.reset();
    state.ResumeTiming();
  }
  state.counters["max_step_us"] = max_step_us;
  state.counters["flushes"] = flushes;
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["build_ms"] = build_ms;
  std::filesystem::remove_all(user);
}
BENCHMARK(BM_FullSpaHour)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EmptyNewGameHour(benchmark::State& state) {
  const auto user = scratch("empty-hour");
  double max_step_us = 0;
  for (auto _ : state) {
    state.PauseTiming();
    StepWatch watch;  // outlives the world, whose hook it is
    auto w = new_game_at_main(state, user, watch);
    if (!w) break;
    watch.on = true;
    state.ResumeTiming();
    w->run_for(3600.0, kFrame);
    state.PauseTiming();
    watch.on = false;
    max_step_us = static_cast<double>(watch.max_us);
    w.reset();
    state.ResumeTiming();
  }
  state.counters["max_step_us"] = max_step_us;
  std::filesystem::remove_all(user);
}
BENCHMARK(BM_EmptyNewGameHour)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
