#pragma once
// Stand-in for RestManager and its cushions: records each call in the world's call trace and does
// nothing else. The rest room's manager replaces this file. `GetAble_Cushion` answers what a test
// or the driver sets in `able_cushion`.

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

// Stand-in for one cushion of the rest room; `id` is its position (0 to 3).
class Data_Rest_Cushion final : public engine::Component {
 public:
  int id = 0;
  void Rest_Staff_Massage(int staff_id) { call("Rest_Staff_Massage(" + std::to_string(staff_id) + ")"); }
  void Rest_Staff_Hair(int staff_id) { call("Rest_Staff_Hair(" + std::to_string(staff_id) + ")"); }
  void Rest_Decrease() { call("Rest_Decrease"); }

 private:
  void call(const std::string& op) { trace_call(world(), "Data_Rest_Cushion[" + std::to_string(id) + "]." + op); }
};

class RestManager final : public engine::Singleton<RestManager> {
 public:
  static constexpr int kCushions = 4;
  void Initialize_RestRoom() { trace_call(world(), "RestManager.Initialize_RestRoom"); }
  void Check_StaffTired_OfflineTime() { trace_call(world(), "RestManager.Check_StaffTired_OfflineTime"); }
  void Check_Rest_OfflineTime() { trace_call(world(), "RestManager.Check_Rest_OfflineTime"); }
  // The four cushions in cushion order.
  std::vector<Data_Rest_Cushion*> List_Cushions;
  int able_cushion = -1;
  int GetAble_Cushion() const { return able_cushion; }

 protected:
  void on_awake() override {
    for (int k = 0; k < kCushions; ++k) {
      auto& c = world().create_object("Cushion_0" + std::to_string(k + 1), &object()).add_component<Data_Rest_Cushion>();
      c.id = k;
      List_Cushions.push_back(&c);
    }
  }
};

}  // namespace pawspa
