#pragma once
// A small design behaviour: counts the clicks of a button and shows the count on a label through
// a format ("Pressed {0}"). Used by test designs and developer panels.
#include <memory>
#include <string>

#include "engine/ui/ui.h"

namespace engine {

class ClickCounter final : public Component {
 public:
  Button* button = nullptr;
  Label* label = nullptr;
  std::string format = "{0}";
  int count() const { return count_; }

 protected:
  void awake() override;
  void on_destroy() override;

 private:
  void show();
  int count_ = 0;
  // The button may outlive the counter: its listener checks this first.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
