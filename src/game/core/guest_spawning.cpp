// The game manager's guest arrivals: the spawn decision, the ordinary, tutorial, bird, special and
// cricket guests, the guests that came while the game was closed, and the promote button.
#include <algorithm>
#include <cmath>

#include "engine/text/text_format.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/core_hooks.h"
#include "game/core/game_events.h"
#include "game/core/game_manager.h"
#include "game/core/sdk_requests.h"
#include "game/core/time_manager.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

// Guest rows known by their index.
constexpr int kPromoterBirdIndex = 1009;
constexpr int kCricketIndex = 1047;
// Spawn points: x drawn between these, y by kind; the space ship comes down from above.
constexpr double kSpawnXMin = -1.85;
constexpr double kSpawnXMax = -1.55;
constexpr double kGuestY = 4;
constexpr double kSpecialY = 3.5;
const engine::Vec3 kShipPoint{0, 10, 0};
// Daily quest and achievement codes.
constexpr int kDailyGuestSpawned = 4;
constexpr int kAchievementGuestPromoted = 12;

bool open_special(const Data_Guest& row) { return row.Guest_Open == 1 && row.Guest_Type == 1; }

// The last open special row with that index, in list order.
Data_Guest* last_open_special(std::vector<Data_Guest>& rows, int index) {
  // Walks the whole list, so of several matching rows the last one wins; null when there is none.
  // The pointer goes into the caller's vector and lasts only while that is not resized.
  Data_Guest* found = nullptr;
  for (auto& row : rows)
    if (open_special(row) && row.index == index) found = &row;
  return found;
}

std::string text_of(engine::World& w, const std::string& key) {
  auto* texts = Json_TextData::instance(w);
  return texts ? texts->GetTextData(key) : key;
}

}  // namespace

// --- Draws and the arrival log -----------------------------------------------------------------

void SpawnLog::begin(std::string source, std::string branch, int draw) {
  // Opens a new record and leaves it open, so arrivals that follow are written into it until
  // end(). Only the newest kKept records stay, while total_ keeps counting those dropped.
  SpawnRecord r;
  r.source = std::move(source);
  r.branch = std::move(branch);
  r.draw = draw;
  records_.push_back(std::move(r));
  while (records_.size() > kKept) records_.pop_front();
  ++total_;
  open_ = true;
}

void SpawnLog::arrived(std::string guest, int promote_type, const engine::Vec3& place) {
  if (!open_) begin("direct");
  auto& r = records_.back();
  r.guest = std::move(guest);
  r.promote_type = promote_type;
  r.place = place;
  ++arrivals_;
}

int GameManager::draw(std::optional<int>& forced, int lo, int hi_exclusive) {
  if (forced) {
    // A forced value is pulled into the range, so 150 for a draw of 0 to 99 gives 99, and the
    // inner max keeps the bounds valid for an empty range. The reset makes it serve one draw only.
    const int v = std::clamp(*forced, lo, std::max(lo, hi_exclusive - 1));
    forced.reset();
    return v;
  }
  return world().random().range(lo, hi_exclusive);
}

engine::Vec3 GameManager::spawn_point(double y) { return {world().random().real(kSpawnXMin, kSpawnXMax), y, 0}; }

// --- The spawn decision ---------------------------------------------------------------------------

void GameManager::Check_Spawn_Guest(int promote_type) {
  ++counters_.guest_requests;
  Check_Boostmode();
  if (!isSpecialGuest) {
    spawn_log_.begin("decision", "ordinary");
    Spawn_Guest(promote_type);
  } else {
    const int r = draw(next_draws.decision, 0, 100);
    if (r < kDrawBirdFrom) {
      spawn_log_.begin("decision", "ordinary", r);
      Spawn_Guest(promote_type);
    } else if (r < kDrawSpecialFrom) {
      // The record names the branch drawn, not who came: when the bird cannot come, Spawn_Guest
      // writes its ordinary guest into this same open record.
      spawn_log_.begin("decision", "bird", r);
      Spawn_Guest_Promote();
    } else {
      spawn_log_.begin("decision", "special", r);
      Spawn_Guest_Special(promote_type);
    }
  }
  spawn_log_.end();
}

