/*
 * Loads the shipped JSON tables one after another and gathers a line of text for what it finds
 * wrong instead of stopping at the first problem. run_data_check makes a Checker and check_all
 * passes it through the rules: a table is parsed, its rows are checked field by field and turned
 * into structs, and small helpers then test ids, counts, positions and text keys. A table that
 * failed to load yields an empty row list, so the later rules still run. The language and layout
 * findings are appended before the report is printed.
 */
#include "game/tables/data_check.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/json_read.h"
#include "engine/storage/resources.h"
#include "game/player/data_user.h"
#include "game/text/json_text_data.h"
#include "game/text/language_check.h"
#include "game/collection/collection_rows.h"
#include "game/core/guest_rows.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/progression_rows.h"
#include "game/rooms/hair/hair_rows.h"
#include "game/rooms/facility/facility_rows.h"
#include "game/rooms/rest/rest_rows.h"
#include "game/rooms/skills/skill_rows.h"
#include "game/services/store_rows.h"
#include "game/staff/staff_portraits.h"
#include "game/staff/staff_rows.h"
#include "game/tables/layout_check.h"

namespace pawspa {
namespace {

using nlohmann::json;

// Rules call require or fail and carry on, so one run reports as much as it can.
class Checker {
 public:
  explicit Checker(const std::filesystem::path& data_dir) : resources_(data_dir) {}

  // Loads one table resource; reports a missing file or a wrong shape.
  const json* load(const std::string& name, bool object = false) {
    auto text = resources_.load_text("00_Json/" + name);
    if (!text) {
      fail(name + ": missing");
      return nullptr;
    }
    json parsed = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
    if (parsed.is_discarded()) {
      fail(name + ": not JSON");
      return nullptr;
    }
    if (object ? !parsed.is_object() : !parsed.is_array()) {
      fail(name + (object ? ": not a JSON object" : ": not a JSON array"));
      return nullptr;
    }
    // The map keeps its elements in place when others are added, so the returned pointer outlives
    // later loads. Loading the same name again overwrites the value the earlier pointer refers to.
    return &(loaded_[name] = std::move(parsed));
  }

  // Every field of every row present and readable; returns the rows read.
  template <class Row>
  std::vector<Row> rows(const std::string& name) {
    std::vector<Row> out;
    const json* data = load(name);
    if (!data) return out;
    for (std::size_t k = 0; k < data->size(); ++k) {
      const std::string where = name + " row " + std::to_string(k);
      ReadIssues issues;
      check_shipped_row<Row>((*data)[k], where, issues);
      for (auto& l : issues.lines) fail(l);
      // The row is kept even when it had issues, so that position k in the result stays position k
      // in the file; the position rules below depend on that.
      out.push_back(read_row<Row>(nullptr, &(*data)[k], where, nullptr));
    }
    if (out.empty()) fail(name + ": no rows");
    return out;
  }

  void fail(const std::string& line) { problems_.push_back(line); }
  // The English text table (the one every other language falls back to), or null when unreadable
  // (the language check reports that).
  json english_texts() {
    auto text = resources_.load_text(Json_TextData::kLanguages[1].text_resource);
    if (!text) return nullptr;
    json parsed = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
    // The keys sit in the first element of an array. Another shape gives a null value, which makes
    // require_text pass silently.
    return parsed.is_array() && !parsed.empty() && parsed[0].is_object() ? parsed[0] : json();
  }
  void require(bool ok, const std::string& line) {
    if (!ok) fail(line);
  }
  const std::vector<std::string>& problems() const { return problems_; }

