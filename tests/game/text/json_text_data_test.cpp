/*
 * Drives the text lookup, the fonts and the label components together on a real engine world.
 * Trans_Location picks a language and loads its table and font, GetTextData reads from that table,
 * and GetText or GetText_TMP carries the result to the label on its own object. Each test builds a
 * new world on a new user folder, so a language saved by one test is not seen by the next. The
 * later fixtures reuse the same setup on data folders they fill themselves, one with damaged
 * tables and one with a popup design.
 */
#include "game/text/json_text_data.h"

#include <gtest/gtest.h>

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/text/get_text.h"
#include "game/player/json_option_data.h"
#include "game/text/text_manager.h"
#include "platform/fake/fake_device.h"
#include "support/temp_dir.h"

namespace {

using namespace pawspa;

// Derived fixtures pass their own data folder; the tests directly on this one use the shipped
// data. With an empty user folder and the fake device as it comes, the world starts in English,
// which the tests rely on before their first Trans_Location.
struct TextsTest : ::testing::Test {
  explicit TextsTest(std::filesystem::path data = PAWSPA_SOURCE_DATA_DIR) {
    engine::WorldOptions o;
    o.data_dir = std::move(data);
    o.user_dir = user.path();
    o.log_to_file = false;
    world = std::make_unique<engine::World>(std::move(o));
    auto device = std::make_shared<platform::FakeDeviceInfo>();
    world->provide<platform::DeviceInfo>(device);
    auto& boot = world->create_object("Boot");
    options = &boot.add_component<Json_OptionData>();
    texts = &boot.add_component<Json_TextData>();
    world->create_object("TextManager").add_component<TextManager>();
    // The options come first because they hold the language id, Option_Language.
    options->CheckJson();
    texts->CheckJson();
  }
  // Makes an object with a label and the component that fills it. isAwake makes the text arrive at
  // the first frame, so the label is still unfilled on return. Without the font component the
  // label's font stays empty through every switch.
  engine::Label& rich_label(const std::string& key, bool with_font = true) {
    auto& obj = world->create_object("Rich_" + key);
    auto& label = obj.add_component<engine::Label>();
    label.rich = true;
    auto& t = obj.add_component<GetText_TMP>();
    t.text_id = key;
    t.isAwake = true;
    if (with_font) obj.add_component<LocalizationFont_TMP>();
    return label;
  }
  // The counterpart on GetText: no font component, and after a language switch the text changes
  // only when Get_Text is called.
  engine::Label& plain_label(const std::string& key) {
    auto& obj = world->create_object("Plain_" + key);
    auto& label = obj.add_component<engine::Label>();
    auto& t = obj.add_component<GetText>();
    t.text_id = key;
    t.isAwake = true;
    return label;
  }
  // has_value() adds 1 or 0 per slot. A switch to a listed language should leave one slot filled,
  // its own, and a fallback should leave none.
  int filled_slots() const {
    int n = 0;
    for (const auto& s : texts->TMP_FontList) n += s.has_value();
    return n;
  }

