#pragma once
// The saved records: the flat saved fields of one row of each saved table, in the order and
// with the defaults that every save file and the whole-game cloud copy use. Records are only
// written; the tables read saved JSON key by key.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/save/saved_field.h"

namespace pawspa {

struct SaveData_User {
  static constexpr std::string_view cloud_key = "Cloud_User";
  std::string UserData_StoreName = "Felindo";
  std::int32_t UserData_Apple = 0;
  double UserData_Honor = 0.0;
  std::int32_t UserData_Wool = 0;
  std::int32_t UserData_Churu = 0;
  std::int32_t UserData_Counter_Apple = 0;
  std::int32_t UserData_Trash_Count = 0;
  std::int32_t UserData_Hair_Open = 0;
  std::int32_t UserData_Massage_Training = 0;
  std::int32_t UserData_Hair_Training = 0;
  std::int32_t UserData_Hair_Salestand_Open = 0;
  double UserData_Hair_Salestand_Cooltime = 0.0;
  std::int32_t UserData_D_Day = 0;
  std::int32_t UserData_Free_Employee = 0;
  std::string UserData_Login_Time = "";
  std::string UserData_Upload_Time = "";
  double UserData_TrainAdventure_Time = 0.0;
  std::int32_t UserData_TrainAdventure_Reward = 0;
  std::int32_t UserData_GetAttendance = 0;
};
template <>
struct RowFields<SaveData_User> {
  using R = SaveData_User;
  static constexpr std::array list = {
      F("UserData_StoreName", &R::UserData_StoreName),
      F("UserData_Apple", &R::UserData_Apple),
      F("UserData_Honor", &R::UserData_Honor),
      F("UserData_Wool", &R::UserData_Wool),
      F("UserData_Churu", &R::UserData_Churu),
      F("UserData_Counter_Apple", &R::UserData_Counter_Apple),
      F("UserData_Trash_Count", &R::UserData_Trash_Count),
      F("UserData_Hair_Open", &R::UserData_Hair_Open),
      F("UserData_Massage_Training", &R::UserData_Massage_Training),
      F("UserData_Hair_Training", &R::UserData_Hair_Training),
      F("UserData_Hair_Salestand_Open", &R::UserData_Hair_Salestand_Open),
      F("UserData_Hair_Salestand_Cooltime", &R::UserData_Hair_Salestand_Cooltime),
      F("UserData_D_Day", &R::UserData_D_Day),
      F("UserData_Free_Employee", &R::UserData_Free_Employee),
      F("UserData_Login_Time", &R::UserData_Login_Time),
      F("UserData_Upload_Time", &R::UserData_Upload_Time),
      F("UserData_TrainAdventure_Time", &R::UserData_TrainAdventure_Time),
      F("UserData_TrainAdventure_Reward", &R::UserData_TrainAdventure_Reward),
      F("UserData_GetAttendance", &R::UserData_GetAttendance)
  };
};

struct SaveData_Tutorial {
  static constexpr std::string_view cloud_key = "Cloud_Tutorial";
  std::int32_t index = 0;
  std::int32_t Tutorial_Get = 0;
};
template <>
struct RowFields<SaveData_Tutorial> {
  using R = SaveData_Tutorial;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Tutorial_Get", &R::Tutorial_Get)
  };
};

struct SaveData_MassageObject {
  static constexpr std::string_view cloud_key = "Cloud_Object_Massage";
  std::int32_t index = 0;
  std::int32_t Massage_get = 0;
  std::int32_t Massage_set = 0;
};
template <>
struct RowFields<SaveData_MassageObject> {
  using R = SaveData_MassageObject;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Massage_get", &R::Massage_get),
      F("Massage_set", &R::Massage_set)
  };
};

struct SaveData_HairObject {
  static constexpr std::string_view cloud_key = "Cloud_Object_Hair";
  std::int32_t index = 0;
  std::int32_t Hair_get = 0;
  std::int32_t Hair_set = 0;
};
template <>
struct RowFields<SaveData_HairObject> {
  using R = SaveData_HairObject;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Hair_get", &R::Hair_get),
      F("Hair_set", &R::Hair_set)
  };
};