void GameManager::Spawn_Guest(int promote_type) {
  auto& w = world();
  auto& guests = *core_hooks(w).guests;
  // Only a call that opened the record may end it; a caller such as Check_Spawn_Guest or
  // Offline_SpawnGuest closes its own.
  const bool own_record = !spawn_log_.is_open();
  if (own_record) spawn_log_.begin("direct");
  if (guests.Free(w, ArrivingGuest::Ordinary)) {
    const auto at = spawn_point(kGuestY);
    guests.Send_Ordinary(w, at, promote_type, false);
    spawn_log_.arrived("ordinary", promote_type, at);
  } else {
    spawn_log_.current().promote_type = promote_type;
  }
  // Counted also when every guest is out.
  Count_DailyQuest(w, kDailyGuestSpawned, 1);
  if (own_record) spawn_log_.end();
}

void GameManager::Spawn_Guest_Tutorial() {
  auto& w = world();
  auto& hooks = core_hooks(w);
  hooks.tutorial->Hide_Spotlight(w, false);
  spawn_log_.begin("tutorial");
  if (hooks.guests->Free(w, ArrivingGuest::Ordinary)) {
    const auto at = spawn_point(kGuestY);
    hooks.guests->Send_Ordinary(w, at, 0, true);
    spawn_log_.arrived("tutorial", 0, at);
  }
  spawn_log_.end();
}

bool GameManager::send_special(ArrivingGuest kind, const Data_Guest& row, const engine::Vec3& at) {
  const std::string came = core_hooks(world()).guests->Send_Special(world(), kind, row, at);
  if (came.empty()) return false;
  spawn_log_.arrived(came, 0, at);
  return true;
}

void GameManager::Spawn_Guest_Promote() {
  // During the bird's cool-down an ordinary guest, whatever the decision's promote type.
  if (HumanbirdCoolTime > 0) {
    Spawn_Guest(0);
    return;
  }
  auto* row = last_open_special(boot_layer(world()).List_Guest_Normal(), kPromoterBirdIndex);
  // A missing row, an unready pool or a bird that cannot be sent each fall back to an ordinary
  // guest. The tests run in that order, so nothing is sent, and no point drawn, unless the earlier
  // ones pass.
  const bool pool = core_hooks(world()).guests->Pool_Ready(world());
  if (!row || !pool || !send_special(ArrivingGuest::HumanBird, *row, spawn_point(kSpecialY))) Spawn_Guest(0);
}

void GameManager::Spawn_Guest_Special(int promote_type) {
  auto& rows = boot_layer(world()).List_Guest_Normal();
  // Positions in rows, not guest indexes. The bird and the cricket are left out because each
  // arrives through its own method.
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (open_special(rows[i]) && rows[i].index != kPromoterBirdIndex && rows[i].index != kCricketIndex)
      candidates.push_back(i);
  // Checked before the draw, which needs at least one candidate; the limit of three also sends an
  // ordinary guest instead.
  if (candidates.empty() || SpecialGuest_Count >= kMaxCountedSpecials) {
    Spawn_Guest(promote_type);
    return;
  }
  // Draws a place in the candidate list and maps it back to a row: with candidates 2, 5 and 9, a
  // draw of 1 picks rows[5].
  auto& row = rows[candidates[static_cast<std::size_t>(draw(next_draws.special, 0, static_cast<int>(candidates.size())))]];
  const bool pool = core_hooks(world()).guests->Pool_Ready(world());
  bool sent = false;
  switch (row.Guest_Sprite_Num) {
    case 1: sent = pool && send_special(ArrivingGuest::EmperorNyang, row, spawn_point(kSpecialY)); break;
    case 2: sent = pool && send_special(ArrivingGuest::Giraffe, row, spawn_point(kSpecialY)); break;
    case 9: sent = pool && send_special(ArrivingGuest::Hotdog, row, spawn_point(kSpecialY)); break;
    case 10:
      // The rabbit rides in the ship: both must be free; only the ship is sent.
      sent = pool && send_special(ArrivingGuest::SpaceShip, row, kShipPoint);
      break;
    case 12: sent = pool && send_special(ArrivingGuest::Polibear, row, spawn_point(kSpecialY)); break;
    default:
      // A kind without a guest of its own brings nobody at this decision.
      world().log().warning("special guest row " + std::to_string(row.index) + " has no guest of kind " +
                            std::to_string(row.Guest_Sprite_Num));
      return;
  }
  // Here an unready pool and a refused guest look the same; both bring an ordinary guest with the
  // caller's promote type, where the bird's fallback uses 0.
  if (!sent) Spawn_Guest(promote_type);
}

