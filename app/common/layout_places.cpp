/*
 * Reads the table of screen places and checks its rows against a running world, giving every
 * finding as a line of text. Each row is read by read_row, which keeps it or leaves it out with
 * its problems. check_places then compares a tutorial step's computed hole with its control, and
 * sends rows of other groups to check_place for positions, arrows and pop-ins. Both open windows
 * and turn the camera through a Look, which undoes this when its scope ends. The arrow and pop-in
 * checks move live objects to measure them, so they must put them back before they return.
 */
#include "common/layout_places.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "common/ui_commands.h"
#include "engine/storage/json_read.h"
#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace app {

namespace {

using nlohmann::json;

const char* const kSpaces[] = {"overlay", "window", "room"};

// Reads the fields of one row and collects its problems instead of stopping at the first. A bad
// field clears `ok`, and read_row drops the row at its end, so one run can report several mistakes
// of a row. The row and the problem list are held by reference and must outlive the reader.
struct RowReader {
  const json& row;
  std::string where;
  std::vector<std::string>& problems;
  bool ok = true;

  void bad(const std::string& field, const std::string& why) {
    problems.push_back(where + " field " + field + ": " + why);
    ok = false;
  }
  // An optional field may be absent without a problem, but once present it must be a text that is
  // not empty: "window": "" is reported, while leaving the field out is not.
  std::string text(const char* field, bool required) {
    const auto it = row.find(field);
    if (it == row.end()) {
      if (required) bad(field, "missing");
      return {};
    }
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
      bad(field, "not a text");
      return {};
    }
    return it->get<std::string>();
  }
  double number(const char* field) {
    const auto it = row.find(field);
    // The order of the tests matters: the value is only converted once it is known to be there and
    // to be a number, because converting another JSON type throws.
    if (it == row.end() || !it->is_number() || !std::isfinite(it->get<double>()) || std::abs(it->get<double>()) > 1e5) {
      bad(field, "not a number in range");
      return 0;
    }
    return it->get<double>();
  }
  engine::Vec2 pair(const char* field) {
    const auto it = row.find(field);
    if (it == row.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) {
      bad(field, "not a pair of numbers");
      return {};
    }
    const engine::Vec2 v{(*it)[0].get<double>(), (*it)[1].get<double>()};
    // A pair out of range is still returned, but `ok` is cleared by then, so it cannot reach the
    // table.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::abs(v.x) > 1e5 || std::abs(v.y) > 1e5)
      bad(field, "out of range");
    return v;
  }
};

