/*
 * Collects a run's events and stalls in memory, then writes the whole record out at the end.
 * Events enter through add_event, which measures the gap since the last progress before storing
 * them; the stalls found this way share last_progress_t as their start. write_record then turns
 * the samples into a CSV table and everything but the script into one JSON object, stopping at the
 * first file that fails.
 */
#include "common/autoplay/record.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "common/progress_section.h"

namespace autoplay {

// Both the CSV header and the keys looked up in each sample, so a renamed column needs the same
// key in the samples.
const std::vector<std::string> kSampleColumns = {
    "t",           "clock",          "session",      "apples",           "honor",      "churu",
    "wool",        "counter_stored", "counter_rate", "counter_capacity", "tables",     "cushions",
    "chairs",      "objects",        "skills",       "massage_staff",    "hair_staff", "business_staff",
    "guest_kinds", "served",         "waiting",      "waiting_max",      "hair_open",  "event"};

namespace {

bool is_progress(const std::string& kind) {
  return kind == "buy" || kind == "learn" || kind == "upgrade" || kind == "hire" || kind == "unlock";
}

std::string csv_cell(const Json& v) {
  if (v.is_null()) return "";
  if (v.is_string()) {
    // Quoted only when needed, with inner quotes doubled: a "b" becomes "a ""b""".
    const std::string s = v.get<std::string>();
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
  }
  return v.dump();
}

}  // namespace

void Record::add_event(const Json& e) {
  const std::string kind = e["kind"];
  if (is_progress(kind)) {
    // Must run before last_progress_t moves: progress at 100 and next at 750 records a stall from
    // 100 to 750.
    check_stall(e["t"].get<double>(), e["session"].get<int>(), false);
    last_progress_t = e["t"].get<double>();
  }
  events.push_back(e);
}

void Record::check_stall(double t, int session, bool end) {
  (void)end;
  if (t - last_progress_t >= kStallSeconds)
    stalls.push_back({{"from", last_progress_t}, {"to", t}, {"session", session}});
}

std::string write_record(const Record& r, const std::string& prefix, std::uint64_t seed, const std::string& plan,
                         bool with_script) {
  {
    std::ofstream csv(prefix + ".csv");
    for (std::size_t i = 0; i < kSampleColumns.size(); ++i) csv << (i ? "," : "") << kSampleColumns[i];
    csv << '\n';
    for (const auto& s : r.samples) {
      // Each sample must hold every column, null for an empty cell, since a const lookup cannot
      // add a missing key.
      for (std::size_t i = 0; i < kSampleColumns.size(); ++i) csv << (i ? "," : "") << csv_cell(s[kSampleColumns[i]]);
      csv << '\n';
    }
    // Flushing here brings out buffered write errors, and a failed open, while they can still be
    // returned.
    if (!csv.flush()) return "cannot write " + prefix + ".csv";
  }
  {
    Json j;
    j["seed"] = seed;
    j["plan"] = plan;
    j["line_capacity"] = app::kLineCapacity;
    j["samples"] = r.samples;
    j["events"] = r.events;
    j["milestones"] = r.milestones;
    j["returns"] = r.returns;
    j["stalls"] = r.stalls;
    j["errors"] = r.errors;
    std::ofstream out(prefix + ".json");
    if (!(out << j.dump(1) << '\n') || !out.flush()) return "cannot write " + prefix + ".json";
  }
  if (with_script) {
    std::ofstream out(prefix + ".script");
    for (const auto& l : r.script) out << l << '\n';
    if (!out.flush()) return "cannot write " + prefix + ".script";
  }
  return {};
}

}  // namespace autoplay
