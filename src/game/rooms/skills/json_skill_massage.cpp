/*
 * Answers questions about the whole list of massage skills and can unlock it at once.
 */
#include "game/rooms/skills/json_skill_massage.h"

#include <algorithm>

#include "game/rooms/skills/calcuration_massage_skill.h"

namespace pawspa {

using Calcuration_Data_Massage_Skill::CalcurationMassageSkill;

int Json_Skill_Massage::Count_MassageSkill() const {
  return static_cast<int>(std::count_if(List_Skill_Massage.begin(), List_Skill_Massage.end(),
                                        [](const Data_Skill_Massage& r) { return r.Skill_massage_get == 1; }));
}

// An empty list gives false. Skill 1003 at level 1 needs 20 * 1 + 10 + 3 = 33 experience, so 33
// counts and 32 does not.
bool Json_Skill_Massage::Check_Upgradeable_MassageSkill() const {
  return std::any_of(List_Skill_Massage.begin(), List_Skill_Massage.end(), [](const Data_Skill_Massage& r) {
    return r.Skill_massage_exp >= CalcurationMassageSkill::CalcurationMassageSkill_MaxExp(r.index, r.Skill_massage_lv);
  });
}

// Levels and experience stay as they are; the table is saved once, after the loop.
void Json_Skill_Massage::GetAll_Skill() {
  for (Data_Skill_Massage& r : List_Skill_Massage) {
    r.Skill_massage_open = 1;
    r.Skill_massage_get = 1;
  }
  Save_Json_Skill_Massage();
}

}  // namespace pawspa
