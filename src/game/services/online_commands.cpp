/*
 * Lets a script work the code-entry popup and the leaderboard, and reports the state of both as
 * JSON. register_online_commands installs two commands and two dump sections. The commands act
 * through the popups' own windows and return an empty string on success or a text telling what
 * stopped them. The sections write null where a popup's window, a label or a service is missing,
 * so a dump does not depend on a popup being open.
 */
#include "game/services/online_commands.h"

#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/services/http_password_request.h"
#include "game/services/http_request_core.h"
#include "game/services/list_rankdata.h"
#include "game/services/test_request.h"
#include "game/services/ui_popup_ranking.h"
#include "platform/http_client.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// The arguments are joined again with single spaces, so the words AB and CD are entered as "AB
// CD".
std::string cmd_code(engine::World& w, const engine::ScriptLine& l) {
  std::string text;
  for (std::size_t i = 0; i < l.args.size(); ++i) text += (i ? " " : "") + l.args[i];
  auto& popups = engine::popups(w);
  if (!popups.is_visible(HttpPasswordRequest::kPopup) && !popups.show(HttpPasswordRequest::kPopup))
    return "no code-entry popup here";
  // The result of find is used unchecked because the popup is known to exist here: it was visible
  // already or show has just succeeded.
  auto* request = popups.find(HttpPasswordRequest::kPopup)->window<HttpPasswordRequest>();
  if (!request || !request->_inputField) return "the code-entry popup has no field";
  request->_inputField->set_text(text);
  // Clicking the button runs whatever handlers are attached to it; the window's handler is called
  // directly only when there is no button.
  if (request->_acceptButton) request->_acceptButton->on_click();
  else request->OnButtonClick();
  return {};
}

// A hidden leaderboard counts as none, so a tab cannot be chosen on a window that nobody sees.
UI_Popup_Ranking* ranking_window(engine::World& w) {
  auto* p = engine::popups(w).find(UI_Popup_Ranking::kPopup);
  return p && p->visible() ? p->window<UI_Popup_Ranking>() : nullptr;
}

// args[0] is read unchecked because the command is registered with at least one argument. "rank
// open 1" has an allowed count and is refused here instead.
std::string cmd_rank(engine::World& w, const engine::ScriptLine& l) {
  if (l.args[0] == "open") {
    if (l.args.size() != 1) return "rank open takes nothing more";
    if (!engine::popups(w).show(UI_Popup_Ranking::kPopup)) return "no leaderboard popup here";
    return {};
  }
  if (l.args[0] == "tab") {
    if (l.args.size() != 2) return "rank tab N: N is 0 (everyone) or 1 (friends)";
    const auto n = engine::parse_int32(l.args[1]);
    if (!n || (*n != 0 && *n != 1)) return "'" + l.args[1] + "' is not 0 or 1";
    auto* r = ranking_window(w);
    if (!r) return "the leaderboard is not open";
    r->Select_Rank(*n);
    return {};
  }
  return "'" + l.args[0] + "' is not open or tab";
}

// Builds an array of [name, value] pairs rather than an object: the order of the form is kept, and
// a name occurring twice would not lose a value.
ojson form_json(const platform::FormFields& form) {
  ojson out = ojson::array();
  for (const auto& [name, value] : form) out.push_back({name, value});
  return out;
}

ojson gift_codes_section(engine::World& w) {
  ojson d;
  auto* p = engine::popups(w).find(HttpPasswordRequest::kPopup);
  const bool open = p && p->visible();
  d["popup"] = open;
  auto* request = open ? p->window<HttpPasswordRequest>() : nullptr;
  d["field"] = request && request->_inputField ? ojson(request->_inputField->text()) : ojson(nullptr);
  d["CodesUsed"] = w.prefs().get_string(TestRequest::kCodesUsedKey, "");
  const auto* gm = GameManager::instance(w);
  d["EditorMode"] = gm ? ojson(gm->EditorMode) : ojson(nullptr);
  if (const auto* core = Quobrix::Http::HttpRequestCore::Instance(w)) {
    d["last_form"] = form_json(core->last_form());
    ojson flights = ojson::array();
    for (const auto& f : core->in_flight()) flights.push_back({{"url", f.url}, {"sent_at", f.sent_at}});
    d["in_flight"] = flights;
  } else {
    d["last_form"] = nullptr;
    d["in_flight"] = nullptr;
  }
  const auto* client = w.service<platform::HttpClient>();
  d["web_requests_open"] = client ? ojson(client->in_flight()) : ojson(nullptr);
  return d;
}

// "rank" holds the label's text even while a medal hides that label, because Set_RankData writes
// the number for every rank. A leading row therefore reports both its number and its medal sprite.
ojson row_json(const List_RankData* r) {
  if (!r) return nullptr;
  ojson o;
  o["active"] = r->object().active_self();
  const bool medal = r->Rank_Icon && r->Rank_Icon->object().active_self();
  o["rank"] = r->T_Rank_no ? ojson(r->T_Rank_no->text()) : ojson(nullptr);
  o["medal"] = medal ? ojson(r->Rank_Icon->sprite) : ojson(nullptr);
  o["name"] = r->T_Rank_name ? ojson(r->T_Rank_name->text()) : ojson(nullptr);
  o["score"] = r->T_Rank_honor ? ojson(r->T_Rank_honor->text()) : ojson(nullptr);
  o["avatar"] = r->Rank_avata ? ojson(r->Rank_avata->sprite) : ojson(nullptr);
  o["avatar_scale"] = r->Rank_avata ? ojson(r->Rank_avata->object().transform().local_scale.x) : ojson(nullptr);
  o["downloading"] = r->downloading();
  o["backendId"] = r->backendId;
  return o;
}

// An empty slot and a row without the component both become null, so positions in the array match
// those in the list.
ojson rows_json(const std::vector<engine::GameObject*>& rows) {
  ojson out = ojson::array();
  for (const auto* row : rows) out.push_back(row ? row_json(row->get_component<List_RankData>()) : ojson(nullptr));
  return out;
}

ojson ranking_section(engine::World& w) {
  ojson d;
  auto* r = ranking_window(w);
  d["open"] = r != nullptr;
  // With the leaderboard closed the section holds "open" alone; readers must not expect the other
  // keys.
  if (!r) return d;
  d["select_menu"] = r->select_menu;
  d["loadBanner"] = r->loadBanner;
  d["building"] = {r->building(0), r->building(1)};
  d["global"] = rows_json(r->List_RankData_Global);
  d["friends"] = rows_json(r->List_RankData_FB_Friends);
  d["own_global"] = row_json(r->RankData_Global_MyRanking);
  d["own_friends"] = row_json(r->RankData_Friends_MyRanking);
  return d;
}

}  // namespace

void register_online_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("code", "code TEXT (types TEXT into the code-entry popup, opening it, and presses accept)", 1, -1, cmd_code);
  c.add("rank", "rank open|tab N (opens the leaderboard; chooses its tab, 0 everyone, 1 friends)", 1, 2, cmd_rank);
  world.dump_sections().add("gift_codes", gift_codes_section);
  world.dump_sections().add("ranking", ranking_section);
}

}  // namespace pawspa
