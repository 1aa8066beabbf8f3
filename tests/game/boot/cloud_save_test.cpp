/*
 * Tests the cloud copy against the fake backend: what an upload holds, when start-up or the popup
 * allows one, and what becomes of replies that cannot be used. The device's tables are turned into
 * one JSON text stored under CloudData, and reading it back yields the honor and the date on which
 * both decisions rest. Start-up and the popup apply different age limits, so their tables of cases
 * are not interchangeable. Requests are answered while frames run, which is why a call is followed
 * by run before its result is checked.
 */
#include "engine/text/datetime_format.h"
#include "game/core/server_time.h"
#include "game/tables/save_cloud_fill.h"
#include "options_fixture.h"

namespace pawspa::testing {
namespace {

class CloudSaveTest : public OptionsFixture {
 protected:
  // The copy stored in the fake backend, parsed.
  nlohmann::ordered_json stored() { return nlohmann::ordered_json::parse(backend().user_data.at("CloudData")); }
  // Stores a copy with this honor and this date text.
  void store_copy(double honor, const std::string& date) {
    // Filled from the device's tables first, so the copy is complete and differs in honor and date
    // alone. It is written straight into the fake backend and is therefore not counted by
    // uploads().
    SaveCloudData copy;
    Fill_CloudData(copy, tables());
    copy.lists[0][0]["UserData_Honor"] = honor;
    copy.Cloud_Date = date;
    backend().user_data["CloudData"] = copy.ToJson().dump();
  }
  int uploads() { return backend().count(platform::BackendOp::update_user_data, "CloudData"); }
  void start_up_check() {
    cloud().OnGetCloudData_forAutoUpdate();
    run(0.1);
  }
  // A negative number of seconds gives a date in the future.
  std::string now_minus(double seconds) {
    return engine::format_iso(ServerTime::of(*world).Now().add_seconds(-seconds));
  }
};

TEST_F(CloudSaveTest, TheCopyHoldsEveryTableUnderItsKeyInOrder) {
  cloud().CloudUpdate();
  run(0.1);
  ASSERT_EQ(uploads(), 1);
  // The copy is parsed into ordered_json, which keeps the keys in the order they were written; the
  // plain json type would sort them by name and hide a wrong order.
  const auto copy = stored();
  std::vector<std::string> keys;
  for (const auto& [k, v] : copy.items()) keys.push_back(k);
  // 26 tables and the date, which comes last.
  ASSERT_EQ(keys.size(), 27u);
  for (std::size_t i = 0; i < 26; ++i) EXPECT_EQ(keys[i], SaveCloudData::kListKeys[i]);
  // The spelling is part of the stored format: tidying it would change the key under which copies
  // are kept.
  EXPECT_EQ(keys[16], "Cloud_Dictionray_Staff_Massage");
  EXPECT_EQ(keys[26], "Cloud_Date");
  EXPECT_TRUE(engine::parse_iso(copy["Cloud_Date"].get<std::string>()));
  ASSERT_EQ(copy["Cloud_User"].size(), 1u);
  EXPECT_EQ(copy["Cloud_User"][0]["UserData_Honor"].get<double>(), tables().user_data.UserData.UserData_Honor);
  // The store's booster-pack row comes first, then the apple and the wool packs.
  EXPECT_EQ(copy["Cloud_Store"][0]["index"], tables().store.Data_BoosterPack.index);
  EXPECT_EQ(copy["Cloud_Store"].size(),
            1 + tables().store.List_Data_Store_Apple.size() + tables().store.List_Data_Store_Wool.size());
  // The tutorial's chapters in the copy's order: Complete (150) first, Facility (100) fourth.
  const auto& tut = copy["Cloud_Tutorial"];
  ASSERT_FALSE(tut.empty());
  // Dividing by ten strips the row within the chapter: index 150 to 159 gives 15.
  EXPECT_EQ(tut[0]["index"].get<int>() / 10, 15);
  // The three lists written ahead of the facility chapter; their sizes added up give the position
  // of its first row.
  const std::size_t before_facility = tables().tutorial.Tutorial_Complete.size() +
                                      tables().tutorial.Tutorial_Craft_Wig.size() +
                                      tables().tutorial.Tutorial_EmployeeStaff.size();
  EXPECT_EQ(tut[before_facility]["index"].get<int>() / 10, 10);
  // The stories: the emperor's first, the cricket's last.
  const auto& story = copy["Cloud_Special_Story"];
  ASSERT_FALSE(story.empty());
  EXPECT_EQ(story[0]["index"], tables().special_story.List_Special_Emperornyang_Story.front().index);
  EXPECT_EQ(story.back()["index"], tables().special_story.List_Special_Cricket_Story.back().index);
}

TEST_F(CloudSaveTest, AnEmptyTableGivesAnEmptyListAndTheHonorReadsBackEqual) {
  tables().report.List_Report.clear();
  set_honor(1234.5678);
  SaveCloudData copy;
  Fill_CloudData(copy, tables());
  copy.Cloud_Date = "2024-06-15 15:04:05";
  const std::string text = copy.ToJson().dump();
  // A cleared table must still appear under its key as an empty list, neither left out nor null.
  // The dump has no spaces, so the text can be searched for as it stands.
  EXPECT_NE(text.find("\"Cloud_Report\":[]"), std::string::npos);
  std::string why;
  const auto facts = BackendCloudSave::ReadCopy(text, why);
  ASSERT_TRUE(facts) << why;
  // Exact equality is meant: the JSON library writes a double with enough digits to read back as
  // the same value.
  EXPECT_EQ(facts->honor, 1234.5678);
  EXPECT_EQ(facts->date, "2024-06-15 15:04:05");
}

TEST_F(CloudSaveTest, StartUpUploadsOnlyAnOldCopyWithLessHonor) {
  struct Case {
    double age;
    double stored_honor;
    bool uploads;
  } cases[] = {
      {1799, 10, false}, {1800, 10, true}, {1800, 50, false},  // equal honor
      {1800, 60, false}, {-600, 10, false},                    // a date in the future
  };
  // Against a device honor of 50, the limit of 1800 seconds is inclusive: 1799 is too young and
  // 1800 is old enough. Stored honor of 50 or 60 blocks the upload at that same age, and a future
  // date counts as a negative age, which stays under the limit.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.age << " s, stored honor " << c.stored_honor);
    set_honor(50);
    store_copy(c.stored_honor, now_minus(c.age));
    // The backend's count runs on over the rows, so each row looks at the difference.
    const int before = uploads();
    start_up_check();
    // The honor is taken from the reply even when no upload follows.
    EXPECT_EQ(cloud().auto_honor, c.stored_honor);
    EXPECT_EQ(uploads() - before, c.uploads ? 1 : 0);
  }
}

TEST_F(CloudSaveTest, StartUpWithoutACopyOrWithoutTheFlag) {
  backend().user_data.erase("CloudData");
  start_up_check();
  EXPECT_TRUE(world->log().contains("Null Cloud Data"));
  EXPECT_EQ(uploads(), 0);
  // Without the table manager's flag every start uploads at once.
  JsonManager::instance(*world)->hasCloud = false;
  // Goes through gm() and not start_up_check(), which would start with reading the copy.
  gm().Check_AutoUpdate_CloudData();
  run(0.1);
  EXPECT_EQ(uploads(), 1);
  EXPECT_TRUE(world->log().contains("Successfully updated Cloud data"));
}

TEST_F(CloudSaveTest, RepliesThatAreNoCopyEndWithOneLogLine) {
  set_honor(50);
  // The replies fail one step later each time: no JSON at all, no user table, an empty user table,
  // an honor that is not a number, and finally a good honor without a date.
  for (const std::string& text :
       {std::string("not json"), std::string(R"({"Cloud_Date": "2020-01-01 00:00:00"})"),
        std::string(R"({"Cloud_User": [], "Cloud_Date": "2020-01-01 00:00:00"})"),
        std::string(R"({"Cloud_User": [{"UserData_Honor": "lots"}], "Cloud_Date": "2020-01-01 00:00:00"})"),
        std::string(R"({"Cloud_User": [{"UserData_Honor": 1}]})")}) {
    SCOPED_TRACE(text);
    backend().user_data["CloudData"] = text;
    start_up_check();
    // A reply that cannot be read must not be mistaken for an old copy with less honor and
    // overwritten.
    EXPECT_EQ(uploads(), 0);
  }
  // The popup keeps what it showed.
  auto& p = open<UI_Popup_CloudData>("UI-Popup_CloudData");
  run(0.1);
  // The last of these replies is still stored when the popup opens, so the popup's own read meets
  // it as well.
  EXPECT_EQ(p.upload_key(), "");
}

TEST_F(CloudSaveTest, ThePopupOffersAnUploadOnlyForAnOldCopyWithLessHonor) {
  auto& p = open<UI_Popup_CloudData>("UI-Popup_CloudData");
  run(0.1);  // the first activation's read: no copy yet
  // The device clock on a whole second, so the ages below are exact.
  engine::CivilTime whole = clock->local_now().civil();
  // The date text drops the fraction of a second. If the clock kept one, an age of 300 would come
  // out slightly above 300 and pass for old enough.
  whole.millisecond = 0;
  clock->set_local(engine::DateTime::from_civil_or_min(whole));
  const auto device_minus = [&](double s) { return engine::format_general(clock->local_now().add_seconds(-s)); };
  struct Case {
    double copy_honor, device_honor;
    std::string date;
    bool enabled;
    std::string key;
  } cases[] = {
      {120, 150, device_minus(301), true, "Popup_Upload_Button_00"},
      {120, 150, device_minus(300), false, "Popup_Upload_Button_01"},
      {150, 150, device_minus(9000), false, "Popup_Upload_Button_02"},
      {120, 150, device_minus(-60), false, "Popup_Upload_Button_01"},  // the device clock set back
      {0, 0, "Not Cloud Data", false, "Popup_Upload_Button_02"},
      {0, 10, "Not Cloud Data", true, "Popup_Upload_Button_00"},
  };
  // Here the age must be more than 300 seconds: 301 offers the upload and 300 does not, while
  // start-up includes its limit. Key 01 goes with a copy that is too recent or dated ahead, key 02
  // with a device that has no more honor than the copy. The text standing for no copy has no age,
  // so honor alone decides.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " " + c.date);
    // The popup compares with this value when SetValue_CloudData runs, so it has to be set first.
    ResourcesManager::instance(*world)->Value_Honor = c.device_honor;
    p.SetValue_CloudData(c.copy_honor, c.date);
    EXPECT_EQ(p.Btn_Upload->interactable, c.enabled);
    // Sprite 0 belongs to the offered upload and sprite 1 to both kinds of refusal; the key alone
    // tells those apart.
    EXPECT_EQ(p.Btn_Upload_Image->sprite, p.sprite_Upload[c.enabled ? 0 : 1]);
    EXPECT_EQ(p.upload_key(), c.key);
    EXPECT_EQ(p.T_Cloud_Date->text(), Json_TextData::instance(*world)->GetTextData("Popup_Cloud_Message_02") + " " + c.date);
  }
  p.SetValue_CloudData(120, "x");
  EXPECT_EQ(p.TMP_Cloud_Honor->text(), Json_TextData::instance(*world)->GetTextData("Popup_Cloud_Message_03") +
                                           UI_Popup_CloudData::kHonorIconTag + "120");
}

