/*
 * Counts clicks on its button and writes the count into its label wherever the format says {0};
 * the handler captures this, so on_destroy must take it off.
 */
#include "engine/click_counter.h"

namespace engine {

void ClickCounter::awake() {
  if (!button) return;
  listener_ = button->on_click.add([this] {
    ++count_;
    show();
  });
}

void ClickCounter::on_destroy() {
  if (button && listener_) button->on_click.remove(listener_);
}

void ClickCounter::show() {
  if (!label) return;
  std::string text = format;
  const std::string n = std::to_string(count_);
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + n.size())) text.replace(at, 3, n);
  label->set_text(text);
}

}  // namespace engine
