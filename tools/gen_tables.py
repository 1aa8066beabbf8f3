# Generates the headers of the saved tables that follow the plain pattern (one live list): the
# rows, the load, merge and save steps, and the declarations of the table's own operations (their
# definitions go in the table's .cpp file).
# Run from the repository root: python3 tools/gen_tables.py


def table(path, cls, row, record, live, local, resource, legacy, log_name, suffix, rows_h, own=(), forward=()):
    """local: the saved-row list of a table merged by `index` (None: merged by position). own: the
    lines that declare the table's own operations. forward: classes the declarations name."""
    return dict(path=path, cls=cls, row=row, record=record, live=live, local=local, resource=resource, legacy=legacy,
                log_name=log_name, suffix=suffix, rows_h=rows_h, own=own, forward=forward)


def quest_progress(line, what, args):
    return ("  // Adds %s to the now value of every row of quest `id`, claimed or not, uncapped; saves" % what,
            "  // the table once, also when no row matched.",
            "  void PutData_%sQuest_Value(%s);" % (line, args))


PROGRESSION, STAFF = "game/progression/progression_rows.h", "game/staff/staff_rows.h"
TABLES = [
    table("collection/json_report.h", "Json_Report", "Data_Report", "SaveData_Report", "List_Report",
          "Local_List_Report", "JsonData_15_Report", "Report", "Report", "Report", "game/collection/collection_rows.h"),
    *(table("collection/json_dictionary_staff_%s.h" % book.lower(), "Json_Dictionary_Staff_" + book,
            "Data_Dictionary_Staff_" + book, "SaveData_Dictionary_Staff_" + book, "List_Dictionary_Staff_" + book,
            "Local_List_Dictionary_Staff_" + book, "JsonData_%s_Dictionary_Staff_%s" % (number, book),
            "Dictionary_Staff_" + book, "Dictionary Staff " + book, "Dictionary_Staff_" + book,
            "game/collection/collection_rows.h")
      for book, number in (("Massage", 16), ("Hair", 17))),
    *(table("progression/json_%squest.h" % line.lower(), "Json_%sQuest" % line, "Data_%sQuest" % line,
            "SaveData_%sQuest" % line, "List_%sQuest" % line, "Server_List_%sQuest" % line,
            "JsonData_%d_%s_Quest" % (number, line), line + "Quest", line + "Quest", line + "Quest", PROGRESSION,
            own=quest_progress(line, what, args))
      for line, number, what, args in (("Guide", 23, "1", "int id"), ("Luna", 25, "1", "int id"),
                                       ("Aily", 26, "value", "int id, int value"))),
    table("rooms/skills/json_skill_massage.h", "Json_Skill_Massage", "Data_Skill_Massage", "SaveData_Skill_Massage",
          "List_Skill_Massage", "Local_List_Skill_Massage", "JsonData_07_skill_massage", "Skill_Massage",
          "Skill Massage", "Skill_Massage", "game/rooms/skills/skill_rows.h",
          own=("  // The learned skills (Skill_massage_get 1; -1 and 0 are not).",
               "  int Count_MassageSkill() const;",
               "  // Whether any row, learned or not, has the experience for its next level.",
               "  bool Check_Upgradeable_MassageSkill() const;",
               "  // Developer cheat: every skill open and learned, then saved.",
               "  void GetAll_Skill();")),
    table("rooms/hair/json_hair_wig.h", "Json_Hair_Wig", "Data_Wig", "SaveData_Wig", "List_Hair_Wig",
          "Local_List_Hair_Wig", "JsonData_09_Hair_Wig", "Hair_Wig", "Hair Wig", "Hair_Wig", "game/rooms/hair/hair_rows.h",
          own=("  // Whether any wig is being crafted.",
               "  bool Check_Wig_Crafting() const;",
               "  // The first live row of wig `id`, or null.",
               "  Data_Wig* wig(std::int32_t id);")),
    table("staff/json_staff_business.h", "Json_Staff_Business", "Data_Staff_Business", "SaveData_Staff_Business",
          "List_Business_Staff", "Local_List_Staff_Business", "JsonData_04_staff_business", "Staff_Business",
          "Staff Business", "Staff_Business", STAFF,
          own=("  std::int32_t Count_Dictionary_Business() const;  // rows hired (Staff_Business_get 2); staff_table_ops.cpp",)),
    # by position
    # rooms/hair/json_salestand_item.h is written by hand: its load mends slots saved with no wigs.
    *(table("staff/json_staff_%s_inven.h" % kind.lower(), "Json_Staff_%s_Inven" % kind, "Data_%s_Inven" % kind,
            "SaveData_%s_Inven" % kind, "List_%s_Inven" % kind, None, "JsonData_%d_Staff_%s_Inven" % (number, kind),
            "Inven_" + kind, "Inven " + kind, kind + "_Inven", STAFF)
      for kind, number in (("Massage", 11), ("Hair", 12))),
    table("rooms/rest/json_rest_cushion.h", "Json_Rest_Cushion", "Data_Cushion", "SaveData_Cushion", "List_Cushions",
          None, "JsonData_08_cushion_restroom", "Rest_Cushion", "Rest Cushion", "Rest_Cushion",
          "game/rooms/rest/rest_rows.h", forward=("Json_Staff_Hair", "Json_Staff_Massage"),
          own=("  // Start-up: every massage and hair staff row, serving or resting, gets work 0 and rest time",
               "  // 0.0; nothing is saved (the rest room's start then marks the seated staff again). Defined in",
               "  // json_rest_cushion.cpp.",
               "  void Check_RestStaff(Json_Staff_Massage& massage, Json_Staff_Hair& hair) const;",
               "  // 1 while any cushion is in use, else 0.",
               "  int Check_GuideRest() const;")),
]


