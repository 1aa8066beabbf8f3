// The dump section `art`: what the pictures show now, through the window's art lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// Finds the first shown picture whose path ends in path_end, or null. The result points into art,
// so art must outlive it and must not be a temporary.
const nlohmann::json* row_of(const nlohmann::json& art, const std::string& path_end) {
  for (const auto& row : art["shown"])
    if (row["path"].get<std::string>().ends_with(path_end)) return &row;
  return nullptr;
}

// Like row_of, but skips rows whose controller is null, so a still picture with the same path
// ending is not taken for the animated one.
const nlohmann::json* animated(const nlohmann::json& art, const std::string& path_end) {
  for (const auto& row : art["shown"])
    if (!row["controller"].is_null() && row["path"].get<std::string>().ends_with(path_end)) return &row;
  return nullptr;
}

// Every furnishing owned, a guest walked in to table 1 and lying there, then served by massage
// staff of look 3 (a hand look): every picture shown has its file, the guest shows its lying
// frame and the masseur's frame changes within a quarter of a second.
TEST(ArtDump, EveryPictureShownHasItsFileTheGuestLiesAndTheMasseurWorks) {
  ScratchDir dir("art-dump");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  auto dump_line = [&](const char* name) { return "dump " + dir.file(std::string(name) + ".json") + "\n"; };
  // Order matters here: the table is bought and staffed before the guest is spawned, 25 seconds
  // let it walk in and lie down, and the masseur is sent after the first dump. The last three
  // dumps are 0.1 s apart to sample the animation.
  dir.write("s.txt",
            "tutorial-done\nwait 2\nguests-leave\ncheat massage-objects\ncheat rest-objects\n"
            "cheat hair-objects\nmassage buy 0\nstaff_set massage 0 Staff_Massage_type=3 Staff_Massage_stat=0 "
            "Staff_Massage_lv=1 Staff_Massage_get=1 Staff_Massage_inven=0\nspawn-guest\nwait 25\n" +
                dump_line("lying") + "massage reserve 0\nmassage serve 0 0\nwait 1\n" + dump_line("working") +
                "wait 0.1\n" + dump_line("later") + "wait 0.1\n" + dump_line("last") + "quit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  const auto lying = testsupport::read_json(dir.file("lying.json"))["art"];
  ASSERT_TRUE(lying["shown"].is_array());
  // An empty list would also have nothing missing, so the list must first be of a fair size.
  EXPECT_GT(lying["shown"].size(), 20u);
  EXPECT_EQ(lying["missing"], nlohmann::json::array()) << lying["missing"].dump(1);
  const auto* backdrop = row_of(lying, "MassageRoom/Backdrop");
  ASSERT_NE(backdrop, nullptr);
  EXPECT_EQ((*backdrop)["file"], "Art/BG_Massage_Room.png");

  const auto* guest = animated(lying, "/Body");
  ASSERT_NE(guest, nullptr) << lying["shown"].dump(1);
  EXPECT_EQ((*guest)["state"], "Massage");
  EXPECT_EQ((*guest)["frame"], "Guest_00_Lie") << "the first look lies on its table";
  EXPECT_EQ((*guest)["file"], "Art/Guest_00_Lie.png");

  const auto working = testsupport::read_json(dir.file("working.json"))["art"];
  const auto later = testsupport::read_json(dir.file("later.json"))["art"];
  EXPECT_EQ(working["missing"], nlohmann::json::array()) << working["missing"].dump(1);
  const auto last = testsupport::read_json(dir.file("last.json"))["art"];
  const auto* masseur = animated(working, "MassageBed_01/Hand_Massage");
  const auto* masseur_later = animated(later, "MassageBed_01/Hand_Massage");
  const auto* masseur_last = animated(last, "MassageBed_01/Hand_Massage");
  ASSERT_TRUE(masseur && masseur_later && masseur_last) << working["shown"].dump(1);
  EXPECT_EQ((*masseur)["state"], "Working");
  // The pictures count looks from 1 with two digits: Staff_Massage_type=3 shows frames named "04".
  EXPECT_TRUE((*masseur)["frame"].get<std::string>().starts_with("Massage_Work_04_")) << masseur->dump();
  // At 8 frames a second, three looks 0.1 s apart never show one frame.
  EXPECT_FALSE((*masseur)["frame"] == (*masseur_later)["frame"] &&
               (*masseur_later)["frame"] == (*masseur_last)["frame"]);
  EXPECT_NE(animated(working, "/Body")->at("frame"), (*masseur)["frame"]);
}

// A guest's poses: it walks in stepping through its frames, lies on its table, frowns when its
// service is called off; the next one, served, smiles on its way out after paying.
TEST(ArtDump, AGuestWalksLiesFrownsWhenCalledOffAndSmilesLeavingAfterPaying) {
  ScratchDir dir("art-poses");
  auto dump_line = [&](const char* name) { return "dump " + dir.file(std::string(name) + ".json") + "\n"; };
  // The first two dumps are 0.15 s apart during the walk to catch a change of frame; the third
  // waits 25 s more until the guest lies.
  const std::string arrive = "spawn-guest\nwait 0.5\n" + dump_line("walk") + "wait 0.15\n" + dump_line("step") +
                             "wait 25\n" + dump_line("lying");
  // The first guest is cancelled while lying, then given 30 s and guests-leave to be gone before
  // the second is spawned. The second is reserved and served, and the dump 20 s later must catch
  // it smiling on its way out.
  dir.write("s.txt",
            "tutorial-done\nwait 2\nguests-leave\nmassage buy 0\nstaff_set massage 0 Staff_Massage_type=3 "
            "Staff_Massage_stat=0 Staff_Massage_lv=1 Staff_Massage_get=1 Staff_Massage_inven=0\n" +
                arrive + "massage cancel 0\nwait 0.6\n" + dump_line("angry") + "wait 30\nguests-leave\n" +
                "spawn-guest\nwait 25\nmassage reserve 0\nmassage serve 0 0\nwait 20\n" + dump_line("happy") +
                "quit\n");
  auto r =
      run_headless(" --user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  // The first guest shown in `state` (else the first guest).
  auto guest = [&](const char* name, const char* state = nullptr) {
    const auto art = testsupport::read_json(dir.file(std::string(name) + ".json"))["art"];
    EXPECT_EQ(art["missing"], nlohmann::json::array()) << name << ": " << art["missing"].dump(1);
    // Rows are returned as copies because art ends with this call.
    for (const auto& row : art["shown"])
      if (state && row["state"] == state && row["path"].get<std::string>().ends_with("/Body")) return row;
    const auto* row = animated(art, "/Body");
    // When no row has the wanted state, the first animated guest is returned, so the failed check
    // prints what was shown.
    return row ? *row : nlohmann::json::object();
  };
  // Happy is looked up by state, so another guest earlier in the list is not taken for the one
  // leaving.
  const auto walk = guest("walk"), step = guest("step"), lying = guest("lying"), angry = guest("angry"),
             happy = guest("happy", "Happy");
  EXPECT_EQ(walk["state"], "Walk") << walk.dump();
  EXPECT_EQ(step["state"], "Walk") << step.dump();
  EXPECT_NE(walk["frame"], step["frame"]) << "a step within 0.3 s";
  EXPECT_EQ(lying["state"], "Massage");
  EXPECT_NE(lying["frame"], walk["frame"]);
  EXPECT_EQ(angry["state"], "Angry") << angry.dump();
  EXPECT_EQ(happy["state"], "Happy") << happy.dump();
  // value() turns an absent "file" into null, so such a row fails the check with its contents
  // printed instead of throwing.
  for (const auto* row : {&walk, &step, &lying, &angry, &happy})
    EXPECT_TRUE(row->value("file", nlohmann::json()).is_string()) << row->dump();
}

// Each window of the popups folder, shown alone over the spa: every picture it shows has its file.
TEST(ArtDump, EveryPopupShownAloneHasAllItsPictures) {
  ScratchDir dir("art-popups");
  std::vector<std::string> popups;
  // A popup's file name without .json is the name that show and hide take.
  for (const auto& e : std::filesystem::directory_iterator(std::string(PAWSPA_SOURCE_DATA_DIR) + "/designs/popups"))
    if (e.path().extension() == ".json") popups.push_back(e.path().stem().string());
  // Directory order is unspecified; sorting ties p0, p1 and so on to the same popups on each run.
  std::sort(popups.begin(), popups.end());
  // Guards against a wrong or emptied folder, with which the loops below would pass without
  // checking anything.
  ASSERT_GT(popups.size(), 50u);
  std::string script = "tutorial-done\nwait 2\nguests-leave\n";
  // Each popup is hidden before the next is shown, so a missing picture belongs to the popup with
  // the dump's number.
  for (std::size_t k = 0; k < popups.size(); ++k)
    script += "show " + popups[k] + "\nwait 0.2\ndump " + dir.file("p" + std::to_string(k) + ".json") + "\nhide " +
              popups[k] + "\nwait 0.2\n";
  dir.write("s.txt", script + "quit\n");
  auto r =
      run_headless(" --user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  for (std::size_t k = 0; k < popups.size(); ++k) {
    const auto art = testsupport::read_json(dir.file("p" + std::to_string(k) + ".json"))["art"];
    EXPECT_EQ(art["missing"], nlohmann::json::array()) << popups[k] << ": " << art["missing"].dump(1);
  }
}

// The staff window with massage and hair staff hired, each tab and each detail window open: the
// portraits and mood faces all have their pictures.
TEST(ArtDump, TheStaffWindowsShowEveryPortraitAndMood) {
  ScratchDir dir("art-staff");
  auto dump_line = [&](const std::string& name) { return "dump " + dir.file(name + ".json") + "\n"; };
  // The order is relied on below: tabs at even places, detail windows at odd ones.
  const std::vector<std::string> looks = {"massage_tab", "massage_detail", "hair_tab", "hair_detail"};
  // Staff and slot are set to match, inven=0 on one side and index=0 on the other. The massage
  // detail window is hidden before the hair tab is opened, to keep it out of the hair dumps.
  dir.write("s.txt",
            "tutorial-done\nwait 1\nhide UI-Popup_Attendance\nguests-leave\nhair-open\n"
            "staff_set massage 0 Staff_Massage_type=3 Staff_Massage_get=1 Staff_Massage_inven=0\n"
            "slot_set massage 0 Staff_Massage_inven_get=1 Staff_Massage_inven_index=0\n"
            "staff_set hair 0 Staff_Hair_type=5 Staff_Hair_get=1 Staff_Hair_inven=0\n"
            "slot_set hair 0 Staff_Hair_inven_get=1 Staff_Hair_inven_index=0\n"
            "wait 1\npress HUD/Btn_Staff\nwait 1\nstaff_tab 1\nwait 0.5\n" +
                dump_line(looks[0]) + "staff_open massage 0\nwait 0.5\n" + dump_line(looks[1]) +
                "hide UI-Popup_Staff_Massage_Detail\nwait 0.5\nstaff_tab 2\nwait 0.5\n" + dump_line(looks[2]) +
                "staff_open hair 0\nwait 0.5\n" + dump_line(looks[3]) + "quit\n");
  auto r =
      run_headless(" --user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  for (std::size_t k = 0; k < looks.size(); ++k) {
    const auto art = testsupport::read_json(dir.file(looks[k] + ".json"))["art"];
    EXPECT_EQ(art["missing"], nlohmann::json::array()) << looks[k] << ": " << art["missing"].dump(1);
    // k = 0 and 2 look for the tab's icon, k = 1 and 3 for the detail window's.
    const char* where = k % 2 ? "Detail/Panel/Field_Icon" : "Staff_Info/Staff_Icon";
    // An empty missing list says nothing if no portrait was shown, so at least one row at that
    // place must have a file.
    bool portrait = false;
    for (const auto& row : art["shown"])
      portrait =
          portrait || (row["path"].get<std::string>().find(where) != std::string::npos && row["file"].is_string());
    EXPECT_TRUE(portrait) << looks[k] << ": no portrait with its picture";
  }
}

}  // namespace
