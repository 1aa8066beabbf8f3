// Feeds arbitrary bytes as the content of a table's save file (and, enciphered, as its plain
// text) to the table's load: it must never crash, and always end with its rows ready.
//
// The shipped rows, the fixed half of every load, are cut to their first few: a run spends its
// time on the saved bytes rather than on parsing the same long shipped table again (about 190
// runs a second with the whole tables: a million runs took an hour and a half).
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/storage/cipher.h"
#include "engine/storage/resources.h"
#include "fuzz_folder.h"
#include "game/save/json_manager.h"
#include "game/save/save_writer.h"
#include "game/tables/saved_tables.h"

namespace {

namespace fs = std::filesystem;
using namespace pawspa;

constexpr const char* kKey = "FuzzSaveKeyAbcde";
constexpr std::size_t kShippedRows = 3;

struct Setup {
  Setup() : shipped(PAWSPA_SOURCE_DATA_DIR) {
    manager.SavePath = folder.path.string();
    env.manager = &manager;
    env.save_key = kKey;
    env.read_resource = [this](const std::string& p) { return first_rows(p); };
    // The legacy key answers "nothing stored".
    env.legacy_read = [](const std::string&, std::function<void(const platform::BackendData&)> on_data,
                         std::function<void(const std::string&)>) { on_data({}); };
    env.writer = writer.get();
  }
  // A shipped table with only its first rows (read once; a single object whole).
  std::optional<std::string> first_rows(const std::string& path) {
    auto [it, fresh] = cut.try_emplace(path);
    if (!fresh) return it->second;
    it->second = shipped.load_text(path);
    if (!it->second) return it->second;
    nlohmann::json rows = nlohmann::json::parse(*it->second, nullptr, false);
    if (rows.is_array() && rows.size() > kShippedRows) {
      rows.erase(rows.begin() + kShippedRows, rows.end());
      it->second = rows.dump();
    }
    return it->second;
  }
  engine::Resources shipped;
  std::map<std::string, std::optional<std::string>> cut;
  fuzzsupport::ScratchFolder folder{"table"};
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
  // The folder is empty: the round before took away everything it left.
  std::ofstream(table->save_file_path(), std::ios::binary | std::ios::trunc) << text;
  setup.manager.loadCount = 0;
  table->CheckData();
  // The legacy fake answers empty, so the rows must be ready (the player's record loads the daily quests too).
  const int expected = table == &tables.user_data ? 2 : 1;
  if (setup.manager.loadCount != expected) std::abort();
  for (const auto& e : fs::directory_iterator(setup.folder.path)) {
    std::error_code ec;
    fs::remove(e.path(), ec);
  }
  return 0;
}
