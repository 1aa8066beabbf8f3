#pragma once
// SpecialGuestManager: the two timed events bought with a rewarded advertisement (the 60 s
// promotion event, during which a guest is asked for every 2 s, and the guard bear's 300 s
// service), the special guests' stories (it shows the story canvas) and their book entries.
// Neither event is saved: a restart of the scene ends them without their end steps.
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace pawspa {

// A special guest's report roll: one in 20 (a whole number of 0 to 19 that comes out 0) counts
// the report at `position` once.
void Roll_Report_OneIn20(engine::World& world, int position);

class SpecialGuestManager final : public engine::Singleton<SpecialGuestManager> {
 public:
  static constexpr double kPromoteSeconds = 60;
  static constexpr double kInviteSeconds = 2;
  static constexpr double kPolibearSeconds = 300;

  engine::GameObject* SpecialStory_Canvas = nullptr;  // room taps are ignored while it shows
  bool isSpecial_Promote = false;
  engine::GameObject* Humanbird_Partner = nullptr;
  double promoteTime = 0;
  double inviteTime = 0;
  bool isSpecial_Polibear = false;
  double polibearTime = 0;
  std::vector<engine::Vec2> Polibear_RandomPosition;

  void Show_SpecialStory(int id);
  void Special_Promote();
  void Special_Promote_Complete();
  void Special_Polibear();
  void Special_Polibear_Complete();
  // Collects the last special kind with that number when it is open and not yet collected: sound
  // 32, the kind collected and saved, then its book popup and the book's red dot when there is one.
  void GetDictionary_SpecialGuest(int num);
  void GetRand_Report_SpecialPromote();
  void GetRand_Report_EaterPolibear();

 protected:
  void fixed_update(double dt) override;
};

}  // namespace pawspa
