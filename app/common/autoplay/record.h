#pragma once
// What an auto-played run leaves behind: samples (every minute of play and every event), the
// events themselves, the milestones, the returns after an absence, the stalls and the errors;
// written as PREFIX.csv and PREFIX.json, and the inputs of a one-session plan as PREFIX.script.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace autoplay {

using Json = nlohmann::ordered_json;

// The sample columns, in order.
extern const std::vector<std::string> kSampleColumns;

// Play seconds without a buy, learn, upgrade, hire or unlock that make a stall.
inline constexpr double kStallSeconds = 600;

struct Record {
  Json samples = Json::array();
  Json events = Json::array();
  Json milestones = {{"second_table", nullptr},
                     {"second_cushion", nullptr},
                     {"second_skill", nullptr},
                     {"business_staff", nullptr},
                     {"hair_salon", nullptr}};
  Json returns = Json::array();
  Json stalls = Json::array();
  Json errors = Json::array();
  std::vector<std::string> script;  // the inputs of the first session, waits between them
  double last_progress_t = 0;       // play time of the last buy, learn, upgrade, hire or unlock

  void add_event(const Json& e);
  // Closes a stall span reaching `t` (at an event of progress or the end of play).
  void check_stall(double t, int session, bool end);
};

// Writes PREFIX.csv, PREFIX.json and (when `with_script`) PREFIX.script: empty, or what failed.
std::string write_record(const Record& r, const std::string& prefix, std::uint64_t seed, const std::string& plan,
                         bool with_script);

}  // namespace autoplay
