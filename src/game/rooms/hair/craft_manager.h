#pragma once
// CraftManager: the wig crafts. A craft makes a batch of one wig kind: apples and wool are paid
// when it starts, its time counts down on every fixed step once start-up is done, and at the end
// the batch goes into the wig's stock and experience (capped at the level's threshold). How many
// kinds may craft at once depends on the wig business staff. The time the game was closed is
// taken off the running crafts, but a craft only ever completes in the fixed step. The craft
// state lives in the wig table's rows; this manager keeps only the count of running crafts.
#include <cstdint>

#include "engine/core/world.h"

namespace pawspa {

struct Data_Wig;

class CraftManager final : public engine::Singleton<CraftManager> {
 public:
  static constexpr int kWigStaff = 4;  // position of the wig staff in the business staff rows
  static constexpr int kRefusedSound = 0;
  static constexpr int kCraftSound = 22;
  static constexpr int kSaleChapter = 190;
  static constexpr double kCaughtUpSeconds = 0.1;
  static constexpr const char* kRefusedText = "Popup_Wig_Message_00";

  int multiple_craft = 0;
  bool isCraftEnable = false;
  // The wig whose craft an ad was asked to shorten (its id; 0 for none): the reward cuts that
  // craft also when the detail window has closed meanwhile.
  std::int32_t Reducetime_Wig = 0;

  // How many kinds may craft at once, from the wig business staff (0 without the tables).
  int craft_limit() const;
  // Counts the running crafts and whether one more may start.
  void Check_MultipleCraft();
  // Starts a craft of `craft_count` wigs of `data`'s kind, or refuses it at the limit (nothing
  // paid). Returns whether it started.
  bool Craft_Wig(const Data_Wig& data, double craft_time, int craft_count, int craft_price, int craft_material);
  // Takes the time the game was closed off every running craft; one save.
  void Check_OfflineTime();
  // Refreshes the open wig windows (the stand window's wig entries and the wig detail window).
  void Check_Popup_Data();
  // Takes `seconds` off the running craft of wig `id`; a craft left with no time completes at
  // once, as at the end of its countdown. A wig not crafting is left alone. Returns whether it
  // completed.
  bool Cut_Craft_Time(std::int32_t id, double seconds);

 protected:
  void fixed_update(double dt) override;

 private:
  void complete(Data_Wig& wig);
};

}  // namespace pawspa
