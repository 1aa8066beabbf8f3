#pragma once
// ItemManager: everything that lies on the floor. It turns taps, sweeps and collect-alls on the
// pick-ups into batches, keeps the running sums of what is flying per source and slot, credits a
// sum when the batch's first pick-up lands, shows the floating "+N" texts and holds the four HUD
// icon anchors. It also keeps the litter piles: a new one every `Trash_CreateTime` up to five,
// the piles restored (and grown by the time away) at start-up, and the littered test that halves
// guest payments.
//
// Promises: a batch walk takes only shown pick-ups that still accept (whose flight has not
// started), so no pick-up enters two sums; a sum is credited once, by the landing of a batch's
// pick-up numbered 0, and set to 0. The litter count stays within 0 and 5 and is saved at every
// change. Nothing here is saved besides the count: sums, pick-ups and the timer die with the scene.
#include <array>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/render.h"
#include "game/core/pickup.h"

namespace pawspa {

class ItemManager final : public engine::Singleton<ItemManager> {
 public:
  // Sounds and punches of the collection.
  static constexpr int kStartSound = 0;
  static constexpr int kLandingSound = 5;
  static constexpr double kPunchApple = 0.8;
  static constexpr double kPunchHonorWool = 0.85;
  static constexpr double kPunchChuru = 1.0;
  // The Aily quest that gathers credited wool.
  static constexpr int kAilyWoolQuest = 108;
  // Litter: at most five piles; a pile per 1800 s away, five from 10,800 s on; the littered
  // test is a count above 2; at most 10 piles are placed at start-up.
  static constexpr int kMaxTrash = 5;
  static constexpr int kOfflineTrashSeconds = 1800;
  static constexpr int kOfflineTrashFullSeconds = 10800;
  static constexpr int kLitteredAbove = 2;
  static constexpr int kMaxStartupPiles = 10;
  static constexpr int kReportDetectiveTrio = 34;
  static constexpr int kDetectiveTrioType = 5;
  static constexpr int kCleanSound = 8;
  static constexpr int kLitterCleaned = 7;  // achievement and daily-quest type
  static constexpr double kDefaultTrashSeconds = 300;

  engine::Camera* cam = nullptr;
  engine::GameObject* UI_Apple_Icon = nullptr;
  std::array<int, 6> Massage_Apple_Value{};
  std::array<int, 6> Hair_Cut_Apple_Value{};
  int Salestand_Apple_Value = 0;
  int All_Apple_Value = 0;
  int Emperor_Apple_Value = 0;
  int OfflineSaleWig_Apple_Value = 0;
  engine::GameObject* UI_Honor_Icon = nullptr;
  std::array<double, 4> Rest_Honor_Value{};
  double Emperor_Honor_Value = 0;
  engine::GameObject* UI_Wool_Icon = nullptr;
  std::array<int, 6> Hair_Wool_Value{};
  int All_Wool_Value = 0;
  engine::GameObject* UI_Churu_Icon = nullptr;
  std::array<int, 6> Massage_Churu_Value{};
  std::array<int, 6> Hair_Churu_Value{};
  int All_Churu_Value = 0;
  float Trash_CreateTime = static_cast<float>(kDefaultTrashSeconds);
  float Trash_Time = 0;
  std::vector<std::string> Trash_Sprites;
  std::vector<engine::Vec2> TrashPos_Restroom;

  // Collection by tap or sweep.
  void GetItem_Apple(int id, int table_num, const std::string& room);
  void GetItem_Churu(int id, int table_num, const std::string& room);
  void GetItem_Wool(int id, int table_num);
  void GetItem_Honor(int id, int cushion_num);
  void GetItem_Apple_ByEmperor();
  void GetItem_Apple_OfflineSaleWig();
  void GetItem_Honor_ByEmperor();
  // Collect-alls (the counter staff every 10 s; apples and churu also the first-service step).
  void GetAll_Apple();
  void GetAll_Wool();
  void GetAll_Churu();

  // Landing credits.
  void GetItem_Apple_Action(const std::string& room, int id);
  void GetAll_Apple_Action();
  void GetAll_Apple_ByEmperor_Action();
  void GetAll_Apple_OfflineSaleWig_Action();
  void GetItem_Honor_Action(int id);
  void GetAll_Honor_ByEmperor_Action();
  void GetItem_Wool_Action(int id);
  void GetAll_Wool_Action();
  void GetItem_Churu_Action(const std::string& room, int id);
  void GetAll_Churu_Action();

  // A payment whose pool has no free pick-up: credited at once as its collection would be (the
  // landing's sound, punch and credit), its floating text at `at`. Apples, churu and wool only.
  void Credit_At_Once(PickUpKind kind, int value, const engine::Vec3& at);

  // The running sum of a room's slot (nullptr for an unknown room or a slot out of range).
  int* Apple_Sum(const std::string& room, int slot);
  int* Churu_Sum(const std::string& room, int slot);

  // Litter.
  void Create_Trash_CurrentTime();
  void Create_Trash();
  void Initialize_Trash();
  void OfflineTime_Trash();
  int Check_Trash_Count() const;
  bool Check_Trash() const;

  // One sweep step: the pick-up under the held primary pointer, if any, is swept.
  void Sweep();

 protected:
  void on_awake() override;
  void fixed_update(double dt) override;

 private:
  void Land(engine::GameObject* icon, double punch);
};

}  // namespace pawspa
