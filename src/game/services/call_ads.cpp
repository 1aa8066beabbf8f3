/*
 * Formats the arguments into one debug line and changes no field: Paid(5, true) logs
 * "CallAds.Paid: amount 5, completed true".
 */
#include "game/services/call_ads.h"

#include <string>

namespace pawspa {

void CallAds::Paid(int amount, bool completed) {
  world().log().debug("CallAds.Paid: amount " + std::to_string(amount) + ", completed " + (completed ? "true" : "false"));
}

void CallAds::Paid(bool completed) {
  world().log().debug(std::string("CallAds.Paid: completed ") + (completed ? "true" : "false"));
}

}  // namespace pawspa