// Which fields are read depends on the group: a tutorial step takes its hole from match, anchors,
// pivot, size and position, while other rows may have a position, an arrow or a pop-in. A field
// that belongs to the other kind is passed over without a problem, such as "start" in a step's
// row.
std::optional<PlaceRow> read_row(const json& row, const std::string& where, std::vector<std::string>& problems) {
  if (!row.is_object()) {
    problems.push_back(where + ": not a JSON object");
    return std::nullopt;
  }
  RowReader r{row, where, problems};
  PlaceRow p;
  p.group = r.text("group", true);
  p.name = r.text("name", true);
  p.space = r.text("space", true);
  if (!p.space.empty() && std::find(std::begin(kSpaces), std::end(kSpaces), p.space) == std::end(kSpaces))
    r.bad("space", "'" + p.space + "' is not overlay, window or room");
  // Both flags are optional and stay false when absent; the pointers let one loop fill either.
  for (const auto& [field, flag] : {std::pair{"hidden", &p.hidden}, std::pair{"made_when_open", &p.made_when_open}})
    if (const auto it = row.find(field); it != row.end()) {
      if (!it->is_boolean())
        r.bad(field, "not true or false");
      else
        *flag = it->get<bool>();
    }
  const bool step = p.group == kStepGroup;
  if (!step && row.contains("position")) {
    p.position = r.pair("position");
    p.has_position = true;
  }
  // A start makes end_y required, and a scroll makes scroll_to required, since check_arrow needs
  // them together.
  if (!step && row.contains("start")) {
    p.start = r.pair("start");
    p.has_start = true;
    p.end_y = r.number("end_y");
    if (row.contains("scroll")) {
      p.scroll = r.text("scroll", true);
      p.scroll_to = r.pair("scroll_to");
    }
  }
  if (!step && row.contains("pop_from")) {
    p.pop_from = r.pair("pop_from");
    p.has_pop_from = true;
  }
  // A step that hides its hole needs none of the hole's fields.
  if (step && !p.hidden) {
    const auto m = row.find("match");
    if (m == row.end() || !m->is_number_integer() || (m->get<int>() != 0 && m->get<int>() != 1))
      r.bad("match", "not 0 or 1");
    else
      p.match = m->get<int>();
    p.anchors = r.pair("anchors");
    p.pivot = r.pair("pivot");
    p.size = r.pair("size");
    p.position = r.pair("position");
    // Asked only while the row has no problem so far, so a size that could not be read is not
    // reported a second time.
    if (r.ok && (p.size.x <= 0 || p.size.y <= 0)) r.bad("size", "not a positive width and height");
    for (const auto& [field, v] : {std::pair{"anchors", p.anchors}, std::pair{"pivot", p.pivot}})
      if (v.x < 0 || v.x > 1 || v.y < 0 || v.y > 1) r.bad(field, "outside 0..1");
  }
  // Other rows must name their object, while a step may leave it out; check_places then skips that
  // step.
  p.holds = r.text("holds", !step);
  p.points_at = r.text("points_at", false);
  p.window = r.text("window", false);
  p.room = r.text("room", false);
  // Look needs the window or room name to bring the control into view, so a control in either
  // space must come with it.
  if (p.space == "window" && !p.holds.empty() && p.window.empty()) r.bad("window", "missing for a window's control");
  if (p.space == "room" && !p.holds.empty() && p.room.empty()) r.bad("room", "missing for a room's control");
  if (!r.ok) return std::nullopt;
  return p;
}

// Takes two opposite corners in any order: (10, 50) and (4, 20) give x 4, y 20, width 6, height
// 30.
engine::Rect span(engine::Vec2 a, engine::Vec2 b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// "layout/part_places.json row 4 (Tutorial_Promote_Step1)"
std::string place_name(const PlaceRow& row) {
  return std::string(kPlaceTable) + ".json row " + std::to_string(row.index) + " (" + row.name + ")";
}

// Rounds to whole pixels for the messages only; the checks compare the exact values.
std::string rect_text(const engine::Rect& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.0f, %.0f, %.0f, %.0f]", r.x, r.y, r.width, r.height);
  return buf;
}

// Shows a row's window and turns the camera to its room for a look; both go back when the look
// ends. A window is built when shown, so one not open is shown for the look, and one that makes
// the row's control when it opens is opened by `open`.
class Look {
 public:
  // On failure the constructor reports, clears ok_ and returns normally, so the destructor still
  // runs. A window shown before its room turned out to be missing is therefore hidden again.
  Look(engine::World& world, const PlaceRow& row, const std::string& where, std::vector<std::string>& out,
       const WindowOpener& open)
      : world_(world), cam_(engine::Camera::main_camera(world)) {
    // A window that is already open is left alone: shown_ stays empty, so it is not closed
    // afterwards, and `open` is not run for it.
    if (!row.window.empty() && !engine::popups(world).is_visible(row.window)) {
      if (!engine::popups(world).show(row.window)) {
        out.push_back(where + " field window: no window '" + row.window + "'");
        ok_ = false;
        return;
      }
      shown_ = row.window;
      if (row.made_when_open && open) open(world, row.window);
    }
    if (row.room.empty()) return;
    auto* room = resolve(world, row.room);
    if (!room || !cam_) {
      out.push_back(where + " field room: no room '" + row.room + "'");
      ok_ = false;
      return;
    }
    auto& p = cam_->object().transform().local_position;
    camera_x_ = p.x;
    p.x = room->position().x;
    // A separate flag is needed because 0 is a valid camera position; it also tells the destructor
    // that cam_ is not null.
    moved_ = true;
  }
  ~Look() {
    if (moved_) cam_->object().transform().local_position.x = camera_x_;
    if (!shown_.empty()) engine::popups(world_).hide(shown_);
  }
  // A copy would put the camera and window back a second time, perhaps while another look still
  // needs them.
  Look(const Look&) = delete;
  Look& operator=(const Look&) = delete;
  bool ok() const { return ok_; }

