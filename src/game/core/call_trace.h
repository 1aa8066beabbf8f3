#pragma once
// A record of calls made into managers that are still stood in for, in the order made. The
// stand-ins write one line each ("MassageManager.Initialize_MassageRoom"); tests and the headless
// dump read it. One per world.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace pawspa {

class CallTrace {
 public:
  static constexpr std::size_t kMaxLines = 20000;

  static CallTrace& of(engine::World& world);

  void add(std::string line);
  void clear() {
    lines_.clear();
    counts_.clear();
  }
  const std::vector<std::string>& lines() const { return lines_; }
  // How often a line was added since the last clear (kept also past kMaxLines).
  int count(const std::string& line) const;
  const std::map<std::string, int>& counts() const { return counts_; }
  // The lines that start with `prefix`, in order.
  std::vector<std::string> starting_with(const std::string& prefix) const;

 private:
  std::vector<std::string> lines_;
  std::map<std::string, int> counts_;
};

// Shorthand for a stand-in: adds `line` to the world's trace.
void trace_call(engine::World& world, std::string line);

}  // namespace pawspa
