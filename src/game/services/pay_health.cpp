/*
 * Drives the play-time notices and the first-run notice with panels and stored preferences.
 * Pay_Health measures play as the span from startTime to gameTime on top of the stored "gameTime":
 * update advances the span and tests the limits, and store_play_time folds it into the store.
 * Showing a notice sets isPause, and OKBtn hides the panels and clears it again. The class health
 * remembers the player's consent in "isFirst".
 */
#include "game/services/pay_health.h"

#include <algorithm>

#include "game/services/sdk_manager.h"
#include "platform/web_browser.h"

namespace pawspa {

namespace {

// A missing button is skipped. The handler keeps a plain pointer to the window, so the window must
// live as long as the button can be clicked.
template <class W>
void on_click(engine::Button* button, W* window, void (W::*action)()) {
  if (button) button->on_click.add([window, action] { (window->*action)(); });
}

void set_shown(engine::GameObject* o, bool shown) {
  if (o) o->set_active(shown);
}

}  // namespace

// on_awake and OKBtn hide exactly what is listed here, so a new panel left out would stay on
// screen after OK. Entries may be null.
std::array<engine::GameObject*, 12> Pay_Health::panels() const {
  return {Juveniles_bg, Pay_bg,    PayAd_success,   juveniles,   juveniles_time, pay_juveniles,
          pay_teenager, pay_teenager_limit, pay_youth, pay_youth_limit, pay_success, ad_success};
}

void Pay_Health::on_awake() {
  engine::World& w = world();
  if (!object().parent()) object().keep_across_scenes();
  for (auto* p : panels()) set_shown(p, false);
  for (auto* b : OK_Buttons) on_click(b, this, &Pay_Health::OKBtn);
  for (auto* b : Exit_Buttons) on_click(b, this, &Pay_Health::ExitGame);

  startTime = gameTime = w.clock().unscaled_time();
  const auto now = w.device_clock().local_now().civil();
  lastDay = now.day;
  lastMonth = now.month;
  auto& prefs = w.prefs();
  // A new day (a differing day or month) starts the day's play time again.
  if (lastDay != prefs.get_int("lastDay", 0) || lastMonth != prefs.get_int("lastMonth", 0)) prefs.set_float("gameTime", 0);
  // Both tests read the stored pair and so must come before the pair is overwritten below. From
  // day 14 to day 15 of one month only the play time restarts; a new month clears "spandCoin" as
  // well.
  if (lastMonth != prefs.get_int("lastMonth", 0)) prefs.set_int("spandCoin", 0);
  prefs.set_int("lastDay", lastDay);
  prefs.set_int("lastMonth", lastMonth);
}

void Pay_Health::update(double) {
  engine::World& w = world();
  if (instance(w) != this) {
    // A limiter made later took over: this one stores its play time and goes.
    store_play_time();
    stored_ = true;
    object().destroy();
    return;
  }
  const auto* sdk = SdkManager::instance(w);
  // gameTime stands still on these frames, but the next frame that gets past takes the current
  // clock, so time spent in front of a notice still counts as play.
  if (isPause || !sdk || !sdk->userMessage) return;
  gameTime = w.clock().unscaled_time();
  const auto age = sdk->userMessage->age_years();
  // Without a known age no limit applies. With the default of 8, a player aged 8 is checked and
  // one aged 9 is not.
  if (!age || *age > w.settings().get_int(kAgeLimitKey, kDefaultAgeLimit)) return;
  const int hour = w.device_clock().local_now().civil().hour;
  if (hour > kNightAfterHour || hour <= kNightUntilHour) {
    show(Juveniles_bg, juveniles);
    ++night_shown;
  }
  if (day_play_seconds() > kDayPlaySeconds) {
    show(Juveniles_bg, juveniles_time);
    ++time_shown;
  }
}

// With 5000 stored, startTime 10 and gameTime 410 the result is 5400, which does not yet pass the
// limit; at gameTime 411 it does.
double Pay_Health::day_play_seconds() const {
  return std::max(0.0, gameTime - startTime) + world().prefs().get_float("gameTime", 0);
}

void Pay_Health::show(engine::GameObject* a, engine::GameObject* b) {
  set_shown(a, true);
  set_shown(b, true);
  isPause = true;
}

void Pay_Health::OKBtn() {
  for (auto* p : panels()) set_shown(p, false);
  isPause = false;
}

void Pay_Health::ExitGame() {
  world().log().info("Pay_Health: the player leaves the game");
  world().quit();
}

// The payment and ad notices set isPause too, so they suspend the age checks until OK.
void Pay_Health::Show_pay_juveniles() { show(Pay_bg, pay_juveniles); }
void Pay_Health::Show_pay_teenager() { show(Pay_bg, pay_teenager); }
void Pay_Health::Show_pay_teenager_limit() { show(Pay_bg, pay_teenager_limit); }
void Pay_Health::Show_pay_youth() { show(Pay_bg, pay_youth); }
void Pay_Health::Show_pay_youth_limit() { show(Pay_bg, pay_youth_limit); }
void Pay_Health::Show_pay_success() { show(PayAd_success, pay_success); }
void Pay_Health::Show_ad_success() { show(PayAd_success, ad_success); }

void Pay_Health::store_play_time() {
  if (stored_) return;
  auto& prefs = world().prefs();
  prefs.set_float("gameTime", static_cast<float>(day_play_seconds()));
  // Starts the span afresh, or the seconds just stored would count twice. With 1000 stored and a
  // span of 200, the store becomes 1200 and the span 0, so the total stays 1200.
  startTime = gameTime;
}

void Pay_Health::on_application_pause(bool paused) {
  // A paused app may be killed without quitting: the play time so far is stored now.
  if (paused && instance(world()) == this) store_play_time();
}

void Pay_Health::on_destroy() { store_play_time(); }

void health::on_awake() {
  engine::World& w = world();
  if (!object().parent()) object().keep_across_scenes();
  linkPrivacy = w.settings().get_string(kPrivacyUrlKey);
  linkUser = w.settings().get_string(kUserAgreementUrlKey);
  on_click(Btn_Yes, this, &health::YesBtn);
  on_click(Btn_No, this, &health::NoBtn);
  on_click(Btn_Privacy, this, &health::yinshiBtn);
  on_click(Btn_User, this, &health::yonghuBtn);
  // A first run has no stored value and reads 0, which shows the notice.
  isFirst = w.prefs().get_int("isFirst", 0);
  set_shown(heath_window, isFirst != 1);
}

void health::YesBtn() {
  world().prefs().set_int("isFirst", 1);
  isFirst = 1;
  set_shown(heath_window, false);
  if (auto* sdk = SdkManager::instance(world())) sdk->ShowLogin();
}

void health::NoBtn() {
  world().log().info("health: the player declines the notice and leaves");
  world().quit();
}

void health::yinshiBtn() {
  if (auto* b = world().service<platform::WebBrowser>(); b && !b->open_url(linkPrivacy))
    world().log().warning("health: the privacy policy page could not be opened");
}

void health::yonghuBtn() {
  if (auto* b = world().service<platform::WebBrowser>(); b && !b->open_url(linkUser))
    world().log().warning("health: the user agreement page could not be opened");
}

}  // namespace pawspa