 private:
  engine::Resources resources_;
  std::map<std::string, json> loaded_;
  std::vector<std::string> problems_;
};

// Compares each row with the one before it, so duplicates and falls are both found. Indices 100,
// 102, 102, 101 report row 2 (equal) and row 3 (lower); 5, 3, 4 reports row 1 alone, since 4 is
// above 3.
template <class Row>
void ascending_unique(Checker& c, const std::string& name, const std::vector<Row>& rows) {
  for (std::size_t k = 1; k < rows.size(); ++k) {
    if (rows[k].index <= rows[k - 1].index) {
      c.fail(name + " row " + std::to_string(k) + " field index: " + std::to_string(rows[k].index) +
             " not above the previous row's " + std::to_string(rows[k - 1].index));
    }
  }
}

// Demands the unbroken run from first to last, with no extra rows. For 10 to 14 the table 10, 11,
// 13, 14 passes the order test, then is reported for 4 rows instead of 5 and for row 2, which has
// 13 where 12 is due.
template <class Row>
void ids_exactly(Checker& c, const std::string& name, const std::vector<Row>& rows, int first, int last) {
  ascending_unique(c, name, rows);
  c.require(rows.size() == static_cast<std::size_t>(last - first + 1),
            name + ": " + std::to_string(rows.size()) + " rows, want ids " + std::to_string(first) + " to " + std::to_string(last));
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (rows[k].index != first + static_cast<int>(k)) {
      c.fail(name + " row " + std::to_string(k) + " field index: " + std::to_string(rows[k].index) + ", want " +
             std::to_string(first + static_cast<int>(k)));
      // One missing id shifts the rows after it, so the first mismatch is enough.
      break;
    }
  }
}

// Facility rows: each category's ids are its category id plus the variant position, ascending.
template <class Row>
std::map<int, int> categories(Checker& c, const std::string& name, const std::vector<Row>& rows,
                              const std::vector<int>& category_ids) {
  std::map<int, int> count;
  // Seeding the wanted categories with 0 does two jobs: an id outside them is told apart by
  // contains, and a category without rows is still there to be reported.
  for (int id : category_ids) count[id] = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    // Integer division drops the variant: 10203 / 100 * 100 = 10200.
    const int cat = rows[k].index / 100 * 100;
    if (!count.contains(cat)) {
      c.fail(name + " row " + std::to_string(k) + " field index: " + std::to_string(rows[k].index) + " is in no category");
      continue;
    }
    // count[cat] is the number of variants met so far and so the next position due. After 10200
    // and 10201 a 10203 is reported with 10202 wanted; the count still rises, so a following 10204
    // is measured against 10203 and reported too.
    if (rows[k].index != cat + count[cat]) {
      c.fail(name + " row " + std::to_string(k) + " field index: " + std::to_string(rows[k].index) + ", want " +
             std::to_string(cat + count[cat]) + " (category id + position)");
    }
    ++count[cat];
  }
  for (int id : category_ids) c.require(count[id] > 0, name + ": category " + std::to_string(id) + " has no variant");
  return count;
}

// The guest kinds stand at the positions the rules name them by: 47 rows, positions 0 to 29 holding
// kinds 1000 to 1029, 30 to 44 kinds 1031 to 1045, then the cricket 1047 and the guard bear 1048;
// the special kinds at their positions with their looks (the developer menu calls the promoter,
// emperor, hotdog, space rabbit, giraffe and guard bear by these positions); the ordinary kinds with the looks 0 to 38
// in order, the first two open from the start.
// Every chapter has between one and ten lines, the first carrying the chapter id, and every
// portrait is one of the dialogue box's 22.
void check_tutorial(Checker& c, const std::vector<Data_Tutorial>& lines) {
  constexpr int kPortraits = 22;
  constexpr std::size_t kMaxLines = 10;
  std::map<int, std::vector<int>> chapters;
  for (const Data_Tutorial& t : lines) {
    // route turns a line's index into the number of its list; lines with a negative one are left
    // out of the chapters and their portrait is not tested.
    const int list = Json_Tutorial::route(t.index);
    if (list < 0) continue;
    chapters[list].push_back(t.index);
    c.require(t.Tutorial_Image >= 0 && t.Tutorial_Image < kPortraits,
              "JsonData_14_Tutorial line " + std::to_string(t.index) + " field Tutorial_Image: " +
                  std::to_string(t.Tutorial_Image) + ", want 0 to 21");
  }
  // Walks the 18 chapter ids 100, 110 and so on to 270. The lookup goes through route as well,
  // because the map is keyed by its result and not by the chapter id.
  for (int chapter = 100; chapter <= 270; chapter += 10) {
    const std::string name = "JsonData_14_Tutorial: chapter " + std::to_string(chapter);
    const auto it = chapters.find(Json_Tutorial::route(chapter));
    if (it == chapters.end()) {
      c.require(false, name + " has no line");
      continue;
    }
    // The lowest index counts, not the first in the file, so the order of the rows does not matter
    // here.
    const int first = *std::min_element(it->second.begin(), it->second.end());
    c.require(first == chapter, name + " starts with line " + std::to_string(first) + ", want " + std::to_string(chapter));
    c.require(it->second.size() <= kMaxLines,
              name + " has " + std::to_string(it->second.size()) + " lines, want at most 10");
  }
}

