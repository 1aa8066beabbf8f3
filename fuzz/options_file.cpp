// Feeds arbitrary text to the options file: the game starts with switches of 0 or 1, writes a
// whole file back, and reads that file again to the same record without complaint. A write the
// scratch folder itself refuses (a full or broken disk) is no fault of the options file: the run
// says so and goes on with the next input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/world.h"
#include "fuzz_folder.h"
#include "game/player/json_option_data.h"

namespace {

const std::filesystem::path& user_dir() {
  static const fuzzsupport::ScratchFolder folder("options");
  return folder.path;
}

struct Start {
  pawspa::Data_Option record;
  std::string log_text;
};

Start start() {
  engine::WorldOptions o;
  o.user_dir = user_dir();
  o.log_to_file = false;
  engine::World world(std::move(o));
  auto& opt = world.create_object("Options").add_component<pawspa::Json_OptionData>();
  opt.CheckJson();
  Start s{opt.OptionData, {}};
  for (const auto& l : world.log().recent()) s.log_text += l + "\n";
  return s;
}

bool write_refused(const std::string& log_text) {
  if (log_text.find("could not write the options file") == std::string::npos) return false;
  std::fprintf(stderr, "options_file: the scratch folder refused a write, input skipped:\n%s", log_text.c_str());
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::UserFolder folder(user_dir());
  if (auto w =
          folder.write_text(pawspa::Json_OptionData::kFileName, std::string(reinterpret_cast<const char*>(data), size));
      !w) {
    std::fprintf(stderr, "options_file: the scratch folder refused the input (%s), input skipped\n", w.error.c_str());
    return 0;
  }
  const Start first = start();
  if (write_refused(first.log_text)) return 0;
  for (int v : {first.record.Option_BGM, first.record.Option_SFX, first.record.Option_Notification})
    if (v != 0 && v != 1) std::abort();
  const Start again = start();
  if (write_refused(again.log_text)) return 0;
  if (!(again.record == first.record) || again.log_text.find("options file") != std::string::npos) {
    std::fprintf(stderr, "options_file: the file written back reads otherwise:\n%s", again.log_text.c_str());
    std::abort();
  }
  return 0;
}