 private:
  engine::World& world_;
  engine::Camera* cam_;
  std::string shown_;
  double camera_x_ = 0;
  bool moved_ = false, ok_ = true;
};

engine::Rect whole_screen(engine::World& world) {
  const auto& rm = engine::render_model(world);
  return {0, 0, static_cast<double>(rm.screen_width()), static_cast<double>(rm.screen_height())};
}

// The nearer vertical gap between two rects; 0 when they overlap in height.
double vertical_gap(const engine::Rect& a, const engine::Rect& b) {
  // One rect reaching from 100 to 150 and another starting at 180 give 180 - 150 = 30. The other
  // difference is negative then, and so are both when the heights overlap, which leaves the 0.
  return std::max({0.0, b.y - a.y_max(), a.y - b.y_max()});
}

// A bobbing arrow at its start and at the low end of its bob: each within the target's width and
// on screen; the nearer end touches the target (gap at most half the arrow's height).
void check_arrow(engine::World& world, engine::GameObject& arrow, const PlaceRow& row, const std::string& where,
                 std::vector<std::string>& out) {
  // The list is looked up before anything moves, so the early return has nothing to put back.
  engine::GameObject* list = row.scroll.empty() ? nullptr : resolve(world, row.scroll);
  if (!row.scroll.empty() && !list) {
    out.push_back(where + " field scroll: no object at '" + row.scroll + "'");
    return;
  }
  const engine::Vec3 list_at = list ? list->transform().local_position : engine::Vec3{};
  if (list) list->transform().local_position = {row.scroll_to.x, row.scroll_to.y, list_at.z};
  const engine::Vec3 at = arrow.transform().local_position;
  std::optional<engine::Rect> ends[2];
  // control_screen_rect measures an object where it stands now, so the arrow is moved to each end
  // in turn. Only y differs between the ends, and z is kept because the table gives none.
  arrow.transform().local_position = {row.start.x, row.start.y, at.z};
  ends[0] = control_screen_rect(world, row.holds);
  arrow.transform().local_position.y = row.end_y;
  ends[1] = control_screen_rect(world, row.holds);
  // Measured while the list is still scrolled, because the target may stand in that list and would
  // otherwise be found at its old place.
  const auto target = control_screen_rect(world, row.points_at);
  // Both objects go back before any result is looked at, so none of the exits below leaves them
  // displaced.
  arrow.transform().local_position = at;
  if (list) list->transform().local_position = list_at;
  if (!ends[0] || !ends[1] || !target) {
    if (!row.made_when_open) out.push_back(where + ": no screen place for the arrow or '" + row.points_at + "'");
    return;
  }
  const engine::Rect screen = whole_screen(world);
  for (const auto& a : ends) {
    const double x = a->center().x;
    if (x < target->x || x > target->x_max())
      out.push_back(where + ": the arrow " + rect_text(*a) + " is not over " + row.points_at + " " +
                    rect_text(*target));
    if (!screen.contains(a->center())) out.push_back(where + ": the arrow " + rect_text(*a) + " is off the screen");
  }
  // The nearer end of the bob counts. An arrow 60 pixels high may stop up to 30 pixels short of
  // its target before it is reported.
  const double gap = std::min(vertical_gap(*ends[0], *target), vertical_gap(*ends[1], *target));
  if (gap > ends[0]->height / 2)
    out.push_back(where + ": the arrow stops " + std::to_string(static_cast<int>(gap)) + " px from " + row.points_at +
                  " " + rect_text(*target));
}

