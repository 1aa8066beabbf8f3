/*
 * Keeps two views of the calls recorded in a world: a bounded list in order and a running total
 * per line.
 */
#include "game/core/call_trace.h"

#include <memory>

#include "engine/core/world.h"

namespace pawspa {

CallTrace& CallTrace::of(engine::World& world) {
  if (auto* t = world.service<CallTrace>()) return *t;
  auto made = std::make_shared<CallTrace>();
  world.provide<CallTrace>(made);
  return *made;
}

void CallTrace::add(std::string line) {
  ++counts_[line];
  // At 20000 lines the oldest 10000 go before the new one is added, leaving 10001. Dropping half
  // at once keeps the costly front erase rare.
  if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
  lines_.push_back(std::move(line));
}

int CallTrace::count(const std::string& line) const {
  auto it = counts_.find(line);
  return it == counts_.end() ? 0 : it->second;
}

std::vector<std::string> CallTrace::starting_with(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& l : lines_)
    if (l.starts_with(prefix)) out.push_back(l);
  return out;
}

void trace_call(engine::World& world, std::string line) { CallTrace::of(world).add(std::move(line)); }

}  // namespace pawspa
