#pragma once
// MassageManager: the massage room. It holds the six tables, builds the room's picture lists once
// when it is created, sets the room up at start-up (which tables are bought, the equipped
// decorations), equips variants for the shop, the cheat and the tutorial (sound, save, picture,
// cloud, camera), and forwards a table's first purchase to the table. It keeps the reservation
// list of guests waiting at their table for a free staff member, retries its head when asked,
// and every 10 s of play may let a serving staff member speak.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/boot/assets_manager.h"
#include "game/rooms/shared/room_picture.h"
#include "game/rooms/facility/facility_rows.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class Data_MassageTable;
class Json_MassageObject;

class MassageManager final : public engine::Singleton<MassageManager> {
 public:
  static constexpr int kTables = 6;
  static constexpr int kStaffPictures = 20;
  static constexpr int kEquipSound = 4;  // Facility_Buy
  // The decorations in start-up order, by object_type key.
  static constexpr std::string_view kDecorations[] = {"Massage_Counter", "Massage_Window", "Massage_Frame",
                                                      "Massage_Rug",     "Massage_Pond",   "Massage_Prop"};

  std::vector<engine::GameObject*> List_Massage;  // table k carries the Data_MassageTable of "Table_0k+1"
  std::vector<RoomPicture> Sprite_Mat;
  engine::GameObject* Object_Counter = nullptr;
  std::vector<RoomPicture> Sprite_Counter;
  engine::GameObject* Object_Window = nullptr;
  std::vector<RoomPicture> Sprite_Window;
  engine::GameObject* Object_Frame = nullptr;
  std::vector<RoomPicture> Sprite_Frame;
  engine::GameObject* Object_Rug = nullptr;
  std::vector<RoomPicture> Sprite_Rug;
  engine::GameObject* Object_Pond = nullptr;
  std::vector<RoomPicture> Sprite_Pond;
  std::vector<AssetRef> Anim_Pond;
  engine::GameObject* Object_Prop = nullptr;
  std::vector<RoomPicture> Sprite_Prop;
  std::vector<RoomPicture> Sprite_Popup_MassageStaff;
  std::vector<AssetRef> Anims_MassageStaff;
  std::vector<RoomPicture> Sprite_Massage_Skill;
  std::vector<RoomPicture> Sprite_Massage_Rest;
  std::vector<AssetRef> Anims_Massage_Rest;
  std::vector<engine::GameObject*> List_Massage_Waiting;
  bool isSpeech = false;
  float SpeechTime = 0;

  void ResourcesLoad();
  void Initialize_MassageRoom();
  // First purchase of the table at position id (0 to 5).
  void MassageTable_Buy(int id);
  static constexpr double kReservationRetrySeconds = 0.05;
  static constexpr double kSpeechRollSeconds = 10;
  static constexpr int kSpeechRollChances = 100;
  static constexpr int kSpeechRollWins = 4;  // 0 to 4 speak

  // Tries the head of the reservation list 0.05 s later; every call waits on its own.
  void Check_Massage_Reservation();
  // A staff member at a table picked at random among the serving ones says a line.
  void Speech();

  // 1 when any variant of the category is owned, equipped or not; 0 for any other name.
  int Check_Get_Table(std::string_view Object_Name) const;
  // The live slot list of a category key; an empty list for any other name.
  const std::vector<Data_MassageObject>& Get_TempData(std::string_view Object_Name) const;
  void Initialize_Object();
  void Initialize_Equip(std::string_view object_type, int object_num);
  void Massage_Object_Equip(std::string_view object_type, int object_num);

  Data_MassageTable* table(int k) const;
  // The pond controller last given to the pond's animator (its resource path).
  const std::string& pond_controller() const { return pond_controller_; }

 protected:
  void on_awake() override;
  void start() override;
  void fixed_update(double dt) override;

 private:
  Json_MassageObject* objects() const;
  // Shows variant object_num of a category in the room, then the cloud on that object.
  void show_variant(std::string_view object_type, int object_num);
  engine::Routine Reservation_Retry();

  std::string pond_controller_;
};

// Registers the room's design components (the manager, the tables, the counter and its popup).
void register_massage_room_components(engine::ComponentFactory& factory);

}  // namespace pawspa
