#pragma once
// WaitingManager: the waiting line at the door, first in first out: guests who found neither a
// free massage table nor a free hair chair (and the giraffe when no table is free). They stand
// along the scene's waiting path, each newcomer behind the others. The head is offered a seat
// whenever a seat frees (the seat's owner calls Next_Guest) and, while anyone waits, every 30 s.
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace pawspa {

class Data_Path;

class WaitingManager final : public engine::Singleton<WaitingManager> {
 public:
  static constexpr double kOfferSeconds = 30;

  std::vector<engine::GameObject*> List_Waiting;  // head first
  std::vector<engine::GameObject*> List_Waiting_Hair_Cut;
  double waitingTime = 0;  // gathered towards the next offer; kept while the line is empty
  int index = -1;          // the sorting order of the next guest to join, for the whole run

  // Appends the guest and walks it to its place at the end of the column (the giraffe is only
  // appended).
  void Enter_Waiting(engine::GameObject& guest);
  // A seat has freed: the head looks for a seat (and may join again at the end), leaves the head
  // place, and the others move up. An empty line only logs.
  void Next_Guest();

 protected:
  void fixed_update(double dt) override;

 public:
  // The point `distance` units behind the head along the line's path ("List_Waiting_Path"),
  // or up the column from the head when the scene has no such path; and the path's length (0
  // without one).
  engine::Vec2 place_at(double distance);
  // How far behind the head, along the path, the point of the path nearest `at` lies.
  double distance_of(engine::Vec2 at);
  double path_length();

 private:
  const Data_Path* line_path();
  // Walks each guest left in the line up to its place; `stop_first` stops its moves before.
  void respace(bool stop_first);
};

}  // namespace pawspa
