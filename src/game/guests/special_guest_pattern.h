#pragma once
// The pattern every walking special guest follows, built once: arrival (counted or not, tap area
// off, walk in), ready (sound, sorting, mirroring, tap area and hint on), selection by press and
// the tap behind the member's gate, the leave (walk out of the room, then through the door) and
// being free in the pool again. Each member's own values stand in one row of kSpecialMembers;
// each member class gives its tap action and what its leave adds.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/pointer.h"
#include "game/guests/guest_special.h"
#include "game/guests/json_special_story.h"

namespace engine {
class SpriteRenderer;
class Collider2D;
class Animator;
class Button;
class FieldReader;
}  // namespace engine

namespace pawspa {

enum class SpecialGate {
  none,             // the cricket
  learn_skill,      // the learn-skill tutorial chapter done
  game_started,     // GameManager.isGameInitialize
};

struct SpecialMember {
  std::string_view kind;  // the class name after "Guest_Special_"
  bool counted;           // raises SpecialGuest_Count while in the room
  std::string_view arrival_list;
  int arrival_entry;
  bool tap_at_arrival;
  std::string_view ready_layer;
  int ready_order;
  bool mirrored;
  SpecialGate gate;
  std::string_view departure_list;
  int departure_entry;
  int departure_order;  // the sorting of the walk out of the room
};

// The members, one row each (the UFO counts, the rabbit it brings does not; the cricket never).
inline constexpr std::array<SpecialMember, 8> kSpecialMembers = {{
    {"HumanBird", true, "List_Special_Path_Humanbird", 0, false, "Room_Main", 1, true, SpecialGate::learn_skill,
     "List_Special_Path_Humanbird", 1, 2},
    {"EmperorNyang", true, "List_Special_Path_EmperorNyang", 0, false, "Room_Waiting", 2, true,
     SpecialGate::learn_skill, "List_Special_Path_Humanbird", 1, 2},
    {"Giraffe", true, "List_Shop_Enter_Path", 0, false, "Room_Main", 2, false, SpecialGate::learn_skill,
     "List_Table_Exit_Path", 0, 1},
    {"Hotdog", true, "List_Table_Enter_Path", 0, true, "Room_Main", 3, false, SpecialGate::learn_skill,
     "List_Special_Path_Humanbird", 1, 2},
    {"Polibear", true, "List_Special_Path_Polibear", 0, false, "Room_Waiting", 1, true, SpecialGate::learn_skill,
     "List_Special_Path_Humanbird", 1, 2},
    {"Cricket", false, "List_Special_Path_Cricket", 0, false, "Room_Main", 1, false, SpecialGate::none,
     "List_Special_Path_Cricket", 1, 2},
    {"Spaceship", true, "List_Special_Path_Spaceship", 0, false, "Room_Main", 1, false, SpecialGate::none,
     "List_Special_Path_Spaceship", 1, 2},
    {"Spacerabbit", false, "", 0, false, "Room_Main", 1, false, SpecialGate::game_started, "", 0, 2},
}};

// The row of a member by its kind name, or nullptr.
const SpecialMember* special_member(std::string_view kind);
// Walks `walker` along path `entry` of the PathManager's list `list` (10 points a segment on a
// Catmull-Rom curve, 1 unit a second, linear), then runs `then`; without that path at once (logged).
void walk_special_path(engine::GameObject& walker, std::string_view list, int entry, std::function<void()> then);

// A special guest's offer popup: a close button that shows (scale 1) only 2 s after the popup,
// so the offer can be declined only then, and an advertisement button.
class UI_Special_Offer : public engine::Component {
 public:
  engine::Button* Btn_Cancle = nullptr;
  engine::Button* Btn_Ads = nullptr;

  void Active_Cancle();

  // Reads both buttons from the design and binds their clicks.
  static void bind(UI_Special_Offer& offer, engine::FieldReader& r, std::function<void()> cancel,
                   std::function<void()> ads);

 protected:
  void start() override { Active_Cancle(); }
};

class Special_Guest_Pattern : public Guest_Special, public engine::PointerHandler {
 public:
  explicit Special_Guest_Pattern(std::string kind);

  engine::SpriteRenderer* sprite = nullptr;  // the body, sorted and mirrored
  engine::Collider2D* tap_area = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* Point = nullptr;  // the tap hint

  void Invite_Special_Guest() override;
  virtual void Ready_Special_Guest();
  void Enter_Sound();
  void AnimChange(bool value);
  // Leaves the room: out of the room, then through the door, then free. A guest that is not in the
  // room changes no count and walks nowhere; what the member's leave adds runs either way.
  void Exit_Special_Guest() override;
  void Door_Exit();
  void Exit_Complete();

  bool tap_area_on() const;
  // Reads the design fields every member has: "sprite", "tap_area", "animator" (optional) and
  // its tap hint under `hint` ("Point" or "point").
  static void read_fields(Special_Guest_Pattern& c, engine::FieldReader& r, const char* hint);
  bool in_room() const { return in_room_; }
  const SpecialMember& member() const { return *member_; }

  void on_pointer_down(const engine::PointerEvent&) override;
  void on_pointer_up(const engine::PointerEvent& e) override;
  void on_pointer_exit(const engine::PointerEvent&) override;

 protected:
  virtual void Tap_Action() {}
  // The end of the arrival walk: Ready_Special_Guest, or the member's own step.
  virtual void Arrival_End() { Ready_Special_Guest(); }
  // What the member's leave adds, before the walk out (runs whether or not it is in the room).
  virtual void on_leave() {}
  // The walk out of the room: the member's departure path, then Door_Exit.
  virtual void Walk_Out();
  // Right after the walk out has started: the member's book entry and report rolls.
  virtual void after_leave() {}
  void set_tap_area(bool on);
  void sort(std::string_view layer, int order);
  void set_mirrored(bool on);
  // Walks path `entry` of `list` at 1 unit a second, then runs `then` (at once without the path).
  void walk(std::string_view list, int entry, std::function<void()> then);
  virtual bool gate_open() const;
  // The first row's index of a story list, or `fallback` for an empty list.
  static int first_story(const std::vector<Data_Special_Story>& list, int fallback);
  // The live story table, or nullptr (logged).
  Json_Special_Story* stories();
  // Opens a story through the special-guest manager.
  void show_story(int id);
  // Tap area off and the offer popup shown; a guest whose offer cannot be shown leaves, since
  // it would otherwise stand deaf for ever, holding a special place.
  void show_offer(const char* popup);

 private:
  const SpecialMember* member_;
  bool in_room_ = false;  // counted while true
};

}  // namespace pawspa