  // Declared before the world, so the folder exists when the constructor body runs and outlives
  // the world, which is destroyed first.
  testsupport::TempDir user;
  std::unique_ptr<engine::World> world;
  Json_OptionData* options = nullptr;
  Json_TextData* texts = nullptr;
};

TEST_F(TextsTest, LooksTextsUpInTheCurrentLanguage) {
  EXPECT_EQ(texts->GetTextData("Popup_Apple_Message_00"), "Not enough apples.");
  texts->Trans_Location(0);
  EXPECT_EQ(texts->GetTextData("Popup_Apple_Message_00"), "사과가 부족해요.");
  texts->Trans_Location(4);
  EXPECT_EQ(texts->GetTextData("Popup_Apple_Message_00"), "苹果不足。");
  EXPECT_EQ(options->OptionData.Option_Language, 4);
  // Reads the option file back from the user folder, which shows that the switch itself saves the
  // choice. The needle has no space after the colon, so it also depends on the compact JSON form.
  EXPECT_NE(user.read(Json_OptionData::kFileName).find(R"("Option_Language":4)"), std::string::npos);
}

TEST_F(TextsTest, MissingKeysFallBackToEnglishThenToTheKeyLoggedOnce) {
  texts->Trans_Location(8);  // Japanese has the main screen's texts but not the options screen's
  EXPECT_EQ(texts->GetTextData("HUD_Staff"), "スタッフ");
  // Drops what the setup and the switch logged, so the count below covers these lookups alone.
  world->log().clear_recent();
  EXPECT_EQ(texts->GetTextData("Option_BGM"), "Music");
  EXPECT_EQ(texts->GetTextData("Option_BGM"), "Music");
  EXPECT_EQ(texts->GetTextData("No_Such_Key"), "No_Such_Key");
  EXPECT_EQ(texts->GetTextData("No_Such_Key"), "No_Such_Key");
  int lines = 0;
  for (const auto& l : world->log().recent()) lines += l.find("text key") != std::string::npos;
  // Four lookups of two keys give two lines: one for Option_BGM, found in English, and one for
  // No_Such_Key, found nowhere. The repeats add nothing.
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(world->log().contains("text key No_Such_Key missing in language 8; the key is shown"));
}

TEST_F(TextsTest, SwitchToJapaneseRelabelsEnabledRichLabelsOnly) {
  auto& rich = rich_label("HUD_Staff");
  auto& disabled = rich_label("HUD_Store");
  auto& fontless = rich_label("HUD_Menu", false);
  auto& plain = plain_label("HUD_Book");
  world->frame(0.02);  // first frame: labels fetch their texts
  EXPECT_EQ(rich.text(), "Staff");
  EXPECT_EQ(rich.font, "TMP_Fonts/BinggraeSamanco_ttf SDF");
  EXPECT_EQ(plain.text(), "Book");
  // Only the text component is switched off here; the label and its font component stay enabled.
  // The next line does the opposite, hiding the whole object with its components still enabled.
  disabled.object().get_component<GetText_TMP>()->set_enabled(false);
  rich.object().set_active(false);  // inactive labels are relabelled too

  texts->Trans_Location(8);
  EXPECT_EQ(texts->readJson[0]["HUD_Staff"], "スタッフ");
  // The English font's slot is emptied by the switch, so fonts do not pile up as languages change.
  EXPECT_EQ(filled_slots(), 1);
  ASSERT_TRUE(texts->TMP_FontList[8].has_value());
  EXPECT_EQ(texts->TMP_FontList[8]->resource, "TMP_Fonts/MPLUS1p-Regular_JP SDF");

  EXPECT_EQ(rich.text(), "スタッフ");
  EXPECT_EQ(rich.font, "TMP_Fonts/MPLUS1p-Regular_JP SDF");
  EXPECT_EQ(disabled.text(), "Store");  // its text stays, its font follows
  EXPECT_EQ(disabled.font, "TMP_Fonts/MPLUS1p-Regular_JP SDF");
  EXPECT_EQ(fontless.text(), "メニュー");
  EXPECT_EQ(fontless.font, "");
  EXPECT_EQ(plain.text(), "Book");  // plain labels wait until they are asked again
  plain.object().get_component<GetText>()->Get_Text();
  EXPECT_EQ(plain.text(), "図鑑");
}

// Valid ids run from 0 to 13, so -1 and 14 lie just outside either end and 99 lies far beyond.
TEST_F(TextsTest, LanguageIdsOutsideTheTableLoadTheEnglishFallback) {
  for (int id : {-1, 14, 99}) {
    texts->Trans_Location(id);
    EXPECT_EQ(texts->GetTextData("HUD_Staff"), "Staff") << id;
    // The fallback font has no slot in the list; CurrentFont still has to return it.
    EXPECT_EQ(filled_slots(), 0) << id;
    ASSERT_NE(texts->CurrentFont(), nullptr) << id;
    EXPECT_EQ(texts->CurrentFont()->resource, "TMP_Fonts/BinggraeSamanco_ttf SDF");
  }
  // The key is found in the fallback table that was loaded, so it does not count as missing and
  // nothing is logged.
  EXPECT_FALSE(world->log().contains("text key"));
}

TEST_F(TextsTest, LanguageTenHasItsOwnTextsAndTheKoreanFont) {
  texts->Trans_Location(10);
  EXPECT_EQ(texts->GetTextData("HUD_Staff"), "Pekerja");
  EXPECT_EQ(texts->TMP_FontList[10]->resource, texts->kLanguages[0].font_resource);
  // Mail names go by a separate column: 10 has texts of its own yet gives "English", the same
  // answer as the unlisted id 42.
  EXPECT_STREQ(Json_TextData::Language(10).mail_name, "English");
  EXPECT_STREQ(Json_TextData::Language(42).mail_name, "English");
}

// Spaces become no-break spaces (U+00A0) on plain labels. Rich labels keep ordinary ones, as the
// popup test at the end shows.
TEST_F(TextsTest, PlainLabelsNeverBreakAtASpace) {
  auto& plain = plain_label("Room_Massage");
  world->frame(0.02);
  EXPECT_EQ(plain.text(), "Massage\u00A0Room");
  plain.set_text("two words");  // any later text, too, before the frame is drawn
  world->frame(0.02);
  EXPECT_EQ(plain.text(), "two\u00A0words");
}

TEST_F(TextsTest, EveryLanguageHasItsFontOnThisMachine) {
  for (int id = 0; id < Json_TextData::kLanguageCount; ++id) {
    texts->Trans_Location(id);
    const FontAsset* font = texts->CurrentFont();
    ASSERT_NE(font, nullptr) << id;
    for (const auto& face : font->faces) EXPECT_TRUE(std::filesystem::exists(face.file)) << face.file;
  }
}

// Covers an object instead of an array (id 1), an array whose first element is not an object (id
// 2) and no file (id 3). Only the fallback table is sound. The folder also has no fonts.json,
// which accounts for the font message.
struct DamagedTextsTest : TextsTest {
  static std::filesystem::path make_data(const testsupport::TempDir& d) {
    d.write("00_JSON/Language/01_Text_translation_en.json", R"({"not": "an array"})");
    d.write("00_JSON/Language/02_Text_translation_sp.json", "[[]]");
    d.write("00_JSON/Language/Text_translation_en.json", R"([{"HUD_Staff": "Staff"}])");
    return d.path();
  }
  DamagedTextsTest() : TextsTest(make_data(data)) {}
  // Static because the base constructor needs the filled folder, and a base is built before the
  // derived class's ordinary members.
  static inline testsupport::TempDir data;
};

TEST_F(DamagedTextsTest, ADamagedOrMissingTableFallsBackToEnglish) {
  for (int id : {1, 2, 3}) {  // 3: no file at all
    texts->Trans_Location(id);
    EXPECT_EQ(texts->GetTextData("HUD_Staff"), "Staff") << id;
  }
  EXPECT_TRUE(world->log().contains("is not an array whose first element is an object"));
  EXPECT_TRUE(world->log().contains("font table is missing or damaged"));
}

}  // namespace

