/*
 * Loads the language tables and the word filter and collects a line for each problem instead of
 * stopping at the first. load_table reports what is wrong with a single table;
 * check_language_tables then compares the usable ones with the English table of kLanguages. A
 * table that failed to load is left out of the comparisons, so its one fault is not reported again
 * for each key.
 */
#include "game/text/language_check.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/storage/json_read.h"
#include "engine/storage/resources.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr const char* kNameFilter = "00_JSON/Name_Filter";

// The {n} placeholders of a text (format items with an index, optionally ",width" or ":spec").
std::multiset<std::string> placeholders(const std::string& text) {
  // A multiset keeps repeats, so a translation with "{0}" once differs from an English text that
  // has it twice, while a changed order does not matter.
  std::multiset<std::string> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '{') continue;
    std::size_t j = i + 1;
    while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
    // At least one digit must follow the brace. "{0} of {12:N0}" gives "0" and "12"; "{}",
    // "{name}" and an unclosed "{3" give nothing.
    if (j > i + 1 && j < text.size() && (text[j] == '}' || text[j] == ':' || text[j] == ','))
      out.insert(text.substr(i + 1, j - i - 1));
  }
  return out;
}

std::optional<nlohmann::json> load_table(const engine::Resources& resources, const std::string& resource,
                                         std::vector<std::string>& problems) {
  const auto text = resources.load_text(resource);
  if (!text) {
    problems.push_back(resource + ": missing");
    return std::nullopt;
  }
  auto table = engine::read_json(*text, engine::JsonLimits::shipped_data()).json;
  // Tested before the shape, so that broken JSON is told apart from valid JSON of the wrong form.
  if (table.is_discarded()) {
    problems.push_back(resource + ": not valid JSON");
    return std::nullopt;
  }
  if (!table.is_array() || table.empty() || !table[0].is_object()) {
    problems.push_back(resource + ": not an array whose element 0 is an object");
    return std::nullopt;
  }
  // Such a value does not reject the table; the other keys can still be compared, and the
  // placeholder check passes over this one.
  for (auto it = table[0].begin(); it != table[0].end(); ++it)
    if (!it->is_string()) problems.push_back(resource + ": the value of " + it.key() + " is not a text");
  return table;
}

}  // namespace

std::vector<std::string> check_language_tables(const engine::Resources& resources) {
  std::vector<std::string> problems;
  std::vector<std::pair<std::string, nlohmann::json>> tables;
  for (const auto& lang : Json_TextData::kLanguages) {
    if (auto t = load_table(resources, lang.text_resource, problems)) tables.emplace_back(lang.text_resource, std::move(*t));
  }
  const std::string fallback = Json_TextData::kFallback.text_resource;
  // The fallback is a resource of its own, apart from the English entry of kLanguages, and is the
  // one GetTextData reads for missing keys.
  if (auto t = load_table(resources, fallback, problems)) tables.emplace_back(fallback, std::move(*t));

  // The pointers returned here lead into tables, so nothing may be added to that vector from this
  // point on.
  const auto find = [&](const std::string& resource) -> const nlohmann::json* {
    for (const auto& [name, table] : tables)
      if (name == resource) return &table[0];
    return nullptr;
  };
  const nlohmann::json* english = find(Json_TextData::kLanguages[1].text_resource);
  // Without the English table there is nothing to compare with; load_table has already reported
  // it.
  if (english) {
    // These must hold every English key; the others fall back to English.
    for (const std::string complete : {Json_TextData::kLanguages[0].text_resource,
                                       Json_TextData::kLanguages[4].text_resource, fallback.c_str()}) {
      const nlohmann::json* t = find(complete);
      if (!t) continue;
      for (auto it = english->begin(); it != english->end(); ++it)
        if (!t->contains(it.key())) problems.push_back(complete + ": lacks the key " + it.key());
    }
    for (const auto& [name, table] : tables) {
      for (auto it = table[0].begin(); it != table[0].end(); ++it) {
        const auto en = english->find(it.key());
        // A key that English lacks is passed over here without a report, as is a value that is not
        // a text.
        if (en == english->end() || !en->is_string() || !it->is_string()) continue;
        if (placeholders(it->get<std::string>()) != placeholders(en->get<std::string>()))
          problems.push_back(name + ": the placeholders of " + it.key() + " differ from the English text");
      }
    }
  }

  const auto filter_text = resources.load_text(kNameFilter);
  // A missing resource and unreadable JSON both end up as something other than an array and share
  // one message.
  const auto filter = filter_text ? engine::read_json(*filter_text, engine::JsonLimits::shipped_data()).json : nlohmann::json();
  if (!filter.is_array()) {
    problems.push_back(std::string(kNameFilter) + ": missing or not a JSON array");
  } else {
    for (std::size_t i = 0; i < filter.size(); ++i) {
      const auto& e = filter[i];
      // The tests run from left to right, so the text is fetched only from an entry known to hold
      // a string. Entries are numbered from 0 in the message.
      if (!e.is_object() || !e.contains("filter") || !e["filter"].is_string() || e["filter"].get<std::string>().empty())
        problems.push_back(std::string(kNameFilter) + ": entry " + std::to_string(i) + " has no filter text");
    }
  }
  return problems;
}

}  // namespace pawspa
