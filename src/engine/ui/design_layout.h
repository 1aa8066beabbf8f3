#pragma once
// Where a design's objects would stand on a screen of a given size, read from the design alone
// (nothing is built): the same anchors, pivots, sizes, positions, scales and canvas scalers the
// UI model applies (ui.cpp), so the data and text checks can judge a layout without a world. An
// object designed at scale 0 (one that pops in) is placed at its full size.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/ui/design.h"

namespace engine {

struct PlacedNode {
  const DesignNode* node = nullptr;
  std::string path;        // "UI-Popup_Quest/Panel/Title"
  int parent = -1;         // index of the parent in the list, -1 for the root
  bool shown = true;       // active, and every parent active
  bool on_canvas = false;  // under a canvas and with a rect transform
  Rect screen;             // pixels from the lower left (on_canvas only)
  int canvas = -1;         // index of its root canvas's node
  double scale = 1;        // pixels per canvas unit of that canvas
  int sorting_order = 0;   // that canvas's sorting order
};

// Every node of the design in tree order (a parent before its children).
std::vector<PlacedNode> place_design(const Design& design, double screen_w, double screen_h);

// The node's component of that type, or null.
const DesignComponent* component_of(const DesignNode& node, std::string_view type);
// Whether `inner` is `outer` or lies under it in the list.
bool is_under(const std::vector<PlacedNode>& nodes, int inner, int outer);

}  // namespace engine
