#pragma once
// The income rules of a served guest's pick-ups, apart from the guest so they can be checked on
// their own: the boost multiplier with its look and the litter halving, and the second-apple roll.
#include <cstdint>

namespace pawspa {

struct Guest_Income {
  int value = 0;
  int image_num = 0;  // 0 plain, 1 boosted, 2 halved by litter
};

// x4 while the booster pack and boost mode both run, x2 while one does (look 1); then, while
// litter lies (`littered`), halved by integer division with look 2. Held at the 32-bit limit.
Guest_Income Boosted_Income(std::int64_t worth, bool booster, bool boost, bool littered);

// The second apple: a draw `r` of 0 to 99 wins when it is at most the kind's `Guest_Add_Money`
// cut to a whole number; a kind with 0 never rolls.
bool Second_Apple_Wins(int r, double add_money);

}  // namespace pawspa
