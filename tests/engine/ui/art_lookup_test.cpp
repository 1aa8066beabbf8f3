// The art lookup: where a sprite's pixels come from (its own PNG, its sheet entry's rectangle)
// and the files it refuses (too large by their header, cut off, outside the data folder).
#include "engine/ui/art_lookup.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/storage/png_writer.h"
#include "engine/ui/render.h"
#include "support/temp_dir.h"

namespace {

using engine::ArtPicture;
using Status = engine::ArtPicture::Status;

std::string png_bytes(int w, int h) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w * h * 4), 200);
  std::vector<std::uint8_t> out;
  EXPECT_TRUE(
      engine::encode_png({.pixels = pixels, .width = w, .height = h, .format = engine::PixelFormat::rgba}, out));
  return {out.begin(), out.end()};
}

// A valid picture whose header claims another size (its pixels are never looked at).
std::string claiming(int w, int h) {
  std::string b = png_bytes(1, 1);
  for (int i = 0; i < 4; ++i) {
    b[16 + i] = static_cast<char>((w >> (24 - 8 * i)) & 0xff);
    b[20 + i] = static_cast<char>((h >> (24 - 8 * i)) & 0xff);
  }
  return b;
}

class ArtLookupTest : public ::testing::Test {
 protected:
  // The data folder is a folder inside the scratch folder, so "../x" would step out of it.
  void SetUp() override {
    dir.write("data/UI/Own.png", png_bytes(8, 4));
    dir.write("data/Art/Sheet.png", png_bytes(64, 32));
    dir.write("data/Art/Cut.png", png_bytes(16, 16).substr(0, 60));
    dir.write("data/Art/Huge.png", claiming(10000, 10000));
    dir.write("x.png", png_bytes(4, 4));
    dir.write("data/Sets/Room.json", R"({"sprites": [
      {"name": "Chair", "width": 100, "height": 50, "image": "Art/Sheet", "source": [0, 0, 32, 16]},
      {"name": "Outside", "width": 100, "height": 50, "image": "Art/Sheet", "source": [40, 20, 32, 16]},
      {"name": "Escape", "width": 10, "height": 10, "image": "../x", "source": [0, 0, 4, 4]},
      {"name": "Rooted", "width": 10, "height": 10, "image": "/x", "source": [0, 0, 4, 4]},
      {"name": "CutOff", "width": 10, "height": 10, "image": "Art/Cut", "source": [0, 0, 4, 4]}]})");
    world =
        std::make_unique<engine::World>(engine::WorldOptions{.data_dir = dir.path() / "data", .log_to_file = false});
  }

  ArtPicture find(const char* set, const char* sprite) {
    engine::ArtLookup lookup(world->resources(), engine::render_model(*world));
    return lookup.find(set, sprite);
  }

  testsupport::TempDir dir;
  std::unique_ptr<engine::World> world;
};

TEST_F(ArtLookupTest, FindsEachPictureWhereTheWindowReadsIt) {
  struct Case {
    const char* set;
    const char* sprite;
    Status status;
    const char* file;  // the file's name, or "" for none
    bool from_sheet;
    const char* problem;  // part of the reason, for broken ones
  };
  const Case cases[] = {
      {"", "UI/Own", Status::found, "Own.png", false, ""},           // a PNG by its name
      {"Sets/Room", "Chair", Status::found, "Sheet.png", true, ""},  // a sheet entry's rectangle
      {"Sets/Room", "Table", Status::missing, "", false, ""},        // a name the sheet lacks
      {"Sets/Room", "Outside", Status::broken, "Sheet.png", true, "outside its 64x32 image"},
      {"Sets/Room", "Escape", Status::broken, "", true, "outside the data folder"},
      {"Sets/Room", "Rooted", Status::broken, "", true, "outside the data folder"},
      {"Sets/Room", "CutOff", Status::broken, "Cut.png", true, "cut off"},
      {"", "Art/Huge", Status::broken, "Huge.png", false, "over the limit"},
      {"", "Nothing", Status::missing, "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.set) + ":" + c.sprite);
    const ArtPicture p = find(c.set, c.sprite);
    EXPECT_EQ(p.status, c.status);
    EXPECT_EQ(p.file.filename().string(), c.file);
    EXPECT_EQ(p.from_sheet, c.from_sheet);
    EXPECT_NE(p.problem.find(c.problem), std::string::npos) << p.problem;
    if (c.status == Status::found) {
      EXPECT_TRUE(p.problem.empty());
    }
  }
  const ArtPicture chair = find("Sets/Room", "Chair");
  ASSERT_NE(chair.entry, nullptr);
  EXPECT_EQ(chair.entry->width, 100) << "the entry's size places the picture";
  EXPECT_EQ(chair.image_width, 64);
}

TEST_F(ArtLookupTest, APictureOfItsOwnComesBeforeItsSheetEntry) {
  // "UI/Own" has a PNG; an entry of the same name in the set does not replace it.
  dir.write(
      "data/Sets/Mixed.json",
      R"({"sprites": [{"name": "UI/Own", "width": 10, "height": 10, "image": "Art/Sheet", "source": [0, 0, 4, 4]}]})");
  const ArtPicture p = find("Sets/Mixed", "UI/Own");
  EXPECT_EQ(p.status, Status::found);
  EXPECT_FALSE(p.from_sheet);
  EXPECT_NE(p.entry, nullptr) << "its entry still sizes it";
}

TEST(PngCheck, ReadsTheHeaderAndRefusesWhatItMustNotRead) {
  testsupport::TempDir dir;
  const std::string good = png_bytes(5, 3);
  struct Case {
    std::string bytes;
    const char* problem;  // "" for a picture that may be read
  };
  const Case cases[] = {
      {good, ""},
      {good.substr(0, good.size() - 12), "cut off"},  // the end chunk lost
      {good.substr(0, 40), "cut off"},                // inside the pixels
      {claiming(10000, 10000), "over the limit"},     // refused by its header alone
      {claiming(4096, 4097), "over the limit"},
      {claiming(4096, 4096), ""},  // 16 M pixels: the largest allowed
      {claiming(0, 5), "over the limit"},
      {"GIF89a not a png at all, long enough to hold a header", "not a PNG"},
      {"", "not a PNG"},
  };
  int k = 0;
  for (const Case& c : cases) {
    const std::string name = "p" + std::to_string(k++) + ".png";
    dir.write(name, c.bytes);
    const engine::PngCheck check = engine::check_png(dir.path() / name);
    EXPECT_NE(check.problem.find(c.problem), std::string::npos) << name << ": " << check.problem;
    EXPECT_EQ(check.ok(), *c.problem == '\0') << name;
  }
  EXPECT_EQ(engine::check_png(dir.path() / "p0.png").width, 5);
  EXPECT_EQ(engine::check_png(dir.path() / "p0.png").height, 3);
}

TEST(ArtFolder, AResourceMissingFromTheDataFolderIsFoundInItsArtFolder) {
  testsupport::TempDir dir;
  dir.write("Sets/Room.json", "{}");
  dir.write("Art/Sets/Room.json", "{\"art\": 1}");
  dir.write("Art/Sets/Only.json", "{}");
  engine::Resources res(dir.path());
  EXPECT_EQ(res.resolve("Sets/Room")->filename(), "Room.json");
  EXPECT_EQ(res.resolve("Sets/Room")->parent_path().parent_path(), dir.path()) << "the data folder wins";
  EXPECT_TRUE(res.resolve("Sets/Only").has_value());
  EXPECT_FALSE(res.resolve("../Sets/Only").has_value());
}

}  // namespace
