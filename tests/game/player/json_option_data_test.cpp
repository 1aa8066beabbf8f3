/*
 * Runs the options component over a temporary user folder with a fake device and checks the loaded
 * values, the exact file text and the log. Each start builds a new world on the same folder, so a
 * choice reaches the next start only through the saved file. The device's language fills in where
 * the file gives no usable language, and readable fields of a damaged file are kept one by one.
 */
#include "game/player/json_option_data.h"

#include <gtest/gtest.h>

#include "platform/fake/fake_device.h"
#include "support/temp_dir.h"

namespace {

using pawspa::Data_Option;
using pawspa::Json_OptionData;
using platform::SystemLanguage;

// The world is declared last and so destroyed first, while the folder and the device it uses still
// exist.
struct OptionsTest : ::testing::Test {
  void SetUp() override { start(); }
  // A fresh run of the game over the same user folder.
  Json_OptionData& start() {
    engine::WorldOptions o;
    o.user_dir = user.path();
    o.log_to_file = false;
    // Assigning here destroys the previous world, so references from an earlier start() or
    // title_scene() must not be used afterwards.
    world = std::make_unique<engine::World>(std::move(o));
    world->provide<platform::DeviceInfo>(device);
    return world->create_object("Options").add_component<Json_OptionData>();
  }
  // CheckJson is the step under test: after it OptionData is filled and the options file exists,
  // even if there was none before.
  Json_OptionData& title_scene() {
    auto& opt = start();
    opt.CheckJson();
    return opt;
  }
  std::string file() const { return user.read(Json_OptionData::kFileName); }

