// The driver's fast-forward against --no-fast-forward: the widgets that only follow world
// objects are left behind between the frames of a run, yet whatever reads them sees them where
// the window would show them. Each case plays one script both ways; its check holds in both and
// the two dumps (but `timing`) are the same, as are the saved tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "driver_support.h"
#include "saved_game_fixture.h"

namespace {

using nlohmann::json;
using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Every saved table of a user folder, opened, by file name.
json saved_tables(const std::filesystem::path& user) {
  json out = json::object();
  for (const auto& e : std::filesystem::directory_iterator(user / "Save")) {
    const auto text = engine::read_file(e.path());
    if (e.path().extension() != ".json" || !text) continue;
    const auto key = testsupport::shipped_save_key();
    auto opened = pawspa::open_save_text(*text, key, pawspa::SaveShape::object);
    if (!opened.ok) opened = pawspa::open_save_text(*text, key, pawspa::SaveShape::array);
    out[e.path().filename().string()] = opened.ok ? opened.json : json("does not open");
  }
  return out;
}

TEST(FastForward, WhatIsReadThroughTheFollowingWidgetsIsWhatTheWindowShows) {
  const std::string start =
      "wait 1\nhide UI-Popup_Attendance\nguests-leave\ncurrency honor +300\ncurrency apple +60000\n";
  // Two apples of table 3 lying on the floor, the first at (725, 883) on the screen.
  const std::string drops =
      "wait 1\nhide UI-Popup_Attendance\ndrop apple 10400 3 120\ndrop apple 10400 3 120\nwait 1\n";
  struct Case {
    const char* what;
    std::string script;  // before its dump
    std::function<void(const json&)> check;
  } cases[] = {
      {"the closed salon's sign tapped at its label's screen point, after a swipe moved the camera",
       start + "swipe E\nwait 1\ntap MainScene/Canvas_HairRoom/Sign_Text\nwait 0.5\n",
       [](const json& d) { EXPECT_EQ(d["hair"]["UserData_Hair_Open"], 1) << d["hair"]; }},
      {"the floating text over two apples of a table, one tapped by its screen point",
       drops + "tap 725 990\nframes 2\n",
       [](const json& d) {
         const json& texts = d["pools"]["floating_texts"];
         ASSERT_EQ(texts.size(), 1u) << d["pools"];
         EXPECT_EQ(texts[0]["text"], "+ 240");
         EXPECT_TRUE(texts[0]["screen"].is_array()) << texts[0];
       }},
      {"the apples fly to the HUD icon's anchor while a swipe moves the camera",
       drops + "tap 725 990\nswipe E\nwait 3\n",
       [](const json& d) {
         EXPECT_TRUE(d["floor"]["pickups"].empty()) << d["floor"];
         EXPECT_EQ(d["currencies"]["balances"]["apple"], 1240) << d["currencies"];
       }},
      {"a table's timer tapped by its screen point, back in the massage room",
       start + "massage buy 0\nstaff_set massage 0 Staff_Massage_type=3 Staff_Massage_stat=0 Staff_Massage_lv=1 "
               "Staff_Massage_get=1 Staff_Massage_inven=0\nmassage guest 0 0\nmassage reserve 0\nmassage serve 0 0\n"
               "swipe E\nwait 1\nswipe W\nwait 1\ntap MainScene/Canvas_MassageTable/Timer_01\nwait 0.5\n",
       [](const json& d) { EXPECT_EQ(d["massage_room"]["tables"][0]["state"], "working") << d["massage_room"]; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDir dir("fast-forward");
    // One first start for both, so both play the same install.
    dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
    auto first = run_headless("--user-dir " + quote(dir.file("start")) + " --until Main --script " +
                              quote(dir.file("first.txt")));
    ASSERT_EQ(first.status, 0) << first.output;
    json dumps[2];
    for (int mode = 0; mode < 2; ++mode) {
      const std::string user = dir.file(mode == 0 ? "fast" : "every-pass");
      const std::string flag = mode == 0 ? "" : " --no-fast-forward";
      ASSERT_TRUE(testsupport::copy_folder(dir.file("start"), user));
      const std::string dump = dir.file(std::string("dump") + std::to_string(mode) + ".json");
      dir.write("s.txt", c.script + "dump " + dump + "\nquit\n");
      auto r = run_headless("--user-dir " + quote(user) + flag + " --until Main --script " + quote(dir.file("s.txt")));
      ASSERT_EQ(r.status, 0) << r.output;
      dumps[mode] = testsupport::read_json(dump);
      {
        SCOPED_TRACE(mode == 0 ? "fast-forward" : "--no-fast-forward");
        c.check(dumps[mode]);
      }
      dumps[mode].erase("timing");
    }
    EXPECT_EQ(dumps[0], dumps[1]) << "the dumps differ";
    const json tables = saved_tables(dir.file("fast"));
    EXPECT_GT(tables.size(), 5u);
    EXPECT_EQ(tables, saved_tables(dir.file("every-pass"))) << "the saved tables differ";
  }
}

}  // namespace
