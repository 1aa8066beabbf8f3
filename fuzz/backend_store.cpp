// Feeds arbitrary text to the local game backend's store file: the backend starts (an
// unreadable store is kept aside), logs a device in, keeps a value and reads it back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/world.h"
#include "fuzz_folder.h"
#include "platform/embedded/embedded_game_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzzsupport::ScratchFolder folder("backend");
  std::filesystem::remove_all(folder.path);
  std::filesystem::create_directories(folder.path / "Backend");
  std::ofstream(folder.path / platform::EmbeddedGameBackend::kStoreFile, std::ios::binary)
      << std::string(reinterpret_cast<const char*>(data), size);

  engine::WorldOptions o;
  o.user_dir = folder.path;
  o.log_to_file = false;
  engine::World world(std::move(o));
  platform::EmbeddedGameBackend backend(world);
  bool logged_in = false, stored = false;
  std::string read_back;
  auto err = [](const platform::BackendError&) {};
  backend.login_with_custom_id("fuzz-device", true, [&](const platform::BackendLogin&) { logged_in = true; }, err);
  world.frame(1.0 / 60);
  backend.update_user_data("Report", "[1]", [&] { stored = true; }, err);
  world.frame(1.0 / 60);
  backend.get_user_data({"Report"}, [&](const platform::BackendData& d) { read_back = d.count("Report") ? d.at("Report") : ""; }, err);
  world.frame(1.0 / 60);
  if (!logged_in || !stored || read_back != "[1]") std::abort();
  return 0;
}
