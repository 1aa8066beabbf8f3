// Feeds arbitrary bytes to the start's recovery of the save journal, beside two save files: as a
// segment as they stand, and framed as a record with a true digest (the bytes up to the first
// line break its header, the rest its texts), so that the header and the files it names are
// what is fuzzed. It must never crash, never touch a file outside the save folder, and a second
// recovery finds nothing more to do.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/cipher.h"
#include "engine/storage/files.h"
#include "engine/text/digest.h"
#include "fuzz_folder.h"
#include "game/save/save_journal.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "FuzzSaveKeyAbcde";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzsupport::ScratchFolder root("save-journal");
  const fs::path save = root.path / "Save";
  const fs::path outside = root.path / "outside.json";
  std::error_code ec;
  fs::remove_all(save, ec);
  fs::create_directories(save, ec);
  const std::string sealed = engine::seal_text(kKey, R"({"owned":1})");
  for (const char* name : {"pay.json", "goods.json", "goods.json.bak"}) std::ofstream(save / name) << sealed;
  std::ofstream(outside) << "untouched";
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::string segment = input;
  if (!input.empty() && (data[0] & 1)) {
    const auto eol = input.find('\n');
    const std::string header = input.substr(1, eol == std::string::npos ? std::string::npos : eol - 1);
    const std::string body = eol == std::string::npos ? std::string() : input.substr(eol + 1);
    segment = "PSJ1 " + std::to_string(header.size()) + " " + std::to_string(body.size()) + " " +
              engine::sha256_hex(header + body) + "\n" + header + body;
  }
  std::ofstream(save / "Journal-000001.wal", std::ios::binary) << segment;
  pawspa::recover_save_journal(save, kKey);
  const pawspa::JournalRecovery again = pawspa::recover_save_journal(save, kKey);
  if (engine::read_file(outside).value_or("") != "untouched") std::abort();
  if (!again.finished.empty()) std::abort();
  return 0;
}
