#pragma once
// RestManager: the rest room. It builds the room's picture lists once when it is created, starts
// the four cushions and the decorations at start-up, counts every running rest down on each
// fixed step (countdown label, time mirror, end of rest, speech roll), lets the rests and the
// staff's tiredness catch up on the time the game was away, buys a cushion for the shop, hands
// the staff windows a free cushion, and equips variants for the shop, the cheat and the tutorial
// (sound, save, picture, cloud, camera).
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/world.h"
#include "game/rooms/shared/room_picture.h"
#include "game/rooms/facility/facility_rows.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class Data_Rest_Cushion;
class Json_Rest_Object;

class RestManager final : public engine::Singleton<RestManager> {
 public:
  static constexpr int kCushions = 4;
  static constexpr int kEquipSound = 4;  // Facility_Buy
  static constexpr float kSpeechRoll = 30.0f;
  // The decorations in start-up order, by object_type key.
  static constexpr std::string_view kDecorations[] = {"Restroom_Bookcase", "Restroom_Snackbar", "Restroom_Rug",
                                                      "Restroom_FaceRug"};

  std::vector<engine::GameObject*> List_Cushions;  // cushion k carries the Data_Rest_Cushion of "Cushion_0k+1"
  std::vector<RoomPicture> Sprite_Cushion;         // shared by the four cushions
  engine::GameObject* Object_Bookcase = nullptr;
  std::vector<RoomPicture> Sprite_Bookcase;
  engine::GameObject* Object_Snackbar = nullptr;
  std::vector<RoomPicture> Sprite_Snackbar;
  engine::GameObject* Object_Restroom_Rug = nullptr;
  std::vector<RoomPicture> Sprite_Restroom_Rug;
  engine::GameObject* Object_Restroom_FaceRug = nullptr;
  std::vector<RoomPicture> Sprite_Restroom_FaceRug;
  std::array<float, kCushions> speechTime{};
  int speech_rate = 7;

  void ResoucresLoad();
  void Initialize_RestRoom();
  // 1 when any variant of the category is owned; 0 for any other name.
  int Check_Get_Cushion(std::string_view Object_Name) const;
  void Check_Rest_OfflineTime();
  void Check_StaffTired_OfflineTime();
  void Restroom_Cushion_Buy(int id);
  // The first cushion that is bought and free, or -1.
  int GetAble_Cushion() const;
  void GuideArrow_RestStaff();
  void Unactive_GuideArrow();

  // The live slot list of a category key; an empty list for any other name.
  const std::vector<Data_RestObject>& Get_RestroomObjectData(std::string_view Object_Name) const;
  void Initialize_Object();
  void Initialize_Equip(std::string_view object_type, int object_num);
  void Restroom_Object_Equip(std::string_view object_type, int object_num);

  Data_Rest_Cushion* cushion(int k) const;

 protected:
  void on_awake() override;
  void fixed_update(double dt) override;

 private:
  Json_Rest_Object* objects() const;
  // Shows variant object_num of a category in the room, then the cloud on that object.
  void show_variant(std::string_view object_type, int object_num);
  void cushion_step(int k, float dt);
};

// Registers the rest room's design components (the manager, the cushions and their bubbles, the
// computer and the speech window).
void register_rest_room_components(engine::ComponentFactory& factory);

}  // namespace pawspa
