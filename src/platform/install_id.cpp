/*
 * Makes, checks and keeps the identifier of this installation in two files.
 * load_or_create_install_id reads both copies, trims them and lets is_install_id decide which one
 * counts: a valid main file wins, then a valid backup, then a fresh identifier. Whichever copy was
 * found wanting is rewritten on the way. A failed write is logged, and the identifier is still
 * returned.
 */
#include "platform/install_id.h"

#include <random>

#include "engine/storage/files.h"
#include "engine/core/log.h"

namespace platform {

namespace {
bool is_dash_at(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

// Needed because the files are written with a line end, which would fail the length check of 36.
std::string trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
  return s;
}
}  // namespace

bool is_install_id(std::string_view t) {
  if (t.size() != 36) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (is_dash_at(i) ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string make_install_id() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device rd;
  std::string out;
  out.reserve(36);
  for (int word = 0; word < 4; ++word) {
    const std::uint32_t bits = rd();
    // Four words of eight hex digits give the 32 digits, highest nibble first. The dash test looks
    // at the length so far, so a dash goes in just before the digit that would have landed on its
    // place.
    for (int nibble = 7; nibble >= 0; --nibble) {
      if (is_dash_at(out.size())) out.push_back('-');
      out.push_back(kHex[(bits >> (nibble * 4)) & 0xF]);
    }
  }
  return out;
}

std::string load_or_create_install_id(const engine::UserFolder* folder, engine::Log& log, bool* remade) {
  if (remade) *remade = false;
  if (folder == nullptr) return make_install_id();
  auto keep = [&](const char* file, const std::string& id) {
    if (auto w = folder->write_text(file, id + "\n", engine::Durability::flushed); !w)
      log.error(std::string("could not keep the install id (") + file + "): " + w.error);
  };
  const auto main_text = folder->read_text(kInstallIdFile);
  const auto backup_text = folder->read_text(kInstallIdBackupFile);
  const std::string main_id = main_text ? trim(*main_text) : std::string();
  const std::string backup_id = backup_text ? trim(*backup_text) : std::string();
  if (is_install_id(main_id)) {
    if (backup_id != main_id) keep(kInstallIdBackupFile, main_id);  // a backup from the first read on
    return main_id;
  }
  if (is_install_id(backup_id)) {
    log.warning(main_text ? "install id file is damaged; its backup was loaded"
                          : "install id file is missing; its backup was loaded");
    keep(kInstallIdFile, backup_id);
    return backup_id;
  }
  std::string id = make_install_id();
  // With neither file readable this counts as a first run: no warning, and `remade` stays false.
  if (main_text || backup_text) {
    log.warning("install id file and its backup are damaged; a new install id is made");
    if (remade) *remade = true;
  }
  keep(kInstallIdFile, id);
  keep(kInstallIdBackupFile, id);
  return id;
}

}  // namespace platform
