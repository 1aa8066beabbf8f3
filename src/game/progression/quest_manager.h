#pragma once
// QuestManager: the day's draw of the daily quests. At a new day (or when forced, as the opening
// tutorial ends) the bonus row loses its count and claim, every other row is cleared, and five
// open rows of five different types are accepted, drawn with the world's random source. The
// table is saved; its `isComplete` is left as it was.
#include "engine/core/world.h"

namespace pawspa {

class QuestManager final : public engine::Singleton<QuestManager> {
 public:
  static constexpr int kDailyQuests = 5;

  // Draws only when ForceAble is 1 or the clock's last day check found a new day.
  void Accept_DailyQuest(int ForceAble);
};

}  // namespace pawspa