// The rules below go by position: a special row is recognised by where it stands, and what stands
// elsewhere must be ordinary.
void check_guest_layout(Checker& c, const std::vector<Data_Guest>& guests) {
  const std::string name = "JsonData_13_Guest";
  ascending_unique(c, name, guests);
  if (guests.size() != 47) {
    c.fail(name + ": " + std::to_string(guests.size()) + " rows, want 47");
    // With a row too many or too few the positions no longer line up, and the rules below would
    // report rows that are merely shifted.
    return;
  }
  // Position in the table to the look wanted there. With these 8 taken out of 47 rows, 39 ordinary
  // ones remain, for looks 0 to 38.
  const std::map<std::size_t, int> special_look = {{9, 5},   {10, 6},  {19, 1},  {26, 9},
                                                   {29, 10}, {44, 2},  {45, 15}, {46, 12}};
  int ordinary = 0;
  for (std::size_t k = 0; k < guests.size(); ++k) {
    const auto& g = guests[k];
    const std::string row = name + " row " + std::to_string(k);
    const int p = static_cast<int>(k);
    // The ids leave out 1030 and 1046: position 29 gives 1029, 30 gives 1031, 44 gives 1045 and 45
    // gives 1047.
    const int index = p <= 29 ? 1000 + p : (p <= 44 ? 1001 + p : 1002 + p);
    c.require(g.index == index, row + " field index: " + std::to_string(g.index) + ", want " + std::to_string(index));
    const auto special = special_look.find(k);
    if (special != special_look.end()) {
      c.require(g.Guest_Type == 1, row + " field Guest_Type: want 1 (a special kind)");
      c.require(g.Guest_Sprite_Num == special->second,
                row + " field Guest_Sprite_Num: want " + std::to_string(special->second));
      continue;
    }
    c.require(g.Guest_Type == 0, row + " field Guest_Type: want 0 (an ordinary kind)");
    // ordinary counts the ordinary rows passed, so it lags behind the position after a special
    // one: position 8 wants look 8, and position 11, after two special rows, wants look 9.
    c.require(g.Guest_Sprite_Num == ordinary, row + " field Guest_Sprite_Num: want " + std::to_string(ordinary));
    if (ordinary < 2) c.require(g.Guest_Open == 1, row + " field Guest_Open: want 1 (open from the start)");
    ++ordinary;
  }
}

// Skips an empty key, and does nothing when the English table could not be read, which keeps one
// broken file from producing a line for every key.
void require_text(Checker& c, const json& english, const std::string& where, const std::string& key) {
  if (english.is_object() && !key.empty()) c.require(english.contains(key), where + ": the text " + key + " is not authored");
}

// A staff book: row k describes staff type k in the shipped order, and the `index` values ascend
// so that the sorted reload keeps that order; one row for every staff type hiring can draw; every
// text key authored.
template <class Row>
void check_staff_book(Checker& c, const json& english, const std::string& name, const std::vector<Row>& rows,
                      std::int32_t Row::*type) {
  ascending_unique(c, name, rows);
  for (std::size_t k = 0; k < rows.size(); ++k) {
    c.require(rows[k].*type == static_cast<int>(k),
              name + " row " + std::to_string(k) + ": describes staff type " + std::to_string(rows[k].*type) +
                  ", want type " + std::to_string(k) + " at this position");
  }
  c.require(rows.size() >= static_cast<std::size_t>(kStaffLooks),
            name + ": want a row for each of the " + std::to_string(kStaffLooks) + " staff types");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    for (const auto& field : RowFields<Row>::list) {
      // The field list holds member pointers of several types in a variant; get_if picks the
      // string ones. Those are taken as text keys without exception, so a new string field added
      // to the list is checked for an authored text too.
      if (const auto* text = std::get_if<std::string Row::*>(&field.member))
        require_text(c, english, name + " row " + std::to_string(k), rows[k].**text);
    }
  }
}

