/*
 * Measures the main scene's steps and reports them, with the save writer's counters, as a dump
 * section. A hook at the end of each frame feeds a StepTimes object, which takes the step's length
 * from a StepClock and sorts it into one-microsecond buckets. When a dump is made, the section
 * callback reads the same object for the count, maximum and 99.9th percentile. Hook and callback
 * share ownership of it, so it lives as long as either does.
 */
#include "common/timing_section.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/step_clock.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"

namespace app {
namespace {

// The save writer's files written by table ("JsonData_15_Report"), its flush rounds and calls.
void add_save_writes(engine::World& w, nlohmann::ordered_json& d) {
  // Without a JsonManager the keys are still written, from empty stats, so the section keeps its
  // shape.
  const auto* jm = pawspa::JsonManager::instance(w);
  const pawspa::SaveWriterStats stats = jm ? jm->Save_Stats() : pawspa::SaveWriterStats{};
  nlohmann::ordered_json tables = nlohmann::ordered_json::object();
  for (const auto& [file, count] : stats.file_writes) {
    // Cuts the five characters of ".json": "JsonData_15_Report.json" is listed as
    // "JsonData_15_Report".
    const std::string name = file.ends_with(".json") ? file.substr(0, file.size() - 5) : file;
    tables[name] = count;
  }
  d["table_writes"] = std::move(tables);
  d["flush_rounds"] = stats.flush_rounds;
  d["flushes"] = stats.flushes;
}

// Steps by whole microseconds up to 100 ms; longer ones share the last bucket (the maximum
// keeps their true length).
class StepTimes {
 public:
  // Indexes 0 to 100000, one a microsecond; the last takes 100 ms and more.
  static constexpr std::size_t kBuckets = 100'001;

  // The clock is read at each call, even outside the main scene, or the next step would include
  // the time spent elsewhere. A step counts when both the frame before and this one ended in the
  // main scene, which leaves out the step that enters it.
  void end_of_frame(bool in_main) {
    const std::int64_t us = clock_.step_us();
    if (in_main && last_in_main_) add(us);
    last_in_main_ = in_main;
  }

  nlohmann::ordered_json section(engine::World& w) const {
    nlohmann::ordered_json d;
    d["fixed_steps"] = count_;
    d["fixed_step_max_us"] = max_;
    d["fixed_step_p999_us"] = percentile(0.999);
    d["frames"] = w.clock().frame_count();
    add_save_writes(w, d);
    return d;
  }

 private:
  void add(std::int64_t us) {
    us = std::max<std::int64_t>(us, 0);
    // The buckets take about 800 KB, so they are set up at the first counted step.
    if (buckets_.empty()) buckets_.assign(kBuckets, 0);
    ++buckets_[static_cast<std::size_t>(std::min<std::int64_t>(us, kBuckets - 1))];
    ++count_;
    max_ = std::max(max_, us);
  }

  // The smallest step length that at least `share` of the steps do not exceed.
  std::int64_t percentile(double share) const {
    if (count_ == 0) return 0;
    // Rounds the wanted count up: of 10 steps, 9.99 becomes 10, so the longest is the answer; of
    // 1000 steps, 999 are enough.
    const auto wanted = static_cast<std::int64_t>(static_cast<double>(count_) * share + 0.999999);
    std::int64_t seen = 0;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
      seen += buckets_[i];
      // The last bucket mixes lengths, so the true maximum stands for it; elsewhere the index is
      // the length in microseconds.
      if (seen >= wanted) return i + 1 == buckets_.size() ? max_ : static_cast<std::int64_t>(i);
    }
    return max_;
  }

  std::vector<std::int64_t> buckets_;
  StepClock clock_;
  std::int64_t count_ = 0, max_ = 0;
  bool last_in_main_ = false;
};

}  // namespace

void register_timing_section(engine::World& world) {
  auto times = std::make_shared<StepTimes>();
  world.add_phase_hook(engine::FramePhase::end_of_frame,
                       [times, w = &world](double) { times->end_of_frame(w->scenes().active_scene() == "Main"); });
  world.dump_sections().add("timing", [times](engine::World& w) { return times->section(w); });
}

}  // namespace app
