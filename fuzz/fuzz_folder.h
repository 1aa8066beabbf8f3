#pragma once
// A private data folder for one fuzz run, in memory where the machine has /dev/shm (the
// readers under test flush their writes), removed when the run ends.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzzsupport {

struct ScratchFolder {
  explicit ScratchFolder(const std::string& tag) {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    path = base / ("pawspa-fuzz-" + tag + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path, ec);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

}  // namespace fuzzsupport
