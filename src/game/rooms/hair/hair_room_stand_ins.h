#pragma once
// Stand-ins of the salon's stand object and toy train: each records its calls in the world's
// call trace. Wig crafting replaces the stand, the business staff the train.
#include <string>

#include "engine/core/world.h"
#include "game/core/call_trace.h"

namespace pawspa {

struct Data_Wig;

class Data_Hair_SaleStand final : public engine::Component {
 public:
  // Whether a stand row is owned (set by the salon when the stand opens).
  bool isEnable = false;
  void Check_OfflineSale() { trace_call(world(), "Data_Hair_SaleStand.Check_OfflineSale"); }
  void Init_SaleStand() { trace_call(world(), "Data_Hair_SaleStand.Init_SaleStand"); }
  void Equip_SaleStand() { trace_call(world(), "Data_Hair_SaleStand.Equip_SaleStand"); }
  // The first purchase: recorded, and the stand is usable from then on.
  void Buy_SaleStand() {
    trace_call(world(), "Data_Hair_SaleStand.Buy_SaleStand");
    isEnable = true;
  }
  // A visiting guest buys: recorded, and the wig of the first filled slot noted (no stock is
  // taken until wig crafting builds the stand).
  void Buy_Wig();
  // The wig row of the last purchase (nullptr when none was noted or the wig table lacks it).
  Data_Wig* GetData_BuyWig();

 private:
  int bought_wig_ = -1;
};

class Data_Hair_Train final : public engine::Component {
 public:
  int train_id = 0;  // the equipped train row's position
  int isAction = 0;  // 1 while a trip runs
  void Train_Reset() { trace_call(world(), "Data_Hair_Train.Train_Reset"); }
  void Train_Standby() { trace_call(world(), "Data_Hair_Train.Train_Standby"); }
  void Train_Return() { trace_call(world(), "Data_Hair_Train.Train_Return"); }
};

}  // namespace pawspa
