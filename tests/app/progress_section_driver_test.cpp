// The dump's progress counts are read straight from the game's objects and rows; in every state
// they are what the room, skill, staff, business, guest and hair sections of the same dump show.
#include <gtest/gtest.h>

#include <string>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;
using nlohmann::json;

// Entries of a section's list whose `field` is true or equals `value`.
int count_set(const json& list, const char* field, double value = 1) {
  int n = 0;
  if (!list.is_array()) return 0;
  for (const auto& e : list) {
    if (!e.is_object() || !e.contains(field)) continue;
    const json& v = e[field];
    n += (v.is_boolean() && v.get<bool>()) || (v.is_number() && v.get<double>() == value);
  }
  return n;
}

const json& list_of(const json& dump, const char* section, const char* key) {
  static const json none;
  const json& s = dump[section];
  return s.is_object() && s.contains(key) ? s[key] : none;
}

// The counts as the other sections of the dump show them.
json counts_from_sections(const json& d) {
  json c;
  c["tables"] = count_set(list_of(d, "massage_room", "tables"), "isEnable");
  c["cushions"] = count_set(list_of(d, "rest_room", "cushions"), "isEnable");
  c["chairs"] = count_set(list_of(d, "hair", "chairs"), "bought");
  c["skills"] = count_set(list_of(d, "massage_skills", "rows"), "get");
  c["massage_staff"] = count_set(list_of(d, "staff", "massage"), "Staff_Massage_get");
  c["hair_staff"] = count_set(list_of(d, "staff", "hair"), "Staff_Hair_get");
  c["business_staff"] = count_set(list_of(d, "business", "rows"), "get", 2);
  const json& opened = list_of(d, "guests", "opened");
  c["guest_kinds"] = opened.is_array() ? opened.size() : 0;
  const json& line = list_of(d, "guests", "line");
  c["waiting"] = line.is_array() ? line.size() : 0;
  const json& open = list_of(d, "hair", "UserData_Hair_Open");
  c["hair_open"] = open.is_number() ? open.get<int>() : 0;
  return c;
}

struct State {
  const char* name;
  const char* until;   // the driver's --until, or "" to dump where the game starts
  std::string script;  // before the dump
  bool grown = false;  // every count is above 0, so each one is compared on something
};

TEST(ProgressSection, CountsWhatTheOtherSectionsOfTheSameDumpShow) {
  const std::string grown =
      "tutorial-done\nwait 1\nhide UI-Popup_Attendance\ncurrency apple +1000000\ncurrency honor +10000\n"
      "massage buy 1\nmassage buy 2\nmassage buy 3\ncheat massage-skills\ncheat rest-objects\nhair-open\n"
      "cheat hair-objects\n"
      "staff_set massage 0 Staff_Massage_type=0 Staff_Massage_stat=0 Staff_Massage_lv=2 Staff_Massage_get=1 "
      "Staff_Massage_inven=0\n"
      "staff_set massage 1 Staff_Massage_type=1 Staff_Massage_stat=1 Staff_Massage_lv=1 Staff_Massage_get=1 "
      "Staff_Massage_inven=1\n"
      "staff_set hair 0 Staff_Hair_type=0 Staff_Hair_stat=0 Staff_Hair_lv=1 Staff_Hair_get=1 Staff_Hair_inven=0\n"
      "staff_set business 0 Staff_Business_get=2 Staff_Business_lv=1\n"
      "staff_set business 1 Staff_Business_get=1\n"
      "guest-unlock\n"
      "spawn-guest\nspawn-guest\nspawn-guest\nspawn-guest\nspawn-guest\nspawn-guest\nspawn-guest\nwait 20\n";
  const State states[] = {
      {"the title, before the main scene", "", ""},
      {"a new game's main room", "Main", "tutorial-done\nwait 2\n"},
      {"a grown spa with a line", "Main", grown, true},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(s.name);
    ScratchDir dir("progress-section");
    dir.write("s.txt", s.script + "dump " + dir.file("d.json") + "\nquit\n");
    const std::string until = *s.until ? std::string(" --until ") + s.until : std::string();
    const auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --seed 1" + until + " --script " +
                                quote(dir.file("s.txt")));
    ASSERT_EQ(r.status, 0) << r.output;
    const json d = testsupport::read_json(dir.file("d.json"));
    ASSERT_TRUE(d.contains("progress")) << r.output;
    const json expected = counts_from_sections(d);
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(d["progress"][key], value) << key;
    EXPECT_EQ(d["progress"]["line_capacity"], 8);
    if (s.grown) {
      for (const auto& [key, value] : expected.items()) EXPECT_GT(value.get<int>(), 0) << key;
    }
  }
}

}  // namespace
