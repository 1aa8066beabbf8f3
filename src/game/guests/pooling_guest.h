#pragma once
// Stand-in for the guest pool, its ordinary guests and its special guests, until the guests are
// built (that work replaces this file and pooling_guest.cpp). It holds what the pool will hold:
// 30 ordinary guests and one object of each special guest, all hidden while free. An invite shows
// the guest where the caller put it and records the call; a guest never walks or serves, it stays
// until `Exit_Special_Guest` / `Exit_Guest` (the driver's "guest leave") hides it again. The
// emperor, giraffe, hotdog and polar-bear guests add 1 to GameManager.SpecialGuest_Count when
// invited and take 1 off when they leave; the promoter bird starts its 180-s cool-down when it
// leaves; the cricket ends the night when it leaves.
#include <array>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/call_trace.h"
#include "game/guests/guest_rows.h"

namespace pawspa {

enum class Guest_State {
  None,
  Waiting,
  Massage_Waiting,
  Massage_Prepared,
  Massage_Reservation,
  Massage,
  Hair_Waiting,
  Hair_Prepared,
  Hair_Reservation,
  Hair,
};

// One ordinary guest.
class Guest_BehaviourTree final : public engine::Component {
 public:
  Guest_State GS = Guest_State::None;
  Data_Guest data_Guest;  // the guest kind's row
  int promote_type = 0;
  void Invite_Guest();
  void Invite_Guest_Tutorial();
  void Exit_Guest();
  // What a massage table calls back; recording stand-ins in guest_massage_stand_in.cpp.
  void Complete_Massage();
  void Cancled();
  void ReservationService();
};

// The special guests' common stand-in: the row it came for, its arrival and its leaving.
class Guest_Special : public engine::Component {
 public:
  explicit Guest_Special(std::string kind) : kind_(std::move(kind)) {}
  Data_Guest* data_special = nullptr;
  void Invite_Special_Guest();
  void Exit_Special_Guest();
  const std::string& kind() const { return kind_; }

 protected:
  virtual void on_invite() {}
  virtual void on_exit() {}

 private:
  std::string kind_;
};

// The four special guests counted in GameManager.SpecialGuest_Count.
class Counted_Special_Guest : public Guest_Special {
 public:
  using Guest_Special::Guest_Special;

 protected:
  void on_invite() override;
  void on_exit() override;
};

class Guest_Special_HumanBird final : public Guest_Special {
 public:
  Guest_Special_HumanBird() : Guest_Special("HumanBird") {}

 protected:
  void on_exit() override;
};
class Guest_Special_EmperorNyang final : public Counted_Special_Guest {
 public:
  Guest_Special_EmperorNyang() : Counted_Special_Guest("EmperorNyang") {}
};
class Guest_Special_Giraffe final : public Counted_Special_Guest {
 public:
  Guest_Special_Giraffe() : Counted_Special_Guest("Giraffe") {}
};
class Guest_Special_Hotdog final : public Counted_Special_Guest {
 public:
  Guest_Special_Hotdog() : Counted_Special_Guest("Hotdog") {}
};
class Guest_Special_Polibear final : public Counted_Special_Guest {
 public:
  Guest_Special_Polibear() : Counted_Special_Guest("Polibear") {}
};
class Guest_Special_Spaceship final : public Guest_Special {
 public:
  Guest_Special_Spaceship() : Guest_Special("SpaceShip") {}
};
// The space rabbit only has to be free when its ship is sent; it has no arrival of its own here.
class Guest_Special_SpaceRabbit final : public Guest_Special {
 public:
  Guest_Special_SpaceRabbit() : Guest_Special("SpaceRabbit") {}
};
class Guest_Special_Cricket final : public Guest_Special {
 public:
  Guest_Special_Cricket() : Guest_Special("Cricket") {}

 protected:
  void on_exit() override;
};

class Pooling_Guest final : public engine::Singleton<Pooling_Guest> {
 public:
  static constexpr int kOrdinaryGuests = 30;

  // Free means hidden.
  Guest_BehaviourTree* GetPooled_Guest() const;
  Guest_Special_HumanBird* Get_Special_HumanBird() const { return free(Special_HumanBird); }
  Guest_Special_EmperorNyang* Get_Special_EmperorNyang() const { return free(Special_EmperorNyang); }
  Guest_Special_Giraffe* Get_Special_Giraffe() const { return free(Special_Giraffe); }
  Guest_Special_Hotdog* Get_Special_Hotdog() const { return free(Special_Hotdog); }
  Guest_Special_Spaceship* Get_Special_SpaceShip() const { return free(Special_SpaceShip); }
  Guest_Special_SpaceRabbit* Get_Special_SpaceRabbit() const { return free(Special_SpaceRabbit); }
  Guest_Special_Polibear* Get_Special_Polibear() const { return free(Special_Polibear); }
  Guest_Special_Cricket* Get_Special_Cricket() const { return free(Special_Cricket); }
  bool Check_Active_Cricket() const { return Special_Cricket != nullptr && Special_Cricket->object().active_self(); }

  // Every special guest, in the order above.
  std::vector<Guest_Special*> specials() const;
  // The special guest of that kind name ("HumanBird", "Cricket", ...), or nullptr.
  Guest_Special* special_named(const std::string& kind) const;

  std::vector<Guest_BehaviourTree*> List_Guest;
  Guest_Special_HumanBird* Special_HumanBird = nullptr;
  Guest_Special_EmperorNyang* Special_EmperorNyang = nullptr;
  Guest_Special_Giraffe* Special_Giraffe = nullptr;
  Guest_Special_Hotdog* Special_Hotdog = nullptr;
  Guest_Special_Spaceship* Special_SpaceShip = nullptr;
  Guest_Special_SpaceRabbit* Special_SpaceRabbit = nullptr;
  Guest_Special_Polibear* Special_Polibear = nullptr;
  Guest_Special_Cricket* Special_Cricket = nullptr;

 private:
  template <class T>
  static T* free(T* guest) {
    return guest && !guest->object().active_self() ? guest : nullptr;
  }
};

// Makes the pool object with its 30 ordinary guests and eight special guests, all hidden.
Pooling_Guest& build_guest_pool_stand_in(engine::World& world);

}  // namespace pawspa
