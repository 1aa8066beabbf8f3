#pragma once
// Stand-in for HairManager: records each call in the world's call trace and does nothing else. The
// hair salon's manager replaces this file.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "game/core/assets_manager.h"
#include "game/core/call_trace.h"
#include "game/rooms/massage_rest/room_picture.h"
#include "game/staff/staff_portraits.h"

namespace pawspa {

struct Data_Staff_Hair;

// Stand-in component of a scene object (its manager points at it).
class Data_Hair_SaleStand final : public engine::Component {
 public:
  // Whether the stand is built (tests and the driver set it until the salon is built).
  bool isEnable = false;
  void Check_OfflineSale() { trace_call(world(), "Data_Hair_SaleStand.Check_OfflineSale"); }
};

// Stand-in for the toy train (its trip and picture come with the hair salon).
class Data_Hair_Train final : public engine::Component {
 public:
  void Train_Reset() { trace_call(world(), "Data_Hair_Train.Train_Reset"); }
  void Train_Standby() { trace_call(world(), "Data_Hair_Train.Train_Standby"); }
};

// Stand-in for a hair chair: its `id`, the group key of the pick-ups its guests drop (set in the
// scene; every table and chair has its own, never -1), whether it is bought and free, the guest
// it holds and the seat, and the service it offers (0 cut, 1 perm, 2 shampoo). No chair is bought
// until the hair salon is built; its operations toward the guest record their calls.
class Data_Hair_Chair final : public engine::Component {
 public:
  int id = 0;
  bool isEnable = false;
  bool isEmpty = true;
  engine::GameObject* Guest = nullptr;
  std::string Guest_Size;
  int hairType = 0;
  int Behaviour_Skill_Id = 0;
  std::vector<engine::Vec3> SitDown_Postion;  // the first is where the guest sits

  void Prepare_Hair_Cut() { trace_call(world(), "Data_Hair_Chair.Prepare_Hair_Cut"); }
  void Select_Behaviour() { trace_call(world(), "Data_Hair_Chair.Select_Behaviour"); }
  void Reservation_Hair() { trace_call(world(), "Data_Hair_Chair.Reservation_Hair"); }
  void Working_Hair_Cut(Data_Staff_Hair&) { trace_call(world(), "Data_Hair_Chair.Working_Hair_Cut"); }
  void Working_Hair_PermShampoo() { trace_call(world(), "Data_Hair_Chair.Working_Hair_PermShampoo"); }
  void Work_Reaction() { trace_call(world(), "Data_Hair_Chair.Work_Reaction"); }
  // Makes the chair usable (recorded; the salon's purchase comes with the salon).
  void Buy_Chair() {
    trace_call(world(), "Data_Hair_Chair.Buy_Chair(" + std::to_string(id) + ")");
    isEnable = true;
  }
};

class HairManager final : public engine::Singleton<HairManager> {
 public:
  // The four chairs in seat order (the main design's, by id, found on the first frame unless set).
  std::vector<Data_Hair_Chair*> List_Hair_Chair;
  // The cut reservation line, head first; guests add and remove themselves.
  std::vector<engine::GameObject*> List_Hair_Waiting;
  // A guest waiting for this service may now find a free staff member.
  void Check_Hair_Reservation() { trace_call(world(), "HairManager.Check_Hair_Reservation"); }
  // The staff portraits of the hire window, by look (their sprite names; 20 looks).
  std::vector<std::string> Sprite_Popup_HairStaff = portraits("Sprite_Popup_HairStaff");
  void Initialize_HairRoom() { trace_call(world(), "HairManager.Initialize_HairRoom"); }
  void Check_OfflineTime() { trace_call(world(), "HairManager.Check_OfflineTime"); }
  // Equips a salon object through its table (recorded; the salon's look and cloud come later).
  void Hair_Object_Equip(std::string_view object_type, int object_num);
  void Buy_Salestand() { trace_call(world(), "HairManager.Buy_Salestand"); }
  // The resting hair staff's pictures and animator controllers, by look: one placeholder picture
  // per look ("H_NN_01") until the salon's own lists are built.
  std::vector<RoomPicture> Sprite_Hair_Rest;
  std::vector<AssetRef> Anims_Hair_Rest;
  // The sales stand's scene object, carrying Data_Hair_SaleStand.
  engine::GameObject* Object_SaleStand = nullptr;
  // The one toy train.
  Data_Hair_Train* Train = nullptr;

 protected:
  void on_awake() override {
    const auto* assets = AssetsManager::instance(world());
    Sprite_Hair_Rest =
        numbered_pictures(world(), assets ? &assets->spriteAtlas_Staff_Hair_Rest : nullptr, "H_", kStaffLooks, "_01");
    if (assets) Anims_Hair_Rest = assets->Anim_Staff_Hair_Rest;
  }
  void start() override {
    if (!List_Hair_Chair.empty()) return;
    List_Hair_Chair = world().find_components<Data_Hair_Chair>(true);
    std::sort(List_Hair_Chair.begin(), List_Hair_Chair.end(),
              [](const Data_Hair_Chair* a, const Data_Hair_Chair* b) { return a->id < b->id; });
    for (auto* chair : List_Hair_Chair) {
      if (!chair->SitDown_Postion.empty()) continue;
      engine::Vec3 seat = chair->object().position();
      seat.y += 0.1;  // the guest sits just above the chair's middle
      chair->SitDown_Postion.push_back(seat);
    }
  }
};

}  // namespace pawspa
