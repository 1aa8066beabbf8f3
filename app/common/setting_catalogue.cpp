#include "common/setting_catalogue.h"

#include <array>
#include <cmath>

namespace app {

namespace {

using T = SettingType;
using S = SettingSource;

// In the order docs/settings.md lists them: the shipped settings, the built-in ones, then the
// developer flavour's.
constexpr std::array kCatalogue = {
    // --- data/settings.json ---
    SettingEntry{.key = "time_server_1",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("pool.ntp.org")",
                 .meaning = "the network time server asked first (a host name or IPv4 address, optionally with "
                            "\":port\")"},
    SettingEntry{.key = "time_server_2",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("time.google.com")",
                 .meaning = "the network time server asked after the first one failed"},
    SettingEntry{.key = "time_server_port",
                 .type = T::whole,
                 .source = S::shipped,
                 .fallback = "123",
                 .min = 1,
                 .max = 65535,
                 .meaning = "the port of a time server that names none (held to the range)"},
    SettingEntry{.key = "time_query_timeout_ms",
                 .type = T::whole,
                 .source = S::shipped,
                 .fallback = "1000",
                 .min = 1,
                 .max = 1000,
                 .meaning = "milliseconds one network time query may take, the name lookup included (held to "
                            "the range)"},
    SettingEntry{.key = "save_file_key",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("PawspaSpaSaveKey")",
                 .secret = true,
                 .meaning = "the key the save files are enciphered with, a text of exactly 16 bytes; without it "
                            "the programs refuse to start (never logged)"},
    SettingEntry{.key = "has_cloud",
                 .type = T::flag,
                 .source = S::shipped,
                 .fallback = "true",
                 .meaning = "true: the main scene's start copies the whole game to the backend only when the "
                            "stored copy is at least 1800 s old and has less honor; false: at every start"},
    SettingEntry{.key = "legacy_read_timeout_seconds",
                 .type = T::number,
                 .source = S::shipped,
                 .fallback = "15",
                 .min = 0,
                 .above_min = true,
                 .meaning = "seconds a backend read of a table's old per-player data may take before it counts "
                            "as failed (0 or less: the default)"},
    SettingEntry{.key = "privacy_policy_url",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("https://pawspa.example.com/privacy")",
                 .meaning = "the privacy link of the consent popup and the first-run notice"},
    SettingEntry{.key = "user_agreement_url",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("https://pawspa.example.com/terms")",
                 .meaning = "the user agreement link of the first-run notice"},
    SettingEntry{.key = "support_mail",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("support@pawspa.example.com")",
                 .meaning = "the address the options screen's support mail is written to"},
    SettingEntry{.key = "minor_age_limit",
                 .type = T::whole,
                 .source = S::shipped,
                 .fallback = "8",
                 .min = 0,
                 .meaning = "players whose reported age is at most this get the night notice (22:00 to 08:59) "
                            "and the play-time notice after 90 minutes a day"},
    SettingEntry{.key = "sdk_development_host",
                 .type = T::flag,
                 .source = S::shipped,
                 .fallback = "false",
                 .meaning = "true: a rewarded ad pays at once and nothing is sent to the channel SDK"},
    SettingEntry{.key = "trash_create_seconds",
                 .type = T::number,
                 .source = S::shipped,
                 .fallback = "300",
                 .min = 1,
                 .meaning = "seconds between two litter piles (five at most lie in the room)"},
    SettingEntry{.key = "share_link",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("https://pawspa.example.com")",
                 .meaning = "the link a shared screenshot or hire result carries"},
    SettingEntry{.key = "RewardsURL",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("https://rewards.pawspa.example/api/claimV2/")",
                 .meaning = "the reward service a gift code is sent to"},
    SettingEntry{.key = "gameName",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("Pawspa")",
                 .meaning = "the game's name sent with a gift code"},
    SettingEntry{.key = "gift_code_max_quantity",
                 .type = T::whole,
                 .source = S::shipped,
                 .fallback = "1000000",
                 .min = 0,
                 .meaning = "the largest quantity one bundle of a gift code may credit (below 0: 0); a larger "
                            "one is refused"},
    SettingEntry{.key = "http_client",
                 .type = T::text,
                 .source = S::shipped,
                 .fallback = R"("embedded")",
                 .choices = "embedded curl",
                 .meaning = "embedded: the shipped offline services answer the web's requests; curl: they go out "
                            "through libcurl (https only)"},
    // --- built in ---
    SettingEntry{.key = "http_connect_timeout_seconds",
                 .type = T::number,
                 .source = S::built_in,
                 .fallback = "10",
                 .min = 0,
                 .max = 600,
                 .above_min = true,
                 .meaning = "with http_client curl: seconds to connect (0 or less: the default; held to 600)"},
    SettingEntry{.key = "http_timeout_seconds",
                 .type = T::number,
                 .source = S::built_in,
                 .fallback = "20",
                 .min = 0,
                 .max = 600,
                 .above_min = true,
                 .meaning = "with http_client curl: seconds a whole request may take (0 or less: the default; held "
                            "to 600)"},
    SettingEntry{.key = "sdk_random_item_group",
                 .type = T::text,
                 .source = S::built_in,
                 .fallback = R"("")",
                 .meaning = "the interstitial placement group the channel SDK bridge names (none when empty); nothing "
                            "reads it"},
    SettingEntry{.key = "http_ca_file",
                 .type = T::text,
                 .source = S::built_in,
                 .fallback = R"("")",
                 .meaning = "with http_client curl: a file of trusted certificates in place of the system's"},
    SettingEntry{.key = "http_allow_loopback_http",
                 .type = T::flag,
                 .source = S::built_in,
                 .fallback = "false",
                 .meaning = "with http_client curl: also allows plain http to 127.0.0.1 (for tests only)"},
    SettingEntry{.key = "network_reachability",
                 .type = T::text,
                 .source = S::built_in,
                 .fallback = R"("auto")",
                 .choices = "auto online offline",
                 .meaning = "auto: online while a network interface other than loopback is up; online or offline "
                            "force it (the headless driver sets online unless told otherwise)"},
    SettingEntry{.key = "system_language",
                 .type = T::text,
                 .source = S::built_in,
                 .fallback = R"("")",
                 .meaning = "the device language (a name such as French or a locale such as ko_KR) in place of "
                            "LC_ALL, LC_MESSAGES and LANG"},
    SettingEntry{.key = "sdk_real_name_uid",
                 .type = T::text,
                 .source = S::built_in,
                 .meaning = "the user id of the stand-in channel SDK's real-name report (no report while both "
                            "real-name settings are unset)"},
    SettingEntry{.key = "sdk_real_name_age",
                 .type = T::text,
                 .source = S::built_in,
                 .meaning = "the age of the stand-in channel SDK's real-name report, which the minors' notices "
                            "follow"},
    SettingEntry{.key = "screen_width",
                 .type = T::whole,
                 .source = S::built_in,
                 .fallback = "1080",
                 .min = 1,
                 .meaning = "the device screen's width in pixels (0 or less: 1); the driver's --screen sets the "
                            "screen after start"},
    SettingEntry{.key = "screen_height",
                 .type = T::whole,
                 .source = S::built_in,
                 .fallback = "1920",
                 .min = 1,
                 .meaning = "the device screen's height in pixels (0 or less: 1)"},
    SettingEntry{.key = "custom_guest",
                 .type = T::whole,
                 .source = S::built_in,
                 .fallback = "-1",
                 .min = -1,
                 .meaning = "every ordinary guest is the guest row at this position, from 1; -1: each draws an "
                            "open kind (another value is logged once and drawn too)"},
    SettingEntry{.key = "save_write_delay_ms",
                 .type = T::whole,
                 .source = S::built_in,
                 .fallback = "0",
                 .min = 0,
                 .meaning = "milliseconds every save-file write is slowed by, a slow disk for tests (below 0: 0)"},
    // --- data/developer/settings.json ---
    SettingEntry{.key = "developer_pass_phrase",
                 .type = T::text,
                 .source = S::developer,
                 .developer_only = true,
                 .fallback = R"("dog!move@tub@rank!")",
                 .secret = true,
                 .meaning = "the code that, typed in the options screen's code entry, switches developer mode on"},
    SettingEntry{.key = "developer_keyword",
                 .type = T::text,
                 .source = S::developer,
                 .developer_only = true,
                 .fallback = R"("hollyvine")",
                 .meaning = "typed in the developer menu's apple field, opens the water park"},
    SettingEntry{.key = "developer_identifier",
                 .type = T::text,
                 .source = S::developer,
                 .developer_only = true,
                 .fallback = R"("0123456789abcdef0123456789abcdef")",
                 .meaning = "the device identifier the developer test panel lists as a developer's (a made-up "
                            "placeholder)"},
    SettingEntry{.key = "developer_waterpark",
                 .type = T::flag,
                 .source = S::built_in,
                 .developer_only = true,
                 .fallback = "false",
                 .meaning = "true opens the water park at the main scene's start"},
    SettingEntry{.key = "remote_asset_bytes_per_second",
                 .type = T::number,
                 .source = S::built_in,
                 .developer_only = true,
                 .fallback = "2000000",
                 .min = 1,
                 .meaning = "the asset demo's download speed (below 1: 1)"},
};

std::string number_text(double v) {
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return std::to_string(v);
}

std::string range_text(const SettingEntry& e) {
  if (!e.choices.empty()) {
    std::string out;
    std::string_view rest = e.choices;
    while (!rest.empty()) {
      const auto space = rest.find(' ');
      const std::string_view word = rest.substr(0, space);
      out += (out.empty()                  ? ""
              : rest.size() == word.size() ? " or "
                                           : ", ") +
             std::string("`") + std::string(word) + "`";
      rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return out;
  }
  const std::string from = e.min ? (e.above_min ? "above " : "at least ") + number_text(*e.min) : "";
  if (e.min && e.max)
    return e.above_min ? from + ", at most " + number_text(*e.max) : number_text(*e.min) + " to " + number_text(*e.max);
  if (e.min) return from;
  if (e.max) return "at most " + number_text(*e.max);
  return "";
}

const char* type_text(SettingType t) {
  switch (t) {
    case SettingType::text:
      return "text";
    case SettingType::whole:
      return "whole number";
    case SettingType::number:
      return "number";
    case SettingType::flag:
      return "true or false";
  }
  return "";
}

std::string default_text(const SettingEntry& e) {
  if (e.fallback.empty()) return "unset";
  if (e.secret)
    return e.source == SettingSource::developer ? "in `data/developer/settings.json`" : "in `data/settings.json`";
  return "`" + std::string(e.fallback) + "`";
}

// The rows of one part of the file: the ordinary programs' from `source`, or the developer flavour's.
void table(std::string& out, bool developer, SettingSource source) {
  out += "| key | type | default | range | meaning |\n| --- | --- | --- | --- | --- |\n";
  for (const auto& e : kCatalogue) {
    if (e.developer_only != developer || (!developer && e.source != source)) continue;
    out += "| `" + std::string(e.key) + "` | " + type_text(e.type) + " | " + default_text(e) + " | " + range_text(e) +
           " | " + std::string(e.meaning) + " |\n";
  }
}

}  // namespace

std::span<const SettingEntry> setting_catalogue() { return kCatalogue; }

const SettingEntry* find_setting(std::string_view key) {
  for (const auto& e : kCatalogue)
    if (e.key == key) return &e;
  return nullptr;
}

std::string settings_markdown() {
  std::string out =
      "# Settings\n\n"
      "<!-- Made from app/common/setting_catalogue.cpp; a test fails when the two differ. Rewrite it with\n"
      "     PAWSPA_WRITE_DOCS=1 build/asan/app_tests --gtest_filter='SettingCatalogue.*' -->\n\n"
      "The programs read their settings from `data/settings.json` (shipped), then `settings.json` in the\n"
      "user folder, then the file given with `--settings FILE`, then each `--set KEY=VALUE` (the value is\n"
      "read as JSON when it parses, else kept as text); a later one wins. A value that is not usable\n"
      "for its type (a text where a number belongs, `1e300` for a whole number) gives the default, with\n"
      "one warning in the log. Keys no reader knows are kept and ignored.\n\n"
      "The range is what a setting is meant to take; the meaning says where a value outside it is held\n"
      "to it or replaced by the default. No program refuses a value for its range yet.\n\n"
      "## Shipped in data/settings.json\n\n";
  table(out, false, SettingSource::shipped);
  out += "\n## Built in (no file sets them)\n\n";
  table(out, false, SettingSource::built_in);
  out +=
      "\n## The developer flavour\n\n"
      "`pawspa-dev` and `pawspa-headless-dev` also read these; the first three are shipped in\n"
      "`data/developer/settings.json`, which fills in only what nothing else has set. The ordinary\n"
      "programs read none of them.\n\n";
  table(out, true, SettingSource::developer);
  return out;
}

}  // namespace app
