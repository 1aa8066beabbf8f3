/*
 * Places the shipped UI designs on several screen sizes and reports what would collide or fall
 * outside. check_layout loads the design files in sorted order and runs LayoutChecker on them for
 * overlapping controls and labels and for window bounds; the HUD design gets the indicator check
 * too. The main scene and the HUD are kept until the loop ends, because world_spots projects room
 * positions through the camera onto the HUD, and litter_clearance then compares litter with the
 * room pictures in world units. Findings end up in one list of strings, which LayoutChecker fills
 * through a reference.
 */
#include "game/tables/layout_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/ui/design_layout.h"
#include "game/core/litter_spots.h"

namespace pawspa {

namespace {

using engine::PlacedNode;
using engine::Rect;
using nlohmann::json;

struct Screen {
  int w, h;
};
constexpr std::array<Screen, 3> kControlScreens{{{720, 1280}, {1080, 1920}, {1080, 2400}}};
constexpr std::array<Screen, 2> kWorldScreens{{{720, 1280}, {1080, 2400}}};
// A pixel of slack for the rounding of sizes.
constexpr double kSlack = 1;

struct LoadedDesign {
  std::string name;  // "designs/popups/UI-Popup_Quest"
  std::shared_ptr<const engine::Design> design;
};

std::string screen_text(const Screen& s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

bool is_control(const engine::DesignNode& n) {
  for (const char* type : {"Button", "Toggle", "Slider", "InputField"})
    if (engine::component_of(n, type)) return true;
  return false;
}

// The path below the design's root ("Panel/Btn_OK").
std::string inner_path(const PlacedNode& n) {
  // The search stops at the first slash: UI-Popup_Quest/Panel/Btn_OK gives Panel/Btn_OK, and the
  // root, which has no slash, keeps its whole path.
  const auto cut = n.path.find('/');
  return cut == std::string::npos ? n.path : n.path.substr(cut + 1);
}

// Measures the shared area, whose width or height is negative when the two are apart. Spans 0 to
// 100 and 99.5 to 200 share 0.5, which is within the slack and no overlap.
bool overlap(const Rect& a, const Rect& b) {
  const double w = std::min(a.x_max(), b.x_max()) - std::max(a.x, b.x);
  const double h = std::min(a.y_max(), b.y_max()) - std::max(a.y, b.y);
  return w > kSlack && h > kSlack;
}

bool inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x_max() <= outer.x_max() + kSlack &&
         inner.y_max() <= outer.y_max() + kSlack;
}

// Compares size alone, not position. A node this large would collide with nearly everything on the
// screen, so the overlap checks leave it out.
bool covers_screen(const Rect& r, const Screen& s) { return r.width >= s.w - kSlack && r.height >= s.h - kSlack; }

// The part of a node its masks (a list's viewport) let show; nothing when none of it shows.
std::optional<Rect> masked(const std::vector<PlacedNode>& nodes, int k) {
  // Clips the rect at each mask on the way to the root, beginning with the parent, so nested masks
  // add up. A row 100 high with its lower 30 inside the viewport comes back 30 high.
  Rect r = nodes[k].screen;
  for (int p = nodes[k].parent; p >= 0; p = nodes[p].parent) {
    if (!nodes[p].on_canvas || !engine::component_of(*nodes[p].node, "RectMask")) continue;
    const Rect& m = nodes[p].screen;
    const double x = std::max(r.x, m.x), y = std::max(r.y, m.y);
    const double w = std::min(r.x_max(), m.x_max()) - x, h = std::min(r.y_max(), m.y_max()) - y;
    if (w <= kSlack || h <= kSlack) return std::nullopt;
    r = {x, y, w, h};
  }
  return r;
}

// A row template is placed by the code that copies it: its design place means nothing.
bool in_template(const PlacedNode& n) { return n.path.find("Template") != std::string::npos; }

// The controls of the list, by index, hidden ones too (a page or a part the code shows).
std::vector<int> controls_of(const std::vector<PlacedNode>& nodes) {
  std::vector<int> out;
  for (std::size_t k = 0; k < nodes.size(); ++k)
    if (nodes[k].on_canvas && is_control(*nodes[k].node) && !in_template(nodes[k])) out.push_back(static_cast<int>(k));
  return out;
}

// The hidden objects at and above a node: two controls behind the same ones show together (a
// page's buttons); behind different ones they may be alternatives (a buy and an equip button).
std::vector<int> gates_of(const std::vector<PlacedNode>& nodes, int k) {
  // Listed from the node upwards, so two lists can be compared with ==. Two buttons on the hidden
  // page P both give {P}; if one is hidden itself it gives {button, P} and the pair is not
  // compared.
  std::vector<int> out;
  for (int at = k; at >= 0; at = nodes[at].parent)
    if (!nodes[at].node->active) out.push_back(at);
  return out;
}

// Runs the per-design checks. One object serves the whole run, since seen_ has to remember the
// findings across screens and checks.
class LayoutChecker {
 public:
  explicit LayoutChecker(std::vector<std::string>& out) : out_(out) {}

