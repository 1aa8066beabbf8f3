/*
 * Turns locale text such as "ko_KR.UTF-8" into a SystemLanguage, and a SystemLanguage into its
 * name. Parsing tries the exact names first, then lowercases the text, cuts off the language part
 * and looks it up in the code table; Chinese takes its own path through script and region. Both
 * directions share one name table, so a name written out reads back as the same value.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/device_info.h"

namespace platform {

namespace {

struct Named {
  SystemLanguage language;
  const char* name;
};
constexpr Named kNames[] = {
    {SystemLanguage::Unknown, "Unknown"},     {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::English, "English"},     {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::French, "French"},       {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::German, "German"},       {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},   {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Thai, "Thai"},           {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Vietnamese, "Vietnamese"}, {SystemLanguage::Indonesian, "Indonesian"},
    {SystemLanguage::Other, "Other"},
};

struct Code {
  const char* code;
  SystemLanguage language;
};
// Chinese is missing here because "zh" is handled before this table is searched. "id" and the
// older "in" both mean Indonesian.
constexpr Code kCodes[] = {
    {"ko", SystemLanguage::Korean},   {"en", SystemLanguage::English},    {"es", SystemLanguage::Spanish},
    {"fr", SystemLanguage::French},   {"de", SystemLanguage::German},     {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese}, {"pt", SystemLanguage::Portuguese}, {"th", SystemLanguage::Thai},
    {"ru", SystemLanguage::Russian},  {"vi", SystemLanguage::Vietnamese}, {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian},
};

std::string lower(std::string_view s) {
  std::string out(s);
  // tolower is undefined for negative values, so bytes from 0x80 up must pass through unsigned
  // char.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Chinese: the script (Hans/Hant) decides, else the region.
SystemLanguage chinese(const std::string& rest) {
  if (rest.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
  if (rest.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
  // rfind(r, 0) == 0 tests for a prefix, so "tw.utf-8" matches too.
  for (const char* r : {"tw", "hk", "mo"})
    if (rest.rfind(r, 0) == 0) return SystemLanguage::ChineseTraditional;
  for (const char* r : {"cn", "sg"})
    if (rest.rfind(r, 0) == 0) return SystemLanguage::ChineseSimplified;
  return SystemLanguage::Chinese;
}

}  // namespace

const char* to_string(SystemLanguage language) {
  for (const auto& n : kNames)
    if (n.language == language) return n.name;
  return "Unknown";
}

SystemLanguage parse_system_language(std::string_view text) {
  // Names match with case: "Korean" is found here, while "korean" falls through and ends as
  // Unknown for its length.
  for (const auto& n : kNames)
    if (text == n.name) return n.language;
  std::string t = lower(text);
  if (t.empty() || t == "c" || t == "posix" || t.rfind("c.", 0) == 0) return SystemLanguage::Unknown;
  // language[_territory][.codeset][@modifier], or a tag with '-'.
  const auto cut = t.find_first_of("_-.@");
  const std::string lang = t.substr(0, cut);
  // Without a separator cut is npos, and cut + 1 would wrap to 0, making rest the whole text
  // again.
  std::string rest = cut == std::string::npos ? std::string() : t.substr(cut + 1);
  if (lang == "zh") {
    // Skip a script subtag to reach the region ("zh-hant-tw" and "zh_tw" alike).
    if (rest.rfind("hant", 0) == 0 || rest.rfind("hans", 0) == 0) return chinese(rest.substr(0, 4));
    return chinese(rest);
  }
  for (const auto& c : kCodes)
    if (lang == c.code) return c.language;
  // Two or three letters pass as a language without an entry: "sv_SE" gives Other, "12" gives
  // Unknown.
  if (lang.size() < 2 || lang.size() > 3 || !std::all_of(lang.begin(), lang.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; }))
    return SystemLanguage::Unknown;
  return SystemLanguage::Other;
}

}  // namespace platform