struct SaveData_RestObject {
  static constexpr std::string_view cloud_key = "Cloud_Object_Rest";
  std::int32_t index = 0;
  std::int32_t Restroom_get = 0;
  std::int32_t Restroom_set = 0;
};
template <>
struct RowFields<SaveData_RestObject> {
  using R = SaveData_RestObject;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Restroom_get", &R::Restroom_get),
      F("Restroom_set", &R::Restroom_set)
  };
};

struct SaveData_Wig {
  static constexpr std::string_view cloud_key = "Cloud_Hair_Wig";
  std::int32_t index = 0;
  std::int32_t Hair_Wig_Lv = 0;
  std::int32_t Hair_Wig_Value = 0;
  std::int32_t Hair_Wig_Open = 0;
  std::int32_t Hair_Wig_Crafting = 0;
  std::int32_t Hair_Wig_Stand = -1;
  double Hair_Wig_Craft_Time = 0.0;
  std::int32_t Hair_Wig_Exp = 0;
  std::int32_t Hair_Wig_Get = 0;
  std::int32_t Hair_Wig_Expected_Value = 0;
};
template <>
struct RowFields<SaveData_Wig> {
  using R = SaveData_Wig;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Hair_Wig_Lv", &R::Hair_Wig_Lv),
      F("Hair_Wig_Value", &R::Hair_Wig_Value),
      F("Hair_Wig_Open", &R::Hair_Wig_Open),
      F("Hair_Wig_Crafting", &R::Hair_Wig_Crafting),
      F("Hair_Wig_Stand", &R::Hair_Wig_Stand),
      F("Hair_Wig_Craft_Time", &R::Hair_Wig_Craft_Time),
      F("Hair_Wig_Exp", &R::Hair_Wig_Exp),
      F("Hair_Wig_Get", &R::Hair_Wig_Get),
      F("Hair_Wig_Expected_Value", &R::Hair_Wig_Expected_Value)
  };
};

struct SaveData_Salestand {
  static constexpr std::string_view cloud_key = "Cloud_Salestand_Item";
  std::int32_t index = 0;
  std::int32_t Salestand_Item_Index = -1;
  std::int32_t Salestand_Item_Value = 0;
};
template <>
struct RowFields<SaveData_Salestand> {
  using R = SaveData_Salestand;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Salestand_Item_Index", &R::Salestand_Item_Index),
      F("Salestand_Item_Value", &R::Salestand_Item_Value)
  };
};

struct SaveData_Staff_Business {
  static constexpr std::string_view cloud_key = "Cloud_Staff_Business";
  std::int32_t index = 0;
  std::int32_t Staff_Business_lv = -1;
  std::int32_t Staff_Business_get = 0;
  std::int32_t Staff_Business_work = -1;
  double Staff_Business_work_time = 0.0;
  double Staff_Business_rest_time = 0.0;
  double Staff_Business_time = 0.0;
  std::int32_t Staff_Business_notice = 0;
};
template <>
struct RowFields<SaveData_Staff_Business> {
  using R = SaveData_Staff_Business;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Staff_Business_lv", &R::Staff_Business_lv),
      F("Staff_Business_get", &R::Staff_Business_get),
      F("Staff_Business_work", &R::Staff_Business_work),
      F("Staff_Business_work_time", &R::Staff_Business_work_time),
      F("Staff_Business_rest_time", &R::Staff_Business_rest_time),
      F("Staff_Business_time", &R::Staff_Business_time),
      F("Staff_Business_notice", &R::Staff_Business_notice)
  };
};

