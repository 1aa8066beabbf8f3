#pragma once
// The HUD scene with the shipped animation controllers, for the tests of room 3 (present only
// with the developer tools) and their absence.
#include <filesystem>

#include "game/hud/hud_fixture.h"

namespace pawspa::testing {

class DeveloperRooms : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    namespace fs = std::filesystem;
    const fs::path anim = fs::path(PAWSPA_SOURCE_DATA_DIR) / "Animation";
    if (fs::exists(anim) && !fs::exists(data.path() / "Animation"))
      fs::copy(anim, data.path() / "Animation", fs::copy_options::recursive);
  }
  // From the hair salon, one swipe further east.
  int swipe_past_the_salon() {
    screen().Room_Num = 2;
    screen().Swipe_Direction("E");
    return screen().Room_Num;
  }
};

}  // namespace pawspa::testing
