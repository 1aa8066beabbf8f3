// The guest kinds table's own operations: the unlock check and its five conditions, the book's
// collection with its report and the count of collected kinds.
#include "game/guests/json_guest.h"

#include <algorithm>

#include "game/collection/json_report.h"
#include "game/player/json_user_data.h"
#include "game/rooms/hair/json_hair_wig.h"
#include "game/rooms/facility/json_hair_object.h"
#include "game/rooms/facility/json_massage_object.h"
#include "game/rooms/facility/json_rest_object.h"
#include "game/rooms/skills/json_skill_massage.h"
#include "platform/game_backend.h"

namespace pawspa {

namespace {

// The two kinds whose collection completes the report at this position.
constexpr std::size_t kPairFirst = 14;
// Positions count from zero, so these are the 15th and 16th rows of the list. Reordering the table
// would change which guests form the pair.
constexpr std::size_t kPairSecond = 15;
constexpr int kPairReport = 25;

// How many rows of `rows` have that index and `flag` 1 (0 without a table).
template <class Row, class Flag>
int count_with(const std::vector<Row>* rows, int index, Flag Row::*flag) {
  // The result is a count and not a yes or no: two flagged rows with the same index would give 2.
  // The sum in Check_Open_Guest therefore relies on an index being unique within its table.
  if (!rows) return 0;
  return static_cast<int>(
      std::count_if(rows->begin(), rows->end(), [&](const Row& r) { return r.index == index && r.*flag == 1; }));
}

}  // namespace

void Json_Guest::BackendUpdateUserData(platform::GameBackend& backend, const std::vector<SaveData_Guest>& rows) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  // All the rows go out as one array in list order, not just those that changed.
  for (const auto& row : rows) out.push_back(to_ordered_json(row));
  // The reply may come after the tables are gone: the callbacks hold their own copy of the log.
  std::function<void(const std::string&)> line = env_.log;
  // Calling an empty std::function throws, so a line that does nothing takes its place and the
  // callbacks need no test.
  if (!line) line = [](const std::string&) {};
  backend.update_user_data(
      "Guest", out.dump(), [line] { line("Successfully updated Guest data"); },
      [line](const platform::BackendError& error) {
        line("Got error setting user data Ancestor to Guest");
        line(error.report());
      });
}

int Json_Guest::Check_Require_Honor(int honor) const {
  // Unlike the checks below, a requirement of 0 is not met by itself: without user data the answer
  // is 0 even then, which keeps closed guests closed.
  return sources.user && sources.user->UserData.UserData_Honor >= honor ? 1 : 0;
}

int Json_Guest::Check_Require_MassageSkill(int skill_id) const {
  // Id 0 means that nothing is required and counts as met; the other id checks follow the same
  // rule.
  if (skill_id == 0) return 1;
  return count_with(sources.skills ? &sources.skills->List_Skill_Massage : nullptr, skill_id,
                    &Data_Skill_Massage::Skill_massage_get);
}

int Json_Guest::Check_Require_Object(int object_id) const {
  if (object_id == 0) return 1;
  // The id's range selects the table to search: 20500 is looked up among the hair objects. An id
  // outside the three ranges, such as 40000, gives 0, so a guest asking for it stays closed.
  if (object_id >= 10000 && object_id <= 19999)
    return count_with(sources.massage_objects ? &sources.massage_objects->List_Total_Massage_Object : nullptr,
                      object_id, &Data_MassageObject::Massage_get);
  if (object_id >= 20000 && object_id <= 29999)
    return count_with(sources.hair_objects ? &sources.hair_objects->List_Total_Hair_Object : nullptr, object_id,
                      &Data_HairObject::Hair_get);
  if (object_id >= 30000 && object_id <= 39999)
    return count_with(sources.rest_objects ? &sources.rest_objects->List_Total_Rest_Object : nullptr, object_id,
                      &Data_RestObject::Restroom_get);
  return 0;
}

int Json_Guest::Check_Require_Wig(int wig_id) const {
  if (wig_id == 0) return 1;
  return count_with(sources.wigs ? &sources.wigs->List_Hair_Wig : nullptr, wig_id, &Data_Wig::Hair_Wig_Get);
}

int Json_Guest::Check_Require_Report(int report_id) const {
  if (report_id == 0) return 1;
  return count_with(sources.reports ? &sources.reports->List_Report : nullptr, report_id, &Data_Report::Report_Get);
}

void Json_Guest::Check_Open_Guest() {
  for (auto& row : List_Guest_Normal) {
    // Opening goes one way: a row already open is skipped and is not closed again if a requirement
    // later fails.
    if (row.Guest_Open != 0) continue;
    // Eight checks are added up, and more than 7 means all are met. A guest that asks for honor
    // and one object gets 6 from its six zero ids and needs the other two to reach 8.
    const int met = Check_Require_Honor(row.Guest_Require_Honor) +
                    Check_Require_MassageSkill(row.Guest_Require_Massage_01) +
                    Check_Require_MassageSkill(row.Guest_Require_Massage_02) +
                    Check_Require_Object(row.Guest_Require_Object_01) + Check_Require_Object(row.Guest_Require_Object_02) +
                    Check_Require_Wig(row.Guest_Require_Wig_01) + Check_Require_Wig(row.Guest_Require_Wig_02) +
                    Check_Require_Report(row.Guest_Require_Report);
    if (met <= 7) continue;
    log("Open Guest Id : " + std::to_string(row.index));
    row.Guest_Open = 1;
    // Saved once per opened row, after its flag is set, so three guests opening in one pass make
    // three saves.
    Save_Json_Guest();
  }
}

void Json_Guest::Get_Guest(int id) {
  const auto row = std::find_if(List_Guest_Normal.begin(), List_Guest_Normal.end(),
                                [id](const Data_Guest& r) { return r.index == id; });
  // An unknown id changes no row, yet the save and the pair test below still run.
  if (row != List_Guest_Normal.end()) row->Guest_Get = 1;
  Save_Json_Guest();
  // A size above 15 covers both positions, so it has to be tested before either row is read.
  if (List_Guest_Normal.size() > kPairSecond && List_Guest_Normal[kPairFirst].Guest_Get == 1 &&
      List_Guest_Normal[kPairSecond].Guest_Get == 1) {
    // The test looks at the state and not at which guest was just collected: once both are in the
    // book, each later call raises the event again.
    if (env_.report_event) env_.report_event(kPairReport);
    else log("Get_Report(" + std::to_string(kPairReport) + "): no report counter");
  }
}

int Json_Guest::Check_DictionaryCount() const {
  return static_cast<int>(std::count_if(List_Guest_Normal.begin(), List_Guest_Normal.end(),
                                        [](const Data_Guest& r) { return r.Guest_Get == 1; }));
}

}  // namespace pawspa