struct SaveData_Staff_Massage {
  static constexpr std::string_view cloud_key = "Cloud_Staff_Massage";
  std::int32_t index = 0;
  std::int32_t Staff_Massage_type = -1;
  std::int32_t Staff_Massage_stat = -1;
  std::int32_t Staff_Massage_inven = -1;
  std::int32_t Staff_Massage_lv = 0;
  std::int32_t Staff_Massage_get = 0;
  std::int32_t Staff_Massage_work = 0;
  double Staff_Massage_tired = 0.0;
  double Staff_Massage_time = 0.0;
  std::int32_t Staff_Massage_training = 0;
  std::string Staff_Massage_field_01 = "";
  std::string Staff_Massage_field_02 = "";
  std::string Staff_Massage_field_03 = "";
  std::string Staff_Massage_field_04 = "";
};
template <>
struct RowFields<SaveData_Staff_Massage> {
  using R = SaveData_Staff_Massage;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Staff_Massage_type", &R::Staff_Massage_type),
      F("Staff_Massage_stat", &R::Staff_Massage_stat),
      F("Staff_Massage_inven", &R::Staff_Massage_inven),
      F("Staff_Massage_lv", &R::Staff_Massage_lv),
      F("Staff_Massage_get", &R::Staff_Massage_get),
      F("Staff_Massage_work", &R::Staff_Massage_work),
      F("Staff_Massage_tired", &R::Staff_Massage_tired),
      F("Staff_Massage_time", &R::Staff_Massage_time),
      F("Staff_Massage_training", &R::Staff_Massage_training),
      F("Staff_Massage_field_01", &R::Staff_Massage_field_01),
      F("Staff_Massage_field_02", &R::Staff_Massage_field_02),
      F("Staff_Massage_field_03", &R::Staff_Massage_field_03),
      F("Staff_Massage_field_04", &R::Staff_Massage_field_04)
  };
};

struct SaveData_Staff_Hair {
  static constexpr std::string_view cloud_key = "Cloud_Staff_Hair";
  std::int32_t index = 0;
  std::int32_t Staff_Hair_type = -1;
  std::int32_t Staff_Hair_stat = -1;
  std::int32_t Staff_Hair_inven = -1;
  std::int32_t Staff_Hair_lv = 1;
  std::int32_t Staff_Hair_get = 0;
  std::int32_t Staff_Hair_work = 0;
  double Staff_Hair_tired = 0.0;
  double Staff_Hair_time = 0.0;
  std::int32_t Staff_Hair_training = 0;
  std::string Staff_Hair_field_01 = "";
  std::string Staff_Hair_field_02 = "";
  std::string Staff_Hair_field_03 = "";
  std::string Staff_Hair_field_04 = "";
};
template <>
struct RowFields<SaveData_Staff_Hair> {
  using R = SaveData_Staff_Hair;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Staff_Hair_type", &R::Staff_Hair_type),
      F("Staff_Hair_stat", &R::Staff_Hair_stat),
      F("Staff_Hair_inven", &R::Staff_Hair_inven),
      F("Staff_Hair_lv", &R::Staff_Hair_lv),
      F("Staff_Hair_get", &R::Staff_Hair_get),
      F("Staff_Hair_work", &R::Staff_Hair_work),
      F("Staff_Hair_tired", &R::Staff_Hair_tired),
      F("Staff_Hair_time", &R::Staff_Hair_time),
      F("Staff_Hair_training", &R::Staff_Hair_training),
      F("Staff_Hair_field_01", &R::Staff_Hair_field_01),
      F("Staff_Hair_field_02", &R::Staff_Hair_field_02),
      F("Staff_Hair_field_03", &R::Staff_Hair_field_03),
      F("Staff_Hair_field_04", &R::Staff_Hair_field_04)
  };
};

struct SaveData_Skill_Massage {
  static constexpr std::string_view cloud_key = "Cloud_Skill_Massage";
  std::int32_t index = 0;
  std::int32_t Skill_massage_lv = 0;
  std::int32_t Skill_massage_open = 0;
  std::int32_t Skill_massage_get = -1;
  std::int32_t Skill_massage_exp = 0;
  std::int32_t Skill_massage_notice = 0;
};
template <>
struct RowFields<SaveData_Skill_Massage> {
  using R = SaveData_Skill_Massage;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Skill_massage_lv", &R::Skill_massage_lv),
      F("Skill_massage_open", &R::Skill_massage_open),
      F("Skill_massage_get", &R::Skill_massage_get),
      F("Skill_massage_exp", &R::Skill_massage_exp),
      F("Skill_massage_notice", &R::Skill_massage_notice)
  };
};

struct SaveData_Cushion {
  static constexpr std::string_view cloud_key = "Cloud_Rest_Cushion";
  std::int32_t index = 0;
  std::int32_t Cushion_using = 0;
  double Cushion_time = 0.0;
  std::int32_t Cushion_staff = -1;
  std::int32_t Cushion_position = -1;
};
template <>
struct RowFields<SaveData_Cushion> {
  using R = SaveData_Cushion;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Cushion_using", &R::Cushion_using),
      F("Cushion_time", &R::Cushion_time),
      F("Cushion_staff", &R::Cushion_staff),
      F("Cushion_position", &R::Cushion_position)
  };
};

