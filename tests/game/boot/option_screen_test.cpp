/*
 * Drives the option screen and the popups around it, then reads the outcome where it lands: on the
 * widgets, in the tables, in the mail links the fake browser records or in files on disk. Tests
 * reach a window by popup name, mostly through the fixture's open(), which also runs one frame.
 * Naming the spa takes two steps in order: a confirm that judges the typed name, then a decision
 * that stores it.
 */
#include <fstream>

#include "game/player/json_option_data.h"
#include "game/boot/support_mail.h"
#include "game/core/sound_manager.h"
#include "options_fixture.h"

namespace pawspa::testing {
namespace {

class OptionScreenTest : public OptionsFixture {};

// The cases fit a limit of 12 in which a Hangul syllable counts as two, not as its three bytes:
// six syllables make 12 and pass, and one more letter makes 13 and is refused. One window serves
// all cases, so a valid name after a refusal also has to clear the refusal and bring the button
// back.
TEST_F(OptionScreenTest, SpaNamesAreCheckedAsTheyAreTyped) {
  auto& w = open<UI_Popup_Storename>("UI-Popup_StoreName");
  const std::string ga = "가";  // a Hangul syllable, three bytes
  struct Case {
    std::string typed;
    bool valid;
    std::string refusal;  // text key of the toast
    // A name that is too long stays in the field, while one refused with message 03 empties both
    // the field and the candidate. Spaces are dropped from a valid name.
    std::string kept;     // the candidate after the confirm
  } cases[] = {
      {"ab 12", true, "", "ab12"},
      {"abcdefghijkl", true, "", "abcdefghijkl"},
      {"abcdefghijklm", false, "Popup_Shop_Name_Message_02", "abcdefghijklm"},
      {ga + ga + ga + ga + ga + ga, true, "", ga + ga + ga + ga + ga + ga},
      {ga + ga + ga + ga + ga + ga + ga, false, "Popup_Shop_Name_Message_02", ga + ga + ga + ga + ga + ga + ga},
      {ga + ga + ga + ga + ga + ga + "a", false, "Popup_Shop_Name_Message_02", ga + ga + ga + ga + ga + ga + "a"},
      {"caf\xC3\xA9", false, "Popup_Shop_Name_Message_03", ""},
      {"", false, "Popup_Shop_Name_Message_03", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    w.name_field->set_text(c.typed);
    w.Confirm_Name();
    EXPECT_EQ(w.isDecision, c.valid);
    EXPECT_EQ(w.Btn_Decision->active_self(), c.valid);
    EXPECT_EQ(w.refusal(), c.refusal);
    EXPECT_EQ(w.store_name, c.kept);
    EXPECT_EQ(w.name_field->text(), c.kept);
    EXPECT_EQ(w.Btn_Confirm->sprite, w.Sprite_Confirm[c.valid ? 1 : 0]);
  }
}

TEST_F(OptionScreenTest, AFilterWordAfterAValidNameIsRefusedAndTheStoredNameStays) {
  const std::string before = tables().user_data.UserData.UserData_StoreName;
  auto& w = open<UI_Popup_Storename>("UI-Popup_StoreName");
  ASSERT_FALSE(w.filtering.empty());
  // A valid name goes first so that the decision button is on; the refusal then has to take it
  // away again.
  w.name_field->set_text("Cozy");
  w.Confirm_Name();
  ASSERT_TRUE(w.Btn_Decision->active_self());
  // The word sits behind "ab", so it must be found inside a longer name and not just as the whole
  // of it.
  w.name_field->set_text("ab" + w.filtering[0]);
  w.Confirm_Name();
  EXPECT_EQ(w.refusal(), "Popup_Shop_Name_Message_Filter");
  EXPECT_EQ(toast(), "That word is not allowed!");  // the text of the key, in the player's language
  EXPECT_FALSE(w.isDecision);
  EXPECT_FALSE(w.Btn_Decision->active_self());
  EXPECT_TRUE(w.store_name.empty());
  EXPECT_EQ(tables().user_data.UserData.UserData_StoreName, before);
}

TEST_F(OptionScreenTest, TheDecisionTakesTheNameAndSavesThePlayerRecord) {
  auto& w = open<UI_Popup_Storename>("UI-Popup_StoreName");
  w.name_field->set_text("Nyan Spa 7");
  w.Confirm_Name();
  ASSERT_TRUE(w.Btn_Decision->get_component<engine::Button>()->click());
  EXPECT_EQ(tables().user_data.UserData.UserData_StoreName, "NyanSpa7");
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_StoreName"));
  // The table is checked right after the click; settle() comes before the file is read so that the
  // save has reached the disk.
  settle();
  auto r = read_save_file(save_file("JsonData_00_UserData"), world->settings().get_string(JsonManager::kSaveKeySetting),
                          SaveShape::object);
  ASSERT_EQ(r.status, SaveReadStatus::ok);
  EXPECT_EQ(r.json["UserData_StoreName"], "NyanSpa7");
}

TEST_F(OptionScreenTest, TheSupportMailCarriesADigestNotTheIdentifier) {
  // The hyphen is dropped, and of the four letters left the second and fourth change places.
  EXPECT_EQ(Reorder_Identifier("ab-cd"), "adcb");
  auto& o = open<UI_Option>("UI-Popup_Option");
  ASSERT_TRUE(o.Btn_Mail->click());
  ASSERT_EQ(browser->mails.size(), 1u);
  const std::string& link = browser->mails[0];
  // rfind from position 0 can match only at the very start, so this is a prefix test; the escaped
  // subject reads "Pawspa - V:0.1.0".
  EXPECT_EQ(link.rfind("mailto:support@pawspa.example.com?subject=Pawspa%20-%20V%3A0.1.0&body=", 0), 0u) << link;
  const std::string body = Support_Mail_Body(*world);
  EXPECT_NE(body.find("\r\nLanguage: "), std::string::npos);
  EXPECT_NE(body.find("ID: " + Reorder_Identifier(Identifier_Digest(device->id)) + "\r\n"), std::string::npos);
  EXPECT_EQ(Identifier_Digest(device->id).size(), 32u);
  // The reordered identifier is searched for too, because reordering without the digest would
  // still carry the identifier's own characters.
  for (const std::string& secret : {device->id, Reorder_Identifier(device->id)}) {
    EXPECT_EQ(link.find(secret), std::string::npos);
    EXPECT_EQ(body.find(secret), std::string::npos);
    EXPECT_FALSE(world->log().contains(secret));
  }
}

TEST_F(OptionScreenTest, MailLinksOtherThanEscapedMailtoAreRefused) {
  // In turn: a scheme other than mailto, an unescaped space, a cc field, a semicolon in the
  // address, an address that begins with a hyphen, and no address.
  for (const char* bad : {"https://x.example.com", "mailto:a@b.c?subject=a b", "mailto:a@b.c?subject=x&cc=y@z",
                          "mailto:a;rm@b.c", "mailto:-a@b.c", "mailto:?subject=x"})
    EXPECT_FALSE(platform::is_safe_mail_link(bad)) << bad;
  EXPECT_TRUE(platform::is_safe_mail_link("mailto:a.b@c.d?subject=A%20b&body=x%0D%0A"));
}

// The options file stores 0 for on and 1 for off, and picture 1 is the one for off. The click
// follows the new state, so going off is silent and going on adds one effect.
TEST_F(OptionScreenTest, EffectsClickOnlyWhenSwitchedOnAndSwitchesWriteTheOptionsFile) {
  auto& o = open<UI_Option>("UI-Popup_Option");
  o.Open_Option();
  auto* sound = SoundManager::instance(*world);
  const auto options_file = [&] {
    std::ifstream in(user.path() / Json_OptionData::kFileName);
    return nlohmann::json::parse(in);
  };
  int before = sound->effects_played();
  o.SFX_Switch();  // on -> off: no click
  EXPECT_EQ(sound->effects_played(), before);
  EXPECT_EQ(options_file()["Option_SFX"], 1);
  EXPECT_EQ(o.Btn_SFX->object().get_component<engine::Image>()->sprite, o.Sprite_SFX[1]);
  o.SFX_Switch();  // off -> on: the click is heard
  EXPECT_EQ(sound->effects_played(), before + 1);
  EXPECT_EQ(options_file()["Option_SFX"], 0);

  o.BGM_Switch();
  EXPECT_EQ(options_file()["Option_BGM"], 1);
  EXPECT_EQ(o.Btn_BGM->object().get_component<engine::Image>()->sprite, o.Sprite_BGM[1]);
  EXPECT_EQ(sound->BGM->volume(), 0.0);

  EXPECT_TRUE(o.Notification_Toggle->active_self());
  o.Toggle_Notification();
  EXPECT_FALSE(o.Notification_Toggle->active_self());
  EXPECT_EQ(options_file()["Option_Notification"], 1);
}

TEST_F(OptionScreenTest, TheLoginTypeSetsTheSocialButtonAndOtherValuesLeaveIt) {
  auto& o = open<UI_Option>("UI-Popup_Option");
  struct Case {
    int login;
    std::string text;
    bool enabled;
  } cases[] = {{0, "Popup_Login_Button_Facebook_02", true},
               {1, "Popup_Login_Button_Facebook_01", false},
               {2, "Popup_Login_Button_Facebook_02", true},
               {7, "Popup_Login_Button_Facebook_02", true}};  // left as the case before
  auto* texts = Json_TextData::instance(*world);
  // The order of the cases matters: 7 leaves the button as type 2 set it, so straight after type 1
  // it would have to expect the disabled state. Open_Option runs each turn to apply the changed
  // preference.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.login);
    world->prefs().set_int("LoginType", c.login);
    o.Open_Option();
    EXPECT_EQ(o.FB_Status->text(), texts->GetTextData(c.text));
    EXPECT_EQ(o.FB_Btn->interactable, c.enabled);
  }
  EXPECT_EQ(o.Text_GameVer->text(), "Ver 0.1.0");
  // Only the developer flavour carries the developer menu's button at all.
  EXPECT_EQ(o._cheat, nullptr);
}

TEST_F(OptionScreenTest, CloudSaveHidesTheOptionsAndShowsTheCloudPopup) {
  auto& o = open<UI_Option>("UI-Popup_Option");
  o.Cloud_Save();
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_Option"));
  EXPECT_TRUE(popup_visible(*world, "UI-Popup_CloudData"));
}

TEST_F(OptionScreenTest, RenameLeadsToTheSpaNameEntry) {
  // The options are left open underneath so that the end of the test can show them closing along
  // with the rename popup.
  open<UI_Option>("UI-Popup_Option");
  auto& r = open<UI_Popup_Rename>("UI-Popup_AD_Rename");
  // The cancel button is held back by its scale, not by its active flag: 0 after the opening
  // frame, 1 after 2.1 seconds.
  EXPECT_EQ(r.Btn_Cancle->object().transform().local_scale.x, 0.0);
  run(2.1);
  EXPECT_EQ(r.Btn_Cancle->object().transform().local_scale.x, 1.0);
  r.Rename_ViewAd();
  EXPECT_TRUE(popup_visible(*world, "UI-Popup_StoreName"));
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_Option"));
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_AD_Rename"));
}

TEST_F(OptionScreenTest, TheSocialConnectButtonClicksBeforeItLogsIn) {
  auto* sound = SoundManager::instance(*world);
  const int before = sound->effects_played();
  ASSERT_TRUE(show_popup(*world, "UI-Popup_FB_LoginByOption"));
  world->frame(kFrame);
  ASSERT_TRUE(press_popup_button(*world, "UI-Popup_FB_LoginByOption/Btn_Connect"));
  EXPECT_EQ(sound->effects_played(), before + 1);
  EXPECT_FALSE(popup_visible(*world, "UI-Popup_FB_LoginByOption"));
}

}  // namespace
}  // namespace pawspa::testing
