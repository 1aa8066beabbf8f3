#pragma once
// Stand-in of the salon's toy train: it records its calls in the world's call trace. The business
// staff replace it.
#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

class Data_Hair_Train final : public engine::Component {
 public:
  int train_id = 0;  // the equipped train row's position
  int isAction = 0;  // 1 while a trip runs
  void Train_Reset() { trace_call(world(), "Data_Hair_Train.Train_Reset"); }
  void Train_Standby() { trace_call(world(), "Data_Hair_Train.Train_Standby"); }
  void Train_Return() { trace_call(world(), "Data_Hair_Train.Train_Return"); }
};

}  // namespace pawspa
