// `pawspa-headless --list-art`: every picture the game can show, from its designs, its asset
// preload, the pictures the rooms number from their tables and the animator controllers, each
// once with the file the window reads; and the files it must not read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/driver_support.h"

namespace {

using testsupport::quote;

struct Line {
  std::string kind, name, file, rect;
};

std::map<std::string, Line> lines_of(const std::string& output, std::string* last = nullptr) {
  std::map<std::string, Line> out;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("art: ")) {
      if (last) *last = line;
      continue;
    }
    std::istringstream fields(line);
    Line l;
    std::getline(fields, l.kind, '\t');
    std::getline(fields, l.name, '\t');
    std::getline(fields, l.file, '\t');
    std::getline(fields, l.rect, '\t');
    if (!l.name.empty()) out[l.kind + " " + l.name] = l;
  }
  return out;
}

TEST(ArtList, NamesEveryPictureTheGameCanShowWithItsFile) {
  testsupport::ScratchDir dir("art-list");
  auto r = testsupport::run_headless("--user-dir " + quote(dir.file("user")) + " --list-art");
  std::string last;
  const auto lines = lines_of(r.output, &last);
  ASSERT_FALSE(last.empty()) << r.output;
  const char* const expected[] = {
      "sprite UI/Popup_Panel",                                        // a popup's design
      "sprite BG_Massage_Room",                                       // the main scene's room
      "sprite_set SpriteAtlas/Massage/Sprite Atlas - Massage Staff",  // the asset preload
      "controller Animation/Massage/Working/massage_20",
      "controller Animation/Guest/Guest_38",  // a design's picture list
      "sprite Guest_38",
      "sprite Special_Guest_15",
      "sprite SpriteAtlas/Hair/Sprite Atlas - Hair Object:Hair_Wig_16",
      "sprite SpriteAtlas/Massage/Sprite Atlas - Massage Objects:Massage_object_mat_05",  // numbered from the table
      "sprite SpriteAtlas/Massage/Sprite Atlas - Massage Skill:Skill_icon_40",
      "sprite SpriteAtlas/Massage/Sprite Atlas - Massage Staff Rest:M_20_01",
      "sprite SpriteAtlas/Popup/Sprite Atlas - Popup_CutScene:Cut_Scene_56",  // the report pictures
      "sprite SpriteAtlas/Popup/Sprite Atlas - Popup_Story:Alie_03",          // the 22nd portrait
      "controller Animation/Loading/loading_03",
      // Named by the code's own fields: a leaderboard row's medals, a finished quest line's HUD
      // button, the sound switch turned off, the train's reward pictures and their label's icons.
      "sprite UI/Rank_Medal_Silver",
      "sprite UI/Rank_Medal_Bronze",
      "sprite UI/Quest_Luna_Clear",
      "sprite UI/Btn_SFX_Off",
      "sprite Train_Reward_Wool",
      "sprite_set Sprites/Icons_Churu",
  };
  for (const char* name : expected) EXPECT_EQ(lines.count(name), 1u) << name << "\n" << r.output;
  // The pictures are the rendered set's: each resolves to a file, a sheet's with its rectangle.
  int sprites = 0, missing = 0;
  for (const auto& [key, l] : lines) {
    if (l.kind != "sprite") continue;
    ++sprites;
    if (l.file == "MISSING" || l.file.starts_with("BROKEN")) {
      ++missing;
      ADD_FAILURE() << key << ": " << l.file;
    }
  }
  EXPECT_GT(sprites, 700);
  EXPECT_EQ(missing, 0);
  const Line& mat = lines.at("sprite SpriteAtlas/Massage/Sprite Atlas - Massage Objects:Massage_object_mat_05");
  EXPECT_TRUE(mat.file.starts_with("Art/SpriteAtlas/Massage/")) << mat.file;
  EXPECT_FALSE(mat.rect.empty());
  // The 38 clips of the sound list (3 pieces of music and 35 effects) and the title's music and
  // click, one line each, each with its file.
  int sounds = 0;
  for (const auto& [key, l] : lines) sounds += l.kind == "sound";
  EXPECT_EQ(sounds, 40) << r.output;
  for (const char* clip : {"sound Main", "sound Rest_SpeechBox", "sound Sound/Title/BGM", "sound Sound/Title/Click"}) {
    ASSERT_EQ(lines.count(clip), 1u) << clip << "\n" << r.output;
    EXPECT_TRUE(lines.at(clip).file.starts_with("Sound/")) << clip << ": " << lines.at(clip).file;
  }
  EXPECT_EQ(r.output.find("\tUI/Popup_Panel\t"), r.output.rfind("\tUI/Popup_Panel\t")) << "listed once";
  EXPECT_NE(last.find(" 0 missing, 0 broken"), std::string::npos) << last << "\n" << r.output;
  EXPECT_EQ(r.status, 0);
}

// A copy of the data with a cut-off picture and one whose header claims 10000 x 10000 pixels:
// both are named BROKEN (the second is never read) and the listing fails.
TEST(ArtList, NamesBrokenPicturesAndFails) {
  testsupport::ScratchDir dir("art-list-broken");
  const std::filesystem::path data = dir.file("data");
  std::filesystem::copy(PAWSPA_SOURCE_DATA_DIR, data, std::filesystem::copy_options::recursive);
  const auto panel = data / "Art" / "UI" / "Popup_Panel.png";
  const auto guest = data / "Art" / "Guest_00.png";
  ASSERT_TRUE(std::filesystem::exists(panel) && std::filesystem::exists(guest)) << "the build renders the art set";
  std::string bytes;
  {
    std::ifstream in(panel, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(panel, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
  // The header claims 10000 x 10000 (the width and height of IHDR).
  std::string huge = bytes;
  for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<char>((10000 >> (24 - 8 * i)) & 0xff);
  std::ofstream(guest, std::ios::binary | std::ios::trunc) << huge;

  auto r = testsupport::run_headless("--data-dir " + quote(data.string()) + " --user-dir " + quote(dir.file("user")) +
                                     " --list-art");
  EXPECT_EQ(r.status, 1) << r.output;
  const auto lines = lines_of(r.output);
  ASSERT_EQ(lines.count("sprite UI/Popup_Panel"), 1u);
  EXPECT_TRUE(lines.at("sprite UI/Popup_Panel").file.starts_with("BROKEN: cut off"))
      << lines.at("sprite UI/Popup_Panel").file;
  ASSERT_EQ(lines.count("sprite Guest_00"), 1u);
  EXPECT_TRUE(lines.at("sprite Guest_00").file.starts_with("BROKEN: picture of 10000x10000"))
      << lines.at("sprite Guest_00").file;
  EXPECT_NE(lines.at("sprite Guest_00").file.find("Art/Guest_00.png"), std::string::npos) << "names the file";
  EXPECT_NE(r.output.find(" 2 broken\n"), std::string::npos) << r.output;
}

}  // namespace
