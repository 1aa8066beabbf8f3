// Feeds arbitrary text to the options file: the game starts with switches of 0 or 1, writes a
// whole file back, and reads that file again to the same record without complaint.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/world.h"
#include "game/player/json_option_data.h"

namespace {

// The run's private data folder, removed when the run ends.
struct ScratchFolder {
  ScratchFolder() : path(std::filesystem::temp_directory_path() / ("pawspa-fuzz-options-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::filesystem::path path;
};

const std::filesystem::path& user_dir() {
  static const ScratchFolder folder;
  return folder.path;
}

pawspa::Data_Option start(std::string* log_text) {
  engine::WorldOptions o;
  o.user_dir = user_dir();
  o.log_to_file = false;
  engine::World world(std::move(o));
  auto& opt = world.create_object("Options").add_component<pawspa::Json_OptionData>();
  opt.CheckJson();
  if (log_text)
    for (const auto& l : world.log().recent()) *log_text += l;
  return opt.OptionData;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::UserFolder folder(user_dir());
  folder.write_text(pawspa::Json_OptionData::kFileName, std::string(reinterpret_cast<const char*>(data), size));
  const pawspa::Data_Option first = start(nullptr);
  for (int v : {first.Option_BGM, first.Option_SFX, first.Option_Notification})
    if (v != 0 && v != 1) std::abort();
  std::string log_text;
  const pawspa::Data_Option again = start(&log_text);
  if (!(again == first) || log_text.find("options file") != std::string::npos) std::abort();
  return 0;
}
