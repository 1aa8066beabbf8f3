#pragma once
// Screen captures for sharing: reading the screen through the capture port, writing the picture
// as "shared img.png" into the game's own cache folder (temporary file, then a rename, in a
// folder only the player can enter) and handing it to the share sheet with the share subject
// (text "Share_Subject") and a text. Failures are logged and not shown to the player. The last
// share is kept for the dump and the tests.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/world.h"
#include "platform/screen_capture.h"

namespace pawspa {

struct LastShare {
  explicit LastShare(engine::World&) {}
  int count = 0;
  std::filesystem::path file;  // empty when the picture could not be written
  int width = 0, height = 0;
  std::string subject, text;
  bool opened = false;  // the share sheet opened
};

LastShare& last_share(engine::World& world);

// The whole screen (the render model's size) as a picture; a plain one without a capture port.
std::optional<platform::ScreenPicture> capture_screen(engine::World& world);
// Where "shared img.png" goes; empty when the game has no folder to write to.
std::filesystem::path share_picture_path(engine::World& world);
// Keeps the picture in memory for a raw image to show (the capture canvas), halved until it fits
// the picture store's sides; its key, or none (logged) when it cannot be encoded. Release it with
// engine::picture_store(world).release(key).
std::optional<std::string> keep_shown_picture(engine::World& world, const platform::ScreenPicture& picture);
// Writes the picture, replacing an earlier one; the written path, or empty (logged).
std::filesystem::path write_share_picture(engine::World& world, const platform::ScreenPicture& picture);
// Opens the share sheet with the file (when written), the subject text and `text`; logs the result.
void open_share_sheet(engine::World& world, const std::filesystem::path& file, const platform::ScreenPicture& picture,
                      const std::string& text);
// The share subject in the player's language.
std::string share_subject(engine::World& world);

}  // namespace pawspa
