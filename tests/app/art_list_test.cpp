// `pawspa-headless --list-art`: the art names the game asks for, from its designs, its asset
// preload and the animator controllers, each once, and which of them have a file.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver_support.h"

namespace {

using testsupport::quote;

TEST(ArtList, NamesTheSpritesSetsAndControllersTheGameAsksFor) {
  testsupport::ScratchDir dir("art-list");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --list-art");
  ASSERT_EQ(r.status, 0) << r.output;
  const char* const expected[] = {
      "sprite     UI/Popup_Panel\n",                                        // a popup's design
      "sprite     BG_Massage_Room\n",                                       // the main scene's room
      "sprite_set SpriteAtlas/Massage/Sprite Atlas - Massage Staff\n",      // the asset preload
      "controller Animation/Massage/Working/massage_20\n",
  };
  for (const char* line : expected) EXPECT_NE(r.output.find(line), std::string::npos) << line << r.output;
  // The 38 clips of the sound list (3 pieces of music and 35 effects) and the title's music and
  // click, one line each, each with its file.
  int sounds = 0;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);) sounds += line.rfind("sound      ", 0) == 0;
  EXPECT_EQ(sounds, 40) << r.output;
  for (const char* line : {"sound      Main  (has art)\n", "sound      Rest_SpeechBox  (has art)\n",
                           "sound      Sound/Title/BGM  (has art)\n", "sound      Sound/Title/Click  (has art)\n"})
    EXPECT_NE(r.output.find(line), std::string::npos) << line << r.output;
  EXPECT_EQ(r.output.find("sprite     UI/Popup_Panel\n"), r.output.rfind("sprite     UI/Popup_Panel\n")) << "listed once";
}

}  // namespace
