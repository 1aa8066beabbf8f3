#pragma once
// The emperor: it walks in and waits, untapped for ever. Its first tap tells its story, whose
// end starts its active phase; later taps start the phase at once. For 20 s it walks random
// loops and every tap drops a pick-up: nine times in ten apples worth twice the player's whole
// honor, else 1 to 3 honor; the last 5 s count down over it, and at 0 it walks out.
#include "game/guests/special_guest_pattern.h"

namespace engine {
class ComponentFactory;
class Label;
}  // namespace engine

namespace pawspa {

class Guest_Special_EmperorNyang final : public Special_Guest_Pattern {
 public:
  static constexpr double kActiveSeconds = 20;
  static constexpr double kCountdownFrom = 5;

  engine::GameObject* TextCanvas = nullptr;  // kept over the emperor
  engine::Label* Countdown = nullptr;
  double ActiveTime = 0;
  bool isActive = false;

  Guest_Special_EmperorNyang() : Special_Guest_Pattern("EmperorNyang") {}

  void Invite_Special_Guest() override;
  void Emperor_Active();
  void Emperor_ActiveMove();
  void Drop_Item();
  void GetRand_Report_EmperorNyang();
  // Twice the whole part of an honor balance, held within 32-bit apples (nothing for a balance
  // that is not a number).
  static int Apple_Value(double honor);

 protected:
  void fixed_update(double dt) override;
  void Tap_Action() override;
  void on_leave() override;
  void after_leave() override;
};

// "Guest_Special_EmperorNyang" {sprite, tap_area, animator, point, TextCanvas, Countdown}.
void register_emperor_components(engine::ComponentFactory& factory);

}  // namespace pawspa