// The quest lines' HUD test and window test read these rows in two forms that agree only so:
// guide 104 at position 4 with goal 20, Luna 109 at position 9, Aily 105 and 110 with goal 1.
void check_quest_lines(Checker& c, const json& english) {
  auto guide = c.rows<Data_GuideQuest>("JsonData_23_Guide_Quest");
  // The size test comes first and guards the access by position in the same condition.
  c.require(guide.size() > 4 && guide[4].index == 104 && guide[4].Guide_Clear_Value == 20,
            "JsonData_23_Guide_Quest: want quest 104 at position 4 with Guide_Clear_Value 20");
  auto luna = c.rows<Data_LunaQuest>("JsonData_25_Luna_Quest");
  c.require(luna.size() > 9 && luna[9].index == 109, "JsonData_25_Luna_Quest: want quest 109 at position 9");
  auto aily = c.rows<Data_AilyQuest>("JsonData_26_Aily_Quest");
  // These two are found by their index, so their position plays no part.
  for (const auto& r : aily)
    if (r.index == 105 || r.index == 110)
      c.require(r.Aily_Clear_Value == 1, "JsonData_26_Aily_Quest quest " + std::to_string(r.index) + ": want Aily_Clear_Value 1");
  for (const auto& r : guide) {
    require_text(c, english, "JsonData_23_Guide_Quest", r.Guide_Name);
    require_text(c, english, "JsonData_23_Guide_Quest", r.Guide_Content);
  }
  for (const auto& r : luna) {
    require_text(c, english, "JsonData_25_Luna_Quest", r.Luna_Name);
    require_text(c, english, "JsonData_25_Luna_Quest", r.Luna_Content);
  }
  for (const auto& r : aily) {
    require_text(c, english, "JsonData_26_Aily_Quest", r.Aily_Name);
    require_text(c, english, "JsonData_26_Aily_Quest", r.Aily_Content);
  }
  for (const char* key : {"Guide_Quest_Field_00", "Guide_Quest_Button_00", "Daily_Quest_Button_01", "Daily_Quest_Button_02"})
    require_text(c, english, "the quest-line windows", key);
}

