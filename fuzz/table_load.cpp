// Feeds arbitrary bytes as the content of a table's save file (and, enciphered, as its plain
// text) to the table's load: it must never crash, and always end with its rows ready.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/cipher.h"
#include "engine/storage/resources.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"

namespace {

namespace fs = std::filesystem;
using namespace pawspa;

constexpr const char* kKey = "FuzzSaveKeyAbcde";

struct Setup {
  Setup() : shipped(PAWSPA_SOURCE_DATA_DIR) {
    folder = fs::temp_directory_path() / ("pawspa-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    manager.SavePath = folder.string();
    env.manager = &manager;
    env.save_key = kKey;
    env.read_resource = [this](const std::string& p) { return shipped.load_text(p); };
    // The legacy key answers "nothing stored".
    env.legacy_read = [](const std::string&, std::function<void(const platform::BackendData&)> on_data,
                         std::function<void(const std::string&)>) { on_data({}); };
    env.writer = writer.get();
  }
  engine::Resources shipped;
  fs::path folder;
  JsonManager manager;
  std::unique_ptr<SaveWriter> writer = make_direct_save_writer();
  TableEnv env;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Setup setup;
  if (size < 1) return 0;
  SavedTables tables(setup.env);
  auto all = tables.all();
  SavedTable* table = all[data[0] % all.size()];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool seal = size > 1 && (data[1] & 1);
  const std::string text = seal ? engine::seal_text(kKey, body) : body;
  for (const fs::path& p : {table->save_file_path(), fs::path(table->save_file_path().string() + ".bak")}) {
    std::error_code ec;
    fs::remove(p, ec);
  }
  std::ofstream(table->save_file_path(), std::ios::binary | std::ios::trunc) << text;
  setup.manager.loadCount = 0;
  table->CheckData();
  // The legacy fake answers empty, so the rows must be ready (the player's record loads the daily quests too).
  const int expected = table == &tables.user_data ? 2 : 1;
  if (setup.manager.loadCount != expected) std::abort();
  for (const auto& e : fs::directory_iterator(setup.folder)) {
    std::error_code ec;
    fs::remove(e.path(), ec);
  }
  return 0;
}
