// The facility detail panels' shortfall offer: a rewarded ad that pays the apples still missing
// for the selected variant, offered when the player has the honor it needs, holds at least one
// apple and misses an amount within the band of their honor.
#include <array>

#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/services/ad_manager.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

struct OfferBand {
  double from_honor;
  long long least, most;  // the missing apples offered, both bounds included
};

// By honor; a tier's lower bound belongs to it.
constexpr std::array<OfferBand, 7> kBands = {{{0, 1500, 4000},
                                              {50, 3000, 8000},
                                              {100, 4000, 15000},
                                              {200, 6000, 30000},
                                              {300, 10000, 50000},
                                              {500, 35000, 100000},
                                              {1000, 75000, 150000}}};

const OfferBand& band_of(double honor) {
  const OfferBand* band = &kBands.front();
  for (const OfferBand& b : kBands)
    if (honor >= b.from_honor) band = &b;
  return *band;
}

}  // namespace

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Check_AD() {
  hide_offer();
  auto* res = ResourcesManager::instance(this->world());
  if (!res || res->Value_Honor < Field_03_Value || res->Value_Apple < 1) return;
  const long long shortfall = static_cast<long long>(Value_Price) - res->Value_Apple;
  const OfferBand& band = band_of(res->Value_Honor);
  if (shortfall < band.least || shortfall > band.most) return;
  offer_pending_ = true;
  this->invoke("Active_AD", kOfferDelay, [this] { Active_AD(); });
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::Active_AD() {
  offer_pending_ = false;
  staff_ui::set_active(AD_Object, true);
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::View_Ad() {
  if (auto* ads = ADManager::instance(this->world())) ads->ViewAD(static_cast<ADType>(Kind::kAdType), 0);
  else this->world().log().warning(std::string(Kind::kPopup) + ": no ad dispatcher; no top-up offered");
}

template <class Self, class Kind>
void FacilityDetail<Self, Kind>::View_Ad_Complete() {
  engine::World& w = this->world();
  auto* res = ResourcesManager::instance(w);
  if (!res) return;
  // Apples that came in meanwhile may already cover the price: then nothing is added (a negative
  // top-up would take apples away).
  const long long grant = static_cast<long long>(Value_Price) - res->Value_Apple;
  if (grant > 0) {
    res->Update_Apple("+", static_cast<int>(grant), 0);
    if (auto* gm = GameManager::instance(w)) gm->Send_System_Message_Apple(grant);
  }
  Check_AD();
}

#define PAWSPA_FACILITY_OFFER(Self, Kind)                     \
  template void FacilityDetail<Self, Kind>::Check_AD();       \
  template void FacilityDetail<Self, Kind>::Active_AD();      \
  template void FacilityDetail<Self, Kind>::View_Ad();        \
  template void FacilityDetail<Self, Kind>::View_Ad_Complete();
PAWSPA_FACILITY_OFFER(UI_Facility_Menu_Detail_Massage, MassageFacility)
PAWSPA_FACILITY_OFFER(UI_Facility_Menu_Detail_Hair, HairFacility)
PAWSPA_FACILITY_OFFER(UI_Facility_Menu_Detail_Restroom, RestFacility)
#undef PAWSPA_FACILITY_OFFER

}  // namespace pawspa
