#include "game/boot/boot_seams.h"

#include <random>

namespace pawspa {

namespace {

constexpr const char* kInstallIdFile = "install_id";

bool is_install_id(const std::string& t) {
  if (t.size() != 36) return false;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = t[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string make_install_id() {
  std::random_device rd;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += kHex[rd() & 15u];
  }
  return id;
}

}  // namespace

void load_options_and_texts(engine::World& world) {
  // The options file and the language tables are read by their own tables once those exist in
  // this build; until then the road goes on with the designed defaults.
  world.log().debug("options and texts: using the designed defaults");
}

void query_server_time(engine::World& world) { world.log().debug("network time: device clock in use"); }

std::string device_unique_identifier(engine::World& world) {
  // One random identifier per installation, kept in the user folder.
  if (world.has_user_folder()) {
    if (auto text = world.user_folder().read_text(kInstallIdFile)) {
      std::string t = *text;
      while (!t.empty() && (t.back() == '\n' || t.back() == '\r' || t.back() == ' ')) t.pop_back();
      if (is_install_id(t)) return t;
      world.log().warning("install id file is damaged; a new install id is made");
    }
  }
  std::string id = make_install_id();
  if (world.has_user_folder()) {
    if (auto w = world.user_folder().write_text(kInstallIdFile, id + "\n", engine::Durability::flushed); !w)
      world.log().error("could not keep the install id: " + w.error);
  }
  return id;
}

int massage_pond_rows(engine::World&) { return 0; }
int hair_train_rows(engine::World&) { return 0; }

bool open_web_page(engine::World& world, const std::string& url) {
  if (url.rfind("https://", 0) != 0 || url.find_first_of(" \t\r\n\"'`$;|&<>\\") != std::string::npos) {
    world.log().warning("not opening a web page whose address is not a plain https address");
    return false;
  }
  world.log().info("open web page: " + url);
  return true;
}

}  // namespace pawspa