def header(t):
    cls, row, sfx = t["cls"], t["row"], t["suffix"]
    by_index = t["local"] is not None
    kind = "IndexMergedTable" if by_index else "PositionMergedTable"
    o = ["#pragma once",
         "// The saved table %s (merged by %s): its live rows, load, merge and save." %
         (cls, "`index`" if by_index else "position"),
         "// Generated by tools/gen_tables.py; the table's own operations go in a second file.",
         "#include <array>", "#include <vector>", "",
         '#include "game/save/save_records.h"', '#include "game/save/table_merge.h"', '#include "%s"' % t["rows_h"], "",
         "namespace pawspa {", ""]
    if t["forward"]:
        o += ["class %s;" % name for name in t["forward"]] + [""]
    o += ["class %s : public %s<%s, %s, %s> {" % (cls, kind, cls, row, t["record"]),
          " public:",
          '  static constexpr TableInfo kInfo{"%s", "%s", "GetUserData - %s Success"};' %
          (t["resource"], t["legacy"], t["log_name"]),
          "  explicit %s(TableEnv& env) : %s(env, kInfo) {}" % (cls, kind), "",
          "  std::vector<%s> %s;" % (row, t["live"])]
    if by_index:
        o += ["  std::vector<%s> %s;  // the saved rows during a merge" % (row, t["local"]),
              "  static constexpr std::array kLists = {&%s::%s};" % (cls, t["live"]),
              "  static constexpr std::array kLocalLists = {&%s::%s};" % (cls, t["local"]),
              "  static int route(std::int32_t) { return 0; }", ""]
    else:
        o += ["  static constexpr auto kList = &%s::%s;" % (cls, t["live"]), ""]
    o += ["  // New game: the shipped rows, one load step counted, the file written at once.",
          "  void Parsing_Json_%s() {" % sfx, "    Parsing();", "    count_load();", "    Save_Json_%s();" % sfx, "  }",
          "  void Parsing() { parse_rows(); }",
          "  // Merge of localJson over the shipped rows; one load step counted; writes nothing.",
          "  void Load_Json_%s() { merge_saved(); }" % sfx]
    if by_index:
        o.append("  void Overwrite_Data() { overwrite_lists(); }")
    o += ["  void Save_Json_%s() { write_save(); }" % sfx, ""]
    if t["own"]:
        o += list(t["own"]) + [""]
    o += ["  void new_game_step() override { Parsing_Json_%s(); }" % sfx,
          "  void merge_step() override { Load_Json_%s(); }" % sfx,
          "  nlohmann::ordered_json save_content() const override { return saved_rows(); }",
          "};", "", "}  // namespace pawspa"]
    return "\n".join(o) + "\n"


for t in TABLES:
    with open("src/game/" + t["path"], "w") as f:
        f.write(header(t))
