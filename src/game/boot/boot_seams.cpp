#include "game/boot/boot_seams.h"

#include "game/core/server_time.h"
#include "platform/device_info.h"
#include "platform/install_id.h"

namespace pawspa {

void load_options_and_texts(engine::World& world) {
  // The options file and the language tables are read by their own tables once those exist in
  // this build; until then the road goes on with the designed defaults.
  world.log().debug("options and texts: using the designed defaults");
}

void query_server_time(engine::World& world) { ServerTime::of(world).Init(); }

std::string device_unique_identifier(engine::World& world) {
  if (auto* device = world.service<platform::DeviceInfo>()) return device->unique_identifier();
  // Without a device port: the installation's own identifier, kept in the user folder.
  return platform::load_or_create_install_id(world.has_user_folder() ? &world.user_folder() : nullptr, world.log());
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
