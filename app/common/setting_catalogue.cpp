/*
 * Holds one table that describes the settings: key, type, source, default, limits and meaning.
 * Code elsewhere can read it as a span, and the numeric limits are handed from it to the engine's
 * settings, so a limit is written in one place. Defaults are JSON text, which is why text values
 * carry quotes inside a raw string while numbers and flags do not. An entry may leave out its
 * default, as the two real-name settings do. The table is constant and built at compile time, so
 * it can be read at any point of the run without setup.
 */
#include "common/setting_catalogue.h"

#include <array>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "engine/storage/settings.h"

namespace app {

namespace {

using T = SettingType;
using S = SettingSource;

// In the order docs/settings.md lists them: the shipped settings, then the built-in ones (the
// developer flavour's follow in setting_catalogue_document.cpp).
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
                 .meaning = "the port of a time server that names none"},
    SettingEntry{.key = "time_query_timeout_ms",
                 .type = T::whole,
                 .source = S::shipped,
                 .fallback = "1000",
                 .min = 1,
                 .max = 1000,
                 .meaning = "milliseconds one network time query may take, the name lookup included"},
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
                 .min = 0.01,
                 .max = 3600,
                 .meaning = "seconds a backend read of a table's old per-player data may take before it counts "
                            "as failed"},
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
                 .max = 150,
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
                 .max = 86400,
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
                 .max = INT_MAX,
                 .meaning = "the largest quantity one bundle of a gift code may credit; a larger one is refused"},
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
                 .min = 0.01,
                 .max = 600,
                 .meaning = "with http_client curl: seconds to connect"},
    SettingEntry{.key = "http_timeout_seconds",
                 .type = T::number,
                 .source = S::built_in,
                 .fallback = "20",
                 .min = 0.01,
                 .max = 600,
                 .meaning = "with http_client curl: seconds a whole request may take"},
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
                 .max = 8192,
                 .meaning = "the device screen's width in pixels; the driver's --screen sets the screen after "
                            "start"},
    SettingEntry{.key = "screen_height",
                 .type = T::whole,
                 .source = S::built_in,
                 .fallback = "1920",
                 .min = 1,
                 .max = 8192,
                 .meaning = "the device screen's height in pixels"},
    SettingEntry{.key = "custom_guest",
                 .type = T::whole,
                 .source = S::built_in,
                 .fallback = "-1",
                 .min = -1,
                 .range_by_reader = true,
                 .meaning = "every ordinary guest is the guest row at this position, from 1; -1: each draws an "
                            "open kind (another value is logged once and drawn too)"},
    SettingEntry{.key = "save_write_delay_ms",
                 .type = T::whole,
                 .source = S::built_in,
                 .fallback = "0",
                 .min = 0,
                 .max = 60000,
                 .meaning = "milliseconds every save-file write is slowed by, a slow disk for tests"},
};

}  // namespace

// The span points into the constant table, which lives as long as the program, so callers may keep
// it and there is nothing to free. It gives the entries in the order they are written above, so
// moving an entry changes what a caller sees when it walks or prints them.
std::span<const SettingEntry> ordinary_settings() { return kCatalogue; }

// Walks the table once and passes each entry's limits to the settings, without reading or changing
// a value itself. A new numeric entry with `.min` or `.max` is picked up here without further
// code. The `choices` of a text setting are not passed on, so listing a word there sets no limit
// through this function. Defaults are not compared with their limits either: whoever edits an
// entry must keep the two in step, as with time_query_timeout_ms, whose default 1000 is exactly
// its maximum.
void install_setting_ranges(engine::Settings& settings) {
  // Infinity stands for an end that an entry leaves open, so one call serves limits on both sides
  // or on one. An entry with just `.max = 5` would get minus infinity to 5, and one with just
  // `.min = 2` would get 2 to infinity. It is also the direction given to nextafter below, which
  // makes that step go upwards.
  constexpr double kUnbounded = std::numeric_limits<double>::infinity();
  // Limits travel as doubles whatever the setting's type. Whole-number limits lose nothing by
  // this: even INT_MAX, the top of gift_code_max_quantity, is held exactly by a double.
  for (const auto& e : kCatalogue) {
    // Two kinds of entry are passed over: those whose reader judges the range itself, and those
    // with no limit at all, such as texts and flags. custom_guest has a minimum of -1 yet is
    // skipped for the first reason. The tests of `min` and `max` ask whether a limit is present,
    // not whether it differs from zero, so minor_age_limit with its minimum of 0 still gets its
    // range of 0 to 150.
    if (e.range_by_reader || (!e.min && !e.max)) continue;
    // The settings' ranges hold their ends; one just above `min` is the nearest number above it.
    const double min = e.min ? (e.above_min ? std::nextafter(*e.min, kUnbounded) : *e.min) : -kUnbounded;
    // For time_server_port this passes 1 and 65535, both allowed values. When `above_min` is set,
    // the lower end has already been moved up by the smallest possible step: a minimum of 0
    // becomes the smallest positive double, so 0 itself falls outside while other positive numbers
    // up to the maximum stay inside. The key is copied into a std::string for the call.
    settings.set_range(std::string(e.key), min, e.max.value_or(kUnbounded));
  }
}

}  // namespace app
