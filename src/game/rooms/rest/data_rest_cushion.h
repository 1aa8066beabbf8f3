#pragma once
// Data_Rest_Cushion: one of the rest room's four cushions, where one tired massage or hair staff
// member rests for a time set by the tiredness and the owned variants of the cushion's category,
// then comes back with no tiredness. Its saved state is row `id` of Json_Rest_Cushion; its look
// and rest share come from its category's slot list of Json_Rest_Object. The rest room's manager
// starts it, counts its rest down and rolls its speech bubble.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/pointer.h"
#include "game/rooms/facility/facility_rows.h"
#include "game/rooms/rest/rest_rows.h"

namespace engine {
class Label;
class SpriteRenderer;
}  // namespace engine

namespace pawspa {

struct Data_Staff_Hair;
struct Data_Staff_Massage;
class SavedTables;

class Data_Rest_Cushion final : public engine::Component, public engine::PointerHandler {
 public:
  static constexpr int kRestSound = 3;         // Staff_Rest
  static constexpr double kInstantRest = 3600;  // seconds an instant rest takes off
  static constexpr double kShortestRest = 300;
  static constexpr int kTouchSound = 0;         // Touch
  static constexpr float kHonorLow = 1.0f;      // an honor drop is worth 1 to 4, both ends possible
  static constexpr float kHonorHigh = 4.0f;
  static constexpr int kShopTab = 2;            // the shop's rest-room tab

  int id = 0;         // cushion number 0 to 3: position in the manager's list and row of the table
  int index = 30100;  // facility category id: 30100, 30200, 30300 or 30800
  bool isEnable = false;
  bool isEmpty = true;
  engine::GameObject* GuideArrow = nullptr;
  engine::SpriteRenderer* Cushion = nullptr;  // the equipped variant's picture
  engine::GameObject* staff = nullptr;        // the resting staff member (sprite and animator)
  engine::GameObject* TimeStamp = nullptr;    // the countdown box (on the rest room's canvas)
  engine::Label* TimeText = nullptr;
  engine::GameObject* Speech = nullptr;       // the speech bubble, carrying Data_Rest_Cushion_Speech
  engine::GameObject* Placeholder = nullptr;  // the spot's look while the cushion is not bought
  int Staff_Id = 0;
  std::string Staff_Type;

  void Initialize_Cushion();
  void Equip_Cushion();
  void Buy_Cushion();
  // Seats a massage or hair staff row here. Only a bought, free cushion takes one, and only an
  // idle staff member (work 0); anything else is refused (false) and logged.
  bool Rest_Staff_Massage(int staff_id);
  bool Rest_Staff_Hair(int staff_id);
  double GetRestTime_Massage(int staff_id) const;
  double GetRestTime_Hair(int staff_id) const;
  void TimeSync();
  void Rest_Decrease();
  void Rest_Complete();
  void GetReport_Rest();
  void GetRand_Report_FelindoBand();
  // The slot list of the cushion's category; an empty list for any other id.
  const std::vector<Data_RestObject>& Get_CushionData() const;
  void OnSpeech();
  void Check_GuideArrow();
  // One honor pick-up worth 1 to 4 (a real number) hops out of the cushion; with no free
  // pick-up in the pool nothing drops (logged).
  void Drop_Honor();
  // The windows a tap opens: the resting staff member's detail window, the shop at this
  // cushion's category.
  void Open_Rest_Staff_Detail();
  void Open_Facility_Restroom_Cushion();

  // Taps: a press selects the cushion; the release opens the send-to-rest window (free), the
  // staff member's window (resting) or the shop (not bought); leaving ends the selection.
  void on_pointer_down(const engine::PointerEvent& e) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent& e) override;

  // The cushion's row of Json_Rest_Cushion (null when the table has no row `id`).
  Data_Cushion* row() const;

 protected:
  void late_update(double dt) override;

 private:
  SavedTables* tables() const;
  bool can_seat(int staff_id, std::size_t staff_count, int work, const char* kind) const;
  void show_resting(int position, int look);
  void begin_seat(int staff_id, const char* type, int position, int look);
  double rest_time(double tired, double hp) const;
  void take_seat(int staff_id, int position, double t);
};

}  // namespace pawspa
