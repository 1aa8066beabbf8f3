#include "platform/install_id.h"

#include <random>

#include "engine/storage/files.h"
#include "engine/core/log.h"

namespace platform {

namespace {
bool is_dash_at(std::size_t i) { return i == 8 || i == 13 || i == 18 || i == 23; }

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
    for (int nibble = 7; nibble >= 0; --nibble) {
      if (is_dash_at(out.size())) out.push_back('-');
      out.push_back(kHex[(bits >> (nibble * 4)) & 0xF]);
    }
  }
  return out;
}

std::string load_or_create_install_id(const engine::UserFolder* folder, engine::Log& log) {
  if (folder == nullptr) return make_install_id();
  if (auto text = folder->read_text(kInstallIdFile)) {
    std::string id = trim(*text);
    if (is_install_id(id)) return id;
    log.warning("install id file is damaged; a new install id is made");
  }
  std::string id = make_install_id();
  if (auto w = folder->write_text(kInstallIdFile, id + "\n", engine::Durability::flushed); !w)
    log.error("could not keep the install id: " + w.error);
  return id;
}

}  // namespace platform
