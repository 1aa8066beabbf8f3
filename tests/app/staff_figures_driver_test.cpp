// The staff figures at work and at rest: the masseur beside the bed, over the table, kneading by
// its look's tool; a member of staff asleep on its cushion; the counter cat at work.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/driver_support.h"

namespace {

using nlohmann::json;
using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const json* animated(const json& art, const std::string& path_end) {
  for (const auto& row : art["shown"])
    if (!row["controller"].is_null() && row["path"].get<std::string>().ends_with(path_end)) return &row;
  return nullptr;
}

// Plays `script` on a new game, then dumps three times 0.1 s apart; empty when the run fails.
std::vector<json> three_looks(const char* name, std::string script) {
  ScratchDir dir(name);
  for (int k = 0; k < 3; ++k) script += "dump " + dir.file("d" + std::to_string(k) + ".json") + "\nwait 0.1\n";
  dir.write("s.txt", script + "quit\n");
  auto r =
      run_headless(" --user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("s.txt")));
  if (r.status != 0) {
    ADD_FAILURE() << r.output;
    return {};
  }
  std::vector<json> dumps;
  for (int k = 0; k < 3; ++k) dumps.push_back(testsupport::read_json(dir.file("d" + std::to_string(k) + ".json")));
  EXPECT_EQ(dumps[0]["art"]["missing"], json::array()) << dumps[0]["art"]["missing"].dump(1);
  return dumps;
}

// The figure at `path` plays `state`, shows a frame whose name starts with `frames` from its file,
// and a new frame within the three looks (0.3 s).
void expect_animated(const std::vector<json>& dumps, const std::string& path, const char* state, const char* frames) {
  SCOPED_TRACE(path);
  const json* rows[3];
  for (int k = 0; k < 3; ++k) rows[k] = animated(dumps[static_cast<std::size_t>(k)]["art"], path);
  ASSERT_TRUE(rows[0] && rows[1] && rows[2]) << dumps[0]["art"]["shown"].dump(1);
  EXPECT_EQ((*rows[0])["state"], state);
  EXPECT_TRUE((*rows[0])["frame"].get<std::string>().starts_with(frames)) << rows[0]->dump();
  EXPECT_TRUE((*rows[0])["file"].is_string()) << rows[0]->dump();
  EXPECT_FALSE((*rows[0])["frame"] == (*rows[1])["frame"] && (*rows[1])["frame"] == (*rows[2])["frame"])
      << "a new frame within 0.3 s";
}

std::string staff_row(int row, int look) {
  return "staff_set massage " + std::to_string(row) + " Staff_Massage_type=" + std::to_string(look) +
         " Staff_Massage_stat=0 Staff_Massage_lv=1 Staff_Massage_get=1 Staff_Massage_inven=0\n";
}

// Two guests walk in to tables 1 and 2 and lie down; the first is served by a hand look (3), the
// second by a foot look (12); massage staff row 2 sleeps on cushion 1; the counter cat works.
// Three looks 0.1 s apart.
TEST(StaffFigures, TheMasseurKneadsBesideTheBedOverTheTableAndStaffSleepOnTheirCushion) {
  const auto dumps =
      three_looks("staff-figures",
                  "tutorial-done\nwait 2\nguests-leave\ncheat massage-objects\ncheat rest-objects\nmassage buy 0\n"
                  "massage buy 1\nrest buy 0\n" +
                      staff_row(0, 3) + staff_row(1, 12) + staff_row(2, 5) +
                      "staff_set business 0 Staff_Business_get=2 Staff_Business_lv=1 Staff_Business_work=1 "
                      "Staff_Business_work_time=60\n"
                      "rest seat 0 massage 2\nspawn-guest\nspawn-guest\nwait 30\nmassage reserve 0\nmassage reserve 1\n"
                      "massage serve 0 0\nmassage serve 1 1\nwait 1\n");
  ASSERT_EQ(dumps.size(), 3u);
  const json& d = dumps[0];
  const auto& tables = d["massage_room"]["tables"];
  ASSERT_TRUE(tables.is_array() && tables.size() == 6u);
  // Two beds 3.2 units apart measure a unit on screen.
  const double unit = std::abs(tables[1]["bed"][0].get<double>() - tables[0]["bed"][0].get<double>()) / 3.2;
  ASSERT_GT(unit, 20);

  struct Case {
    int table;
    const char* figure;
    const char* frames;  // the serving look's (3 on table 1, 12 on table 2)
  } cases[] = {{0, "Hand_Massage", "Massage_Work_04_"}, {1, "Foot_Massage", "Massage_Work_13_"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.figure);
    const json& t = tables[c.table];
    EXPECT_EQ(t["state"], "working");
    const json& f = t["staff_figure"];
    EXPECT_EQ(f["shown"], true) << t.dump();
    EXPECT_EQ(f["name"], c.figure);
    EXPECT_EQ(f["pose"], "serving");
    EXPECT_EQ(f["over_table"], true) << f["sorting"];
    // Beside the bed: to its side within the table's half width, about its height.
    const double dx = (f["screen"][0].get<double>() - t["bed"][0].get<double>()) / unit;
    const double dy = (f["screen"][1].get<double>() - t["bed"][1].get<double>()) / unit;
    EXPECT_GT(std::abs(dx), 0.4) << "clear of the guest's middle";
    EXPECT_LT(std::abs(dx), 0.85) << "within the table";
    EXPECT_LT(std::abs(dy), 0.6);
    expect_animated(dumps, "MassageBed_0" + std::to_string(c.table + 1) + "/" + c.figure, "Working", c.frames);
  }
  int lying = 0;
  for (const auto& g : d["guests"]["pool"]) lying += g["on"] == true && g["pose"] == "lying";
  EXPECT_EQ(lying, 2) << d["guests"]["pool"].dump(1);

  // At rest and at the counter: their own frames, changing too.
  expect_animated(dumps, "Cushion_01/Staff", "Rest", "M_06_Rest_");
  expect_animated(dumps, "BusinessStaff/Business_Staff_Counter", "Working", "Business_Counter_Work_");
}

// Five guests walk into the salon and are served at once: at each chair with a cut the stylist
// stands behind the chair, to its right, under the chair's look, snipping.
TEST(StaffFigures, TheStylistStandsBehindTheChairSnipping) {
  std::string script = "tutorial-done\nwait 2\nguests-leave\ncheat hair-objects\n";
  for (int k = 0; k < 4; ++k)
    script += "staff_set hair " + std::to_string(k) + " Staff_Hair_type=" + std::to_string(4 * k + 2) +
              " Staff_Hair_stat=0 Staff_Hair_lv=1 Staff_Hair_get=1 Staff_Hair_inven=0\n";
  script += "spawn-guest\nspawn-guest\nspawn-guest\nspawn-guest\nspawn-guest\nwait 40\nhide UI-Popup_Attendance\n";
  for (int k = 0; k < 5; ++k) script += "auto-serve " + std::to_string(k) + "\n";
  const auto dumps = three_looks("stylist", script + "wait 1\n");
  ASSERT_EQ(dumps.size(), 3u);
  const auto& chairs = dumps[0]["hair"]["chairs"];
  int cuts = 0;
  for (std::size_t k = 0; k < chairs.size(); ++k) {
    const json& c = chairs[k];
    const json& f = c["staff_figure"];
    if (c["service"] != 0 || c["working"] != true) {
      EXPECT_EQ(f["shown"], false) << "no stylist at a perm or a shampoo: " << c.dump();
      continue;
    }
    ++cuts;
    SCOPED_TRACE("chair " + std::to_string(k));
    EXPECT_EQ(f["shown"], true) << c.dump();
    EXPECT_EQ(f["name"], "Cut_Staff");
    EXPECT_EQ(f["pose"], "serving");
    EXPECT_EQ(f["over_chair"], false) << "behind the chair: " << f["sorting"];
    EXPECT_GT(f["screen"][0].get<double>(), c["seat_point"][0].get<double>()) << "to the chair's right";
    EXPECT_GT(f["screen"][1].get<double>(), c["seat_point"][1].get<double>()) << "behind it";
    expect_animated(dumps, "HairChair_0" + std::to_string(k + 1) + "/Cut_Staff", "Working", "Hair_Work_");
  }
  EXPECT_GT(cuts, 0) << chairs.dump(1);
  int sitting = 0;
  for (const auto& g : dumps[0]["guests"]["pool"]) sitting += g["pose"] == "sitting";
  EXPECT_EQ(sitting, 4);
}

}  // namespace
