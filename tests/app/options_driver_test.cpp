#include <gtest/gtest.h>

#include "driver_support.h"

namespace {

using testsupport::quote;
using testsupport::run_headless;
using testsupport::ScratchDir;

// The options screen as the menu opens it: both switches go off, the support mail is written, the
// rename offer leads to the spa-name entry and a typed name is taken without its spaces.
TEST(OptionsDriver, SwitchesMailAndASpaName) {
  ScratchDir dir("options-flow");
  dir.write("play.txt",
            "options\n"
            "press UI-Popup_Option/Btn_SFX\n"
            "press UI-Popup_Option/Btn_BGM\n"
            "press UI-Popup_Option/Btn_Mail\n"
            "press UI-Popup_Option/Btn_Rename\n"
            "wait 2.5\n"
            "press UI-Popup_AD_Rename/Btn_Rename\n"
            "type UI-Popup_StoreName/name_field \"Cozy Spa 9\"\n"
            "press UI-Popup_StoreName/Btn_Confirm\n"
            "press UI-Popup_StoreName/Btn_Decision\n"
            "dump " + dir.file("d.json") + "\n");
  auto r = run_headless("--user-dir " + quote(dir.file("user")) + " --until Main --script " + quote(dir.file("play.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto d = testsupport::read_json(dir.file("d.json"));
  EXPECT_EQ(d["options"]["Option_SFX"], 1);
  EXPECT_EQ(d["options"]["Option_BGM"], 1);
  EXPECT_EQ(d["sound"]["music_volume"], 0.0);
  EXPECT_EQ(d["options"]["spa_name"], "CozySpa9");
  const std::string mail = d["options"]["last_mail_link"];
  EXPECT_EQ(mail.rfind("mailto:support@pawspa.example.com?subject=Pawspa%20-%20V%3A", 0), 0u) << mail;
  EXPECT_NE(mail.find("%0D%0AID%3A%20"), std::string::npos) << mail;
}

// The cloud copy across two starts: without the flag the first start uploads; the next start
// reads the copy back and leaves it (it is young); a failed read leaves the popup unfilled.
TEST(OptionsDriver, CloudCopyUploadReadAndAFailedRead) {
  ScratchDir dir("cloud-flow");
  const std::string user = "--user-dir " + quote(dir.file("user"));
  auto r = run_headless(user + " --set has_cloud=false --until Main --seconds 1 --dump " + quote(dir.file("a.json")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto a = testsupport::read_json(dir.file("a.json"));
  EXPECT_EQ(a["cloud"]["uploads_done"], 1);
  EXPECT_EQ(a["cloud"]["stored"]["honor"], 0.0);

  dir.write("popup.txt", "cloud_popup\nwait 0.5\ndump " + dir.file("b.json") + "\n");
  r = run_headless(user + " --until Main --seconds 1 --script " + quote(dir.file("popup.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto b = testsupport::read_json(dir.file("b.json"));
  EXPECT_EQ(b["cloud"]["uploads_sent"], 0);
  EXPECT_EQ(b["cloud"]["auto_date"], a["cloud"]["stored"]["date"]);
  EXPECT_EQ(b["cloud"]["popup"]["upload_key"], "Popup_Upload_Button_02");
  const std::string date_line = b["cloud"]["popup"]["T_Cloud_Date"];
  EXPECT_EQ(date_line.find("Not Cloud Data"), std::string::npos) << date_line;

  dir.write("fail.txt", "wait 0.5\nbackend fail read\ncloud_popup\nwait 0.5\ndump " + dir.file("c.json") + "\n");
  r = run_headless(user + " --until Main --seconds 1 --script " + quote(dir.file("fail.txt")));
  ASSERT_EQ(r.status, 0) << r.output;
  auto c = testsupport::read_json(dir.file("c.json"));
  EXPECT_EQ(c["cloud"]["popup"]["upload_key"], "");
  EXPECT_EQ(c["cloud"]["popup"]["reads"], 1);
}

}  // namespace
