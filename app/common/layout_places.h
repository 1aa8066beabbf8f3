#pragma once
// The layout table "layout/part_places.json": a row per screen place the game's rules fix (the
// tutorial's holes first), with what each place must hold. Rows are read and checked here; the
// hole of a row is laid out on the tutorial's overlay canvas (720 x 1280, matching width or
// height as the row says) and the control it holds is found in a running world.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/world.h"

namespace app {

inline constexpr const char* kPlaceTable = "layout/part_places";
inline constexpr double kOverlayWidth = 720, kOverlayHeight = 1280;

inline constexpr const char* kStepGroup = "tutorial step";

// A tutorial step's row carries its hole (unless the step hides it); a row of another group names
// the object that stands at the place (`holds`), what it points at (`points_at`) and, where the
// place is a fixed number, its local `position`.
struct PlaceRow {
  std::size_t index = 0;           // the row's place in the table
  std::string group, name, space;  // space: overlay, window or room
  bool hidden = false;             // the step hides its hole
  int match = 0;                   // the overlay's match: 0 width, 1 height
  engine::Vec2 anchors, pivot, size, position;
  bool has_position = false;
  std::string points_at;
  std::string holds;            // path of the control the hole holds (empty: none checked)
  std::string window;           // the popup that shows the control
  std::string room;             // the room object the camera shows for the control
  bool made_when_open = false;  // the window makes the control when it opens (list rows)
  // A bobbing arrow that code places: its start, the y it bobs to, and an object (a list) that
  // the same operation first moves to `scroll_to`.
  bool has_start = false;
  engine::Vec2 start;
  double end_y = 0;
  std::string scroll;
  engine::Vec2 scroll_to;
  // A pop-in: where it comes from (it lands at `position`).
  bool has_pop_from = false;
  engine::Vec2 pop_from;
};

struct PlaceTable {
  std::vector<PlaceRow> rows;
  std::vector<std::string> problems;  // "FILE row N field F: ..." for every bad row
  const PlaceRow* find(std::string_view name) const;
};

// Reads the table's text; a bad row is reported (file, row and field) and left out.
PlaceTable read_place_table(const std::string& text, const std::string& file);
PlaceTable load_place_table(engine::World& world);

// The hole of a row on a screen of W x H pixels, in pixels from the lower left.
engine::Rect hole_screen_rect(const PlaceRow& row, double screen_w, double screen_h);

// The rect on screen of the object at `path`: a UI rect, else a world object's collider (or its
// position) through the main camera. Nothing when the path leads nowhere.
std::optional<engine::Rect> control_screen_rect(engine::World& world, const std::string& path);

// Each shown step's hole holds its control's centre and the control the hole's centre, on the
// world's screen; rooms are looked at with the camera over them. A control its window makes when
// it opens is looked at only while it is there. One line per finding.
// The rows of other groups: their paths lead somewhere, their objects stand at their positions;
// an arrow that bobs stands over what it points at (within its width, touching it at the nearer
// end of the bob) and on screen; a pop-in comes from a place on screen.
// A row whose window makes its control when it opens is looked at once `open` has built the
// window's rows as the game's opener does (it may run frames); without it such a row is looked
// at only while its control is there.
using WindowOpener = std::function<void(engine::World& world, const std::string& window)>;
std::vector<std::string> check_places(engine::World& world, const PlaceTable& table, const WindowOpener& open = {});

}  // namespace app
