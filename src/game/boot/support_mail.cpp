/*
 * Builds the mailto link for a support request. Support_Mail_Link takes the address from the
 * settings, has Support_Mail_Body collect the device, language and account lines, and escapes
 * subject and body separately so that their characters cannot break the link's query. A missing
 * service or manager gives a placeholder value, so a link is always built.
 */
#include "game/boot/support_mail.h"

#include <vector>

#include "engine/text/digest.h"
#include "engine/text/text_parse.h"
#include "game/boot/backend_auth.h"
#include "game/player/json_option_data.h"
#include "game/text/json_text_data.h"
#include "platform/device_info.h"

namespace pawspa {

// The bytes are read as unsigned, so those above 127 still give table indexes from 0 to 15. A line
// feed (10) becomes "%0A", and a two-byte UTF-8 letter becomes two escapes.
std::string MyEscapeURL(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    const bool keep = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (keep) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Each turn removes one character, so the list shrinks while i grows: "abcde" gives a, c, e, d, b.
// A "-" is dropped from the output but still uses up a turn, and so shifts the later picks. An
// empty id gives an empty text.
std::string Reorder_Identifier(std::string_view id) {
  std::vector<char> list(id.begin(), id.end());
  std::string out;
  for (std::size_t i = 0; !list.empty(); ++i) {
    const std::size_t p = i % list.size();
    if (list[p] != '-') out += list[p];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(p));
  }
  return out;
}

std::string Identifier_Digest(std::string_view id) { return engine::sha256_hex(id).substr(0, 32); }

std::string Support_Mail_Body(engine::World& w) {
  auto* device = w.service<platform::DeviceInfo>();
  const auto* options = Json_OptionData::instance(w);
  const auto* auth = BackendAuth::instance(w);
  const std::int32_t language = options ? options->OptionData.Option_Language : -1;
  constexpr const char* kEnd = "\r\n";
  std::string body =
      "The next information will help the team understand your concerns, if you don't feel happy sharing any "
      "of this information you can delete it.";
  body += kEnd;
  body += kEnd;
  body += "System: " + std::string(device ? platform::to_string(device->system_language()) : "Unknown") + " - " +
          (device ? device->model() : std::string()) + " - " + (device ? device->operating_system() : std::string()) +
          kEnd;
  body += "Language: " + std::string(Json_TextData::Language(language).mail_name) + kEnd;
  // The level is a fraction, so 0.5 goes in as 50; without a device the line carries -100.
  body += "Battery Level: " + engine::double_to_text(device ? device->battery_level() * 100.0 : -100.0) + kEnd;
  body += "Memory: " + std::to_string(device ? device->system_memory_mb() : 0) + kEnd;
  body += "User ID" + (auth ? auth->userName : std::string()) + kEnd;
  body += "ID: " + Reorder_Identifier(Identifier_Digest(device ? device->unique_identifier() : std::string())) + kEnd;
  return body;
}

std::string Support_Mail_Link(engine::World& w) {
  auto* device = w.service<platform::DeviceInfo>();
  const std::string subject = "Pawspa - V:" + (device ? device->app_version() : std::string());
  const std::string address = w.settings().get_string(kSupportMailKey, kDefaultSupportMail);
  return "mailto:" + address + "?subject=" + MyEscapeURL(subject) + "&body=" + MyEscapeURL(Support_Mail_Body(w));
}

}  // namespace pawspa
