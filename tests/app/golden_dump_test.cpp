// A whole afternoon of play replayed against a recorded dump: every object of the three rooms,
// three business staff at work, a hire, a drop and a wig craft, twenty minutes of play, then a
// return two and a half hours later for a minute. A change that should leave play alone (a move,
// a fold, a new registration order) must leave this dump as it was.
//
// The recording is tests/data/golden/afternoon_dump.json. A change that means to alter the dump
// records it anew with PAWSPA_RECORD_GOLDEN=1 and says why in its commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "driver_support.h"

namespace {

using nlohmann::json;
using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

const std::string kGolden = std::string(PAWSPA_TEST_DATA_DIR) + "/golden/";

// Values that differ from run to run: the backend account made for a new install.
void blank_random_values(json& dump) {
  auto& login = dump["boot"]["login"];
  for (const char* key : {"backendId", "userName"})
    if (login.contains(key)) login[key] = "(random)";
}

// Fields the dump gained after the recording, left out of the comparison.
const std::set<std::string> kNewFields = {"Staff_Massage_speed", "Staff_Massage_tip", "Staff_Massage_hp",
                                          "Staff_Hair_speed",    "Staff_Hair_tip",    "Staff_Hair_material",
                                          "Staff_Hair_hp",       "promote_guide",     "call_ads",
                                          "randomItemGroup",     "layout",            "rect",
                                          "progress",            "bed",               "staff_figure",
                                          "pose",                "seat_point",        "screen_point",
                                          "closed_screen_point"};

// Fields new in the guests' pool and line entries only ("screen" is older elsewhere).
void drop_new_guest_fields(json& dump) {
  for (const char* list : {"pool", "line"})
    if (dump.contains("guests") && dump["guests"].contains(list))
      for (auto& e : dump["guests"][list]) e.erase("screen");
}

void drop_new_fields(json& node) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end();) {
      if (kNewFields.count(it.key())) {
        it = node.erase(it);
      } else {
        drop_new_fields(*it);
        ++it;
      }
    }
  } else if (node.is_array()) {
    for (auto& e : node) drop_new_fields(e);
  }
}

// The paths where two dumps differ, at most `limit` of them.
void differences(const json& want, const json& got, const std::string& path, std::vector<std::string>& out,
                 std::size_t limit = 20) {
  if (out.size() >= limit) return;
  if (want.type() != got.type() || (!want.is_structured() && want != got)) {
    out.push_back(path + ": want " + want.dump() + ", got " + got.dump());
    return;
  }
  if (want.is_object()) {
    for (auto it = want.begin(); it != want.end(); ++it) {
      if (!got.contains(it.key())) {
        out.push_back(path + "/" + it.key() + ": missing");
        continue;
      }
      differences(*it, got[it.key()], path + "/" + it.key(), out, limit);
    }
    for (auto it = got.begin(); it != got.end(); ++it)
      if (!want.contains(it.key())) out.push_back(path + "/" + it.key() + ": not in the recording");
  } else if (want.is_array()) {
    if (want.size() != got.size())
      out.push_back(path + ": " + std::to_string(want.size()) + " entries recorded, " + std::to_string(got.size()));
    for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i)
      differences(want[i], got[i], path + "/" + std::to_string(i), out, limit);
  }
}

TEST(GoldenDump, AnAfternoonAndAReturnPlayAsRecorded) {
  ScratchDir dir("golden");
  const std::string common = " --user-dir " + quote(dir.file("user")) + " --seed 7 --until Main";

  auto first = run_headless(common + " --clock '6/15/2024 3:04:00 PM' --script " +
                            quote(kGolden + "afternoon_first.txt"));
  ASSERT_EQ(first.status, 0) << first.output;

  std::ifstream ret(kGolden + "afternoon_return.txt");
  std::string script((std::istreambuf_iterator<char>(ret)), std::istreambuf_iterator<char>());
  dir.write("return.txt", script + "dump " + dir.file("dump.json") + "\nquit\n");
  auto back = run_headless(common + " --clock '6/15/2024 5:30:00 PM' --script " + quote(dir.file("return.txt")));
  ASSERT_EQ(back.status, 0) << back.output;

  json got = testsupport::read_json(dir.file("dump.json"));
  ASSERT_TRUE(got.is_object());
  blank_random_values(got);
  got.erase("timing");  // the main thread's step times differ from run to run
  got.erase("art");     // the pictures found depend on the art set rendered into the data folder

  if (std::getenv("PAWSPA_RECORD_GOLDEN")) {
    std::ofstream(kGolden + "afternoon_dump.json") << got.dump(1) << "\n";
    GTEST_SKIP() << "recorded " << kGolden << "afternoon_dump.json";
  }
  drop_new_fields(got);
  drop_new_guest_fields(got);
  json want = testsupport::read_json(kGolden + "afternoon_dump.json");
  ASSERT_TRUE(want.is_object());
  drop_new_fields(want);
  drop_new_guest_fields(want);
  std::vector<std::string> diff;
  differences(want, got, "", diff);
  EXPECT_TRUE(diff.empty()) << [&] {
    std::string s;
    for (const auto& d : diff) s += d + "\n";
    return s;
  }();
}

}  // namespace
