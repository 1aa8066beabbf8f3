#pragma once
// ScreenControl: the room camera. The rooms lie side by side in one wide scene and the camera
// slides sideways between them: 0 massage room (x 0), 1 rest room (x 10.8), 2 hair salon
// (x -10.8), 3 the water park (x -21.6, reachable only while `Cheat_Pool` is set). Horizontal
// swipes move one room (0.4 s) under the blocking rules below; windows and the tutorial move the
// camera directly (0.35 s, no rules, no sound, no tutorial hook). `Room_Num` is the room the
// camera is in or moving to: it changes when a move starts. The two room arrows and the
// hair-salon notice follow. A new move does not stop a running one.
//
// A swipe acts when no popup shows, nothing is pressed, start-up is done and neither a story
// nor the tutorial runs; before start-up, the tutorial's screen-move step lets exactly one swipe
// through, whatever popups show. Every swipe that acts plays the swipe sound, moving or not.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

class ScreenControl final : public engine::Singleton<ScreenControl> {
 public:
  static constexpr double kSwipeSeconds = 0.4;
  static constexpr double kDirectSeconds = 0.35;
  static constexpr int kSwipeSound = 9;
  static constexpr std::array<double, 4> kRoomX = {0, 10.8, -10.8, -21.6};

  bool Cheat_Pool = false;
  engine::GameObject* cam = nullptr;  // the main camera's object when the scene gives none
  int Room_Num = 0;
  std::string SwipeDirection;
  engine::GameObject* Left_Arrow = nullptr;
  engine::GameObject* Right_Arrow = nullptr;
  engine::GameObject* Notice_Hair = nullptr;

  void Swipe_Direction(std::string_view dir);
  void Room_Swipe();
  void SwipeToMassage();
  void SwipeToRestroom();
  void SwipeToHair();
  void Check_Tutorial();
  void Check_Tutorial_Complete();

  // Swipes that acted and moves started since the scene began (the dump's).
  int swipes_acted() const { return swipes_acted_; }
  int moves_started() const { return moves_started_; }

 protected:
  void on_awake() override;
  void start() override;
  void on_destroy() override;

 private:
  enum class Hook { none, tutorial, tutorial_complete };
  void move_to(int room, double seconds, Hook hook);
  void arrows(bool left, bool right);
  void hide_notice_hair();
  int listener_ = 0;
  int swipes_acted_ = 0;
  int moves_started_ = 0;
};

void register_screen_control(engine::ComponentFactory& factory);

}  // namespace pawspa
