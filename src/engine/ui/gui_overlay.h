#pragma once
// Immediate-mode labels over everything else: once a frame (the GUI pass, at the end of the
// frame) every registered pass draws the labels it wants this frame, and a front end paints the
// labels of the last pass above the game. Rectangles are screen pixels from the top-left corner.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class World;

struct GuiStyle {
  int font_size = 14;
  Color color = Color::white();
  // Text starts at the rectangle's upper left (the only anchor the overlay has).
};

struct GuiLabel {
  Rect rect;  // x, y from the top-left corner of the screen, in pixels
  std::string text;
  GuiStyle style;
};

class GuiOverlay {
 public:
  explicit GuiOverlay(World& world);
  ~GuiOverlay();
  GuiOverlay(const GuiOverlay&) = delete;
  GuiOverlay& operator=(const GuiOverlay&) = delete;

  // A pass runs in every GUI pass until removed; passes run in the order they were added.
  int add_pass(std::function<void()> pass);
  void remove_pass(int id);
  // Draws a label in the running pass.
  void label(const Rect& rect, std::string text, const GuiStyle& style);
  // The labels of the last pass, in drawing order.
  const std::vector<GuiLabel>& labels() const { return labels_; }
  // One GUI pass (the world runs it at the end of every frame).
  void run_pass();

 private:
  World& world_;
  int hook_ = 0;
  int next_id_ = 1;
  std::vector<std::pair<int, std::function<void()>>> passes_;
  std::vector<GuiLabel> labels_;
};

GuiOverlay& gui_overlay(World& world);

}  // namespace engine
