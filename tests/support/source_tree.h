#pragma once
// The project's own files, for the tests that hold the documents to the code.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The checkout the build was configured from.
inline std::filesystem::path source_root() { return std::filesystem::path(PAWSPA_SOURCE_DATA_DIR).parent_path(); }

// A file's whole text; empty when it cannot be read.
inline std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace testsupport
