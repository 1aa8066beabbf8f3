// Every text key the shipped tables name has its text in English, Korean and Simplified Chinese
// (the other languages fall back to English). A key missing there shows as the key itself: the
// wigs' names in the guest book once did.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "game/text/json_text_data.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using pawspa::Json_TextData;

json read(const fs::path& file) {
  std::ifstream in(file);
  return json::parse(in, nullptr, false);
}

// Fields the game carries and never shows.
const std::set<std::string> kCarriedOnly = {"Hair_Wig_field_05", "Guest_Field_08"};

TEST(ShippedTextKeys, EveryKeyATableNamesHasItsTextInTheCompleteLanguages) {
  const fs::path data = PAWSPA_SOURCE_DATA_DIR;
  std::vector<std::pair<std::string, json>> languages;
  for (int id : {0, 1, 4}) {
    const std::string resource = Json_TextData::kLanguages[static_cast<std::size_t>(id)].text_resource;
    languages.emplace_back(resource, read(data / (resource + ".json"))[0]);
  }
  languages.emplace_back(Json_TextData::kFallback.text_resource,
                         read(data / (std::string(Json_TextData::kFallback.text_resource) + ".json"))[0]);
  // A text key: words joined by underscores ("Guest_Name_1000"), never a number or "null".
  const std::regex key_shape("[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+");
  int keys = 0;
  for (const auto& entry : fs::directory_iterator(data / "00_Json")) {
    const json rows = read(entry.path());
    ASSERT_TRUE(rows.is_array() || rows.is_object()) << entry.path();
    for (const json& row : rows.is_array() ? rows : json::array({rows})) {
      for (auto it = row.begin(); it != row.end(); ++it) {
        if (!it->is_string() || kCarriedOnly.count(it.key())) continue;
        const std::string value = it->get<std::string>();
        if (!std::regex_match(value, key_shape)) continue;
        ++keys;
        for (const auto& [name, texts] : languages)
          EXPECT_TRUE(texts.contains(value))
              << name << " lacks " << value << " (" << entry.path().filename().string() << ", " << it.key() << ")";
      }
    }
  }
  EXPECT_GT(keys, 1000) << "the tables' keys were found";
}

// A quest's title names its skill, wig or staff member by that thing's own text, in each complete
// language ("Happy Oil" once stood for the skill "Happiness Oil").
TEST(ShippedTextKeys, QuestTitlesNameThingsAsTheirOwnTextsDo) {
  const fs::path data = PAWSPA_SOURCE_DATA_DIR;
  struct Case {
    const char* quest;
    const char* thing;
  };
  const Case cases[] = {{"Guide_Quest_Name_100", "Skill_Massage_Name_1001"},
                        {"Guide_Quest_Name_107", "Skill_Massage_Name_1003"},
                        {"Aily_Quest_Name_107", "Wig_03"},
                        {"Aily_Quest_Name_109", "Wig_03"},
                        {"Luna_Quest_Name_100", "Staff_Business_Name_10"},
                        {"Aily_Quest_Name_110", "Staff_Business_Name_14"},
                        {"Luna_Quest_Name_105", "Massage_Object_Name_10701"},
                        {"Aily_Quest_Name_100", "Hair_Object_Name_20200"}};
  for (int id : {0, 1, 4}) {
    const std::string resource = Json_TextData::kLanguages[static_cast<std::size_t>(id)].text_resource;
    const json texts = read(data / (resource + ".json"))[0];
    for (const Case& c : cases) {
      const std::string title = texts.value(c.quest, ""), name = texts.value(c.thing, "");
      ASSERT_FALSE(name.empty()) << resource << " " << c.thing;
      EXPECT_NE(title.find(name), std::string::npos)
          << resource << ": " << c.quest << " \"" << title << "\" lacks \"" << name << "\"";
    }
  }
}

// The guest book and the staff books describe each kind in words of its own (39 guest kinds once
// shared one line, and each staff book one more).
TEST(ShippedTextKeys, EachGuestKindAndStaffBookEntryHasADescriptionOfItsOwn) {
  const fs::path data = PAWSPA_SOURCE_DATA_DIR;
  struct Book {
    const char* table;
    const char* field;
    std::size_t entries;
  };
  const Book books[] = {{"JsonData_13_Guest", "Guest_Content", 47},
                        {"JsonData_16_Dictionary_Staff_Massage", "Dictionary_Staff_Massage_Content", 20},
                        {"JsonData_17_Dictionary_Staff_Hair", "Dictionary_Staff_Hair_Content", 20}};
  for (int id : {0, 1, 4}) {
    const std::string resource = Json_TextData::kLanguages[static_cast<std::size_t>(id)].text_resource;
    const json texts = read(data / (resource + ".json"))[0];
    for (const Book& b : books) {
      std::set<std::string> seen;
      const json rows = read(data / "00_Json" / (std::string(b.table) + ".json"));
      for (const json& row : rows) {
        const std::string about = texts.value(row.value(b.field, ""), "");
        EXPECT_FALSE(about.empty()) << resource << " " << b.table << " " << row.value("index", "");
        EXPECT_TRUE(seen.insert(about).second) << resource << " " << b.table << ": \"" << about << "\" twice";
      }
      EXPECT_EQ(seen.size(), b.entries) << resource << " " << b.table;
    }
  }
}

}  // namespace
