/*
 * Parses driver scripts into command lines, runs those lines through registered handlers and
 * collects the JSON dump. parse_script cuts the text into lines, has split_arguments break each
 * into words and stops at the first bad one. ScriptCommands checks a line's name and argument
 * count before its handler sees it, and wrap chains handlers under one name.
 */
#include "engine/core/script.h"

#include "engine/text/utf8.h"

namespace engine {

// A quote opens quoting only at the start of a word, and the closing quote ends the word: a"b c"
// gives a"b and c", while "ab"cd gives ab and cd. An empty pair of quotes yields an empty
// argument.
std::vector<std::string> split_arguments(std::string_view text, std::string* error) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i >= text.size()) break;
    std::string word;
    if (text[i] == '"') {
      ++i;
      bool closed = false;
      while (i < text.size()) {
        if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
          word += text[i + 1];
          i += 2;
          continue;
        }
        if (text[i] == '"') {
          closed = true;
          ++i;
          break;
        }
        word += text[i++];
      }
      if (!closed && error) *error = "unclosed quote";
    } else {
      while (i < text.size() && text[i] != ' ' && text[i] != '\t') word += text[i++];
    }
    out.push_back(std::move(word));
  }
  return out;
}

ScriptParseResult parse_script(std::string_view text) {
  ScriptParseResult r;
  int number = 0;
  std::size_t pos = 0;
  // Text ending in a newline gets one last empty pass: for "a\n" pos becomes 2, equal to the size,
  // then 3, which ends the loop.
  while (pos <= text.size()) {
    const auto nl = text.find('\n', pos);
    std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
    pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
    ++number;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    // A '#' outside quotes starts a comment.
    bool quoted = false;
    std::size_t cut = raw.size();
    for (std::size_t i = 0; i < raw.size(); ++i) {
      if (raw[i] == '"') quoted = !quoted;
      if (raw[i] == '#' && !quoted) {
        cut = i;
        break;
      }
    }
    std::string_view body = raw.substr(0, cut);
    // Arguments reach JSON texts (toasts, input fields, dumps): bytes that are not UTF-8 are refused.
    if (!utf8::valid(body)) {
      // Lines before the bad one stay in r.lines, so ok() is what tells a partial result from a
      // whole one.
      r.error = "line " + std::to_string(number) + ": not UTF-8 text";
      return r;
    }
    std::string err;
    auto words = split_arguments(body, &err);
    if (!err.empty()) {
      r.error = "line " + std::to_string(number) + ": " + err;
      return r;
    }
    if (words.empty()) continue;
    ScriptLine line;
    line.number = number;
    line.command = words.front();
    line.args.assign(words.begin() + 1, words.end());
    line.text = std::string(raw);
    r.lines.push_back(std::move(line));
  }
  return r;
}

void ScriptCommands::add(std::string name, std::string usage, int min_args, int max_args, ScriptHandler handler) {
  commands_[std::move(name)] = Command{std::move(usage), min_args, max_args, std::move(handler)};
}

void ScriptCommands::wrap(const std::string& name, const std::string& more_usage, int min_args, int max_args,
                          WrappingHandler handler) {
  // Used when the name is new. For a command pet, the line "pet fly" is refused with "'pet fly' is
  // not a known use of pet".
  Command previous{"", 0, -1, [name](World&, const ScriptLine& l) -> std::string {
                     return "'" + name + (l.args.empty() ? "" : " " + l.args[0]) + "' is not a known use of " + name;
                   }};
  if (auto it = commands_.find(name); it != commands_.end()) previous = it->second;
  const std::string usage = previous.usage.empty() ? more_usage : previous.usage + " | " + more_usage;
  // The new bounds replace the old ones, and a line handed on to the earlier handler is not
  // checked against its former bounds, so min_args and max_args must admit its forms too.
  commands_[name] = Command{usage, min_args, max_args,
                            [handler = std::move(handler), before = std::move(previous.handler)](World& w, const ScriptLine& l) {
                              return handler(w, l, before);
                            }};
}

std::string ScriptCommands::check(const ScriptLine& line) const {
  auto it = commands_.find(line.command);
  if (it == commands_.end()) return "unknown command '" + line.command + "'";
  const int n = static_cast<int>(line.args.size());
  if (n < it->second.min_args || (it->second.max_args >= 0 && n > it->second.max_args))
    return "wrong arguments; usage: " + it->second.usage;
  return {};
}

std::string ScriptCommands::run(World& world, const ScriptLine& line) const {
  if (auto err = check(line); !err.empty()) return err;
  return commands_.at(line.command).handler(world, line);
}

std::vector<std::string> ScriptCommands::usages() const {
  std::vector<std::string> out;
  for (const auto& [name, c] : commands_) out.push_back(c.usage);
  return out;
}

nlohmann::ordered_json DumpSections::produce(World& world) const {
  // Starts as an object so that having no sections gives {} and not null. Keys come out sorted by
  // name, the order of sections_.
  nlohmann::ordered_json out = nlohmann::ordered_json::object();
  for (const auto& [name, p] : sections_) out[name] = p(world);
  return out;
}

}  // namespace engine
