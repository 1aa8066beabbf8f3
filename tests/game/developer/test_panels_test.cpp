// The developer test panels: the frame-time overlay's smoothing, rate and worst value, the asset
// demo over its trusted catalogue, and the scale test's keys.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/design.h"
#include "engine/ui/gui_overlay.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "game/developer/frame_checker.h"
#include "game/developer/local_asset_catalogue.h"
#include "game/developer/remote_asset_dem.h"
#include "game/developer/test_panels.h"
#include "support/temp_dir.h"

namespace pawspa::testing {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Builds a world on the source data without the game's fixtures, so each test adds just the
// objects it needs. The user directory is empty by default; only the download test passes one,
// because it writes a cache.
std::unique_ptr<engine::World> plain_world(const std::filesystem::path& user = {}) {
  engine::WorldOptions o;
  o.data_dir = PAWSPA_SOURCE_DATA_DIR;
  o.user_dir = user;
  o.log_to_file = false;
  return std::make_unique<engine::World>(std::move(o));
}

TEST(FrameCheckerOverlay, ShowsNothingMeasuredYetThenSettlesAtTheFixedStep) {
  auto world = plain_world();
  auto& check = world->create_object("FrameCheck").add_component<FrameChecker>();
  // Called by hand before a frame has run, when the measured time is still 0: the rate then reads
  // Infinity instead of dividing into nonsense, and the worst rate stands at its starting value of
  // 100.
  check.OnGUI();
  EXPECT_EQ(check.text.substr(0, check.text.find('\n')), "0.0ms (Infinity) // worst : 100.0");
  EXPECT_EQ(check.text.substr(check.text.find('\n')), "\nWidth : 1080 / Height : 1920\nBuild Name : ");
  EXPECT_EQ(check.rect, (engine::Rect{0, 0, 1080, 76}));
  EXPECT_EQ(check.style.font_size, 38);
  EXPECT_EQ(check.style.color, (engine::Color{0, 1, 1, 1}));
  world->run_for(10, kFrame);
  // The first 13 characters hold the time and the rate, 1000 / 20 = 50; the worst value after them
  // is left out. The overlay settles at 20 ms although the world is stepped at about 16.7 ms.
  EXPECT_EQ(check.text.substr(0, 13), "20.0ms (50.0)");
  ASSERT_FALSE(engine::gui_overlay(*world).labels().empty());
  EXPECT_EQ(engine::gui_overlay(*world).labels()[0].text, check.text);
}

TEST(FrameCheckerOverlay, TheWorstRateOnlyFallsUntilItsResetAt15Seconds) {
  auto world = plain_world();
  // Seen after the frame's routines and before its GUI pass (this hook is older than the overlay's).
  std::vector<std::pair<double, double>> worst;  // (time, worstFps)
  // The hook has to be registered before the overlay exists to run ahead of it, so it captures
  // this pointer by reference and skips samples while it is null.
  FrameChecker* check = nullptr;
  world->add_phase_hook(engine::FramePhase::end_of_frame, [&](double) {
    if (check) worst.emplace_back(world->clock().time(), check->worstFps);
  });
  check = &world->create_object("FrameCheck").add_component<FrameChecker>();
  // Runs one second past the reset, so both sides of it are sampled.
  world->run_for(16, kFrame);
  bool reset_seen = false;
  for (std::size_t k = 1; k < worst.size(); ++k) {
    // The small margin keeps a sample that rounding has put just below the reset time out of this
    // branch.
    if (worst[k].first < FrameChecker::kWorstResetSeconds - 1e-9) {
      EXPECT_LE(worst[k].second, worst[k - 1].second) << "at " << worst[k].first;
    } else if (!reset_seen) {
      EXPECT_EQ(worst[k].second, 100) << "at " << worst[k].first;
      reset_seen = true;
    }
  }
  // Without this, a run that never reached the reset would pass.
  EXPECT_TRUE(reset_seen);
  // 16 s at 60 frames a second gives about 960 samples, so the middle one lies near 8 s, well
  // before the reset. It shows that the worst rate really fell; a value stuck at 100 would satisfy
  // the loop.
  EXPECT_LT(worst[worst.size() / 2].second, 100);
}

TEST(AssetDemo, SizesReadInMegabytesWithOneDecimal) {
  EXPECT_EQ(download_size_text(1234567), "1.2Mb");
  EXPECT_EQ(download_size_text(0), "0.0Mb");
  // 99999 bytes is a little less than a tenth of a megabyte, so the text is rounded, not cut off.
  EXPECT_EQ(download_size_text(99999), "0.1Mb");
}

TEST(AssetDemo, DownloadsIntoTheUserCacheThenLoadsTheSceneAndACachedLabelLoadsAtOnce) {
  // Declared before the world so that it is destroyed after it, and the folder outlives its user.
  testsupport::TempDir user;
  auto world = plain_world(user.path());
  register_remote_asset_components(engine::designs(*world).factory());
  world->scenes().add_scene("Title", 0, [](engine::World& w) {
    auto& panel = w.create_object("Panel");
    panel.add_component<RemoteAssetDem>().scene = "demo_room";
    panel.add_component<engine::Label>();
  });
  world->scenes().load_now("Title");
  // Loading Title again builds a new panel, so the component is looked up on each use instead of
  // being kept.
  auto panel = [&] { return world->find_components<RemoteAssetDem>().front(); };
  auto* size = &world->create_object("Size").add_component<engine::Label>();
  panel()->downloadSize = size;
  panel()->GetDownloadSize();
  EXPECT_EQ(size->text(), "1.2Mb");
  panel()->DownloadToAssetBundle();
  ASSERT_NE(panel()->assetbundle, nullptr);
  world->run_for(0.2, kFrame);
  // Partway through, the progress must lie strictly between 0 and 1, which shows that the download
  // is spread over frames.
  EXPECT_GT(panel()->assetbundle->percent_complete, 0);
  EXPECT_LT(panel()->assetbundle->percent_complete, 1);
  ASSERT_TRUE(world->run_until([&] { return world->scenes().active_scene() == "RemoteAsset_demo_room"; }, 600, kFrame));
  EXPECT_TRUE(std::filesystem::exists(user.path() / "RemoteAssetCache" / "demo_room.json"));
  // Cached now: nothing to download, so the scene loads at once.
  world->scenes().load_now("Title");
  EXPECT_EQ(asset_catalogue(*world).download_size("demo_room"), 0);
  panel()->DownloadToAssetBundle();
  // A cached label takes the other branch: no download handle is made, and the scene load is
  // started in the same call.
  EXPECT_EQ(panel()->assetbundle, nullptr);
  ASSERT_NE(panel()->loadScene, nullptr);
  ASSERT_TRUE(world->run_until([&] { return world->scenes().active_scene() == "RemoteAsset_demo_room"; }, 10, kFrame));
  // The cache clears; labels outside the catalogue or its folder are refused.
  EXPECT_TRUE(asset_catalogue(*world).clear_cache());
  EXPECT_EQ(asset_catalogue(*world).download_size("demo_room"), 1234567);
  // A refused label gives no value at all, which differs from 0, the answer for a label that is
  // already cached.
  for (const char* bad : {"", "../settings", "nope", "demo_room/../x"}) EXPECT_EQ(asset_catalogue(*world).download_size(bad), std::nullopt) << bad;
}

TEST(ScaleTest, KeyABuildsAnotherSequenceAndSpaceKillsTheLast) {
  auto world = plain_world();
  auto& scale = world->create_object("ScaleTest").add_component<TestScale>();
  world->run_for(0.1, kFrame);
  EXPECT_EQ(scale.built, 1);
  // Keeps a handle to the first sequence, because the next key press replaces Active_Boost with a
  // new one. Space then acts only on the newest.
  auto first = scale.Active_Boost;
  engine::input(*world).key_down("A");
  world->run_for(0.1, kFrame);
  EXPECT_EQ(scale.built, 2);
  engine::input(*world).key_down("Space");
  world->run_for(0.1, kFrame);
  EXPECT_FALSE(scale.Active_Boost.active());
  EXPECT_TRUE(first.active()) << "an earlier sequence keeps running";
  world->run_for(3, kFrame);
  EXPECT_TRUE(first.active());
}

TEST(SmallPanels, ScreenSizeTextTestAndIdentifier) {
  auto world = plain_world();
  auto& size = world->create_object("Size");
  auto& label = size.add_component<engine::Label>();
  size.add_component<Debug_ScreenSize>();
  auto& text = world->create_object("Text");
  auto& text_label = text.add_component<engine::Label>();
  text.add_component<testtext>();
  auto& fit = world->create_object("Fit");
  auto& fit_label = fit.add_component<engine::Label>();
  fit.add_component<testFontResize>();
  // One frame is enough for the four components to write to or adjust the label on their own
  // object.
  world->frame(kFrame);
  EXPECT_EQ(label.text(), "width : 1080 / height : 1920");
  EXPECT_EQ(text_label.text(), "<sprite=0><color=#ff6161>0</color>를 받았어요");
  EXPECT_TRUE(fit_label.best_fit);
  world->settings().set(Developers::kIdentifierKey, "0123456789abcdef0123456789abcdef");
  EXPECT_EQ(Developers::DevelopedIdentifier(*world), std::vector<std::string>{"0123456789abcdef0123456789abcdef"});
}

}  // namespace
}  // namespace pawspa::testing