  // A finding once, on the first screen that shows it.
  void once(const std::string& finding, const Screen& s) {
    // The screen size is not part of the key: a collision on three screens is listed once, with
    // the first.
    if (seen_.insert(finding).second) out_.push_back(finding + " (" + screen_text(s) + ")");
  }

  void controls(const LoadedDesign& d) {
    for (const Screen& s : kControlScreens) {
      // Placed afresh for each size, as the same design can give other rects on another screen.
      const auto nodes = engine::place_design(*d.design, s.w, s.h);
      const auto controls = controls_of(nodes);
      std::vector<std::vector<int>> gates;
      for (int c : controls) gates.push_back(gates_of(nodes, c));
      for (std::size_t i = 0; i < controls.size(); ++i) {
        const PlacedNode& a = nodes[controls[i]];
        if (covers_screen(a.screen, s)) continue;
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
          const PlacedNode& b = nodes[controls[j]];
          if (a.canvas != b.canvas || covers_screen(b.screen, s) || gates[i] != gates[j]) continue;
          if (engine::is_under(nodes, controls[i], controls[j]) || engine::is_under(nodes, controls[j], controls[i]))
            continue;
          if (overlap(a.screen, b.screen))
            once(d.name + ": controls " + inner_path(a) + " and " + inner_path(b) + " overlap", s);
        }
      }
      window_bounds(d, nodes, controls, s);
      labels(d, nodes, s);
    }
  }

  // Two objects stacked on one rect below a shared parent are alternatives the code picks from
  // (a live and a greyed upgrade button): their labels never show together.
  static bool alternatives(const std::vector<PlacedNode>& nodes, int a, int b) {
    auto chain = [&](int k) {
      std::vector<int> up;
      for (; k >= 0; k = nodes[k].parent) up.insert(up.begin(), k);
      return up;
    };
    // Builds the paths from the root down to both labels and looks at the first objects where they
    // part. For Panel/Live/Label and Panel/Grey/Label those are Live and Grey; when their rects
    // agree within the slack, the labels are alternatives.
    const auto ca = chain(a), cb = chain(b);
    std::size_t d = 0;
    while (d < ca.size() && d < cb.size() && ca[d] == cb[d]) ++d;
    if (d == 0 || d >= ca.size() || d >= cb.size()) return false;
    const Rect& ra = nodes[ca[d]].screen;
    const Rect& rb = nodes[cb[d]].screen;
    // The last condition wants the parting objects to be holders of the labels: two labels laid
    // straight on each other under one parent still count as an overlap.
    return std::abs(ra.x - rb.x) <= kSlack && std::abs(ra.y - rb.y) <= kSlack &&
           std::abs(ra.width - rb.width) <= kSlack && std::abs(ra.height - rb.height) <= kSlack &&
           (ca[d] != a && cb[d] != b);
  }