void GameManager::Spawn_Guest_Cricket() {
  auto* row = last_open_special(boot_layer(world()).List_Guest_Normal(), kCricketIndex);
  // Tested before the log record is opened, so a cricket that cannot come leaves no trace, and no
  // ordinary guest replaces it.
  if (!row || !core_hooks(world()).guests->Free(world(), ArrivingGuest::Cricket)) return;
  spawn_log_.begin("cricket");
  send_special(ArrivingGuest::Cricket, *row, spawn_point(kSpecialY));
  spawn_log_.end();
}

void GameManager::Offline_SpawnGuest() {
  auto& w = world();
  auto& boot = boot_layer(w);
  ++counters_.offline_spawn_runs;
  if (boot.Tutorial_Get(TutorialList::Tutorial_Complete) != 1) return;
  const int hair_open = boot.UserData_Hair_Open();
  // A value other than 0 or 1 gives a cap of 0 and so no guests.
  const int cap = hair_open == 0 ? kOfflineGuestCap : (hair_open == 1 ? kOfflineGuestCapSalonOpen : 0);
  auto* tm = TimeManager::instance(w);
  const double away = tm ? tm->offline_time : 0;
  // Whole hours away, by whole-number division of the whole seconds; a clock gone backwards or an
  // unreadable time brings nobody.
  const long long hours = std::isfinite(away) && away > 0 ? static_cast<long long>(std::min(away, 1e12)) / 3600 : 0;
  // With the salon closed, 9,000 s away is 2 whole hours and brings 2 guests, while 50,000 s is 13
  // hours and is cut to the cap of 10.
  const long long guests = std::min<long long>(cap, hours);
  for (long long i = 0; i < guests; ++i) {
    // A record per guest; since it is open, Spawn_Guest adds to it instead of starting a direct
    // one.
    spawn_log_.begin("offline");
    Spawn_Guest(0);
    spawn_log_.end();
  }
}

// --- The promote button ---------------------------------------------------------------------------

void GameManager::Promote_Guest() {
  auto& w = world();
  auto& boot = boot_layer(w);
  if (Promote) Promote->set_active(true);

  auto& hooks = core_hooks(w);
  // The stored flag lets the analytics event go out on the first press only.
  if (w.prefs().get_int("FirstProClick", 0) == 0) {
    w.log().info("first promote press");
    w.prefs().set_int("FirstProClick", 1);
    sdk_you_meng(w, sdk_analytics_id(w, 0), "Guide_1_First_Pro");
  }

  Promote_Count += 1;

  // Every press counts for the guide quest that asks for promote presses.
  if (hooks.promote_pressed) hooks.promote_pressed(w);

  if (Tutorial_Promote_Count && Tutorial_Promote_Count->active_self()) {
    tuto_count -= 1;
    if (Tutorial_Promote_Count_Value)
      Tutorial_Promote_Count_Value->set_text(engine::format(text_of(w, "Tutorial_Promte_00"), {tuto_count}));
  }

  // A press hides a visible hint; with none shown it restarts the ten-second wait for the next.
  if (Promote_Guide && Promote_Guide->active_self()) Promote_Guide->set_active(false);
  else promote_guideTime = 0;

  // The cast avoids whole-number division, which would keep the bar at 0 until the tenth press;
  // three presses fill it to 0.3.
  if (Promote_Bar) Promote_Bar->set_fill_amount(static_cast<double>(Promote_Count) / kPromotePresses);
  if (Promote_Count < kPromotePresses) return;

  // The tenth press.
  if (Promote) Promote->set_active(false);
  Promote_Count = 0;
  // While the promote tutorial is open, the tenth press brings the tutorial guest, whatever the
  // length of the line.
  if (boot.Tutorial_Get(TutorialList::Tutorial_Promote) == 0) {
    if (bool* gate = hooks.tutorial->Gate(w, "Tutorial_Promote")) *gate = false;
    if (Tutorial_Promote_Count) Tutorial_Promote_Count->set_active(false);
    hooks.tutorial->Complete(w, TutorialList::Tutorial_Promote);
    Spawn_Guest_Tutorial();
    Count_Achievement(w, kAchievementGuestPromoted, 1);
  } else if (hooks.guests->Waiting(w) < kWaitingLineFull) {
    // Reached with up to 29 guests waiting; a full line earns no achievement progress.
    Count_Achievement(w, kAchievementGuestPromoted, 1);
    Check_Spawn_Guest(0);
  } else {
    // The line is full: the ten presses are spent.
    Send_System_Message(text_of(w, "Popup_Guest_Message_04"));
  }
  // Asked for after each tenth press, a spent one included.
  sdk_interstitial(w, kPromoteInterstitial);
}

}  // namespace pawspa
