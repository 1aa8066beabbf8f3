/*
 * Fills the leaderboard window through a chain of callbacks. Choosing a tab clears its rows and
 * asks the backend, the answer starts a routine that makes the rows over time, and that routine
 * asks for the player's profile at its end if it did not meet the player in the list. Each tab has
 * its own row list, fetch counter and routine name, so the two can build side by side. Replies can
 * arrive late, so they are dropped once the window is gone, and a list also when its tab has been
 * fetched again.
 */
#include "game/services/ui_popup_ranking.h"

#include <algorithm>

#include "engine/core/routine.h"
#include "engine/ui/design.h"
#include "game/boot/backend_auth.h"
#include "game/core/boot_layer.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/services/list_rankdata.h"

namespace pawspa {

namespace {

// Indexed by tab. Starting, stopping and asking about a build all go by these names, so the three
// uses must share this table.
constexpr const char* kBuildNames[2] = {"CreateGlobalRank", "CreateFreindsRank"};

bool in_main(engine::World& w) { return w.scenes().active_scene() == "Main"; }

// Empty without a BackendAuth. `Build_Rows` ignores entries with an empty id, so an unknown player
// never matches one.
std::string player_id(engine::World& w) {
  auto* auth = BackendAuth::instance(w);
  return auth ? auth->backendId : std::string();
}

void set_tab_look(engine::Button* b, const std::string& sprite, bool chosen) {
  if (!b) return;
  // The chosen tab's button is switched off, so it cannot be used to fetch the list already shown.
  b->interactable = !chosen;
  if (auto* img = b->object().get_component<engine::Image>()) img->set_sprite(sprite);
}

// The own row is hidden by design until its first filling, so no empty row stands under the list
// while it builds.
void fill_own(List_RankData& own) {
  own.object().set_active(true);
  own.Set_RankData();
}

}  // namespace

void UI_Popup_Ranking::awake() {
  if (Btn_Rank_Global) Btn_Rank_Global->on_click.add([this] { Select_Rank(0); });
  if (Btn_Rank_Friends) Btn_Rank_Friends->on_click.add([this] { Select_Rank(1); });
  // The template serves only as the source for clones; `make_row` switches each clone on.
  if (Row_Template) Row_Template->set_active(false);
}

void UI_Popup_Ranking::start() {
  Select_Rank(0);
  if (in_main(world())) invoke("Show_Banner", kBannerDelay, [this] { Show_Banner(); });
}

void UI_Popup_Ranking::Select_Rank(int id) {
  // Other ids are refused because the tab number later indexes two-element arrays.
  if (id != 0 && id != 1) return;
  select_menu = id;
  // Sprite 0 is the look of the chosen tab and sprite 1 that of the other, for both buttons.
  set_tab_look(Btn_Rank_Global, Sprite_Rank_Global[id == 0 ? 0 : 1], id == 0);
  set_tab_look(Btn_Rank_Friends, Sprite_Rank_Friends[id == 1 ? 0 : 1], id == 1);
  if (Field_Rank_Global) Field_Rank_Global->set_active(id == 0);
  if (Field_Rank_FB_Friends) Field_Rank_FB_Friends->set_active(id == 1);
  // Fetches on each choice, so going back to a tab rebuilds its list instead of showing the old
  // rows.
  if (id == 0) GetLeaderboard_Global();
  else GetLeaderboard_FB_Friends();
}

bool UI_Popup_Ranking::building(int tab) const { return is_routine_running(kBuildNames[tab == 0 ? 0 : 1]); }

void UI_Popup_Ranking::clear_rows(int tab) {
  // The rows of an earlier fetch still being made would land in the new list: that fetch ends.
  stop_routine(kBuildNames[tab]);
  for (auto* row : rows(tab))
    if (row) row->destroy();
  // Must be emptied along with the objects: it holds plain pointers to them, and `make_row` takes
  // the next row's place from its size.
  rows(tab) = {};
  engine::GameObject* panel = tab == 0 ? Panel_Rank_Global : Panel_Rank_FB_Friends;
  if (auto* rt = panel ? panel->get_component<engine::RectTransform>() : nullptr) rt->size.y = 0;
}

void UI_Popup_Ranking::fetch(int tab) {
  clear_rows(tab);
  auto* backend = world().service<platform::GameBackend>();
  // The rows are already cleared at this point, so without a backend the tab stays empty and the
  // error is logged.
  if (!backend) return OnError({"no_backend", "no game backend"});
  // Only the answer to the latest fetch of the tab builds rows; an earlier one would add its rows
  // to the new list.
  const int fetch = ++fetches_[tab];
  auto done = guarded([this, tab, fetch](const platform::Leaderboard& r) {
    if (fetch != fetches_[tab]) return;
    if (tab == 0) GetLeaderboard_Global_Complete(r);
    else GetLeaderboard_FB_Friends_Complete(r);
  });
  // Failures are not compared with the fetch counter, so an error of an outdated fetch is logged
  // as well.
  auto failed = guarded([this](const platform::BackendError& e) { OnError(e); });
  if (tab == 0) backend->get_leaderboard(kStatistic, 0, kMaxRows, std::move(done), std::move(failed));
  else backend->get_friend_leaderboard(kStatistic, 0, kMaxRows, std::move(done), std::move(failed));
}

void UI_Popup_Ranking::GetLeaderboard_Global() { fetch(0); }

void UI_Popup_Ranking::GetLeaderboard_FB_Friends() { fetch(1); }

void UI_Popup_Ranking::GetLeaderboard_Global_Complete(const platform::Leaderboard& reply) {
  start_routine(Build_Rows(0, reply), kBuildNames[0]);
}

void UI_Popup_Ranking::GetLeaderboard_FB_Friends_Complete(const platform::Leaderboard& reply) {
  start_routine(Build_Rows(1, reply), kBuildNames[1]);
}

// Rows stack downwards by list size: the third has index 2, stands at y = -2 * 110 = -220 and
// makes the panel 330 high. Returns null, and adds nothing, without a template or a panel.
engine::GameObject* UI_Popup_Ranking::make_row(int tab) {
  engine::GameObject* panel = tab == 0 ? Panel_Rank_Global : Panel_Rank_FB_Friends;
  if (!Row_Template || !panel) return nullptr;
  engine::GameObject& row = engine::designs(world()).clone(*Row_Template, panel);
  row.set_active(true);
  row.transform().local_scale = {1, 1, 1};
  const double index = static_cast<double>(rows(tab).size());
  if (auto* rt = row.get_component<engine::RectTransform>()) rt->set_anchored_position({0, -index * kRowHeight});
  if (auto* prt = panel->get_component<engine::RectTransform>()) prt->size.y = (index + 1) * kRowHeight;
  rows(tab).push_back(&row);
  return &row;
}

// The reply is taken by value because the routine outlives the callback that started it; a
// reference could dangle after the first wait.
engine::Routine UI_Popup_Ranking::Build_Rows(int tab, platform::Leaderboard reply) {
  bool isRankIn = false;
  // The waits are counted from the start, so a frame's overshoot is not added to every row:
  // 50 rows take about 2 s at any frame rate.
  double due = world().clock().time();
  // Moves the due time on by 0.02 s and waits only for what is left. Started at 10.00 and resumed
  // at 10.05 instead of 10.02, the next due time of 10.04 has passed, so the wait is 0 and the
  // build catches up.
  auto next_wait = [&] {
    due += kRowWait;
    return engine::wait_seconds(std::max(0.0, due - world().clock().time()));
  };
  for (const auto& entry : reply) {
    co_await next_wait();
    // The global tab falls back to the player id for a player without a name; friends do not.
    const std::string name = tab == 0 && entry.display_name.empty() ? entry.player_id : entry.display_name;
    engine::GameObject* row = make_row(tab);
    List_RankData* data = row ? row->get_component<List_RankData>() : nullptr;
    if (data) {
      data->backendId = entry.player_id;
      // Positions count from 0, so the entry at position 0 is shown as rank 1.
      data->rank_no = entry.position + 1;
      data->avataUrl = entry.avatar_url;
      data->rank_name = name;
      data->rank_honor = entry.value;
      data->Set_RankData();
    }
    // When `data` is null the entry still takes both waits, but it can no longer count as the
    // player's own row.
    co_await next_wait();
    engine::World& w = world();
    if (in_main(w) && data && !entry.player_id.empty() && entry.player_id == player_id(w)) {
      isRankIn = true;
      if (List_RankData* own = tab == 0 ? RankData_Global_MyRanking : RankData_Friends_MyRanking) {
        own->Copy_From(*data);
        fill_own(*own);
      }
    }
  }
  // Also reached straight away for an empty list. Outside the main scene no entry is ever taken as
  // the player's, so this call always runs there and hides both own rows.
  if (!isRankIn) GetPlayerProfile();
}

void UI_Popup_Ranking::GetPlayerProfile() {
  engine::World& w = world();
  if (!in_main(w)) {
    if (RankData_Global_MyRanking) RankData_Global_MyRanking->object().set_active(false);
    if (RankData_Friends_MyRanking) RankData_Friends_MyRanking->object().set_active(false);
    return;
  }
  // Main scene only from here on; the branch above has already returned for the others.
  auto* backend = w.service<platform::GameBackend>();
  if (!backend) return OnError({"no_backend", "no game backend"});
  backend->get_player_profile(player_id(w),
                              guarded([this](const platform::PlayerProfile& p) { GetPlayerProfileComplete(p); }),
                              guarded([this](const platform::BackendError& e) { OnError(e); }));
}

void UI_Popup_Ranking::GetPlayerProfileComplete(const platform::PlayerProfile& reply) {
  List_RankData* own = select_menu == 0 ? RankData_Global_MyRanking
                       : select_menu == 1 ? RankData_Friends_MyRanking
                                          : nullptr;
  if (!own) return;
  own->backendId = reply.player_id;
  // One past the last fetched rank: 50 + 1 = 51. The plus sign is not part of the number and is
  // added to the label further down.
  own->rank_no = kMaxRows + 1;
  own->avataUrl = reply.avatar_url;
  own->rank_name = reply.display_name;
  // The honor comes from the local player data, not from the profile reply.
  own->rank_honor = Honor_Int32(boot_layer(world()).UserData_Honor());
  fill_own(*own);
  // Has to follow `fill_own`, so that the plus sign goes onto the rank text of this filling.
  if (own->T_Rank_no) own->T_Rank_no->set_text(own->T_Rank_no->text() + "+");
}

void UI_Popup_Ranking::OnError(const platform::BackendError& error) {
  world().log().warning("Something went wrong with your API call. Here's some debug information: " + error.report());
}

// Only sets the flag, and not during the tutorial. Without a GameManager the tutorial counts as
// not running.
void UI_Popup_Ranking::Show_Banner() {
  auto* gm = GameManager::instance(world());
  if (!loadBanner && !(gm && gm->isTutorial)) loadBanner = true;
}

void UI_Popup_Ranking::Hide_Banner() { loadBanner = false; }

// Ties the component and field names used in designs to the members. The strings are looked up at
// run time, so a name changed on one side only is not caught by the compiler.
void register_ranking_components(engine::ComponentFactory& f) {
  f.add<UI_Popup_Ranking>("UI_Popup_Ranking", [](UI_Popup_Ranking& c, engine::FieldReader& r) {
    r.ref("Row_Template", c.Row_Template);
    r.ref("Btn_Rank_Global", c.Btn_Rank_Global);
    r.ref("Field_Rank_Global", c.Field_Rank_Global);
    r.ref("Panel_Rank_Global", c.Panel_Rank_Global);
    r.ref("RankData_Global_MyRanking", c.RankData_Global_MyRanking);
    r.ref("Btn_Rank_Friends", c.Btn_Rank_Friends);
    r.ref("Field_Rank_FB_Friends", c.Field_Rank_FB_Friends);
    r.ref("Panel_Rank_FB_Friends", c.Panel_Rank_FB_Friends);
    r.ref("RankData_Friends_MyRanking", c.RankData_Friends_MyRanking);
  });
  f.add<List_RankData>("List_RankData", [](List_RankData& c, engine::FieldReader& r) {
    r.ref("T_Rank_no", c.T_Rank_no);
    r.ref("Rank_Icon", c.Rank_Icon);
    r.ref("Rank_avata", c.Rank_avata);
    r.ref("T_Rank_name", c.T_Rank_name);
    r.ref("T_Rank_honor", c.T_Rank_honor);
  });
}

}  // namespace pawspa
