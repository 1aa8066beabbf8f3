/*
 * Rebuilds the list of text labels at the end of each frame by running the registered callbacks in
 * the order they were added. A label added outside such a run lasts only until the next run clears
 * the list.
 */
#include "engine/ui/gui_overlay.h"

#include <algorithm>

#include "engine/core/service.h"

namespace engine {

GuiOverlay::GuiOverlay(World& world) : world_(world) {
  hook_ = world_.add_phase_hook(FramePhase::end_of_frame, [this](double) { run_pass(); });
}

GuiOverlay::~GuiOverlay() = default;

int GuiOverlay::add_pass(std::function<void()> pass) {
  passes_.emplace_back(next_id_, std::move(pass));
  return next_id_++;
}

void GuiOverlay::remove_pass(int id) {
  passes_.erase(std::remove_if(passes_.begin(), passes_.end(), [id](const auto& p) { return p.first == id; }),
                passes_.end());
}

void GuiOverlay::label(const Rect& rect, std::string text, const GuiStyle& style) {
  labels_.push_back({rect, std::move(text), style});
}

void GuiOverlay::run_pass() {
  labels_.clear();
  // A pass may add or remove passes: run over a copy of the ids.
  std::vector<int> ids;
  for (const auto& p : passes_) ids.push_back(p.first);
  for (int id : ids) {
    // Looked up again by id, since an earlier pass may have removed this one. The callable is
    // copied before the call so that it outlives a pass that removes itself.
    auto it = std::find_if(passes_.begin(), passes_.end(), [id](const auto& p) { return p.first == id; });
    if (it != passes_.end()) {
      auto pass = it->second;
      pass();
    }
  }
}

GuiOverlay& gui_overlay(World& world) { return ensure_service<GuiOverlay>(world); }

}  // namespace engine
