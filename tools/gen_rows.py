# Generates the runtime row headers of the saved tables from one compact list. A row may carry the
# lines of its own member functions as a third element.
# Run from the repository root: python3 tools/gen_rows.py
T = {"i": "std::int32_t", "d": "double", "s": "std::string"}

def fields(spec):
    out = []
    for part in spec.split(";"):
        part = part.strip()
        if not part:
            continue
        a = part.split()
        name, t = a[0], a[1]
        default = a[2] if len(a) > 2 and not a[2].startswith("parse=") and a[2] != "derived" else None
        parse = [x for x in a if x.startswith("parse=")]
        derived = "derived" in a
        out.append((name, t, default, parse[0][6:] if parse else None, derived))
    return out

def default_of(t, d):
    if t == "s":
        return '""' if d is None else d
    if t == "d":
        return "0.0" if d is None else (d if "." in d else d + ".0")
    return "0" if d is None else d

def numbered(prefix, a, b, t="s"):
    return "; ".join(f"{prefix}{i:02d} {t}" for i in range(a, b + 1))

FILES = {
"src/game/player/data_user.h": ("The player's own record.", [
 ("Data_User", "UserData_StoreName s \"Felindo\"; UserData_Apple i; UserData_Honor d; UserData_Wool i; UserData_Churu i; UserData_Counter_Apple i; UserData_Trash_Count i; UserData_Hair_Open i; UserData_Massage_Training i; UserData_Hair_Training i; UserData_Hair_Salestand_Open i; UserData_Hair_Salestand_Cooltime d; UserData_D_Day i; UserData_Free_Employee i; UserData_Login_Time s; UserData_Upload_Time s; UserData_TrainAdventure_Time d; UserData_TrainAdventure_Reward i; UserData_GetAttendance i"),
]),
"src/game/staff/staff_rows.h": ("Staff rows and staff slot rows. Derived stats are computed on load, never read or saved.", [
 ("Data_Staff_Business", "index i; Staff_Business_lv i -1; Staff_Business_get i; Staff_Business_work i -1; Staff_Business_work_time d; Staff_Business_rest_time d; Staff_Business_buy i; Staff_Business_time d; Staff_Business_notice i; Staff_Business_name s; Staff_Business_content s; " + numbered("Staff_Business_field_", 1, 5)),
 ("Data_Staff_Massage", "index i; Staff_Massage_type i -1; Staff_Massage_stat i -1; Staff_Massage_inven i -1; Staff_Massage_lv i 0; Staff_Massage_get i; Staff_Massage_work i; Staff_Massage_tired d parse=int,double; Staff_Massage_time d; Staff_Massage_training i; Staff_Massage_speed d derived; Staff_Massage_tip i derived; Staff_Massage_hp i derived; " + numbered("Staff_Massage_field_", 1, 4)),
 ("Data_Staff_Hair", "index i; Staff_Hair_type i -1; Staff_Hair_stat i -1; Staff_Hair_inven i -1; Staff_Hair_lv i 1; Staff_Hair_get i; Staff_Hair_work i; Staff_Hair_tired d; Staff_Hair_time d; Staff_Hair_training i; Staff_Hair_speed d derived; Staff_Hair_tip i derived; Staff_Hair_material i derived; Staff_Hair_hp i derived; " + numbered("Staff_Hair_field_", 1, 4)),
 ("Data_Massage_Inven", "index i; Staff_Massage_inven_get i; Staff_Massage_inven_cooltime d parse=int,int; Staff_Massage_inven_index i -1"),
 ("Data_Hair_Inven", "index i; Staff_Hair_inven_get i; Staff_Hair_inven_cooltime d parse=int,int; Staff_Hair_inven_index i -1"),
]),
"src/game/rooms/facility/facility_rows.h": ("Rows of the massage room, rest room and hair salon object tables.", [
 ("Data_MassageObject", "index i; Massage_add_ability i; Massage_add_honor i; Massage_need_honor i; Massage_buy i; Massage_get i; Massage_set i; Massage_name s; Massage_content s; " + numbered("Massage_field_", 1, 3) + "; Massage_special i"),
 ("Data_RestObject", "index i; Restroom_cushion_time d; Restroom_add_ability i; Restroom_add_honor i; Restroom_need_honor i; Restroom_buy i; Restroom_get i; Restroom_set i; Restroom_name s; Restroom_content s; " + numbered("Restroom_field_", 1, 3)),
 ("Data_HairObject", "index i; Hair_add_ability i; Hair_add_honor i; Hair_need_honor i; Hair_buy i; Hair_get i; Hair_set i; Hair_name s; Hair_content s; " + numbered("Hair_field_", 1, 3) + "; Hair_special i"),
]),
"src/game/rooms/skills/skill_rows.h": ("Rows of the massage skill table.", [
 ("Data_Skill_Massage", "index i; Skill_massage_lv i; Skill_massage_honor i; Skill_massage_buy i; Skill_massage_open i; Skill_massage_get i -1; Skill_massage_exp i; Skill_massage_notice i; Skill_massage_time d; Skill_massage_public i; Skill_Massage_name s; Skill_Massage_content s; " + numbered("Skill_Massage_field_", 1, 6)),
]),
"src/game/rooms/rest/rest_rows.h": ("Rows of the rest cushion table.", [
 ("Data_Cushion", "index i; Cushion_using i; Cushion_time d; Cushion_staff i -1; Cushion_position i -1", [
  "// Back to a free cushion's values; the index stays.",
  "void Data_Cushion_Initialize() {",
  "  Cushion_using = 0;",
  "  Cushion_time = 0.0;",
  "  Cushion_staff = -1;",
  "  Cushion_position = -1;",
  "}"]),
]),
"src/game/rooms/hair/hair_rows.h": ("Rows of the wig table and the sales stand slot table.", [
 ("Data_Wig", "index i; Hair_Wig_Lv i; Hair_Wig_Value i; Hair_Wig_Open i; Hair_Wig_Need_Honor i; Hair_Wig_Buy i; Hair_Wig_Crafting i; Hair_Wig_Stand i -1; Hair_Wig_Craft_Time d; Hair_Wig_Exp i; Hair_Wig_Get i; Hair_Wig_Expected_Value i; Hair_Wig_name s; Hair_Wig_content s; " + numbered("Hair_Wig_field_", 1, 5)),
 ("Data_Salestand", "index i; Salestand_Item_Index i -1; Salestand_Item_Value i"),
]),
"src/game/core/guest_rows.h": ("Rows of the guest kinds table and the special-guest story table.", [
 ("Data_Guest", "index i; Guest_Size i; Guest_Type i; Guest_Sprite_Num i; Guest_Massage_01 i; Guest_Massage_02 i; Guest_Massage_03 i; Guest_Add_Money d; Guest_Time d; Guest_Require_Honor i; Guest_Require_Massage_01 i; Guest_Require_Massage_02 i; Guest_Require_Object_01 i; Guest_Require_Object_02 i; Guest_Require_Wig_01 i; Guest_Require_Wig_02 i; Guest_Require_Report i; Guest_Open i; Guest_Get i; Guest_Notice i; Guest_Story i; Guest_Name s; Guest_Content s; " + numbered("Guest_Field_", 1, 8)),
 ("Data_Special_Story", "index i; Story_Type i; Story_Character_Name s; Story_Content s; Story_Image i; Story_Image_Position i; Story_Get i"),
]),
"src/game/progression/progression_rows.h": ("Rows of the tutorial, quest line, attendance, achievement and daily quest tables.", [
 ("Data_Tutorial", "index i; Tutorial_Character_Name s; Tutorial_Content s; Tutorial_Image i; Tutorial_Image_Position i; Tutorial_Get i"),
 ("Data_GuideQuest", "index i; Guide_Name s; Guide_Content s; Guide_Now_Value i; Guide_Clear_Value i; Guide_Reward_Kind i; Guide_Reward_Value i; Guide_Clear_Check i"),
 ("Data_LunaQuest", "index i; Luna_Name s; Luna_Content s; Luna_Now_Value i; Luna_Clear_Value i; Luna_Reward_Kind i; Luna_Reward_Value i; Luna_Clear_Check i"),
 ("Data_AilyQuest", "index i; Aily_Name s; Aily_Content s; Aily_Now_Value i; Aily_Clear_Value i; Aily_Reward_Kind i; Aily_Reward_Value i; Aily_Clear_Check i"),
 ("Data_Attend", "index i; Attend_Reward_Get i"),
 ("Data_Achievement", "index i; Achievement_Quest_Type i; Achievement_Quest_Count i; Achievement_Quest_Max_Count i; Achievement_Quest_Reward i; Achievement_Quest_Reward_Value i; Achievement_Quest_Reward_Ad i; Achievement_Quest_Complete i; Achievement_Quest_Content s"),
 ("Data_DailtyQuest", "index i; Daily_Quest_Type i; Daily_Quest_Require_Open i; Daily_Quest_Require_Open_Value i; Daily_Quest_Open i; Daily_Quest_Count i; Daily_Quest_Max_Count i; Daily_Quest_Accept i; Daily_Quest_Reward_Type i; Daily_Quest_Reward_Value i; Daily_Quest_Complete i; Daily_Quest_Content s"),
]),
"src/game/collection/collection_rows.h": ("Rows of the report table and the two staff book tables.", [
 ("Data_Report", "index i; Report_Check_num i; Report_Max_Num i; Report_Get i; Report_grade i; Report_Honor i; Report_Honor_Get i; Report_Name s; Report_Content s; Report_Day s"),
 ("Data_Dictionary_Staff_Massage", "index i; Dictionary_Staff_Massage_Type i; Dictionary_Staff_Massage_Get i; Dictionary_Staff_Massage_Notice i; Dictionary_Staff_Massage_Name s; Dictionary_Staff_Massage_Content s; " + "; ".join(f"Dictionary_Staff_Massage_{k}_{i:02d} s" for k in ("Employ", "Rest", "Work") for i in range(3))),
 ("Data_Dictionary_Staff_Hair", "index i; Dictionary_Staff_Hair_Type i; Dictionary_Staff_Hair_Get i; Dictionary_Staff_Hair_Notice i; Dictionary_Staff_Hair_Name s; Dictionary_Staff_Hair_Content s; " + "; ".join(f"Dictionary_Staff_Hair_{k}_{i:02d} s" for k in ("Employ", "Rest", "Work") for i in range(3))),
]),
"src/game/services/store_rows.h": ("Rows of the store table.", [
 ("Data_Store", "index i; Shop_Kind i; Shop_Money_Value i; Shop_Price s; Shop_Buy_Count i; Shop_Buy_Max_Count i; Shop_Remaintime d; Shop_Cooltime d parse=int,int"),
]),
}

