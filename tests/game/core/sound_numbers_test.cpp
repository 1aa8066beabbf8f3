// Each caller's effect number names the clip it means, and every number in the game's sources
// lies in the list (0 to 34), so that no button or event plays another clip or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "engine/sound/clip_files.h"
#include "engine/storage/resources.h"
#include "game/core/item_manager.h"
#include "game/core/reward_flyer.h"
#include "game/core/screen_control.h"
#include "game/core/sound_manager.h"
#include "game/guests/special_guest_pest.h"
#include "game/rooms/counter/data_counter.h"
#include "game/rooms/hair/craft_manager.h"
#include "game/rooms/hair/data_hair_chair.h"
#include "game/rooms/hair/data_hair_train.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/rest/data_rest_cushion.h"
#include "game/rooms/rest/data_rest_cushion_speech.h"
#include "game/rooms/rest/data_rest_pc.h"
#include "game/rooms/rest/rest_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill_info.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/services/ui_store.h"
#include "game/staff/ui_staff_employee_result.h"

namespace pawspa {
namespace {

// Ties each constant to a clip by name, because a number can lie in the range and still play the
// wrong clip. The table is kept by hand: a new constant is checked here only once it has a row,
// while the test below finds it by its spelling but checks its range alone.
TEST(SoundNumbers, EachCallersConstantNamesItsClipAndTheClipHasAFile) {
  struct Case {
    // Used only in failure messages, to show which constant is wrong.
    const char* caller;
    int id;
    const char* clip;
  };
  const Case cases[] = {
      {"ItemManager::kStartSound", ItemManager::kStartSound, "Touch"},
      {"ItemManager::kLandingSound", ItemManager::kLandingSound, "Get_Apple"},
      {"ItemManager::kCleanSound", ItemManager::kCleanSound, "Cleaning"},
      {"RewardFlyer::kLandingSound", RewardFlyer::kLandingSound, "Get_Apple"},
      {"ScreenControl::kSwipeSound", ScreenControl::kSwipeSound, "ScreenMove"},
      {"UI_Store::kButtonSound", UI_Store::kButtonSound, "Touch"},
      {"Data_Counter::kTapSound", Data_Counter::kTapSound, "Touch"},
      {"Data_MassageTable::kReactionSound", Data_MassageTable::kReactionSound, "Service_Speed"},
      {"Data_MassageTable::kSpeechSound", Data_MassageTable::kSpeechSound, "Speech_Box"},
      {"MassageManager::kEquipSound", MassageManager::kEquipSound, "Facility_Buy"},
      {"RestManager::kEquipSound", RestManager::kEquipSound, "Facility_Buy"},
      {"HairManager::kEquipSound", HairManager::kEquipSound, "Facility_Buy"},
      {"HairManager::kSignSound", HairManager::kSignSound, "Touch"},
      {"Data_Rest_PC::kOpenSound", Data_Rest_PC::kOpenSound, "Pc_Open"},
      {"Data_Rest_Cushion::kRestSound", Data_Rest_Cushion::kRestSound, "Staff_Rest"},
      {"Data_Rest_Cushion::kTouchSound", Data_Rest_Cushion::kTouchSound, "Touch"},
      {"Data_Rest_Cushion_Speech::kSpeechSound", Data_Rest_Cushion_Speech::kSpeechSound, "Rest_SpeechBox"},
      {"Data_Hair_Chair::kCutReactionSound", Data_Hair_Chair::kCutReactionSound, "Service_Speed"},
      {"Data_Hair_Chair::kPermStartSound", Data_Hair_Chair::kPermStartSound, "Hair_Perm_Start"},
      {"Data_Hair_Chair::kPermReactionSound", Data_Hair_Chair::kPermReactionSound, "Hair_Perm_Speed"},
      {"Data_Hair_Chair::kShampooStartSound", Data_Hair_Chair::kShampooStartSound, "Hair_Shampoo_Start"},
      {"Data_Hair_Chair::kShampooReactionSound", Data_Hair_Chair::kShampooReactionSound, "Hair_Shampoo_Speed"},
      {"Data_Hair_Chair::kSpeechSound", Data_Hair_Chair::kSpeechSound, "Speech_Box"},
      {"Data_Hair_Train::kTrainSound", Data_Hair_Train::kTrainSound, "Object_Train"},
      {"CraftManager::kCraftSound", CraftManager::kCraftSound, "Hair_Craft_Wig"},
      {"UI_Popup_Massage_Skill_Open::kOpenSound", UI_Popup_Massage_Skill_Open::kOpenSound, "Open_MassageSkill"},
      {"UI_Popup_Massage_Skill_Info::kLearnSound", UI_Popup_Massage_Skill_Info::kLearnSound, "Get_MassageSkill"},
      {"UI_Staff_Employee_Result::kShowSound", UI_Staff_Employee_Result::kShowSound, "Employee_Staff"},
      {"Special_Guest_Pest::kTapSound", Special_Guest_Pest::kTapSound, "Special_Swatter"},
  };
  // Reads the data folder of the source tree, so a clip without a file there fails even when its
  // name is right.
  const engine::Resources data(PAWSPA_SOURCE_DATA_DIR);
  for (const auto& c : cases) {
    // Both bounds are asserted before the number is used as an index: -1 cast to size_t would
    // become a huge index. A failed assertion ends the test, so the rows after it aren't looked
    // at.
    ASSERT_GE(c.id, 0) << c.caller;
    ASSERT_LT(c.id, static_cast<int>(kSfxNames.size())) << c.caller;
    EXPECT_EQ(kSfxNames[static_cast<std::size_t>(c.id)], c.clip) << c.caller;
    EXPECT_TRUE(engine::clip_file(data, c.clip).has_value()) << c.clip;
  }
}

// Every named effect constant ("kXxxSound = N") and every number written into a call of
// SFX_Sound in the game's sources lies in 0 to 34.
TEST(SoundNumbers, EveryEffectNumberInTheSourcesIsInTheList) {
  // Group 1 is the number, with its minus sign if it has one, so "SFX_Sound(-1)" is caught as -1.
  // A call that passes a constant by name doesn't match; its number is checked where the constant
  // is declared. The spacing must match exactly: a declaration with two spaces before the number
  // would be passed over.
  const std::regex constant(R"(constexpr int k\w*Sound = (-?\d+))"), literal(R"(SFX_Sound\((-?\d+)\))");
  int seen = 0;
  // The path is joined from adjacent string literals, so the macro has to expand to a literal and
  // not to a variable. If the folder doesn't exist the iterator throws, and the test fails.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(PAWSPA_SOURCE_DATA_DIR "/../src/game")) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // A named copy is needed because the regex iterators point into the string while the loop
    // runs; a temporary would be gone by then. The whole text is searched, so a match inside a
    // comment counts as well.
    const std::string s = text.str();
    // Pointers avoid copying the two patterns, and each iterator goes on referring to the pattern
    // it was given.
    for (const auto* re : {&constant, &literal})
      for (auto it = std::sregex_iterator(s.begin(), s.end(), *re); it != std::sregex_iterator(); ++it) {
        // The group holds digits with at most a leading minus, so the conversion can fail only on
        // a number too large for an int, which throws.
        const int id = std::stoi((*it)[1]);
        ++seen;
        // An expectation and not an assertion, so one run lists each bad number with its file and
        // matched text.
        EXPECT_TRUE(id >= 0 && id < static_cast<int>(kSfxNames.size())) << entry.path() << ": " << it->str();
      }
  }
  // Guards against an empty search: if the patterns stopped matching, the loop would check nothing
  // and pass. At least 61 matches are needed, so removing many effect calls may mean lowering this
  // floor.
  EXPECT_GT(seen, 60);
}

}  // namespace
}  // namespace pawspa
