// The collection book through the headless driver: a new guest kind collected by `guest-collect`
// pops up its detail popup; the book then shows it with its badge and a silhouette for the rest,
// the staff page and a tap on a locked business entry; closing clears the red dot; bad commands
// are refused.
#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

TEST(CollectionDriver, ANewKindPopsUpAndTheBookShowsItOnceWithItsBadge) {
  ScratchDir dir("collection");
  const std::string user = " --user-dir " + quote(dir.file("user"));
  dir.write("first.txt", "tutorial-done\nwait 2\nquit\n");
  auto first = run_headless(user + " --until Main --script " + quote(dir.file("first.txt")));
  ASSERT_EQ(first.status, 0) << first.output;
  dir.write("s.txt", "wait 2\nguest-collect 1001\ndump " + dir.file("popup.json") +
                         "\ninfo close\nbook open\nwait 2\nbook next\nbook tap business 4\ndump " + dir.file("book.json") +
                         "\ninfo close\nbook close\nwait 1\nbook open\nwait 2\ndump " + dir.file("again.json") +
                         "\nbook tap pets 0\nquit\n");
  auto r = run_headless(user + " --until Main --script " + quote(dir.file("s.txt")));
  EXPECT_EQ(r.status, 2) << r.output;
  EXPECT_NE(r.output.find("not guest, business, massage or hair"), std::string::npos) << r.output;

  const auto popup = testsupport::read_json(dir.file("popup.json"))["collection"];
  EXPECT_EQ(popup["Dictionary_Notice"], true);
  EXPECT_EQ(popup["info"]["popup"], "UI-Popup_Dictionary_Info_Guest");
  EXPECT_EQ(popup["info"]["index"], 1001);
  EXPECT_EQ(popup["info"]["tint"], "white");

  const auto book = testsupport::read_json(dir.file("book.json"))["collection"];
  EXPECT_EQ(book["isCreate"], true);
  EXPECT_EQ(book["title"], "Staff Book");
  EXPECT_EQ(book["staff_page_shown"], true);
  ASSERT_EQ(book["guests"].size(), 47u) << book;
  EXPECT_EQ(book["guests"][1]["badge"], true);
  EXPECT_EQ(book["guests"][1]["tint"], "white");
  EXPECT_EQ(book["guests"][2]["name"], "???");
  EXPECT_EQ(book["guests"][2]["tint"], "black");
  EXPECT_EQ(book["business"].size(), 5u);
  EXPECT_EQ(book["massage"].size(), 20u);
  EXPECT_EQ(book["hair"].size(), 20u);
  EXPECT_EQ(book["info"]["popup"], "UI-Popup_Dictionary_Info_Staff_Business");
  EXPECT_EQ(book["info"]["name"], "???");

  const auto again = testsupport::read_json(dir.file("again.json"))["collection"];
  EXPECT_EQ(again["Dictionary_Notice"], false);
  EXPECT_EQ(again["guests"][1]["badge"], false);
  EXPECT_EQ(again["guests"][1]["name"], book["guests"][1]["name"]);
}

}  // namespace
