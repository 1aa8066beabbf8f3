/*
 * Shares the screen from a routine that waits for the end of the frame. It reads share_text only
 * then, so a second call before that replaces the first one's text.
 */
#include "game/core/share_manager.h"

#include "game/core/share_picture.h"

namespace pawspa {

void ShareManager::Share_ScreenCapture(const std::string& text) {
  share_text = text;
  start_routine(Share(), "Share_ScreenCapture");
}

engine::Routine ShareManager::Share() {
  co_await engine::end_of_frame();
  auto& w = world();
  auto picture = capture_screen(w);
  const auto file = picture ? write_share_picture(w, *picture) : std::filesystem::path();
  open_share_sheet(w, file, picture ? *picture : platform::ScreenPicture{}, share_text);
}

}  // namespace pawspa