struct SaveData_Massage_Inven {
  static constexpr std::string_view cloud_key = "Cloud_Inven_Massage";
  std::int32_t index = 0;
  std::int32_t Staff_Massage_inven_get = 0;
  double Staff_Massage_inven_cooltime = 0.0;
  std::int32_t Staff_Massage_inven_index = -1;
};
template <>
struct RowFields<SaveData_Massage_Inven> {
  using R = SaveData_Massage_Inven;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Staff_Massage_inven_get", &R::Staff_Massage_inven_get),
      F("Staff_Massage_inven_cooltime", &R::Staff_Massage_inven_cooltime),
      F("Staff_Massage_inven_index", &R::Staff_Massage_inven_index)
  };
};

struct SaveData_Hair_Inven {
  static constexpr std::string_view cloud_key = "Cloud_Inven_Hair";
  std::int32_t index = 0;
  std::int32_t Staff_Hair_inven_get = 0;
  double Staff_Hair_inven_cooltime = 0.0;
  std::int32_t Staff_Hair_inven_index = -1;
};
template <>
struct RowFields<SaveData_Hair_Inven> {
  using R = SaveData_Hair_Inven;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Staff_Hair_inven_get", &R::Staff_Hair_inven_get),
      F("Staff_Hair_inven_cooltime", &R::Staff_Hair_inven_cooltime),
      F("Staff_Hair_inven_index", &R::Staff_Hair_inven_index)
  };
};

struct SaveData_Guest {
  static constexpr std::string_view cloud_key = "Cloud_Guest";
  std::int32_t index = 0;
  std::int32_t Guest_Open = 0;
  std::int32_t Guest_Get = 0;
  std::int32_t Guest_Notice = 0;
  std::int32_t Guest_Story = 0;
};
template <>
struct RowFields<SaveData_Guest> {
  using R = SaveData_Guest;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Guest_Open", &R::Guest_Open),
      F("Guest_Get", &R::Guest_Get),
      F("Guest_Notice", &R::Guest_Notice),
      F("Guest_Story", &R::Guest_Story)
  };
};

struct SaveData_Report {
  static constexpr std::string_view cloud_key = "Cloud_Report";
  std::int32_t index = 0;
  std::int32_t Report_Check_num = 0;
  std::int32_t Report_Get = 0;
  std::int32_t Report_Honor_Get = 0;
  std::string Report_Day = "";
};
template <>
struct RowFields<SaveData_Report> {
  using R = SaveData_Report;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Report_Check_num", &R::Report_Check_num),
      F("Report_Get", &R::Report_Get),
      F("Report_Honor_Get", &R::Report_Honor_Get),
      F("Report_Day", &R::Report_Day)
  };
};

struct SaveData_Dictionary_Staff_Massage {
  static constexpr std::string_view cloud_key = "Cloud_Dictionray_Staff_Massage";
  std::int32_t index = 0;
  std::int32_t Dictionary_Staff_Massage_Get = 0;
  std::int32_t Dictionary_Staff_Massage_Notice = 0;
};
template <>
struct RowFields<SaveData_Dictionary_Staff_Massage> {
  using R = SaveData_Dictionary_Staff_Massage;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Dictionary_Staff_Massage_Get", &R::Dictionary_Staff_Massage_Get),
      F("Dictionary_Staff_Massage_Notice", &R::Dictionary_Staff_Massage_Notice)
  };
};

struct SaveData_Dictionary_Staff_Hair {
  static constexpr std::string_view cloud_key = "Cloud_Dictionray_Staff_Hair";
  std::int32_t index = 0;
  std::int32_t Dictionary_Staff_Hair_Get = 0;
  std::int32_t Dictionary_Staff_Hair_Notice = 0;
};
template <>
struct RowFields<SaveData_Dictionary_Staff_Hair> {
  using R = SaveData_Dictionary_Staff_Hair;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Dictionary_Staff_Hair_Get", &R::Dictionary_Staff_Hair_Get),
      F("Dictionary_Staff_Hair_Notice", &R::Dictionary_Staff_Hair_Notice)
  };
};

