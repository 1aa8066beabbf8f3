#pragma once
// Massage skill formulas: the apples a guest tips for a massage with a skill at a level, and the
// experience the skill needs before its next level. Pure; a skill id outside 1000 to 1039 gives 0.
#include <array>
#include <cstdint>

namespace pawspa::Calcuration_Data_Massage_Skill {

class CalcurationMassageSkill {
 public:
  static constexpr std::int32_t kFirstSkill = 1000;
  static constexpr std::int32_t kSkills = 40;

  // Tip = per_level * lv + base, in 32-bit integers.
  static std::int32_t CalcurationMassageSkill_Tip(std::int32_t skill_id, std::int32_t lv) {
    if (!known(skill_id)) return 0;
    const Line& l = kTip[static_cast<std::size_t>(skill_id - kFirstSkill)];
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(l.per_level) * static_cast<std::uint32_t>(lv) +
                                     static_cast<std::uint32_t>(l.base));
  }
  static std::int32_t CalcurationMassageSkill_MaxExp(std::int32_t skill_id, std::int32_t lv) {
    if (!known(skill_id)) return 0;
    return static_cast<std::int32_t>(20u * static_cast<std::uint32_t>(lv) + 10u +
                                     static_cast<std::uint32_t>(skill_id - kFirstSkill));
  }

 private:
  struct Line {
    std::int32_t per_level;
    std::int32_t base;
  };
  static constexpr bool known(std::int32_t id) { return id >= kFirstSkill && id < kFirstSkill + kSkills; }
  static constexpr std::array<Line, kSkills> kTip = {{
      {170, -70},   {200, -80},   {240, -100},  {300, -130},  {350, -140},  {400, -130},  {430, -80},
      {250, -100},  {470, 160},   {480, 230},   {500, 290},   {510, 340},   {520, 430},   {530, 570},
      {540, 210},   {550, 800},   {580, 890},   {610, 990},   {630, 1220},  {650, 1450},  {700, 1800},
      {720, 1080},  {750, 2000},  {800, 2220},  {850, 2500},  {870, 2630},  {900, 2700},  {950, 2950},
      {970, 3030},  {980, 1520},  {1020, 3680}, {1040, 3760}, {1050, 3950}, {1100, 4300}, {1120, 4580},
      {1150, 4850}, {1180, 5120}, {1210, 5490}, {1250, 5850}, {1270, 6030},
  }};
};

}  // namespace pawspa::Calcuration_Data_Massage_Skill