// A pop-in's start: on screen.
void check_pop_in(engine::World& world, engine::GameObject& o, const PlaceRow& row, const std::string& where,
                  std::vector<std::string>& out) {
  // The object is moved to its start, measured and put back at once. When it has no place on
  // screen, nothing is reported here.
  const engine::Vec3 at = o.transform().local_position;
  o.transform().local_position = {row.pop_from.x, row.pop_from.y, at.z};
  const auto from = control_screen_rect(world, row.holds);
  o.transform().local_position = at;
  const engine::Rect screen = whole_screen(world);
  if (from && !screen.contains(from->center()))
    out.push_back(where + " field pop_from: it comes from " + rect_text(*from) + ", off the screen");
}

void check_place(engine::World& world, const PlaceRow& row, const std::string& screen, const WindowOpener& open,
                 std::vector<std::string>& out) {
  const std::string where = place_name(row) + " at " + screen;
  // The look has to stay alive to the end of this function: it keeps the window open and the
  // camera in place for all the checks below.
  const Look look(world, row, where, out, open);
  if (!look.ok()) return;
  engine::GameObject* o = resolve(world, row.holds);
  if (!o && row.made_when_open) return;
  // Does not return yet, so a row whose two paths both lead nowhere gets both findings in one run.
  if (!o) out.push_back(where + " field holds: no object at '" + row.holds + "'");
  if (!row.points_at.empty() && !resolve(world, row.points_at)) {
    if (!row.made_when_open) out.push_back(where + " field points_at: no object at '" + row.points_at + "'");
    return;
  }
  if (!o) return;
  if (row.has_position) {
    const auto& p = o->transform().local_position;
    // Compares local positions, with a small tolerance because they are floating-point numbers.
    if (std::abs(p.x - row.position.x) > 1e-3 || std::abs(p.y - row.position.y) > 1e-3)
      out.push_back(where + " field position: '" + row.holds + "' stands at (" + std::to_string(p.x) + ", " +
                    std::to_string(p.y) + ")");
  }
  if (row.has_start && !row.points_at.empty()) check_arrow(world, *o, row, where, out);
  if (row.has_pop_from) check_pop_in(world, *o, row, where, out);
}

}  // namespace

// The pointer leads into `rows`, so adding rows to the table can make it invalid.
const PlaceRow* PlaceTable::find(std::string_view name) const {
  for (const auto& r : rows)
    if (r.name == name) return &r;
  return nullptr;
}

PlaceTable read_place_table(const std::string& text, const std::string& file) {
  PlaceTable t;
  const json parsed = engine::read_json(text, engine::JsonLimits::shipped_data()).json;
  if (!parsed.is_array()) {
    t.problems.push_back(file + ": not a JSON array");
    return t;
  }
  for (std::size_t k = 0; k < parsed.size(); ++k) {
    const std::string where = file + " row " + std::to_string(k);
    if (auto row = read_row(parsed[k], where, t.problems)) {
      // The index counts rows as they stand in the JSON, including those left out: if row 1 is
      // bad, the next keeps index 2 although it is stored second. Messages thus name the place in
      // the file.
      row->index = k;
      // Only rows already kept are searched, so the first good row of a name stays and later ones
      // are reported.
      if (t.find(row->name))
        t.problems.push_back(where + " field name: '" + row->name + "' is listed twice");
      else
        t.rows.push_back(std::move(*row));
    }
  }
  return t;
}

PlaceTable load_place_table(engine::World& world) {
  const std::string file = std::string(kPlaceTable) + ".json";
  auto text = world.resources().load_text(kPlaceTable);
  if (!text) {
    PlaceTable t;
    t.problems.push_back(file + ": missing");
    return t;
  }
  return read_place_table(*text, file);
}

