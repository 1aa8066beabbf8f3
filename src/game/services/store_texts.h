#pragma once
// The store window's countdown texts and the free gifts' amounts by the day count.
#include <string>

namespace pawspa {

// The booster's remaining time as its label shows it: "1d 1h" with days left, else "1h 1m", else
// "1m 1s", else "5s"; empty when every part is 0 (the label then keeps its text).
std::string booster_countdown(double seconds);
// A pack's cool-down: minutes (the hour part left out) and seconds, "2m 5s" for 3725 s.
std::string cooldown_countdown(double seconds);

// The free daily gifts by `UserData_D_Day`: apples 1000 on day 1, then 1000 a day after the
// first up to 10000; wool 5 a day up to 30. A day count below 1 counts as day 1.
int free_apple_gift(int day);
int free_wool_gift(int day);

}  // namespace pawspa