  testsupport::TempDir user;
  std::shared_ptr<platform::FakeDeviceInfo> device = std::make_shared<platform::FakeDeviceInfo>();
  std::unique_ptr<engine::World> world;
};

TEST_F(OptionsTest, FirstStartTakesTheLanguageFromTheDevice) {
  // No device language leads to id 10. Chinese without a script, Indonesian, Other and Unknown
  // share id 1 with English.
  const std::pair<SystemLanguage, int> cases[] = {
      {SystemLanguage::Korean, 0},  {SystemLanguage::English, 1},           {SystemLanguage::Spanish, 2},
      {SystemLanguage::French, 3},  {SystemLanguage::ChineseSimplified, 4}, {SystemLanguage::ChineseTraditional, 5},
      {SystemLanguage::German, 6},  {SystemLanguage::Italian, 7},           {SystemLanguage::Japanese, 8},
      {SystemLanguage::Portuguese, 9}, {SystemLanguage::Thai, 11},          {SystemLanguage::Russian, 12},
      {SystemLanguage::Vietnamese, 13}, {SystemLanguage::Chinese, 1},       {SystemLanguage::Indonesian, 1},
      {SystemLanguage::Other, 1},   {SystemLanguage::Unknown, 1},
  };
  for (const auto& [lang, id] : cases) {
    // The previous pass left a file with its own language, which would win over the device's.
    std::filesystem::remove(user.path() / Json_OptionData::kFileName);
    device->language = lang;
    auto& opt = title_scene();
    EXPECT_EQ(opt.OptionData, (Data_Option{0, 0, 0, id})) << platform::to_string(lang);
    // Compared as text, so key order, spacing and unquoted numbers count too.
    EXPECT_EQ(file(), R"({"Option_BGM":0,"Option_SFX":0,"Option_Notification":0,"Option_Language":)" +
                          std::to_string(id) + "}");
  }
}

TEST_F(OptionsTest, ChoicesSurviveARestart) {
  auto& opt = title_scene();
  opt.OptionData.Option_Notification = 1;
  opt.OptionData.Option_SFX = 1;
  // No device language in the table above gives 10, so after the restart it can only have come
  // from the file.
  opt.OptionData.Option_Language = 10;
  opt.Save_Json_OptionData();
  device->language = SystemLanguage::French;  // the device's language no longer matters
  EXPECT_EQ(title_scene().OptionData, (Data_Option{0, 1, 1, 10}));
  EXPECT_EQ(file(), R"({"Option_BGM":0,"Option_SFX":1,"Option_Notification":1,"Option_Language":10})");
}

TEST_F(OptionsTest, FilesThatNeedNoRepair) {
  device->language = SystemLanguage::German;
  // Quoted numbers are accepted ("4" loads as 4), a language of 99 is kept as it is, and a file
  // that lacks only Option_Notification loads without complaint.
  struct Case {
    const char* content;
    Data_Option want;
  } cases[] = {
      {"{}", {0, 0, 0, 6}},  // no keys: the defaults
      {R"({"Option_BGM":1,"Option_SFX":0,"Option_Language":8})", {1, 0, 0, 8}},  // older file
      {R"({"Option_BGM":"1","Option_SFX":"1","Option_Notification":"1","Option_Language":"4"})", {1, 1, 1, 4}},
      {R"({"Option_BGM":1,"Option_SFX":1,"Option_Notification":1,"Option_Language":99})", {1, 1, 1, 99}},
  };
  for (const auto& c : cases) {
    user.write(Json_OptionData::kFileName, c.content);
    auto& opt = title_scene();
    EXPECT_EQ(opt.OptionData, c.want) << c.content;
    EXPECT_FALSE(world->log().contains("options file")) << c.content;
    // The file is rewritten even without a repair: "4" must now be the number 4, and {} must have
    // gained the German 6.
    EXPECT_EQ(nlohmann::json::parse(file())["Option_Language"], c.want.Option_Language) << c.content;
  }
}

TEST_F(OptionsTest, DamagedFilesAreRepairedAndLogged) {
  device->language = SystemLanguage::Japanese;
  // Text that is no whole object loses everything, even the readable Option_BGM of the cut-off
  // case. Otherwise only the bad fields fall back: 7, "x" and 0.5 become 0 while language 3 stays.
  struct Case {
    const char* content;
    Data_Option want;
    const char* logged;
  } cases[] = {
      {"not json at all", {0, 0, 0, 8}, "not a JSON object"},
      {"", {0, 0, 0, 8}, "not a JSON object"},
      {"[1,2]", {0, 0, 0, 8}, "not a JSON object"},
      {R"({"Option_BGM":1,)", {0, 0, 0, 8}, "not a JSON object"},
      {R"({"Option_SFX":1})", {0, 1, 0, 8}, "missing Option_BGM, Option_Notification, Option_Language"},
      {R"({"Option_BGM":1,"Option_SFX":1,"Option_Notification":1})", {1, 1, 1, 8}, "missing Option_Language"},
      {R"({"Option_BGM":7,"Option_SFX":"x","Option_Notification":0.5,"Option_Language":3})", {0, 0, 0, 3},
       "unusable Option_BGM, Option_SFX, Option_Notification"},
      {R"({"Option_BGM":1,"Option_SFX":0,"Option_Notification":0,"Option_Language":null})", {1, 0, 0, 8},
       "unusable Option_Language"},
  };
  for (const auto& c : cases) {
    user.write(Json_OptionData::kFileName, c.content);
    auto& opt = title_scene();
    EXPECT_EQ(opt.OptionData, c.want) << c.content;
    EXPECT_TRUE(world->log().contains(c.logged)) << c.content;
    // The file written back is whole and reads the same without any complaint.
    const auto repaired = nlohmann::json::parse(file(), nullptr, false);
    // The parse does not throw; broken text gives a discarded value, which stops the test here.
    ASSERT_TRUE(repaired.is_object()) << c.content;
    EXPECT_EQ(repaired.size(), 4u);
    EXPECT_EQ(title_scene().OptionData, c.want);
    EXPECT_FALSE(world->log().contains("options file")) << c.content;
  }
}

TEST_F(OptionsTest, OnlyTheFirstCopyCounts) {
  // SetUp already created this first component, so the copy below is the second in the same world.
  auto& first = *Json_OptionData::instance(*world);
  auto& copy = world->create_object("Copy").add_component<Json_OptionData>();
  EXPECT_EQ(Json_OptionData::instance(*world), &first);
  EXPECT_TRUE(copy.object().destroyed());
  EXPECT_TRUE(first.object().kept_across_scenes());
}

}  // namespace
