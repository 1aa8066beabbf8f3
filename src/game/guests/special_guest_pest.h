#pragma once
// What the two table pests share: the chase. Each tap (behind the learn-skill gate) adds one to
// the tap count, shows the chase bar filled count / 20 and a hit effect at a random spot on the
// pest; a strike of the hired guard bear adds four. At 20 the pest is chased: it takes no more
// taps and leaves, at once when its first story is seen (or, chased by a strike, while any story
// shows), else after that story, whose end sends it away. Strikes on a chased pest do nothing.
// Guest_Special_Hotdog_Effect sits on the hit effects and hides its object at the end of the
// effect's animation.
#include <vector>

#include "game/guests/special_guest_pattern.h"

namespace engine {
class Image;
}

namespace pawspa {

class Guest_Special_Hotdog_Effect final : public engine::Component {
 public:
  // Hides the object it sits on; bound to the end of the object's animation and to its
  // animation event of that name.
  void ActiveFalse();
  // Shows the effect again from the start of its animation.
  void Restart();

 protected:
  void start() override;
};

class Special_Guest_Pest : public Special_Guest_Pattern {
 public:
  static constexpr int kChaseTaps = 20;
  static constexpr int kStrikeTaps = 4;
  static constexpr int kTapSound = 14;  // Special_Swatter
  static constexpr int kRunawayByPolibearReport = 55;

  engine::GameObject* Tap_Canvas = nullptr;  // the chase bar's canvas, kept over the pest
  int Tap_Count = 0;
  engine::Image* Tap_Bar = nullptr;
  engine::GameObject* Tap_Effect = nullptr;

  void Count_Tap();
  // One strike of the guard bear.
  void Polibear_Attack();
  void GetRand_Report_RunawayByPolibear();
  bool chased() const { return Tap_Count >= kChaseTaps; }

 protected:
  using Special_Guest_Pattern::Special_Guest_Pattern;

  struct EffectArea {
    double x_min, x_max, y_min, y_max;  // local position of the hit effect
  };
  virtual EffectArea effect_area() const = 0;
  virtual bool strike_shows_effect() const = 0;
  // The pest's own part of being chased (its look, its bite).
  virtual void on_chased() = 0;
  // Before its first story opens (the hotdog stands still).
  virtual void before_story() {}
  virtual std::vector<Data_Special_Story>* story_list() = 0;
  virtual int story_fallback() const = 0;

  void Tap_Action() override { Count_Tap(); }
  // The chase bar hidden and set to follow this pest.
  void reset_chase();

 private:
  void add_taps(int taps, bool effect);
  void chased_now(bool by_strike);
};

}  // namespace pawspa
