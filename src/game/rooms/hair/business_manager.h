#pragma once
// BusinessManager: the five business staff in the rooms. Once start-up is done, each fixed step
// runs, in this order, the counter staff (collects the floor's pickups every 10 s while working),
// the promotion staff (brings a guest in on its own repeating timer), the service staff (serves
// the first seated guest, else walks to a seat), the cleaning staff (walks to litter and cleans
// it, else to a spot; wanders in the rest room while resting) and, while it is hired and the
// sales stand is open, the wig staff (works while any wig crafts). The counter, service and
// cleaning staff share one work and rest cycle on their rows' timers; the table is saved only
// when a phase switches. `Check_OfflineTime` catches the timers up on the time the game was
// closed. It also holds the business portraits and mood pictures the staff windows read.
//
// A main-scene object made in main_scene_core.cpp; its figures and spot lists come from the design
// designs/scenes/Main_Business (business_scene.cpp). The cleaning staff and the catch-up are in
// business_cleaning.cpp.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

struct Data_Staff_Business;

// Where the cleaning staff is in its trip.
enum class Cleaning { Wait = 0, Move = 1, Cleaning = 2, Complete = 3 };

class BusinessManager final : public engine::Singleton<BusinessManager> {
 public:
  // List positions of the five rows.
  static constexpr int kCounter = 0, kPromote = 1, kService = 2, kCleaning = 3, kWig = 4;
  static constexpr int kHired = 2;
  static constexpr double kCounterSeconds = 10;
  static constexpr double kServiceWaitSeconds = 5;
  static constexpr double kWalkSpeed = 1;
  static constexpr int kChances = 20;  // one in 20: 0 of 0..19
  static constexpr int kReportCounterVariant = 23, kReportCoworkers = 42, kReportMarketing = 43;
  static constexpr int kReportTrueCriminal = 50, kReportTrueCriminalNeeds = 38, kReportCleaning = 15;
  static constexpr int kPromoteKind = 2;
  static constexpr int kHairChairSpots = 4;  // the service spots' last entries, the chairs'
  static constexpr engine::Vec3 kServiceRestSpot{12.8, -3.5, 0};
  static constexpr int kWanderMin = 10, kWanderMax = 19;  // inclusive seconds
  static constexpr double kPauseMin = 3, kPauseMax = 5.5;
  static constexpr double kCleanDelay = 1;
  static constexpr double kCaughtUpSeconds = 0.1;

  engine::GameObject* Business_Staff_Counter = nullptr;
  engine::GameObject* Business_Staff_Promote = nullptr;
  engine::GameObject* Business_Staff_Promote_Effect = nullptr;
  engine::GameObject* Business_Staff_Service = nullptr;
  std::vector<engine::Vec3> Business_Staff_Service_RandomPosition;
  bool Business_Staff_Service_isMove = false;
  engine::GameObject* Business_Staff_Cleaning = nullptr;
  engine::GameObject* Business_Staff_Cleaning_Effect = nullptr;
  Cleaning Business_Staff_Cleaning_Status = Cleaning::Wait;
  engine::GameObject* Target_Trash = nullptr;
  std::vector<engine::Vec3> Business_Staff_Cleaning_RandomPosition;
  std::vector<engine::Vec3> Business_Staff_Cleaning_Rest_RandomPosition;
  engine::GameObject* Business_Staff_Wig = nullptr;
  std::vector<std::string> Sprite_Popup_BusinessStaff;
  std::vector<std::string> Sprite_Staff_Feeling;
  float business_counter_time = 0;
  float business_Service_time = 0;
  float Cleaning_Rest_Time = 0;

  void ResourcesLoad();
  void Initialize_BusinessStaff();
  void BusinessStaff_Counter(double dt);
  void BusinessStaff_Promote(double dt);
  void BusinessStaff_Service(double dt);
  void BusinessStaff_Cleaning(double dt);
  void BusinessStaff_Wig();
  void BusinessStaff_ReciveService();
  void BusinessStaff_Service_Rest();
  void Active_Promote_Effect();
  void Active_Promote_Effect_2();
  void GetReport_Marketing();
  void GetRand_Report_TrueCriminal();
  void Cleaning_Prepare();
  void NonCleaning_Prepare();
  void Check_OfflineTime();

  // The row at a list position (nullptr without the tables or the row).
  Data_Staff_Business* row(int position) const;
  // Whether the cleaning or the pause routine runs (for the dump).
  bool cleaning_routine_runs() const;

 protected:
  void on_awake() override { ResourcesLoad(); }
  void start() override;
  void fixed_update(double dt) override;

 private:
  // What one step of the shared cycle did.
  enum class Cycle { none, acted, switched_at_start, switched_after };
  // One step of the shared work and rest cycle; `work` and `rest` are the phase's actions.
  using PhaseActions = std::function<void(Data_Staff_Business&)>;
  Cycle cycle(int position, engine::GameObject* staff, double dt, const PhaseActions& work, const PhaseActions& rest);
  // Switches the row's phase when the step asked for it (`rested` runs after a switch to rest,
  // before the save); the table is saved. False when nothing switched.
  bool switch_phase(int position, Cycle c, const std::function<void()>& rested = {});
  void switch_to_rest(Data_Staff_Business& r);
  void switch_to_work(Data_Staff_Business& r);
  void save_table();
  void set_working_flag(engine::GameObject* staff, bool on);  // the animator bool "Working"
  // Stops the walker's moves, faces it towards `to` and walks there at 1 unit per second.
  void walk(engine::GameObject& staff, const engine::Vec3& to, std::function<void()> arrived);
  bool roll_one_in_20();
  void start_service_trip();
  void start_cleaning_trip();
  void cleaning_rest_wander();
  engine::Routine Cleaing();
  engine::Routine NonCleaning();
  void start_cleaning_routine(const char* name, engine::Routine r);

  bool empty_spots_logged_ = false;
};

// Makes the business staff's design root known to designs.
void register_business_components(engine::ComponentFactory& f);
// Builds the business staff's design (designs/scenes/Main_Business) and hands its figures and
// spot lists to the manager.
void build_business_scene(engine::World& world);

}  // namespace pawspa
