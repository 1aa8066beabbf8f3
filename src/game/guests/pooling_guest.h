#pragma once
// Pooling_Guest: every guest of the spa, made once on the pool's first frame from the design's
// templates and never made or destroyed later: 50 ordinary guests under `Panel_Guest` and one
// object of each special guest under `Panel_Special`. A guest is free exactly when it is switched
// off; a caller that takes one switches it on itself, and a guest switches itself off when it
// leaves. The pool also finds the guest that the service business staff serves next.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/guests/guest_behaviour_tree.h"
#include "game/guests/guest_special_cricket.h"
#include "game/guests/guest_special_emperor.h"
#include "game/guests/guest_special_giraffe.h"
#include "game/guests/guest_special_hotdog.h"
#include "game/guests/guest_special_humanbird.h"
#include "game/guests/guest_special_polibear.h"
#include "game/guests/guest_special_spacerabbit.h"
#include "game/guests/guest_special.h"

namespace pawspa {

class Pooling_Guest final : public engine::Singleton<Pooling_Guest> {
 public:
  static constexpr int kOrdinaryGuests = 50;

  engine::GameObject* Guest = nullptr;  // the ordinary guest's template
  engine::GameObject* Panel_Guest = nullptr;
  std::vector<Guest_BehaviourTree*> List_Guest;  // in the order made
  engine::GameObject* Panel_Special = nullptr;
  engine::GameObject* HumanBird = nullptr;  // each special guest's template, then its object
  Guest_Special_HumanBird* Special_Guest_HumanBird = nullptr;
  engine::GameObject* EmperorNyang = nullptr;
  Guest_Special_EmperorNyang* Special_Guest_EmperorNyang = nullptr;
  engine::GameObject* Hotdog = nullptr;
  Guest_Special_Hotdog* Special_Guest_Hotdog = nullptr;
  engine::GameObject* Giraffe = nullptr;
  Guest_Special_Giraffe* Special_Guest_Giraffe = nullptr;
  engine::GameObject* SpaceShip = nullptr;
  Guest_Special_Spaceship* Special_Guest_SpaceShip = nullptr;
  engine::GameObject* SpaceRabbit = nullptr;
  Guest_Special_Spacerabbit* Special_Guest_SpaceRabbit = nullptr;
  engine::GameObject* Polibear = nullptr;
  Guest_Special_Polibear* Special_Guest_Polibear = nullptr;
  engine::GameObject* Cricket = nullptr;
  Guest_Special_Cricket* Special_Guest_Cricket = nullptr;

  // The first ordinary guest that is switched off, or none when all 50 are in play.
  Guest_BehaviourTree* GetPooled_Guest() const;
  // The first ordinary guest in play, out of its back-off and waiting at its seat for its
  // service (`Massage_Prepared` or `Hair_Prepared`), or none.
  Guest_BehaviourTree* Get_Guest() const;
  Guest_Special_HumanBird* Get_Special_HumanBird() const { return free(Special_Guest_HumanBird); }
  Guest_Special_EmperorNyang* Get_Special_EmperorNyang() const { return free(Special_Guest_EmperorNyang); }
  Guest_Special_Hotdog* Get_Special_Hotdog() const { return free(Special_Guest_Hotdog); }
  Guest_Special_Giraffe* Get_Special_Giraffe() const { return free(Special_Guest_Giraffe); }
  Guest_Special_Spaceship* Get_Special_SpaceShip() const { return free(Special_Guest_SpaceShip); }
  Guest_Special_Spacerabbit* Get_Special_SpaceRabbit() const { return free(Special_Guest_SpaceRabbit); }
  Guest_Special_Polibear* Get_Special_Polibear() const { return free(Special_Guest_Polibear); }
  Guest_Special_Cricket* Get_Special_Cricket() const { return free(Special_Guest_Cricket); }
  bool Check_Active_Cricket() const {
    return Special_Guest_Cricket != nullptr && Special_Guest_Cricket->object().active_self();
  }

  // Every special guest, in the order above (none before the pool is filled).
  std::vector<Guest_Special*> specials() const;
  // The special guest of that kind name ("HumanBird", "Cricket", ...), or nullptr.
  Guest_Special* special_named(const std::string& kind) const;

  // Makes every guest (the pool's first frame runs this; later calls do nothing).
  void Fill();
  bool filled() const { return filled_; }

 protected:
  void start() override { Fill(); }

 private:
  template <class T>
  static T* free(T* guest) {
    return guest && !guest->object().active_self() ? guest : nullptr;
  }
  template <class T>
  T* make_special(engine::GameObject* from, const char* what);

  bool filled_ = false;
};

}  // namespace pawspa
