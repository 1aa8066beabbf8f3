#pragma once
// StoreManager: runs the store's timers. Once the game is initialised, every fixed step counts
// the booster pack and the cool-downs of apple and wool entries 0 to 3 down; a time that falls
// below 0 ends (set to 0, the store saved, the badge shown, the store window refreshed). Entry 0
// of each list also decides whether its ad pack may be watched now, and the HUD badge shows
// exactly while one may. Nothing here starts a booster or a cool-down.
#include "engine/core/world.h"

namespace pawspa {

class StoreManager final : public engine::Singleton<StoreManager> {
 public:
  // Pack entries with a cool-down: 0 to 3 of each list.
  static constexpr int kCooldownEntries = 4;
  // A time that an offline catch-up would make negative is left at this, so play completes it.
  static constexpr double kCaughtUpSeconds = 0.1;

  // Apple entry 0 has no running cool-down; wool entry 0 neither, with the hair salon open.
  bool isAppleAdAble = false;
  bool isWoolAdAble = false;

  bool Check_BoosterPack() const;
  // The catch-up after the game was closed or paused: the booster and entry 0 of each list are
  // shortened by the offline seconds; the store is saved.
  void Check_OfflineTime();
  void BoosterPack_End();
  void Ad_Apple_Cooltime_Complete(int id);
  void Ad_Wool_Cooltime_Complete(int id);
  void Check_Popup_Data();

 protected:
  void fixed_update(double dt) override;
};

}  // namespace pawspa
