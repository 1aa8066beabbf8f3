// The dump section `art`: what the pictures show now, through the window's art lookup. With every
// furnishing owned and a guest lying on a table, each picture shown has a file, and the lying
// guest shows its lying frame.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const nlohmann::json* row_of(const nlohmann::json& art, const std::string& path_end) {
  for (const auto& row : art["shown"])
    if (row["path"].get<std::string>().ends_with(path_end)) return &row;
  return nullptr;
}

TEST(ArtDump, EveryPictureShownHasItsFileAndALyingGuestShowsItsPose) {
  ScratchDir dir("art-dump");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("s.txt", "tutorial-done\nwait 2\nguests-leave\ncheat massage-objects\ncheat rest-objects\n"
                     "cheat hair-objects\nmassage buy 0\nmassage guest 0 0\nwait 1\ndump " +
                         dir.file("lying.json") + "\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto dump = testsupport::read_json(dir.file("lying.json"));
  const auto& art = dump["art"];
  ASSERT_TRUE(art["shown"].is_array());
  EXPECT_GT(art["shown"].size(), 20u);
  EXPECT_EQ(art["missing"], nlohmann::json::array()) << art["missing"].dump(1);
  const auto* backdrop = row_of(art, "MassageRoom/Backdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ((*backdrop)["file"], "Art/BG_Massage_Room.png");
  // The guest on table 1 lies: its animator's Massage state shows the lying frame.
  const nlohmann::json* lying = nullptr;
  for (const auto& row : art["shown"])
    if (row["state"] == "Massage") lying = &row;
  ASSERT_NE(lying, nullptr) << art["shown"].dump(1);
  EXPECT_TRUE((*lying)["frame"].get<std::string>().ends_with("_Lie")) << lying->dump();
  EXPECT_TRUE((*lying)["controller"].get<std::string>().starts_with("Animation/Guest/Guest_")) << lying->dump();
  EXPECT_FALSE((*lying)["file"].is_null());
}

}  // namespace
