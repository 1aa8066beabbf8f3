#pragma once
// The data check run on a copy of the shipped data with one table changed: its status and report.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/tables/data_check.h"
#include "support/temp_dir.h"

namespace testsupport {

struct DataCheckResult {
  int status = 0;
  std::string report;
};

inline DataCheckResult data_check_with(const std::string& table, const std::function<void(nlohmann::json&)>& change) {
  TempDir d;
  const auto src = std::filesystem::path(PAWSPA_SOURCE_DATA_DIR);
  for (const char* folder : {"00_Json", "00_JSON"})
    std::filesystem::copy(src / folder, d.path() / folder, std::filesystem::copy_options::recursive);
  const auto file = d.path() / "00_Json" / (table + ".json");
  auto rows = nlohmann::json::parse(std::ifstream(file));
  change(rows);
  std::ofstream(file, std::ios::trunc) << rows.dump();
  std::ostringstream out;
  const int status = pawspa::run_data_check(d.path(), out);
  return {status, out.str()};
}

}  // namespace testsupport
