/*
 * Wires the services into a world. register_service_components tells the design factory how to
 * make each component and which fields to fill from the design; the two build functions then
 * create the service objects, one set for the title and one for the main part. Registration
 * belongs first, because build_from_design works from the same designs(world) whose factory is
 * filled here.
 */
#include "game/services/services_setup.h"

#include "engine/ui/design.h"
#include "game/services/ad_manager.h"
#include "game/services/call_ads.h"
#include "game/services/http_password_request.h"
#include "game/services/http_request_core.h"
#include "game/services/notification_manager.h"
#include "game/services/ui_popup_ranking.h"
#include "game/services/pay_health.h"
#include "game/services/placeholder_ads.h"
#include "game/services/sdk_manager.h"
#include "game/services/ui_store.h"

namespace pawspa {

namespace {

// An object from its design, else the bare component (the limits and the notice still work, without
// their panels).
template <class C>
void build_from_design(engine::World& w, const char* design, const char* name) {
  auto& d = engine::designs(w);
  // A design that exists can still fail to build, so both cases fall through to the bare component
  // and the service is present either way.
  if (d.exists(design) && d.try_instantiate(design)) return;
  w.log().error(std::string("design ") + design + " not built; " + name + " runs without its panels");
  w.create_object(name).add_component<C>();
}

}  // namespace

void register_service_components(engine::World& world) {
  auto& f = engine::designs(world).factory();
  // The quoted names are lookup keys for the design's fields. They have to match the design data
  // letter for letter, including spellings such as "heath_window" and "Btn_Cancle" below.
  f.add<Pay_Health>("Pay_Health", [](Pay_Health& c, engine::FieldReader& r) {
    r.ref("Juveniles_bg", c.Juveniles_bg);
    r.ref("Pay_bg", c.Pay_bg);
    r.ref("PayAd_success", c.PayAd_success);
    r.ref("juveniles", c.juveniles);
    r.ref("juveniles_time", c.juveniles_time);
    r.ref("pay_juveniles", c.pay_juveniles);
    r.ref("pay_teenager", c.pay_teenager);
    r.ref("pay_teenager_limit", c.pay_teenager_limit);
    r.ref("pay_youth", c.pay_youth);
    r.ref("pay_youth_limit", c.pay_youth_limit);
    r.ref("pay_success", c.pay_success);
    r.ref("ad_success", c.ad_success);
    r.refs("OK_Buttons", c.OK_Buttons);
    r.refs("Exit_Buttons", c.Exit_Buttons);
  });
  f.add<health>("health", [](health& c, engine::FieldReader& r) {
    r.ref("heath_window", c.heath_window);
    r.ref("Btn_Yes", c.Btn_Yes);
    r.ref("Btn_No", c.Btn_No);
    r.ref("Btn_Privacy", c.Btn_Privacy);
    r.ref("Btn_User", c.Btn_User);
  });
  // Takes no reader function because UI_TempAD has no references to fill.
  f.add<UI_TempAD>("UI_TempAD");
  register_gift_code_components(f);
  register_ranking_components(f);
  register_store_components(f);
  f.add<UI_Popup_Offerwall>("UI_Popup_Offerwall", [](UI_Popup_Offerwall& c, engine::FieldReader& r) {
    r.ref("Btn_Cancle", c.Btn_Cancle);
    r.ref("Btn_Offer", c.Btn_Offer);
  });
  f.add<UI_Popup_OfferwallReward>("UI_Popup_OfferwallReward", [](UI_Popup_OfferwallReward& c, engine::FieldReader& r) {
    r.ref("Text_Reward", c.Text_Reward);
    r.ref("Btn_Accept", c.Btn_Accept);
  });
}

void build_title_services(engine::World& w) {
  // Needs no instance check: the bridge made last wins, so one built on a later pass takes over
  // and the older one destroys itself in update().
  w.create_object("SdkManager").add_component<SdkManager>();
  build_from_design<Pay_Health>(w, "designs/objects/Pay_Health", "Pay_Health");
  if (!health::instance(w)) build_from_design<health>(w, "designs/objects/health", "health");
  // A FirebaseManager without a parent survives scene changes, so a second pass finds the earlier
  // one and makes no duplicate.
  if (!FirebaseManager::instance(w)) w.create_object("FirebaseManager").add_component<FirebaseManager>();
}

// Makes four new objects on each call, with no instance checks. ADManager is the one that
// SdkManager looks up to pay a watched ad; until it exists, such an answer is counted and logged
// but not paid.
void build_main_services(engine::World& w) {
  w.create_object("ADManager").add_component<ADManager>();
  w.create_object("CallAds").add_component<CallAds>();
  w.create_object("HttpRequestCore").add_component<Quobrix::Http::HttpRequestCore>();
  w.create_object("NotificationManager").add_component<NotificationManager>();
}

}  // namespace pawspa
