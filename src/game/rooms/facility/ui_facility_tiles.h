#pragma once
// The facility shop's category tiles, one class per room: a tile shows its category's equipped
// icon (or the empty frame while nothing of it is owned) and opens the category's detail panel.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/rooms/facility/facility_rooms.h"

namespace pawspa {

template <class Kind>
class FacilityTile : public engine::Component {
 public:
  int id = 0;
  int Enable = 0;
  engine::Image* icon = nullptr;
  engine::GameObject* Empty = nullptr;
  std::vector<std::string> sprites;
  engine::GameObject* ui_Special = nullptr;  // massage and hair tiles only
  double sizeScale = 1;

  void Set_Data();
  int Get_Enable();
  // The category's live slot list (an empty one for an id of no category of the room).
  const std::vector<typename Kind::Row>& Get_JsonData();
  void Go_Menu_Detail();

  // The variant position the icon shows (-1 while nothing is owned); for the dump.
  int shown() const { return shown_; }

 protected:
  void awake() override;
  void start() override { Set_Data(); }

 private:
  std::vector<typename Kind::Row> none_;
  int shown_ = -1;
};

class UI_Facility_Massage final : public FacilityTile<MassageFacility> {};
class UI_Facility_Hair final : public FacilityTile<HairFacility> {};
class UI_Facility_Restroom final : public FacilityTile<RestFacility> {};

}  // namespace pawspa