namespace {

TEST_F(TextsTest, DesignsPlaceTheTextComponentsOnLabels) {
  auto& designs = engine::designs(*world);
  // Has to come before instantiate, which looks up the type names in the JSON, such as
  // "GetText_TMP", in this factory.
  pawspa::register_text_components(designs.factory());
  const auto design = engine::Designs::parse(R"({
    "name": "Panel",
    "children": [
      { "name": "Title", "components": [ { "type": "Label", "rich": true },
                                         { "type": "GetText_TMP", "text_id": "Option_Title", "isAwake": true },
                                         { "type": "LocalizationFont_TMP" } ] },
      { "name": "Hint", "components": [ { "type": "Label" },
                                        { "type": "GetText", "text_id": "Popup_GameExit_Message", "isAwake": false } ] }
    ] })", "test-panel");
  auto& panel = designs.instantiate(design);
  world->frame(0.02);
  auto* title = panel.find("Title")->get_component<engine::Label>();
  EXPECT_EQ(title->text(), "Options");
  EXPECT_EQ(title->font, "TMP_Fonts/BinggraeSamanco_ttf SDF");
  auto* hint = panel.find("Hint")->get_component<engine::Label>();
  EXPECT_EQ(hint->text(), "");  // not fetched at the first frame
  panel.find("Hint")->get_component<GetText>()->Get_Text();
  EXPECT_EQ(hint->text(), "Do\u00A0you\u00A0want\u00A0to\u00A0quit\u00A0the\u00A0game?");
}

}  // namespace

namespace {

// Copies the shipped texts and fonts and adds a small popup design, whose GetText_TMP leaves
// isAwake unset.
struct PopupTextsTest : TextsTest {
  static std::filesystem::path make_data(const testsupport::TempDir& d) {
    const std::filesystem::path src = PAWSPA_SOURCE_DATA_DIR;
    std::filesystem::copy(src / "00_JSON", d.path() / "00_JSON", std::filesystem::copy_options::recursive);
    std::filesystem::copy(src / "fonts.json", d.path() / "fonts.json");
    d.write("designs/popups/UI-Popup_GameExit.json", R"({ "name": "UI-Popup_GameExit", "popup": {},
      "children": [ { "name": "Text", "components": [ { "type": "Label", "rich": true },
                      { "type": "GetText_TMP", "text_id": "Popup_GameExit_Message" } ] } ] })");
    return d.path();
  }
  // The base constructor has made the world by now, and no popup has been shown yet, so the types
  // are known in time.
  PopupTextsTest() : TextsTest(make_data(data)) { register_text_components(engine::designs(*world).factory()); }
  static inline testsupport::TempDir data;
};

TEST_F(PopupTextsTest, LabelsOfAVisiblePopupFetchTheirTextAtTheFirstFrame) {
  // Shown before the first frame, since it is at that frame that the labels look for a visible
  // popup.
  engine::Popup* popup = engine::popups(*world).show("UI-Popup_GameExit");
  ASSERT_NE(popup, nullptr);
  auto& label = rich_label("HUD_Staff");
  label.object().get_component<GetText_TMP>()->isAwake = false;  // fetched only because a popup shows
  world->frame(0.02);
  EXPECT_EQ(popup->object().find("Text")->get_component<engine::Label>()->text(), "Do you want to quit the game?");
  EXPECT_EQ(label.text(), "Staff");
}

}  // namespace