  // Two labels that show together and neither holds the other must not share a pixel: the later
  // one would print over the first ("Next" over the message, a name over its price).
  void labels(const LoadedDesign& d, const std::vector<PlacedNode>& nodes, const Screen& s) {
    std::vector<int> labels;
    for (std::size_t k = 0; k < nodes.size(); ++k)
      if (nodes[k].on_canvas && !in_template(nodes[k]) && engine::component_of(*nodes[k].node, "Label"))
        labels.push_back(static_cast<int>(k));
    std::vector<std::vector<int>> gates;
    for (int l : labels) gates.push_back(gates_of(nodes, l));
    for (std::size_t i = 0; i < labels.size(); ++i)
      for (std::size_t j = i + 1; j < labels.size(); ++j) {
        const PlacedNode& a = nodes[labels[i]];
        const PlacedNode& b = nodes[labels[j]];
        if (a.canvas != b.canvas || gates[i] != gates[j]) continue;
        if (engine::is_under(nodes, labels[i], labels[j]) || engine::is_under(nodes, labels[j], labels[i])) continue;
        if (overlap(a.screen, b.screen) && !alternatives(nodes, labels[i], labels[j]))
          once(d.name + ": labels " + inner_path(a) + " and " + inner_path(b) + " overlap", s);
      }
  }

  void window_bounds(const LoadedDesign& d, const std::vector<PlacedNode>& nodes, const std::vector<int>& controls,
                     const Screen& s) {
    const json& popup = d.design->popup;
    // Designs without a named container, which is given as a path below the root, have no panel to
    // measure against.
    if (!popup.is_object() || !popup.contains("container") || !popup["container"].is_string()) return;
    const std::string panel_path = d.design->root->name + "/" + popup["container"].get<std::string>();
    int panel = -1;
    for (std::size_t k = 0; k < nodes.size(); ++k)
      if (nodes[k].path == panel_path) panel = static_cast<int>(k);
    if (panel < 0) return;
    const Rect whole{0, 0, static_cast<double>(s.w), static_cast<double>(s.h)};
    for (int c : controls) {
      if (!engine::is_under(nodes, c, panel) || c == panel) continue;
      // A list's row shows only inside the list's mask; one scrolled out of it shows nowhere.
      const auto seen = masked(nodes, c);
      if (!seen) continue;
      // The visible part is measured, not the whole control. Reaching out of the panel is reported
      // first; the screen edge is tested only for controls that stay inside the panel.
      if (!inside(*seen, nodes[panel].screen))
        once(d.name + ": control " + inner_path(nodes[c]) + " reaches out of its panel " + inner_path(nodes[panel]), s);
      else if (!inside(*seen, whole))
        once(d.name + ": control " + inner_path(nodes[c]) + " reaches off the screen", s);
    }
  }

  // HUD indicators: red dots, notices and gauges, shown or waiting to show.
  static bool is_indicator(const engine::DesignNode& n) {
    const auto* img = engine::component_of(n, "Image");
    if (!img || is_control(n)) return false;
    // Recognised by sprite, by a fill setting or by name, so a new kind of indicator that fits
    // none of these has to be added here to be checked.
    const std::string sprite = img->fields.value("sprite", std::string());
    return sprite == "UI/Red_Dot" || img->fields.contains("fill_method") || n.name.ends_with("Point") ||
           n.name.find("Notice") != std::string::npos || n.name.find("Gauge") != std::string::npos;
  }

  void indicators(const LoadedDesign& d) {
    for (const Screen& s : kControlScreens) {
      const auto nodes = engine::place_design(*d.design, s.w, s.h);
      std::vector<int> controls;
      for (int c : controls_of(nodes))
        if (nodes[c].shown) controls.push_back(c);
      for (std::size_t k = 0; k < nodes.size(); ++k) {
        const PlacedNode& n = nodes[k];
        // The parent's state decides, not the indicator's own: a red dot that is switched off at
        // the start is still checked, one on a hidden page is not.
        const bool parent_shown = n.parent < 0 || nodes[n.parent].shown;
        if (!n.on_canvas || !parent_shown || in_template(n) || !is_indicator(*n.node)) continue;
        for (int c : controls) {
          // An indicator placed inside a control, such as a dot on its own button, belongs there.
          if (nodes[c].canvas != n.canvas || engine::is_under(nodes, static_cast<int>(k), c)) continue;
          if (covers_screen(nodes[c].screen, s)) continue;
          if (overlap(n.screen, nodes[c].screen))
            once(d.name + ": indicator " + inner_path(n) + " lies under the control " + inner_path(nodes[c]), s);
        }
      }
    }
  }

