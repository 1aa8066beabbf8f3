#pragma once
// Scripts for the headless driver: one command a line, '#' starts a comment, arguments split by
// spaces with "double quotes" keeping spaces. A line whose text (outside its comment) is not
// UTF-8 is an error naming it. Subsystems register their own commands and their
// own sections of the JSON dump.
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

struct ScriptLine {
  int number = 0;  // 1-based line in the script
  std::string command;
  std::vector<std::string> args;
  std::string text;  // the line as written
};

struct ScriptParseResult {
  std::vector<ScriptLine> lines;
  std::string error;  // "line N: ..." when the script is malformed
  bool ok() const { return error.empty(); }
};

ScriptParseResult parse_script(std::string_view text);
std::vector<std::string> split_arguments(std::string_view text, std::string* error = nullptr);

// A command returns an empty string on success, else the error text (the driver adds the line).
using ScriptHandler = std::function<std::string(World&, const ScriptLine&)>;

class ScriptCommands {
 public:
  // min_args/max_args bound the argument count (max -1: no bound).
  void add(std::string name, std::string usage, int min_args, int max_args, ScriptHandler handler);
  bool has(const std::string& name) const { return commands_.contains(name); }
  // Grows a command (or adds it): `handler` runs every line and is given the command's previous
  // handler to hand lines on to (without one: a handler refusing the line); the usage gains
  // `more_usage` and the argument bounds become min_args, max_args.
  using WrappingHandler = std::function<std::string(World&, const ScriptLine&, const ScriptHandler& previous)>;
  void wrap(const std::string& name, const std::string& more_usage, int min_args, int max_args, WrappingHandler handler);
  // Checks the command name and argument count without running it.
  std::string check(const ScriptLine& line) const;
  std::string run(World& world, const ScriptLine& line) const;
  std::vector<std::string> usages() const;

 private:
  struct Command {
    std::string usage;
    int min_args, max_args;
    ScriptHandler handler;
  };
  std::map<std::string, Command> commands_;
};

class DumpSections {
 public:
  using Producer = std::function<nlohmann::ordered_json(World&)>;
  void add(std::string name, Producer p) { sections_[std::move(name)] = std::move(p); }
  void remove(const std::string& name) { sections_.erase(name); }
  nlohmann::ordered_json produce(World& world) const;

 private:
  std::map<std::string, Producer> sections_;
};

}  // namespace engine
