/*
 * Takes a screen picture through two separate uses: a file for the share sheet, and an in-memory
 * PNG for the game to show. For sharing, capture_screen supplies the pixels, write_share_picture
 * returns a path or an empty one, and open_share_sheet accepts either and records the attempt in
 * LastShare. keep_shown_picture touches neither the file nor that record.
 */
#include "game/core/share_picture.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/storage/png_writer.h"
#include "engine/ui/picture_store.h"
#include "engine/ui/render.h"
#include "game/text/json_text_data.h"
#include "platform/cache_folder.h"
#include "platform/share_sheet.h"

namespace pawspa {

namespace fs = std::filesystem;

LastShare& last_share(engine::World& world) { return engine::ensure_service<LastShare>(world); }

// The plain picture stands in only when no capture port is provided. A port that returns nothing
// passes that on to the caller.
std::optional<platform::ScreenPicture> capture_screen(engine::World& world) {
  const auto& rm = engine::render_model(world);
  if (auto* port = world.service<platform::ScreenCapture>()) return port->capture(rm.screen_width(), rm.screen_height());
  return platform::PlainScreenCapture().capture(rm.screen_width(), rm.screen_height());
}

// A cache folder service wins over the user folder even if its path is empty; in that case the
// result is empty and nothing is written.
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
  // The error code is tested, not the return value, because create_directories returns false for a
  // folder that already exists.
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

namespace {

// Every 2 x 2 block of pixels as their mean.
platform::ScreenPicture halved(const platform::ScreenPicture& p) {
  platform::ScreenPicture out;
  // Odd sides round down, so a width of 5 gives 2 and the last column is dropped. A side of 1
  // stays 1.
  out.width = std::max(1, p.width / 2);
  out.height = std::max(1, p.height / 2);
  out.rgb.resize(static_cast<std::size_t>(out.width) * out.height * 3);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) {
            // The clamp matters only when a side is 1: both samples then read the same row or
            // column instead of running past the buffer.
            const int sx = std::min(p.width - 1, 2 * x + dx), sy = std::min(p.height - 1, 2 * y + dy);
            sum += p.rgb[(static_cast<std::size_t>(sy) * p.width + sx) * 3 + c];
          }
        // Four bytes sum to at most 1020, so the quotient fits a byte; fractions are cut off, as
        // in 43 / 4 = 10.
        out.rgb[(static_cast<std::size_t>(y) * out.width + x) * 3 + c] = static_cast<std::uint8_t>(sum / 4);
      }
  return out;
}

}  // namespace

std::optional<std::string> keep_shown_picture(engine::World& world, const platform::ScreenPicture& picture) {
  // halved and the encoder index rgb by width and height, so a buffer shorter than three bytes a
  // pixel is turned away here, without a log line.
  if (picture.width < 1 || picture.height < 1 ||
      picture.rgb.size() < static_cast<std::size_t>(picture.width) * picture.height * 3)
    return std::nullopt;
  std::optional<platform::ScreenPicture> smaller;
  // Both sides are halved together until the longer one fits, which keeps the proportions apart
  // from rounding. A picture already within the limit, or exactly at it, is encoded as it is,
  // without a copy.
  while (std::max((smaller ? *smaller : picture).width, (smaller ? *smaller : picture).height) >
         engine::PictureStore::kMaxSide)
    smaller = halved(smaller ? *smaller : picture);
  const platform::ScreenPicture& shown = smaller ? *smaller : picture;
  std::vector<std::uint8_t> png;
  if (auto r = engine::encode_png({shown.rgb, shown.width, shown.height, engine::PixelFormat::rgb}, png); !r) {
    world.log().warning("share: cannot keep the capture to show: " + r.error);
    return std::nullopt;
  }
  return engine::picture_store(world).add(std::string(png.begin(), png.end()));
}

// Without the text table the key itself serves as the subject.
std::string share_subject(engine::World& world) {
  auto* texts = Json_TextData::instance(world);
  return texts ? texts->GetTextData("Share_Subject") : std::string("Share_Subject");
}

void open_share_sheet(engine::World& world, const fs::path& file, const platform::ScreenPicture& picture,
                      const std::string& text) {
  // The record is filled before the early returns, so a share with no file or no sheet still
  // raises the count and reads as not opened.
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
