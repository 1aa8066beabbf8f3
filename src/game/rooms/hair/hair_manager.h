#pragma once
// HairManager: the hair salon room. It sets the room up from the player's record and the hair
// object table (the closed salon with its sign or the open one, the four chairs, the stand's
// field, building site or stand, the mirrors, prop, lamp, rail and train), sells the salon for
// 50,000 apples once honor has reached 200, runs the stand's ten-hour build countdown (also
// before start-up is done), puts each equipped look in place, offers the head of the cut
// reservation line a free staff member, rolls the working hair staff's speech every 10 s, counts
// the train's trip down, and catches both timers up on the time the game was closed. It also
// holds the hair staff's and the room objects' picture lists other rooms read.
//
// A design component of the main scene's hair room (designs/scenes/Main.json); the train is
// `Data_Hair_Train` (data_hair_train.h).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "game/boot/assets_manager.h"
#include "game/rooms/hair/data_hair_chair.h"
#include "game/rooms/hair/data_hair_sale_stand.h"
#include "game/rooms/hair/data_hair_train.h"
#include "game/rooms/shared/room_picture.h"
#include "game/rooms/facility/facility_rows.h"
#include "game/staff/staff_portraits.h"

namespace engine {
class Label;
}

namespace pawspa {

class HairManager final : public engine::Singleton<HairManager> {
 public:
  static constexpr int kChairs = 4;
  static constexpr int kWigKinds = 16;  // wigs 100 to 115
  static constexpr int kSalonApples = 50000;
  static constexpr double kSalonHonor = 200;
  static constexpr double kBuildSeconds = 36000;
  static constexpr double kCaughtUpSeconds = 0.1;
  static constexpr double kReservationSeconds = 0.05;
  static constexpr double kSpeechRollSeconds = 10;
  static constexpr int kSpeechRollChances = 100;
  static constexpr int kSpeechRollWins = 4;  // 0 to 4 of 0..99
  static constexpr int kEquipSound = 4;
  static constexpr int kSignSound = 0;
  static constexpr int kSalonBought = 13;  // achievement code
  static constexpr int kSalonReport = 36;
  static constexpr const char* kSalonEvent = "Open_hair_object";

  engine::GameObject* Hairshop_Buy = nullptr;
  engine::GameObject* Hairshop_Open = nullptr;
  engine::GameObject* Salestand_Buy = nullptr;
  engine::GameObject* Salestand_Cooltime = nullptr;
  engine::Label* Text_Salestand_Cooltime = nullptr;
  engine::GameObject* Object_SaleStand = nullptr;  // carries Data_Hair_SaleStand
  std::vector<RoomPicture> Sprite_SaleStand;
  std::vector<Data_Hair_Chair*> List_Hair_Chair;  // chairs 1 to 4
  std::vector<RoomPicture> Sprite_Hair_Chair;
  std::vector<engine::GameObject*> List_Hair_Mirror;
  std::vector<RoomPicture> Sprite_Hair_Mirror;
  engine::GameObject* Object_Hair_Prop = nullptr;
  std::vector<RoomPicture> Sprite_Hair_Prop;
  engine::GameObject* Object_Hair_Lamp = nullptr;
  std::vector<RoomPicture> Sprite_Hair_Lamp;
  engine::GameObject* Object_Hair_Rail = nullptr;
  engine::GameObject* Object_Hair_Train = nullptr;
  Data_Hair_Train* _Train = nullptr;
  std::vector<RoomPicture> Sprite_Hair_Train;
  std::vector<AssetRef> Anim_Hair_Train;
  // The staff portraits of the hire window, by look (their sprite names; 20 looks).
  std::vector<std::string> Sprite_Popup_HairStaff = portraits("Sprite_Popup_HairStaff");
  std::vector<AssetRef> Anims_HairStaff;
  std::vector<RoomPicture> Sprite_Hair_Rest;
  std::vector<AssetRef> Anims_Hair_Rest;
  std::vector<std::string> Wig_Sprites;  // wig id - 100
  // The cut reservation line, head first; guests add and remove themselves.
  std::vector<engine::GameObject*> List_Hair_Waiting;
  bool isSpeech = false;
  float SpeechTime = 0;
  engine::GameObject* GuideArrow = nullptr;

  void ResourcesLoad();
  void Initialize_HairRoom();
  void Initialize_Object();
  int Check_Get_Data(std::string_view type) const;
  // The row list of a type key (nullptr for a key of no list, or without the tables).
  std::vector<Data_HairObject>* Get_ObjectData(std::string_view type) const;
  void Hair_Initialize_Equip(std::string_view type, int position);
  void Hair_Object_Equip(std::string_view type, int position);
  void Buy_Chair(int position);
  void Buy_Salestand();
  void Buy_Hairshop();
  void Buy_Salestand_Field();
  void Salestand_Cooltime_Text(double dt);
  void Cooltime_Complete_Salestand();
  void Check_Hair_Reservation();
  void Speech();
  void Check_OfflineTime();
  void Cheat_HairOpen();
  void Show_GuideArrow_HairOpen();
  void Return_TrainAdventure();

  Data_Hair_SaleStand* stand() const;
  Data_Hair_Chair* chair(int position) const;

 protected:
  void on_awake() override { ResourcesLoad(); }
  void start() override;
  void fixed_update(double dt) override;

 private:
  engine::Routine Reservation_Check();
  // Steps 2 to 4 of putting a look in place: the table's equip, the look, the cloud puff.
  void put_look(std::string_view type, int position);
  void show_open_salon(int stand_state);
  void show_closed(bool on);
  void show_site(bool on);
};

}  // namespace pawspa
