#pragma once
// ShareManager: shares a capture of the screen with a line of text (the collection book's and
// the report result's share buttons). At the end of the frame the screen is read, written as
// "shared img.png" into the game's cache folder and offered to the share sheet with the share
// subject and the text; the result is only logged.
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace pawspa {

class ShareManager final : public engine::Singleton<ShareManager> {
 public:
  std::string share_text;
  void Share_ScreenCapture(const std::string& text);

 private:
  engine::Routine Share();
};

}  // namespace pawspa
