// The whole catalogue (the ordinary rows and the developer flavour's) and docs/settings.md made
// from it: read by the tests, never linked into the ordinary programs.
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/setting_catalogue.h"

namespace app {

namespace {

using T = SettingType;
using S = SettingSource;

// The developer flavour's rows, kept apart from the ordinary programs' (which link only those).
constexpr std::array kDeveloperRows = {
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
                 .range_by_reader = true,
                 .meaning = "the asset demo's download speed (below 1: 1)"},
};

// Writes a bound for the document without needless decimals: 65535 gives 65535 and 0.01 gives
// 0.01.
std::string number_text(double v) {
  // Whole values go through an integer, since the stream below keeps six significant digits and
  // would turn 2147483647 into 2.14748e+09. The 1e15 limit also keeps the cast inside long long
  // and sends infinities to the stream.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  std::ostringstream out;
  out << v;
  return out.str();
}

// Builds the range cell. A list of choices takes precedence over bounds, and a row with neither
// gives an empty cell. Choices "low mid high" become low, mid or high, with each word in
// backquotes.
std::string range_text(const SettingEntry& e) {
  if (!e.choices.empty()) {
    std::string out;
    std::string_view rest = e.choices;
    while (!rest.empty()) {
      // Choices are split at single spaces with none at the end: a doubled space would give an
      // empty word, and a trailing one would put a comma where " or " belongs.
      const auto space = rest.find(' ');
      const std::string_view word = rest.substr(0, space);
      // The separator is picked before the word is added: nothing for the first word, " or " when
      // the word is all that is left of the text, a comma otherwise.
      out += (out.empty()                  ? ""
              : rest.size() == word.size() ? " or "
                                           : ", ") +
             std::string("`") + std::string(word) + "`";
      rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return out;
  }
  // Holds the lower bound in words, for the two cases below that need them. A range of 1 to 5 is
  // written without it, as "1 to 5"; with above_min set it reads "above 1, at most 5".
  const std::string from = e.min ? (e.above_min ? "above " : "at least ") + number_text(*e.min) : "";
  if (e.min && e.max)
    return e.above_min ? from + ", at most " + number_text(*e.max) : number_text(*e.min) + " to " + number_text(*e.max);
  if (e.min) return from;
  if (e.max) return "at most " + number_text(*e.max);
  return "";
}

// The switch has no default case, so that compilers which warn about unhandled enumerators point
// here when SettingType grows.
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

// An empty fallback is tested first, so a secret row without a value reads "unset" rather than
// naming a file.
std::string default_text(const SettingEntry& e) {
  if (e.fallback.empty()) return "unset";
  // The value of a secret row must not reach the document, so the cell names a settings file
  // instead.
  if (e.secret)
    return e.source == SettingSource::developer ? "in `data/developer/settings.json`" : "in `data/settings.json`";
  // The fallback is JSON text, so a text default is shown with its own quotes; that tells the text
  // "false" from the flag false.
  return "`" + std::string(e.fallback) + "`";
}

// The rows of one part of the file: the ordinary programs' from `source`, or the developer flavour's.
void table(std::string& out, bool developer, SettingSource source) {
  out += "| key | type | default | range | meaning |\n| --- | --- | --- | --- | --- |\n";
  for (const auto& e : setting_catalogue()) {
    // With `developer` set, `source` is not looked at: developer rows from the file and built-in
    // ones share one table. An ordinary row appears when its source is the one asked for, so one
    // marked SettingSource::developer would land in no table.
    if (e.developer_only != developer || (!developer && e.source != source)) continue;
    // Cells are written unescaped, so a key, choice, default or meaning must hold no vertical bar
    // or line break, which would split the row.
    out += "| `" + std::string(e.key) + "` | " + type_text(e.type) + " | " + default_text(e) + " | " + range_text(e) +
           " | " + std::string(e.meaning) + " |\n";
  }
}

}  // namespace

// The joined table is built once, at the first call, and not changed afterwards, so spans and
// entry pointers taken from it stay valid until static objects are destroyed at exit. Ordinary
// rows come first, then the developer flavour's.
std::span<const SettingEntry> setting_catalogue() {
  static const std::vector<SettingEntry> all = [] {
    // The two iterators come from separate calls, so ordinary_settings() must return a view of the
    // same array each time.
    std::vector<SettingEntry> rows(ordinary_settings().begin(), ordinary_settings().end());
    rows.insert(rows.end(), kDeveloperRows.begin(), kDeveloperRows.end());
    return rows;
  }();
  return all;
}

// Compares keys exactly, case included, from the front. Were a key listed twice, the first row
// would be returned and the second never found. An unknown key gives null.
const SettingEntry* find_setting(std::string_view key) {
  for (const auto& e : setting_catalogue())
    if (e.key == key) return &e;
  return nullptr;
}

// Joins fixed prose with three tables, in the catalogue's row order. A change to the prose or to a
// row changes the result, so docs/settings.md has to be rewritten with it.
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
      "A number outside its setting's range gives the default too, with one warning in the log, unless\n"
      "the meaning says how its reader meets such a value.\n\n"
      "## Shipped in data/settings.json\n\n";
  table(out, false, SettingSource::shipped);
  out += "\n## Built in (no file sets them)\n\n";
  table(out, false, SettingSource::built_in);
  // "The first three" relies on the order of kDeveloperRows: the rows whose source is the
  // developer file stand before the built-in ones. Adding or moving such a row means changing this
  // sentence too.
  out +=
      "\n## The developer flavour\n\n"
      "`pawspa-dev` and `pawspa-headless-dev` also read these; the first three are shipped in\n"
      "`data/developer/settings.json`, which fills in only what nothing else has set. The ordinary\n"
      "programs read none of them.\n\n";
  // The source given here has no effect, as the developer table takes rows of any source.
  table(out, true, SettingSource::developer);
  return out;
}

}  // namespace app
