/*
 * Wires the buttons of the small popups in `awake` and forwards each press to a popup, a manager,
 * an SDK request or the backend. The menu's openers show the target popup first and hide the menu
 * only once that worked. The ranking takes a longer path: a score is written, the backend replies,
 * and a routine on `StaticCoroutine` then swaps the menu for the ranking. Replies and that routine
 * work on the world alone, so they don't depend on the menu object still being there.
 */
#include "game/hud/shell_popups.h"

#include <nlohmann/json.hpp>

#include "engine/text/text_format.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/boot/ui_option.h"
#include "game/core/game_manager.h"
#include "game/services/ad_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/sdk_requests.h"
#include "game/core/sound_manager.h"
#include "game/hud/ui_manager.h"
#include "game/progression/ui_popup_attendance.h"
#include "game/text/json_text_data.h"
#include "platform/game_backend.h"

namespace pawspa {

namespace {

// Without the text table the key itself is returned, so a label shows something recognisable
// instead of staying blank.
std::string text_of(engine::World& w, const std::string& key) {
  auto* texts = Json_TextData::instance(w);
  return texts ? texts->GetTextData(key) : key;
}

// Accepts null because a design may leave a button unbound; the handler is then dropped and the
// rest of `awake` goes on.
void on_click(engine::Button* b, std::function<void()> fn) {
  if (b) b->on_click.add(std::move(fn));
}

// Takes the world rather than the menu, since the menu may be closed or destroyed during the wait.
// The menu is hidden only if the ranking could be shown, so the player is not left without a
// window.
engine::Routine Show_Ranking(engine::World& w) {
  co_await engine::wait_seconds(UI_Popup_Menu::kShowRankingSeconds);
  if (engine::popups(w).show("UI-Popup_Rank")) engine::popups(w).hide("UI-Popup_Menu");
}

}  // namespace

void play_button_sound(engine::World& w) {
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(0);
}

// --- Main menu -----------------------------------------------------------------------------

void UI_Popup_Menu::awake() {
  // This request is paired with the hide request in `on_destroy`. Hiding the popup alone does not
  // send the second one.
  sdk_native(world(), kNativeShow);
  on_click(Btn_Dictionary, [this] { UI_Popup_Dictionary(); });
  on_click(Btn_Quest, [this] { UI_Popup_Quest(); });
  // `Rank_Btn` is bound as an object, not as a button like its neighbours, so its button component
  // has to be looked up here and again in `UI_Rank`.
  on_click(Rank_Btn ? Rank_Btn->get_component<engine::Button>() : nullptr, [this] { UI_Rank(); });
  on_click(Btn_Option, [this] { UI_Option(); });
  on_click(Btn_Attend, [this] { UI_Popup_Attend(); });
  on_click(Btn_Close, [this] {
    play_button_sound(world());
    hide_menu();
  });
}

void UI_Popup_Menu::on_destroy() { sdk_hide_native(world(), kNativeHide); }

void UI_Popup_Menu::fixed_update(double) {
  auto* ui = UIManager::instance(world());
  // Copied from the HUD's flag on each fixed step, so the dot follows a change while the menu is
  // open. Without a `UIManager` the dot is switched off.
  if (Dictionary_Point) Dictionary_Point->set_active(ui && ui->Dictionary_Notice);
}

void UI_Popup_Menu::hide_menu() { engine::popups(world()).hide("UI-Popup_Menu"); }

void UI_Popup_Menu::UI_Popup_Dictionary() {
  auto& w = world();
  play_button_sound(w);
  // Returning here leaves the menu open and skips the interstitial, so an opener with no target
  // has no effect beyond its sound.
  if (!engine::popups(w).show("UI-Popup_Dictionary")) return;
  if (auto* r = ResourcesManager::instance(w)) r->SortLayer_Resources(0);
  hide_menu();
  sdk_interstitial(w, kDictionaryAd);
}

void UI_Popup_Menu::UI_Popup_Quest() {
  auto& w = world();
  // Unlike the dictionary, option and attendance openers, this one plays no button sound and
  // requests no interstitial; it reports an analytics event instead.
  if (!engine::popups(w).show("UI-Popup_Quest")) return;
  hide_menu();
  sdk_you_meng(w, sdk_analytics_id(w, 3), "GetAchievement_Vclick");
}

void UI_Popup_Menu::UI_Rank() {
  auto& w = world();
  play_button_sound(w);
  // Disabled before the score is sent, so repeated presses while the reply is pending don't submit
  // it again.
  if (auto* b = Rank_Btn ? Rank_Btn->get_component<engine::Button>() : nullptr) b->interactable = false;
  sdk_interstitial(w, kRankAd);
  auto* r = ResourcesManager::instance(w);
  SubmitScore(Honor_Int32(r ? r->Value_Honor : 0));
}

void UI_Popup_Menu::UI_Option() {
  auto& w = world();
  play_button_sound(w);
  engine::Popup* p = engine::popups(w).show("UI-Popup_Option");
  if (!p) return;
  // The class name needs its namespace here, because inside this class plain `UI_Option` names the
  // member function.
  if (auto* o = p->window<pawspa::UI_Option>()) o->Open_Option();
  hide_menu();
  sdk_interstitial(w, kOptionAd);
}

void UI_Popup_Menu::UI_Popup_Attend() {
  auto& w = world();
  play_button_sound(w);
  engine::Popup* p = engine::popups(w).show("UI-Popup_Attendance");
  if (!p) return;
  // The attendance data is read right after the popup is shown and before the menu goes away, so
  // the window is filled when it takes over.
  if (auto* a = p->window<UI_Popup_Attendance>()) a->Read_Attendance();
  hide_menu();
  sdk_interstitial(w, kAttendAd);
}

void UI_Popup_Menu::Show_FB_Login() {
  if (!engine::popups(world()).show("UI-Popup_FB_LoginByRank")) return;
  hide_menu();
}

// Started on the scene's runner and not on the menu, because the sequence itself hides the menu
// halfway through.
void UI_Popup_Menu::Score_Written(engine::World& w) { StaticCoroutine::Start(w, Show_Ranking(w), "Show_Ranking"); }

void UI_Popup_Menu::Score_Failed(engine::World& w, const platform::BackendError& e) {
  w.log().warning("Something went wrong with your API call. Here's some debug information:");
  w.log().warning(e.report());
}

void UI_Popup_Menu::SubmitScore(int playerScore) {
  engine::World& w = world();
  auto* backend = w.service<platform::GameBackend>();
  // A missing backend goes through the same failure report as a rejected call, so both score paths
  // have one place where errors end up.
  if (!backend) return Score_Failed(w, {"no_backend", "no game backend"});
  // The callbacks capture the world and not `this`, because the reply may come after the menu has
  // been destroyed. The world has to outlive the request.
  engine::World* wp = &w;
  backend->update_statistic(
      kRankingStatistic, playerScore,
      [wp] {
        wp->log().info("Successfully submitted high score");
        Score_Written(*wp);
      },
      [wp](const platform::BackendError& e) { Score_Failed(*wp, e); });
}

void UI_Popup_Menu::StartCloudUpdate() {
  engine::World& w = world();
  auto* backend = w.service<platform::GameBackend>();
  if (!backend) return Score_Failed(w, {"no_backend", "no game backend"});
  auto* r = ResourcesManager::instance(w);
  // The double braces build an object with one member, not an array: a converted honor of 120 is
  // sent as {"Honor":120}. Without a `ResourcesManager` the honor sent is that of 0.
  const nlohmann::json arguments{{"Honor", Honor_Int32(r ? r->Value_Honor : 0)}};
  engine::World* wp = &w;
  backend->execute_script(
      kRankScript, arguments.dump(),
      [wp](const std::string& result) {
        wp->log().info(std::string(kRankScript) + " done: " + result);
        Score_Written(*wp);
      },
      [wp](const platform::BackendError& e) { Score_Failed(*wp, e); });
}

// --- Apples missing ------------------------------------------------------------------------

void UI_Popup_EnoughApple::awake() {
  // The close button appears at once.
  if (Btn_Cancle) {
    Btn_Cancle->transform().local_scale = {0, 0, 0};
    engine::scale(*Btn_Cancle, 1, 0);
    on_click(Btn_Cancle->get_component<engine::Button>(), [this] { Special_Cancle(); });
  }
  on_click(Btn_Store, [this] { Open_Offerwall(); });
}

void UI_Popup_EnoughApple::ShowText() {
  // `emptyApple` must be set before this call, because the number is written into the text once
  // and later changes to the field don't refresh the label.
  if (content) content->set_text(engine::format(text_of(world(), kTextKey), {emptyApple}));
}

void UI_Popup_EnoughApple::Special_Cancle() {
  play_button_sound(world());
  engine::popups(world()).hide("UI-Popup_EnoughApple");
}

void UI_Popup_EnoughApple::Open_Offerwall() {
  play_button_sound(world());
  // Only asks for the store to open; this popup is not hidden here.
  if (auto* r = ResourcesManager::instance(world())) r->Popup_Open_Store();
}

// --- Exit prompt ---------------------------------------------------------------------------

void UI_Popupp_GameExit::awake() {
  on_click(Btn_Confirm, [this] { GameExit(); });
  on_click(Btn_Cancel, [this] { Cancle(); });
}

void UI_Popupp_GameExit::GameExit() {
  // The save has to come before the quit request, while the managers it needs are still alive.
  if (auto* gm = GameManager::instance(world())) gm->GameSave();
  world().log().info("Game exit");
  world().request_quit();
}

void UI_Popupp_GameExit::Cancle() { engine::popups(world()).hide("UI-Popup_GameExit"); }

// --- Boost offer ---------------------------------------------------------------------------

void UI_Popup_AD_Boostmode::awake() {
  if (Text_Ads) Text_Ads->set_text(text_of(world(), kAdLabelKey));
  if (Btn_Cancle) {
    // The player can decline only once the button has appeared.
    auto* b = Btn_Cancle->get_component<engine::Button>();
    if (b) b->interactable = false;
    Btn_Cancle->transform().local_scale = {0, 0, 0};
    // With a duration of 0 there is no growth to see: the button jumps to full size when the 2
    // second delay ends, and the completion step then makes it clickable. The callback holds only
    // the button pointer, which may be null if the object has no button component.
    engine::scale(*Btn_Cancle, 1, 0).set_delay(kDeclineDelaySeconds).on_complete([b] {
      if (b) b->interactable = true;
    });
    on_click(b, [this] { Boostmode_Cancle(); });
  }
  on_click(Btn_Ads ? Btn_Ads->get_component<engine::Button>() : nullptr, [this] { Boostmode_ViewAd(); });
}

void UI_Popup_AD_Boostmode::Boostmode_ViewAd() {
  play_button_sound(world());
  // Only starts the ad. The popup stays up and the boost state is untouched here, unlike in the
  // decline path below.
  if (auto* ad = ADManager::instance(world())) ad->ViewAD(ADType::BoostMode, 0);
}

void UI_Popup_AD_Boostmode::Boostmode_Cancle() {
  play_button_sound(world());
  if (auto* gm = GameManager::instance(world())) gm->Off_Boostmode();
  engine::popups(world()).hide("UI-Popup_AD_Boostmode");
}

// --- Runner --------------------------------------------------------------------------------

StaticCoroutine* StaticCoroutine::Build(engine::World& world) {
  // Creating an object is the last resort, after the registered instance and a search of the
  // world, so repeated calls share one runner. The new component is read back through `instance`,
  // which confirms that it really became the singleton; if not, the error is logged and null
  // returned.
  if (auto* s = instance(world)) return s;
  for (auto* s : world.find_components<StaticCoroutine>(true))
    if (s->is_instance()) return s;
  world.create_object("StaticCoroutine").add_component<StaticCoroutine>();
  auto* made = instance(world);
  if (!made) world.log().error("Build did not generate a replacement instance. Method Failed!");
  return made;
}

void StaticCoroutine::Start(engine::World& world, engine::Routine routine, std::string name) {
  // If no runner could be made, the routine is dropped without running, and the log entry from
  // `Build` is the only trace.
  if (auto* s = Build(world)) s->start_routine(std::move(routine), std::move(name));
}

// --- Design binding ------------------------------------------------------------------------

void register_shell_popups(engine::ComponentFactory& f) {
  // The strings are the field names used in the design data and must stay in step with it. A
  // reference may remain null, which is why the code above tests these pointers before use.
  f.add<UI_Popup_Menu>("UI_Popup_Menu", [](UI_Popup_Menu& c, engine::FieldReader& r) {
    r.ref("Dictionary_Point", c.Dictionary_Point, false);
    r.ref("Rank_Btn", c.Rank_Btn, false);
    r.ref("Btn_Dictionary", c.Btn_Dictionary, false);
    r.ref("Btn_Quest", c.Btn_Quest, false);
    r.ref("Btn_Option", c.Btn_Option, false);
    r.ref("Btn_Attend", c.Btn_Attend, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  f.add<UI_Popup_EnoughApple>("UI_Popup_EnoughApple", [](UI_Popup_EnoughApple& c, engine::FieldReader& r) {
    r.ref("content", c.content, false);
    r.ref("Btn_Cancle", c.Btn_Cancle, false);
    r.ref("Btn_Store", c.Btn_Store, false);
  });
  // Registered under this exact string, double p included, so renaming the class alone would not
  // change the name designs refer to.
  f.add<UI_Popupp_GameExit>("UI_Popupp_GameExit", [](UI_Popupp_GameExit& c, engine::FieldReader& r) {
    r.ref("Btn_Confirm", c.Btn_Confirm, false);
    r.ref("Btn_Cancel", c.Btn_Cancel, false);
  });
  f.add<UI_Popup_AD_Boostmode>("UI_Popup_AD_Boostmode", [](UI_Popup_AD_Boostmode& c, engine::FieldReader& r) {
    r.ref("Btn_Cancle", c.Btn_Cancle, false);
    r.ref("Btn_Ads", c.Btn_Ads, false);
    r.ref("Text_Ads", c.Text_Ads, false);
  });
  // Has no field reader because the runner carries no design data.
  f.add<StaticCoroutine>("StaticCoroutine");
}

}  // namespace pawspa
