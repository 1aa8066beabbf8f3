#pragma once
// What the game manager and the clock use of the saved tables: the player record, the rows they
// read, the table operations the start-up runs and the save of each file. The saved-table layer
// fills this seam.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/guest_rows.h"

#include "game/player/data_user.h"

namespace engine {
class World;
}

namespace pawspa {

// The tutorial table's eighteen chapter lists, in their saved order.
enum class TutorialList {
  Tutorial_Facility,
  Tutorial_Promote,
  Tutorial_EmployeeStaff,
  Tutorial_LearnSkill,
  Tutorial_Working,
  Tutorial_Rest,
  Tutorial_Rest_Instant,
  Tutorial_Complete,
  Tutorial_Craft_Wig,
  Tutorial_Sale_Wig,
  Tutorial_Salestand_Complete,
  Tutorial_Trash,
  Tutorial_Staff_Training,
  Tutorial_BusinessStaff,
  Tutorial_BusinessStaff_02,
  Tutorial_LunaQuest,
  Tutorial_UpgradeFacility,
  Tutorial_AilyQuest,
};
inline constexpr int kTutorialListCount = 18;

// The game-wide save, one step per saved file, in the order it writes them.
inline constexpr std::array<std::string_view, 27> kGameSaveOrder = {
    "Json_OptionData.Save_Json_OptionData",
    "Json_UserData.Save_Json_UserData",
    "Json_Tutorial.Save_Json_Tutorial",
    "Json_MassageObject.Save_Json_MassageObject",
    "Json_Hair_Object.Save_Json_HairObject",
    "Json_Rest_Object.Save_Json_RestroomObject",
    "Json_Hair_Wig.Save_Json_Hair_Wig",
    "Json_Salestand_Item.Save_Json_Salestand_Item",
    "Json_Staff_Business.Save_Json_Staff_Business",
    "Json_Staff_Massage.Save_Json_Staff_Massage",
    "Json_Staff_Hair.Save_Json_Staff_Hair",
    "Json_Skill_Massage.Save_Json_Skill_Massage",
    "Json_Rest_Cushion.Save_Json_Rest_Cushion",
    "Json_Staff_Massage_Inven.Save_Json_Massage_Inven",
    "Json_Staff_Hair_Inven.Save_Json_Hair_Inven",
    "Json_Guest.Save_Json_Guest",
    "Json_Report.Save_Json_Report",
    "Json_Dictionary_Staff_Massage.Save_Json_Dictionary_Staff_Massage",
    "Json_Dictionary_Staff_Hair.Save_Json_Dictionary_Staff_Hair",
    "Json_Achievement_Quest.Save_Json_Achievement_Quest",
    "Json_Daily_Quest.Save_Json_Daily_Quest",
    "Json_Special_Story.Save_Json_Special_Story",
    "Json_Store.Save_Json_Store",
    "Json_GuideQuest.Save_Json_GuideQuest",
    "Json_LunaQuest.Save_Json_LunaQuest",
    "Json_AilyQuest.Save_Json_AilyQuest",
    "Json_Attendance.Save_Json_AttendData",
};

// The store table's two pack lists.
enum class StoreList { List_Data_Store_Apple, List_Data_Store_Wool };

class BootLayer {
 public:
  virtual ~BootLayer() = default;

  // Player record (`Json_UserData`).
  virtual std::string UserData_Login_Time() const = 0;
  virtual void set_UserData_Login_Time(const std::string& text) = 0;
  virtual int UserData_GetAttendance() const = 0;
  virtual void set_UserData_GetAttendance(int v) = 0;
  virtual int UserData_D_Day() const = 0;
  virtual void set_UserData_D_Day(int v) = 0;
  virtual void set_UserData_Free_Employee(int v) = 0;
  virtual int UserData_Hair_Open() const = 0;
  virtual double UserData_Honor() const = 0;
  virtual void Save_Json_UserData() = 0;
  // The record itself: the currency manager mirrors the four balances into it.
  virtual Data_User& UserData() = 0;
  // The checkout counter's apple capacity (`Json_MassageObject.Get_MaxApple`).
  virtual int Get_MaxApple() const = 0;

  // `Tutorial_Get` of the first row of a chapter list of `Json_Tutorial`; setting it sets every
  // row of the chapter.
  virtual int Tutorial_Get(TutorialList list) const = 0;
  virtual void set_Tutorial_Get(TutorialList list, int value) = 0;
  virtual void Save_Json_Tutorial() = 0;

  // `Json_Store`: purchases today of the pack at `position` of a list, and the table's save.
  virtual void set_Shop_Buy_Count(StoreList list, int position, int value) = 0;
  virtual void Save_Json_Store() = 0;

  // `Json_Report` rows by position in the list sorted by `index`.
  virtual int Report_Check_num(int position) const = 0;
  virtual int Report_Max_Num(int position) const = 0;

  // `Json_Guest.List_Guest_Normal`: every guest row, ordinary and special, in table order.
  virtual std::vector<Data_Guest>& List_Guest_Normal() = 0;

  // `Guide_Now_Value` of the row at a position of `Json_GuideQuest.List_GuideQuest` (0, and
  // nothing set, for a position the list does not have), and the guide table's save.
  virtual int Guide_Now_Value(int position) const = 0;
  virtual void set_Guide_Now_Value(int position, int value) = 0;
  virtual void Save_Json_GuideQuest() = 0;

  // Table operations the start-up and the tutorial's end run.
  virtual void Compare_Inven_Massage() = 0;  // Json_Staff_Massage.Compare_Inven
  virtual void Compare_Inven_Hair() = 0;     // Json_Staff_Hair.Compare_Inven
  virtual void Check_RestStaff() = 0;        // Json_Rest_Cushion.Check_RestStaff
  virtual void Check_Open_Guest() = 0;       // Json_Guest.Check_Open_Guest
  virtual void Count_Achievement(int type, int value) = 0;  // Json_Achievement_Quest

  // The table manager reports a cloud copy (`JsonManager.hasCloud`).
  virtual bool hasCloud() const = 0;
  // One step of the game-wide save: index into kGameSaveOrder.
  virtual void Save(std::size_t step) = 0;
  // Whether the player's record can still be reached (not once the tables under it are gone).
  virtual bool Record_Reachable() const { return true; }
};

// The boot layer over the table manager's tables once it holds them: the table set registers it
// as a world service (game/tables).
struct BootLayerOnTables {
  std::shared_ptr<BootLayer> layer;
};

// The world's boot layer: the one provided as a service, else the one over the table manager's
// tables; a world without tables gets a blank record that saves nothing (and a warning).
BootLayer& boot_layer(engine::World& world);

}  // namespace pawspa