 private:
  std::vector<std::string>& out_;
  std::set<std::string> seen_;
};

// --- World spots ------------------------------------------------------------------------------

struct Spot {
  std::string name;
  engine::Vec2 at;
};

// The camera's x in each room (massage, rest, salon).
constexpr std::array<double, 3> kRoomCameraX{0, 10.8, -10.8};

// The orthographic size the room camera takes on a screen (the camera fitting's table; the
// scene's own size is only where it starts).
double camera_size(const Screen& s) {
  if (s.w <= 720) return 6.4;
  if (s.w <= 1079) return 6.8;
  if (s.h <= 2560) return 6.4;
  return s.h <= 2960 ? 6.8 : 7.0;
}

struct WorldWalk {
  std::vector<Spot> spots;
  const engine::DesignNode* camera = nullptr;

  void walk(const engine::DesignNode& n, engine::Vec2 origin, const std::string& path) {
    const engine::Vec2 at{origin.x + n.position.x, origin.y + n.position.y};
    const std::string here = path.empty() ? n.name : path + "/" + n.name;
    if (engine::component_of(n, "Camera")) camera = &n;
    for (const char* kind : {"Data_Counter", "Data_Hair_SaleStand", "Data_Hair_Train", "Data_Hair_Chair",
                             "Data_MassageTable", "Data_Rest_Cushion"})
      if (engine::component_of(n, kind)) spots.push_back({here, at});
    if (const auto* items = engine::component_of(n, "ItemManager")) {
      const auto it = items->fields.find("TrashPos_Restroom");
      if (it != items->fields.end() && it->is_array())
        for (std::size_t k = 0; k < it->size(); ++k) {
          const json& p = (*it)[k];
          // The spots are taken as they are written, without adding the object's own position;
          // entries that do not start with two numbers are skipped.
          if (p.is_array() && p.size() >= 2 && p[0].is_number() && p[1].is_number())
            spots.push_back(
                {here + " TrashPos_Restroom[" + std::to_string(k) + "]", {p[0].get<double>(), p[1].get<double>()}});
        }
    }
    for (const auto& child : n.children) walk(*child, at, here);
  }
};

void add_litter_area(std::vector<Spot>& spots, const std::string& room, const LitterArea& a) {
  // A random area is tried at its four corners and its centre, which stand for the points between.
  const std::array<engine::Vec2, 5> points{
      {{a.x0, a.y0}, {a.x1, a.y0}, {a.x0, a.y1}, {a.x1, a.y1}, {(a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2}}};
  for (const auto& p : points) {
    std::ostringstream name;
    name << "litter spot of the " << room << " (" << p.x << ", " << p.y << ")";
    spots.push_back({name.str(), p});
  }
}

// What of the HUD takes taps or hides the rooms: shown controls and bars.
struct HudBlock {
  std::string name;
  Rect screen;
};

std::vector<HudBlock> hud_blocks(const std::vector<LoadedDesign>& hud, const Screen& s) {
  std::vector<HudBlock> out;
  for (const auto& d : hud) {
    const auto nodes = engine::place_design(*d.design, s.w, s.h);
    const bool scene = d.name.ends_with("/Main");  // of the main scene's canvases, the currency bar's
    for (const auto& n : nodes) {
      if (!n.shown || !n.on_canvas || covers_screen(n.screen, s)) continue;
      if (scene && n.path.find("/Canvas_HUD") == std::string::npos) continue;
      if (is_control(*n.node) || n.node->name.ends_with("Bar")) out.push_back({d.name + " " + inner_path(n), n.screen});
    }
  }
  return out;
}

void world_spots(std::vector<std::string>& out, const LoadedDesign& main, const std::vector<LoadedDesign>& hud) {
  WorldWalk walk;
  walk.walk(*main.design->root, {0, 0}, "");
  add_litter_area(walk.spots, "massage room", kMassageLitter);
  add_litter_area(walk.spots, "hair salon", kHairLitter);
  std::set<std::string> seen;
  for (const Screen& s : kWorldScreens) {
    const double size = camera_size(s);
    // The size is half the height the camera sees, so 1280 pixels at 6.4 give 1280 / 12.8 = 100
    // pixels per world unit, and 2400 give 187.5.
    const double ppu = s.h / (2 * size);
    const double cam_y = walk.camera ? walk.camera->position.y : 0;
    const auto blocks = hud_blocks(hud, s);
    for (const Spot& spot : walk.spots) {
      // The spot is viewed from the room whose camera is nearest: x 9 is 1.8 from 10.8 and 9 from
      // 0, so the rest room's is taken.
      const double cam_x = *std::min_element(kRoomCameraX.begin(), kRoomCameraX.end(), [&](double a, double b) {
        return std::abs(spot.at.x - a) < std::abs(spot.at.x - b);
      });
      // Offset from the camera, scaled, counted from the screen's centre. At 100 pixels per unit
      // on 720 x 1280, with the camera at x 10.8 and y 0, the spot (12, 1) lands at (480, 740).
      const engine::Vec2 p{s.w / 2.0 + (spot.at.x - cam_x) * ppu, s.h / 2.0 + (spot.at.y - cam_y) * ppu};
      for (const auto& b : blocks) {
        if (!b.screen.contains(p)) continue;
        const std::string line = main.name + ": " + spot.name + " lies under " + b.name + " (" + screen_text(s) + ")";
        if (seen.insert(spot.name + b.name).second) out.push_back(line);
      }
    }
  }
}

// --- Litter clear of the rooms' objects and of each other -------------------------------------

struct Piece {
  std::string name;
  Rect at;
};

Rect square(engine::Vec2 c, double w, double h) { return {c.x - w / 2, c.y - h / 2, w, h}; }

// The rooms' pictures but their backdrops (their scale is the area they show).
struct RoomWalk {
  std::vector<Piece> objects;

  void walk(const engine::DesignNode& n, engine::Vec2 origin, engine::Vec2 scale, const std::string& path,
            bool in_room) {
    // A child's position is stretched by the scales above it, while its own scale counts for its
    // size and its children: under a scale of 2, position 3 and scale 0.5 give an offset of 6 and
    // a size of 1.
    const engine::Vec2 at{origin.x + n.position.x * scale.x, origin.y + n.position.y * scale.y};
    const engine::Vec2 size{scale.x * n.scale.x, scale.y * n.scale.y};
    const std::string here = path.empty() ? n.name : path + "/" + n.name;
    const bool room = in_room || n.name == "MassageRoom" || n.name == "RestRoom" || n.name == "HairRoom";
    // The size goes in without its sign, as a mirrored picture has a negative scale and the rect
    // needs a positive width and height.
    if (room && engine::component_of(n, "SpriteRenderer") && n.name != "Backdrop" &&
        n.name.find("Arrow") == std::string::npos)
      objects.push_back({here, square(at, std::abs(size.x), std::abs(size.y))});
    for (const auto& child : n.children) walk(*child, at, size, here, room);
  }
};

std::string rect_text(const Rect& r) {
  std::ostringstream o;
  o << "(" << r.x << ".." << r.x_max() << ", " << r.y << ".." << r.y_max() << ")";
  return o.str();
}

// Where a pile may lie, grown by half a pile: the areas, and each fixed spot of the rest room.
// Piles of fixed spots must not overlap one another either; random ones may, as two falls may
// come near.
void litter_clearance(std::vector<std::string>& out, const LoadedDesign& main) {
  RoomWalk rooms;
  rooms.walk(*main.design->root, {0, 0}, {1, 1}, "", false);
  const engine::Vec2 pile{kTrashPileSize, kTrashPileSize};
  std::vector<Piece> litter;
  // The area bounds a pile's centre, so half a pile is added on each side: with a pile size of 1,
  // x 0 to 4 becomes -0.5 to 4.5.
  for (const auto& [room, a] : {std::pair{"massage room", kMassageLitter}, std::pair{"hair salon", kHairLitter}})
    litter.push_back({std::string("litter area of the ") + room,
                      {a.x0 - pile.x / 2, a.y0 - pile.y / 2, a.x1 - a.x0 + pile.x, a.y1 - a.y0 + pile.y}});
  WorldWalk spots;
  spots.walk(*main.design->root, {0, 0}, "");
  // Areas stand before this position in the list and fixed spots from it on; the pair loop uses it
  // to leave the areas out.
  const std::size_t first_fixed = litter.size();
  for (const Spot& s : spots.spots)
    if (s.name.find("TrashPos_Restroom") != std::string::npos) litter.push_back({s.name, square(s.at, pile.x, pile.y)});
  // Touching edges count as apart. The tiny tolerance is in world units and absorbs floating-point
  // rounding; kSlack, a whole pixel, would be far too coarse here.
  const auto apart = [](const Rect& a, const Rect& b) {
    return a.x_max() <= b.x + 1e-9 || b.x_max() <= a.x + 1e-9 || a.y_max() <= b.y + 1e-9 || b.y_max() <= a.y + 1e-9;
  };
  for (std::size_t i = 0; i < litter.size(); ++i) {
    for (const Piece& o : rooms.objects)
      if (!apart(litter[i].at, o.at))
        out.push_back(main.name + ": " + litter[i].name + " " + rect_text(litter[i].at) + " lies over " + o.name + " " +
                      rect_text(o.at));
    for (std::size_t j = std::max(i + 1, first_fixed); i >= first_fixed && j < litter.size(); ++j)
      if (!apart(litter[i].at, litter[j].at))
        out.push_back(main.name + ": " + litter[i].name + " and " + litter[j].name + " lie over each other");
  }
}

std::optional<LoadedDesign> load(const std::filesystem::path& data_dir, const std::filesystem::path& file,
                                 std::vector<std::string>& out) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Relative to the data folder, without extension and with forward slashes on every platform:
  // designs/popups/UI-Popup_Quest. hud_blocks relies on this form when it tests for /Main.
  const std::string name = std::filesystem::relative(file, data_dir).replace_extension().generic_string();
  try {
    return LoadedDesign{name, engine::Designs::parse(text.str(), name)};
  } catch (const engine::DesignError& e) {
    // A design that cannot be parsed becomes a finding, and the other files are still checked.
    out.push_back(name + ": " + e.what());
    return std::nullopt;
  }
}

}  // namespace

std::vector<std::string> check_layout(const std::filesystem::path& data_dir) {
  std::vector<std::string> out;
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  const auto root = data_dir / "designs";
  if (std::filesystem::is_directory(root, ec))
    for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec))
      if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  // Directory order is unspecified; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());

  LayoutChecker checker(out);
  std::optional<LoadedDesign> main;
  std::vector<LoadedDesign> hud;
  for (const auto& file : files) {
    auto d = load(data_dir, file, out);
    if (!d || !d->design->root) continue;
    checker.controls(*d);
    const std::string stem = file.stem().string();
    if (stem == "Main_HUD") {
      checker.indicators(*d);
      hud.push_back(*d);
    } else if (stem == "Main") {
      main = d;
      hud.push_back(*d);
    }
  }
  // Runs after the loop, when the HUD designs have been collected; without a main scene neither
  // check has anything to place.
  if (main) {
    world_spots(out, *main, hud);
    litter_clearance(out, *main);
  }
  return out;
}

}  // namespace pawspa
