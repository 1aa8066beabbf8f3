#include "game/core/share_picture.h"

#include "engine/core/service.h"
#include "engine/storage/png_writer.h"
#include "engine/ui/render.h"
#include "game/text/json_text_data.h"
#include "platform/cache_folder.h"
#include "platform/share_sheet.h"

namespace pawspa {

namespace fs = std::filesystem;

LastShare& last_share(engine::World& world) { return engine::ensure_service<LastShare>(world); }

std::optional<platform::ScreenPicture> capture_screen(engine::World& world) {
  const auto& rm = engine::render_model(world);
  if (auto* port = world.service<platform::ScreenCapture>()) return port->capture(rm.screen_width(), rm.screen_height());
  return platform::PlainScreenCapture().capture(rm.screen_width(), rm.screen_height());
}

fs::path share_picture_path(engine::World& world) {
  fs::path folder;
  if (auto* cache = world.service<platform::CacheFolder>()) folder = cache->path;
  else if (world.has_user_folder()) folder = world.user_folder().path("cache");
  return folder.empty() ? fs::path() : folder / "shared img.png";
}

fs::path write_share_picture(engine::World& world, const platform::ScreenPicture& picture) {
  const fs::path file = share_picture_path(world);
  if (file.empty()) {
    world.log().warning("share: no cache folder to write the picture to");
    return {};
  }
  std::error_code ec;
  const fs::path folder = file.parent_path();
  if (fs::create_directories(folder, ec); ec) {
    world.log().warning("share: cannot make " + folder.string() + ": " + ec.message());
    return {};
  }
  // The folder is the player's alone: nobody else may list it or plant a file in it.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
  engine::ImageView view{picture.rgb, picture.width, picture.height, engine::PixelFormat::rgb};
  if (auto r = engine::write_png(file, view); !r) {
    world.log().warning("share: cannot write " + file.string() + ": " + r.error);
    return {};
  }
  return file;
}

std::string share_subject(engine::World& world) {
  auto* texts = Json_TextData::instance(world);
  return texts ? texts->GetTextData("Share_Subject") : std::string("Share_Subject");
}

void open_share_sheet(engine::World& world, const fs::path& file, const platform::ScreenPicture& picture,
                      const std::string& text) {
  auto& last = last_share(world);
  ++last.count;
  last.file = file;
  last.width = picture.width;
  last.height = picture.height;
  last.subject = share_subject(world);
  last.text = text;
  last.opened = false;
  if (file.empty()) return;
  auto* sheet = world.service<platform::ShareSheet>();
  if (!sheet) {
    world.log().info("share: no share sheet on this device; the picture is at " + file.string());
    return;
  }
  last.opened = sheet->share({file, last.subject, text});
  world.log().info(std::string("share: ") + (last.opened ? "the share sheet opened for " : "the share sheet did not open for ") +
                   file.string());
}

}  // namespace pawspa