PARSE = {"int": "Parse::as_int", "double": "Parse::as_double"}

import os
for path, (comment, rows) in FILES.items():
    out = ["#pragma once", "// " + comment, "// Generated by tools/gen_rows.py; edit the list there.",
           "#include <array>", "#include <cstdint>", "#include <string>", "", '#include "game/save/saved_field.h"', "",
           "namespace pawspa {", ""]
    for name, spec, *members in rows:
        fl = fields(spec)
        out.append(f"struct {name} {{")
        for n, t, d, p, der in fl:
            out.append(f"  {T[t]} {n} = {default_of(t, d)};" + ("  // derived" if der else ""))
        if members:
            out.append("")
            out.extend("  " + line for line in members[0])
        out.append("};")
        out.append(f"template <>\nstruct RowFields<{name}> {{\n  using R = {name};\n  static constexpr std::array list = {{")
        items = []
        for n, t, d, p, der in fl:
            if der:
                continue
            if p:
                a, b = p.split(",")
                items.append(f'      F("{n}", &R::{n}, {PARSE[a]}, {PARSE[b]})')
            else:
                items.append(f'      F("{n}", &R::{n})')
        out.append(",\n".join(items))
        out.append("  };\n};\n")
    out.append("}  // namespace pawspa\n")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    open(path, "w").write("\n".join(out))
