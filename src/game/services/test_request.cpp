/*
 * Applies a gift-code reply through a run of early exits: a foreign reply and a repeated code stop
 * before anything changes, and after that the code is recorded, the bundles credited and the popup
 * hidden. The work goes through the world and not the receiver, so a null receiver loses only the
 * text in the window.
 */
#include "game/services/test_request.h"

#include <algorithm>

#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/services/http_password_request.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

// Without a text table the key itself is shown; without a GameManager there is no message at all.
void toast(engine::World& w, const char* key) {
  auto* t = Json_TextData::instance(w);
  if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(t ? t->GetTextData(key) : key);
}

void write(TestRequest* receiver, const std::string& text) {
  if (receiver && receiver->result) receiver->result->set_text(text, false);
}

}  // namespace

std::vector<std::string> TestRequest::Codes_Used(const std::string& stored) {
  std::vector<std::string> out;
  std::size_t from = 0;
  // For "ab,Cd," the last comma leaves `from` at the end of the text, where the rest is empty and
  // is dropped, giving "ab" and "cd". Text without a final comma still yields its last code.
  while (from <= stored.size()) {
    const auto comma = stored.find(',', from);
    const std::string code = stored.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (!code.empty()) out.push_back(ascii_lower(code));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return out;
}

void TestRequest::Apply_Success(engine::World& w, TestRequest* receiver, const std::string& sent_code,
                                const Quobrix::Http::RewardResponse& reply) {
  // 1. A code of another game.
  if (reply.game != kGame) {
    write(receiver, "UwU");
    return;
  }
  // 2. A code redeemed before on this device (whole codes, in any letter case).
  const std::string code = ascii_lower(sent_code);
  const std::string stored = w.prefs().get_string(kCodesUsedKey, "");
  const auto used = Codes_Used(stored);
  if (std::find(used.begin(), used.end(), code) != used.end()) {
    write(receiver, "!UwU!");
    return;
  }
  // 3. Recorded before anything is credited.
  w.prefs().set_string(kCodesUsedKey, stored + code + ",");
  // 4. The click sound.
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(0);
  // 5. The bundles, in order.
  const long long max = std::max(0, w.settings().get_int(kMaxQuantityKey, kDefaultMaxQuantity));
  // May be null. It is tested per bundle, so that each valid bundle that could not be credited
  // leaves its own log line.
  auto* res = ResourcesManager::instance(w);
  for (const auto& b : reply.bundles) {
    const std::string type = ascii_upper(b.reward_type);
    // Kinds are filtered here, which is why the last else further down can only mean WOOL.
    if (type != "APPLE" && type != "HONOR" && type != "CHURU" && type != "WOOL") {
      w.log().info("gift code: a bundle of an unknown kind is skipped");
      continue;
    }
    // A bad bundle is skipped and the rest go on. With the default limit 1000000 passes and
    // 1000001 does not; a negative setting is raised to 0, so then no bundle passes.
    if (!b.quantity || *b.quantity <= 0 || *b.quantity > max) {
      w.log().warning("gift code: a " + type + " bundle without a whole quantity from 1 to " +
                      std::to_string(max) + " is skipped");
      continue;
    }
    if (!res) {
      w.log().error("gift code: no currency manager, " + type + " not credited");
      continue;
    }
    // The cast loses nothing, because the quantity is at most `max`, which itself came from an
    // int.
    const int q = static_cast<int>(*b.quantity);
    if (type == "APPLE") res->Update_Apple("+", q, 1);
    else if (type == "HONOR") res->Update_Honor("+", q, 1);
    else if (type == "CHURU") res->Update_Churu("+", q);
    else res->Update_Wool("+", q);
  }
  // 6. The service's text (shown as plain text), the toast, and the window closes.
  write(receiver, reply.reply);
  toast(w, "Popup_Safe_Success");
  engine::popups(w).hide(HttpPasswordRequest::kPopup);
}

// Records no code, so the same code can be sent again after an error.
void TestRequest::Apply_Error(engine::World& w, TestRequest* receiver) {
  write(receiver, "UwU!");
  toast(w, "Popup_Safe_Fail");
  engine::popups(w).hide(HttpPasswordRequest::kPopup);
}

}  // namespace pawspa
