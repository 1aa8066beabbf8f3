// The rendered art set in the window: the massage room drawn from the data folder's pictures
// differs over most of the screen from the same moment on a copy of the folder without them
// (where every sprite falls back to its drawn look). Both are written under desktop-shots/.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "boot_road_options.h"
#include "desktop/desktop_app.h"
#include "desktop/desktop_fixture.h"
#include "game/services/pay_health.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

// A copy of the data folder with every PNG left out.
fs::path copy_without_pictures(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  for (const auto& e : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(e.path(), from);
    if (e.is_directory())
      fs::create_directories(target);
    else if (e.is_regular_file() && e.path().extension() != ".png")
      fs::copy_file(e.path(), target);
  }
  return to;
}

// The massage room two seconds after the spa opens, on the data folder `data`.
SurfacePtr massage_room(const fs::path& data, const std::string& name) {
  DesktopOptions o = boot_road_options(name);
  o.launch.data_dir = data;
  DesktopApp app(o);
  EXPECT_TRUE(app.ok()) << app.error();
  if (!app.ok()) return nullptr;
  for (int i = 0; i < 40 * 60 && app.world().scenes().active_scene() != "Main"; ++i) app.step(1.0 / 60);
  EXPECT_EQ(app.world().scenes().active_scene(), "Main");
  if (auto* notice = pawspa::health::instance(app.world())) notice->YesBtn();
  for (int i = 0; i < 2 * 60; ++i) app.step(1.0 / 60);
  auto shot = test::shoot(app, name + ".png");
  const fs::path user = app.world().user_folder().root();
  std::error_code ec;
  fs::remove_all(user, ec);
  return shot;
}

TEST(ArtScreen, TheMassageRoomDiffersOverMostOfTheScreenFromTheDrawnLooks) {
  const fs::path bare = copy_without_pictures(
      PAWSPA_SOURCE_DATA_DIR, fs::temp_directory_path() / ("pawspa-no-pictures-" + std::to_string(::getpid())));
  const SurfacePtr art = massage_room(PAWSPA_SOURCE_DATA_DIR, "art-set-massage-room");
  const SurfacePtr drawn = massage_room(bare, "art-set-massage-room-drawn-looks");
  fs::remove_all(bare);
  ASSERT_TRUE(art && drawn);
  ASSERT_EQ(art->w, drawn->w);
  ASSERT_EQ(art->h, drawn->h);
  long differing = 0;
  for (int y = 0; y < art->h; ++y) {
    const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(art->pixels) + y * art->pitch);
    const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch);
    for (int x = 0; x < art->w; ++x) differing += test::pixel_diff(a[x], b[x]) > 24;
  }
  const double share = static_cast<double>(differing) / (static_cast<double>(art->w) * art->h);
  EXPECT_GT(share, 0.5) << "only " << share * 100 << " % of the screen changed with the pictures";
}

}  // namespace
}  // namespace desktop