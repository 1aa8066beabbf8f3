/*
 * Counts presses of a button and writes the running total into a label wherever the format holds
 * {0}.
 */
#include "engine/ui/click_counter.h"

namespace engine {

void ClickCounter::awake() {
  if (!button) return;
  button->on_click.add([this, alive = alive_] {
    if (!*alive) return;
    ++count_;
    show();
  });
}

void ClickCounter::on_destroy() { *alive_ = false; }

void ClickCounter::show() {
  if (!label) return;
  std::string text = format;
  const std::string n = std::to_string(count_);
  // The search goes on after the inserted digits.
  for (auto at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + n.size())) text.replace(at, 3, n);
  label->set_text(text);
}

}  // namespace engine