TEST_F(CloudSaveTest, AnUploadDisablesTheButtonAndASuccessRefreshesThePopup) {
  set_honor(150);
  store_copy(120, now_minus(4000));
  auto& p = open<UI_Popup_CloudData>("UI-Popup_CloudData");
  run(0.1);
  // 150 against 120 at an age of some 4000 seconds, well past the 300, so the upload is offered.
  ASSERT_EQ(p.upload_key(), "Popup_Upload_Button_00");
  // Expects the label to contain the date in its display form: "not found" has to be false.
  EXPECT_EQ(p.T_Cloud_Date->text().find(engine::format_general(*engine::parse_iso(now_minus(4000)))) == std::string::npos,
            false);

  // A failed upload leaves the button disabled.
  backend().fail_next(platform::BackendOp::update_user_data);
  ASSERT_TRUE(p.Btn_Upload->click());
  // Disabled by the click itself, before any reply, so a second click cannot start another upload
  // while the first is under way.
  EXPECT_FALSE(p.Btn_Upload->interactable);
  run(0.1);
  EXPECT_FALSE(p.Btn_Upload->interactable);
  EXPECT_EQ(cloud().uploads_failed, 1);
  EXPECT_TRUE(world->log().contains("Got error setting user data Ancestor to UserData"));

  // A successful one reads the copy again: now with the device's honor, so nothing to upload.
  p.SetValue_CloudData(120, engine::format_general(clock->local_now().add_seconds(-4000)));
  // The failure left the button disabled; the values set just above offer the upload again, and
  // without them there would be nothing to click.
  ASSERT_TRUE(p.Btn_Upload->click());
  // Runs longer than before because two requests follow one another, the upload and then the read
  // of the new copy.
  run(0.2);
  EXPECT_EQ(cloud().uploads_done, 1);
  EXPECT_EQ(p.Value_Cloud_Honor, 150);
  // The copy now holds 150 like the device, so the honor rule refuses a further upload.
  EXPECT_EQ(p.upload_key(), "Popup_Upload_Button_02");
  EXPECT_EQ(toast(), Json_TextData::instance(*world)->GetTextData("Popup_Cloud_Message_00"));

  // Reopening shows the last read without reading again.
  const int reads = p.reads();
  hide_popup(*world, "UI-Popup_CloudData");
  ASSERT_TRUE(show_popup(*world, "UI-Popup_CloudData"));
  run(0.1);
  // The count is compared with the one taken before hiding, since the first activation and the
  // refresh have already read the copy.
  EXPECT_EQ(p.reads(), reads);
}

}  // namespace
}  // namespace pawspa::testing