// The scale blends the width and height ratios in logarithms. On 1440 x 1920 the ratios are 2 and
// 1.5: match 0 gives scale 2 and a canvas of 720 x 960, match 1 gives 1.5 and 960 x 1280. Both
// screen sizes must be above zero for the logarithms.
engine::Rect hole_screen_rect(const PlaceRow& row, double w, double h) {
  const double lw = std::log2(w / kOverlayWidth), lh = std::log2(h / kOverlayHeight);
  const double sf = std::exp2(lw + (lh - lw) * row.match);
  const double cw = w / sf, ch = h / sf;
  // This is where the pivot lands on the canvas. With that 720 x 960 canvas, anchors and pivot of
  // 0.5, position (0, 100) and size 200 x 100, it is (360, 580); the corner is then (260, 530),
  // and on screen [520, 1060, 400, 200].
  const engine::Vec2 at{row.anchors.x * cw + row.position.x, row.anchors.y * ch + row.position.y};
  const double x = at.x - row.pivot.x * row.size.x, y = at.y - row.pivot.y * row.size.y;
  return {x * sf, y * sf, row.size.x * sf, row.size.y * sf};
}

std::optional<engine::Rect> control_screen_rect(engine::World& world, const std::string& path) {
  engine::GameObject* o = resolve(world, path);
  if (!o) return std::nullopt;
  // A UI rect is used only when it belongs to a canvas; anything else is measured through the main
  // camera.
  if (auto* rt = o->get_component<engine::RectTransform>(); rt && rt->canvas()) return rt->screen_rect();
  const auto* cam = engine::Camera::main_camera(world);
  if (!cam) return std::nullopt;
  if (auto* box = o->get_component<engine::BoxCollider2D>()) {
    const engine::Rect r = box->world_rect();
    return span(cam->world_to_screen({r.x, r.y}), cam->world_to_screen({r.x_max(), r.y_max()}));
  }
  // A place without a collider: its scale is the area it stands for.
  const auto p = o->position();
  const auto s = o->transform().local_scale;
  // An object at (3, 2) with scale (2, 1) spans (2, 1.5) to (4, 2.5) in the world.
  return span(cam->world_to_screen({p.x - s.x / 2, p.y - s.y / 2}),
              cam->world_to_screen({p.x + s.x / 2, p.y + s.y / 2}));
}

std::vector<std::string> check_places(engine::World& world, const PlaceTable& table, const WindowOpener& open) {
  std::vector<std::string> out;
  const auto& rm = engine::render_model(world);
  const double w = rm.screen_width(), h = rm.screen_height();
  const std::string screen = std::to_string(static_cast<int>(w)) + "x" + std::to_string(static_cast<int>(h));
  for (const auto& row : table.rows) {
    if (row.group != kStepGroup) {
      check_place(world, row, screen, open, out);
      continue;
    }
    if (row.hidden || row.holds.empty()) continue;
    const std::string where = place_name(row) + " at " + screen;
    std::optional<engine::Rect> control;
    {
      const Look look(world, row, where, out, open);
      if (!look.ok()) continue;
      // Only the rect is kept: the look ends with this block, and the comparison below needs no
      // open window.
      control = control_screen_rect(world, row.holds);
    }
    if (!control && row.made_when_open) continue;
    if (!control) {
      out.push_back(where + " field holds: no object at '" + row.holds + "'");
      continue;
    }
    const engine::Rect hole = hole_screen_rect(row, w, h);
    // Both directions are needed. A hole [100, 100, 200, 200] holds the centre (120, 120) of a
    // control [110, 110, 20, 20], but that control does not hold the hole's centre (200, 200), so
    // the badly placed hole is still reported.
    if (!hole.contains(control->center()) || !control->contains(hole.center()))
      out.push_back(where + ": hole " + rect_text(hole) + " and " + row.holds + " " + rect_text(*control) +
                    " do not hold each other's centre");
  }
  return out;
}

}  // namespace app
