#pragma once
// The quest reward flyers, one kind per currency: a flyer starts at a world point above the
// popups, flies to its HUD icon in 0.6 s and credits its `quest_value` when it lands (apples with
// the quest flag, honor without it, churu and wool plain); apple and churu landings close the
// attendance board. A reward with no free flyer of its kind is credited at once, and flyers
// still in the air land at pause and quit, before the game-wide save.
#include "engine/core/world.h"
#include "game/core/reward_flyer.h"

namespace pawspa {

enum class QuestFlyerKind { apple, churu, honor, wool };

class QuestFlyer : public RewardFlyer {
 public:
  int quest_value = 0;
  void Get_Quest_Reward(float pos_x, float pos_y);
  // The landing's effects without the flight: sound, punch, credit, text, attendance board.
  void Get_Complete();
  bool in_flight() const { return in_flight_; }

 protected:
  explicit QuestFlyer(QuestFlyerKind kind) : kind_(kind) {}

 private:
  QuestFlyerKind kind_;
  bool in_flight_ = false;
};

class Quest_Apple final : public QuestFlyer {
 public:
  Quest_Apple() : QuestFlyer(QuestFlyerKind::apple) {}
};
class Quest_Churu final : public QuestFlyer {
 public:
  Quest_Churu() : QuestFlyer(QuestFlyerKind::churu) {}
};
class Quest_Honor final : public QuestFlyer {
 public:
  Quest_Honor() : QuestFlyer(QuestFlyerKind::honor) {}
};
class Quest_Wool final : public QuestFlyer {
 public:
  Quest_Wool() : QuestFlyer(QuestFlyerKind::wool) {}
};

// Credits `value` of a kind as its reward would on landing (balance, counters).
void credit_quest_reward(engine::World& w, QuestFlyerKind kind, int value);
// Takes a free flyer of the kind and flies `value` from the world point; with none free the
// amount is credited at once. False when it was credited at once.
bool fly_quest_reward(engine::World& w, QuestFlyerKind kind, int value, float pos_x, float pos_y);
// Lands every quest flyer still in the air (pause, quit), crediting its amount.
void land_quest_flyers(engine::World& w);

}  // namespace pawspa