struct SaveData_Achievement {
  static constexpr std::string_view cloud_key = "Cloud_Achievement";
  std::int32_t index = 0;
  std::int32_t Achievement_Quest_Count = 0;
  std::int32_t Achievement_Quest_Complete = 0;
};
template <>
struct RowFields<SaveData_Achievement> {
  using R = SaveData_Achievement;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Achievement_Quest_Count", &R::Achievement_Quest_Count),
      F("Achievement_Quest_Complete", &R::Achievement_Quest_Complete)
  };
};

struct SaveData_DailtyQuest {
  static constexpr std::string_view cloud_key = "Cloud_Daily";
  std::int32_t index = 0;
  std::int32_t Daily_Quest_Count = 0;
  std::int32_t Daily_Quest_Accept = 0;
  std::int32_t Daily_Quest_Complete = 0;
};
template <>
struct RowFields<SaveData_DailtyQuest> {
  using R = SaveData_DailtyQuest;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Daily_Quest_Count", &R::Daily_Quest_Count),
      F("Daily_Quest_Accept", &R::Daily_Quest_Accept),
      F("Daily_Quest_Complete", &R::Daily_Quest_Complete)
  };
};

struct SaveData_Special_Story {
  static constexpr std::string_view cloud_key = "Cloud_Special_Story";
  std::int32_t index = 0;
  std::int32_t Story_Get = 0;
};
template <>
struct RowFields<SaveData_Special_Story> {
  using R = SaveData_Special_Story;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Story_Get", &R::Story_Get)
  };
};

struct SaveData_Store {
  static constexpr std::string_view cloud_key = "Cloud_Store";
  std::int32_t index = 0;
  std::int32_t Shop_Buy_Count = 0;
  double Shop_Remaintime = 0.0;
  double Shop_Cooltime = 0.0;
};
template <>
struct RowFields<SaveData_Store> {
  using R = SaveData_Store;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Shop_Buy_Count", &R::Shop_Buy_Count),
      F("Shop_Remaintime", &R::Shop_Remaintime),
      F("Shop_Cooltime", &R::Shop_Cooltime)
  };
};

struct SaveData_GuideQuest {
  static constexpr std::string_view cloud_key = "Cloud_GuideQuest";
  std::int32_t index = 0;
  std::int32_t Guide_Now_Value = 0;
  std::int32_t Guide_Clear_Check = 0;
};
template <>
struct RowFields<SaveData_GuideQuest> {
  using R = SaveData_GuideQuest;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Guide_Now_Value", &R::Guide_Now_Value),
      F("Guide_Clear_Check", &R::Guide_Clear_Check)
  };
};

struct SaveData_Attend {
  static constexpr std::string_view cloud_key = "Cloud_Attend";
  std::int32_t index = 0;
  std::int32_t Attend_Reward_Get = 0;
};
template <>
struct RowFields<SaveData_Attend> {
  using R = SaveData_Attend;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Attend_Reward_Get", &R::Attend_Reward_Get)
  };
};

struct SaveData_LunaQuest {
  static constexpr std::string_view cloud_key = "Cloud_LunaQuest";
  std::int32_t index = 0;
  std::int32_t Luna_Now_Value = 0;
  std::int32_t Luna_Clear_Check = 0;
};
template <>
struct RowFields<SaveData_LunaQuest> {
  using R = SaveData_LunaQuest;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Luna_Now_Value", &R::Luna_Now_Value),
      F("Luna_Clear_Check", &R::Luna_Clear_Check)
  };
};

struct SaveData_AilyQuest {
  static constexpr std::string_view cloud_key = "Cloud_AilyQuest";
  std::int32_t index = 0;
  std::int32_t Aily_Now_Value = 0;
  std::int32_t Aily_Clear_Check = 0;
};
template <>
struct RowFields<SaveData_AilyQuest> {
  using R = SaveData_AilyQuest;
  static constexpr std::array list = {
      F("index", &R::index),
      F("Aily_Now_Value", &R::Aily_Now_Value),
      F("Aily_Clear_Check", &R::Aily_Clear_Check)
  };
};

}  // namespace pawspa
