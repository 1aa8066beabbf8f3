#include "game/services/http_password_request.h"

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/boot/boot_seams.h"
#include "game/core/developer_tools.h"
#include "game/core/game_manager.h"
#include "game/services/http_request_core.h"
#include "game/services/reward_response.h"
#include "game/services/test_request.h"

namespace pawspa {

std::string ascii_lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string ascii_upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

void HttpPasswordRequest::awake() {
  const auto& s = world().settings();
  if (gameName.empty()) gameName = s.get_string(kGameNameKey, "");
  if (RewardsURL.empty()) RewardsURL = s.get_string(kRewardsUrlKey, "");
  if (_acceptButton) _acceptButton->on_click.add([this] { OnButtonClick(); });
}

void HttpPasswordRequest::OnButtonClick() {
  engine::World& w = world();
  const std::string text = _inputField ? _inputField->text() : std::string();
  // 1. The pass phrase (developer flavour only, compared whole) switches edit mode on and stops.
  if (const auto* dev = developer_tools(w); dev && dev->is_pass_phrase(w, text)) {
    if (auto* gm = GameManager::instance(w)) gm->EditorMode = 1;
    return;
  }
  auto& popups = engine::popups(w);
  const std::string upper = ascii_upper(text);
  // 2. CCPA: its panel, the window hidden and the field cleared, and on (the field is empty now).
  if (upper == "CCPA") {
    popups.show(CCPAPopUp);
    popups.hide(kPopup);
    if (_inputField) _inputField->set_text("", false);
  }
  // 3. GDPR: likewise, then stop.
  if (upper == "GDPR") {
    popups.show(GDPRPopUp);
    popups.hide(kPopup);
    if (_inputField) _inputField->set_text("", false);
    return;
  }
  // 4. No client or nothing typed: nothing is sent.
  auto* core = Quobrix::Http::HttpRequestCore::Instance(w);
  const std::string now = _inputField ? _inputField->text() : std::string();
  if (!core || now.empty()) return;
  // 5. The claim: the code in lower case, escaped once before the form's own encoding.
  const std::string code = ascii_lower(now);
  platform::FormFields form{{"uuid", device_unique_identifier(w)},
                            {"reward", platform::url_escape(code)},
                            {"gameName", gameName}};
  engine::World* wp = &w;
  core->HTTPPOST(RewardsURL, std::move(form),
                 [wp, code](const platform::HttpResponse& r) { OnSuccess(*wp, code, r); });
}

void HttpPasswordRequest::OnSuccess(engine::World& w, const std::string& code, const platform::HttpResponse& r) {
  // The body as received, shortened, for the log (the service is not ours).
  std::string shown = r.body.substr(0, 256);
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  w.log().info("gift code reply: status " + std::to_string(r.status) + (r.error.empty() ? "" : " (" + r.error + ")") +
               " body: " + shown);
  TestRequest* receiver = nullptr;
  if (auto* p = engine::popups(w).find(kPopup); p && p->visible()) receiver = p->window<TestRequest>();
  std::optional<Quobrix::Http::RewardResponse> reply;
  if (r.ok()) reply = Quobrix::Http::RewardResponseParser::ParseData(r.body);
  if (reply) TestRequest::Apply_Success(w, receiver, code, *reply);
  else TestRequest::Apply_Error(w, receiver);
}

void register_gift_code_components(engine::ComponentFactory& f) {
  f.add<HttpPasswordRequest>("HttpPasswordRequest", [](HttpPasswordRequest& c, engine::FieldReader& r) {
    r.ref("_acceptButton", c._acceptButton);
    r.ref("_inputField", c._inputField);
    r.read_optional("CCPAPopUp", c.CCPAPopUp);
    r.read_optional("GDPRPopUp", c.GDPRPopUp);
    r.read_optional("gameName", c.gameName);
  });
  f.add<TestRequest>("TestRequest", [](TestRequest& c, engine::FieldReader& r) { r.ref("result", c.result); });
}

}  // namespace pawspa