void check_all(Checker& c) {
  // 00: the player's record, one object.
  if (const json* user = c.load("JsonData_00_UserData", true)) {
    // This table is a single object, so it bypasses rows and is handed to the field check
    // directly.
    ReadIssues issues;
    check_shipped_row<Data_User>(*user, "JsonData_00_UserData", issues);
    for (auto& l : issues.lines) c.fail(l);
  }

  std::vector<int> massage_cats, hair_cats;
  // Gives 10100, 10200 and so on to 11200; the hair ids run likewise from 20100 to 21200.
  for (int i = 0; i < 12; ++i) massage_cats.push_back(10100 + 100 * i);
  for (int i = 0; i < 12; ++i) hair_cats.push_back(20100 + 100 * i);
  const std::vector<int> rest_cats = {30100, 30200, 30300, 30400, 30500, 30600, 30700, 30800};

  auto mo = c.rows<Data_MassageObject>("JsonData_01_object_massage");
  auto mcount = categories(c, "JsonData_01_object_massage", mo, massage_cats);
  // Categories 10200 to 10600 are the second to sixth table. With 5 mats on the first table, 5 on
  // another pass and 6 are reported.
  for (int t = 1; t < 6; ++t) {
    c.require(mcount[10100 + 100 * t] <= mcount[10100],
              "JsonData_01_object_massage: table " + std::to_string(t + 1) + " has more mats than the first table");
  }
  auto ro = c.rows<Data_RestObject>("JsonData_02_object_restroom");
  auto rcount = categories(c, "JsonData_02_object_restroom", ro, rest_cats);
  // The first cushion, 30100, sets the limit for the other three; an equal count passes.
  for (int cat : {30200, 30300, 30800}) {
    c.require(rcount[cat] <= rcount[30100], "JsonData_02_object_restroom: cushion " + std::to_string(cat) +
                                                " has more variants than the first cushion");
  }
  auto ho = c.rows<Data_HairObject>("JsonData_03_object_hair");
  categories(c, "JsonData_03_object_hair", ho, hair_cats);

  auto business = c.rows<Data_Staff_Business>("JsonData_04_staff_business");
  ids_exactly(c, "JsonData_04_staff_business", business, 10, 14);
  auto sm = c.rows<Data_Staff_Massage>("JsonData_05_staff_massage");
  auto sh = c.rows<Data_Staff_Hair>("JsonData_06_staff_hair");
  auto skills = c.rows<Data_Skill_Massage>("JsonData_07_skill_massage");
  ids_exactly(c, "JsonData_07_skill_massage", skills, 1000, 1039);
  auto cushions = c.rows<Data_Cushion>("JsonData_08_cushion_restroom");
  c.require(cushions.size() == 4, "JsonData_08_cushion_restroom: want 4 rows, one per cushion");
  auto wigs = c.rows<Data_Wig>("JsonData_09_Hair_Wig");
  ids_exactly(c, "JsonData_09_Hair_Wig", wigs, 100, 115);
  c.rows<Data_Salestand>("JsonData_10_Salestand_Item");
  auto mi = c.rows<Data_Massage_Inven>("JsonData_11_Staff_Massage_Inven");
  auto hi = c.rows<Data_Hair_Inven>("JsonData_12_Staff_Hair_Inven");
  c.require(mi.size() == sm.size(), "JsonData_11_Staff_Massage_Inven: want one slot per massage staff row");
  c.require(hi.size() == sh.size(), "JsonData_12_Staff_Hair_Inven: want one slot per hair staff row");
  // Staff rows and slots are paired by position. A size mismatch was reported above but did not
  // stop the check, so both lengths bound the loop.
  for (std::size_t k = 0; k < sm.size() && k < mi.size(); ++k) {
    if (sm[k].Staff_Massage_get == 0) {
      c.require(mi[k].Staff_Massage_inven_index == -1,
                "JsonData_11_Staff_Massage_Inven row " + std::to_string(k) + " field Staff_Massage_inven_index: want -1 for a free staff row");
    }
  }
  for (std::size_t k = 0; k < sh.size() && k < hi.size(); ++k) {
    if (sh[k].Staff_Hair_get == 0) {
      c.require(hi[k].Staff_Hair_inven_index == -1,
                "JsonData_12_Staff_Hair_Inven row " + std::to_string(k) + " field Staff_Hair_inven_index: want -1 for a free staff row");
    }
  }

  check_guest_layout(c, c.rows<Data_Guest>("JsonData_13_Guest"));

  check_tutorial(c, c.rows<Data_Tutorial>("JsonData_14_Tutorial"));
  auto reports = c.rows<Data_Report>("JsonData_15_Report");
  ids_exactly(c, "JsonData_15_Report", reports, 1000, 1056);
  const json english = c.english_texts();
  check_staff_book(c, english, "JsonData_16_Dictionary_Staff_Massage",
                   c.rows<Data_Dictionary_Staff_Massage>("JsonData_16_Dictionary_Staff_Massage"),
                   &Data_Dictionary_Staff_Massage::Dictionary_Staff_Massage_Type);
  check_staff_book(c, english, "JsonData_17_Dictionary_Staff_Hair",
                   c.rows<Data_Dictionary_Staff_Hair>("JsonData_17_Dictionary_Staff_Hair"),
                   &Data_Dictionary_Staff_Hair::Dictionary_Staff_Hair_Type);
  for (const char* key : {"Book_Field_00", "Book_Field_01"}) require_text(c, english, "the collection book", key);
  const auto guests = c.rows<Data_Guest>("JsonData_13_Guest");
  for (std::size_t k = 0; k < guests.size(); ++k) {
    const auto& g = guests[k];
    for (const std::string* key : {&g.Guest_Name, &g.Guest_Content, &g.Guest_Field_01, &g.Guest_Field_02, &g.Guest_Field_03,
                                   &g.Guest_Field_04, &g.Guest_Field_05, &g.Guest_Field_06, &g.Guest_Field_07}) {
      // The word null, stored as a string, marks a field that has no text.
      if (*key != "null") require_text(c, english, "JsonData_13_Guest row " + std::to_string(k), *key);
    }
  }
  auto ach = c.rows<Data_Achievement>("JsonData_19_Achievement_Quest");
  ascending_unique(c, "JsonData_19_Achievement_Quest", ach);
  auto shop = c.rows<Data_Store>("JsonData_20_Shop");
  int booster = 0, apple = 0, wool = 0;
  for (const auto& r : shop) {
    // A comparison adds 1 or 0. Index 115 counts as an apple pack and 120 as the first of the wool
    // range.
    booster += r.index == 100;
    apple += r.index >= 110 && r.index <= 119;
    wool += r.index >= 120 && r.index <= 129;
  }
  c.require(booster == 1, "JsonData_20_Shop: want one booster row (index 100)");
  c.require(apple >= 5 && wool >= 5, "JsonData_20_Shop: want at least five apple packs and five wool packs");
  auto story = c.rows<Data_Special_Story>("JsonData_22_Special_Story");
  for (int first : {1000, 1100, 2000, 3000, 4000, 5000, 5100, 5200, 5300, 5400, 6000, 6100, 7000}) {
    const bool has = std::any_of(story.begin(), story.end(), [&](const Data_Special_Story& r) { return r.index == first; });
    c.require(has, "JsonData_22_Special_Story: story " + std::to_string(first) + " has no first line");
  }
  ids_exactly(c, "JsonData_23_Guide_Quest", c.rows<Data_GuideQuest>("JsonData_23_Guide_Quest"), 100, 115);
  auto attend = c.rows<Data_Attend>("JsonData_24_Attend_Reward");
  c.require(attend.size() == 7, "JsonData_24_Attend_Reward: want 7 rows, one per day");
  auto luna = c.rows<Data_LunaQuest>("JsonData_25_Luna_Quest");
  ids_exactly(c, "JsonData_25_Luna_Quest", luna, 100, 109);
  ids_exactly(c, "JsonData_26_Aily_Quest", c.rows<Data_AilyQuest>("JsonData_26_Aily_Quest"), 100, 112);
  check_quest_lines(c, english);
  auto daily = c.rows<Data_DailtyQuest>("JsonData_99_Daily_Quest_List");
  ascending_unique(c, "JsonData_99_Daily_Quest_List", daily);
  std::set<int> types;
  // Starts at 1 to leave out the bonus row at position 0. The set counts distinct codes: 1, 1, 2,
  // 3, 4 makes four and is reported.
  for (std::size_t k = 1; k < daily.size(); ++k) types.insert(daily[k].Daily_Quest_Type);
  c.require(types.size() >= 5, "JsonData_99_Daily_Quest_List: want at least five event codes besides the bonus row");
}

}  // namespace

int run_data_check(const std::filesystem::path& data_dir, std::ostream& out) {
  Checker checker(data_dir);
  check_all(checker);
  std::vector<std::string> problems = checker.problems();
  const auto texts = check_language_tables(engine::Resources(data_dir));
  problems.insert(problems.end(), texts.begin(), texts.end());
  const auto layout = check_layout(data_dir);
  problems.insert(problems.end(), layout.begin(), layout.end());
  for (const std::string& line : problems) out << line << '\n';
  if (problems.empty()) {
    // The 26 is written out by hand and matches the tables check_all loads (00 to 17, 19, 20, 22
    // to 26 and 99); a table added there has to be counted here.
    out << "data check: 26 tables and the language tables in " << data_dir.string() << " are sound\n";
    return 0;
  }
  out << "data check: " << problems.size() << " problems\n";
  return 1;
}

}  // namespace pawspa
