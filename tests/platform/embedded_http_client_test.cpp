// The web as the game ships it: the reward service and the avatar pictures, offline.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/world.h"
#include "engine/ui/picture_store.h"
#include "platform/embedded/embedded_http_client.h"
#include "support/temp_dir.h"

namespace {

// Serves a data folder with a single reward code, stored in lower case, to a world that writes no
// log file.
class EmbeddedWebTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data.write("Backend/reward_codes.json",
               R"({"codes": {"hello world": {"game": "Pawspa", "reply": "hi", "bundles": [{"quantity": 5, "reward_type": "APPLE"}]}}})");
    engine::WorldOptions o;
    o.data_dir = data.path();
    o.log_to_file = false;
    world = std::make_unique<engine::World>(std::move(o));
  }
  // Sends one request and runs one frame, because the answer is delivered by the world's frame and
  // never inside send(). The client lives until that frame is over. If no answer came, a default
  // response is returned and the caller's checks fail on it.
  platform::HttpResponse send(platform::HttpRequest r) {
    platform::EmbeddedHttpClient web(*world);
    std::optional<platform::HttpResponse> got;
    web.send(std::move(r), [&](const platform::HttpResponse& res) { got = res; });
    EXPECT_FALSE(got) << "answers come on a later frame";
    EXPECT_EQ(web.in_flight(), 1u);
    world->frame(1.0 / 60);
    EXPECT_EQ(web.in_flight(), 0u);
    return got.value_or(platform::HttpResponse{});
  }
  // The code is escaped before it goes into the form, so the space in "Hello World" has to survive
  // the round trip to the service.
  static platform::HttpRequest claim(const std::string& code) {
    platform::HttpRequest r;
    r.method = platform::HttpRequest::Method::post;
    r.url = "https://rewards.pawspa.example/api/claimV2/";
    r.form = {{"uuid", "x"}, {"reward", platform::url_escape(code)}, {"gameName", "Pawspa"}};
    return r;
  }
  static platform::HttpRequest picture(const std::string& url) {
    platform::HttpRequest r;
    r.url = url;
    r.max_body = platform::HttpClient::kPictureBodyCap;
    return r;
  }
  testsupport::TempDir data;
  std::unique_ptr<engine::World> world;
};

// "Hello World" must match the stored "hello world", so letter case does not count.
TEST_F(EmbeddedWebTest, TheRewardServiceAnswersKnownCodesAndRefusesOthers) {
  const auto known = send(claim("Hello World"));
  EXPECT_EQ(known.status, 200);
  EXPECT_NE(known.body.find("\"bundles\""), std::string::npos);
  EXPECT_NE(known.body.find("\"success\":1"), std::string::npos);
  const auto unknown = send(claim("nope"));
  EXPECT_EQ(unknown.status, 404);
  EXPECT_EQ(unknown.body.find("bundles"), std::string::npos);
}

TEST_F(EmbeddedWebTest, AvatarsAreDrawnPicturesAndOtherAddressesAreOffline) {
  const auto cat = send(picture("https://avatars.pawspa.example/mochi.png"));
  ASSERT_TRUE(cat.ok());
  const auto info = engine::read_picture_header(cat.body);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->width, 64);
  EXPECT_EQ(send(picture("https://avatars.pawspa.example/missing_mochi.png")).status, 404);
  EXPECT_EQ(send(picture("https://avatars.pawspa.example/../etc.png")).status, 404);
  // An unknown host gives a request that never completed, as when offline, while a missing picture
  // on the known host is a real answer with status 404.
  const auto away = send(picture("https://elsewhere.example/a.png"));
  EXPECT_FALSE(away.completed);
  EXPECT_FALSE(send(picture("http://avatars.pawspa.example/mochi.png")).completed) << "plain http is refused";
}

TEST(PictureHeaders, OnlyPngAndJpegOfAUsableSizeAreTaken) {
  std::string png = platform::EmbeddedHttpClient::picture("x");
  EXPECT_TRUE(engine::read_picture_header(png));
  std::string huge = png;
  // In a PNG the width follows 8 signature bytes, 4 length bytes and the 4 letters of IHDR, so
  // byte 16 is its highest byte. 0x7f there makes it more than two thousand million.
  huge[16] = 0x7f;  // width far beyond the limit
  EXPECT_FALSE(engine::read_picture_header(huge));
  // 20 bytes end just before the height, so the header is incomplete.
  EXPECT_FALSE(engine::read_picture_header(png.substr(0, 20)));
  EXPECT_FALSE(engine::read_picture_header("<html>not found</html>"));
  // A JPEG with a frame of 40 x 30 after an APP0 segment.
  const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04xx\xFF\xC0\x00\x0B\x08\x00\x1E\x00\x28\x01\x01\x11\x00", 21);
  // The frame stores height before width: 00 1E is 30 and 00 28 is 40. The length of 21 is passed
  // explicitly because the zero bytes would otherwise end the text early.
  const auto j = engine::read_picture_header(jpeg);
  ASSERT_TRUE(j);
  EXPECT_EQ(j->width, 40);
  EXPECT_EQ(j->height, 30);
  // This segment claims 65535 bytes where only its length field is left, so the reader must stop
  // at the end of the data.
  EXPECT_FALSE(engine::read_picture_header(std::string("\xFF\xD8\xFF\xE0\xFF\xFF", 6)));
  engine::World w;
  auto& store = engine::picture_store(w);
  const auto key = store.add(png);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->rfind("download/", 0), 0u);
  EXPECT_FALSE(store.add("junk"));
  store.release(*key);
  EXPECT_EQ(store.size(), 0u);
}

}  // namespace
