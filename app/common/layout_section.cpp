/*
 * Describes the UI on screen as the dump section "layout": canvases, chosen kinds of widgets,
 * labels with an estimate of whether their text fits, and the two HUD bars. `section` walks the
 * collected canvases and their widgets, then adds root canvases that are not shown from a search
 * of its own. Every rect is written as [x, y, width, height].
 */
#include "common/layout_section.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace app {

namespace {

using ojson = nlohmann::ordered_json;

ojson rect_json(const engine::Rect& r) { return ojson::array({r.x, r.y, r.width, r.height}); }

// Climbs from the object to its top parent and puts each name in front, giving a path such as
// "HUD/BottomBar".
std::string path_of(const engine::GameObject& o) {
  std::string path = o.name();
  for (const engine::GameObject* at = o.parent(); at; at = at->parent()) path = at->name() + "/" + path;
  return path;
}

const engine::GameObject& top_of(const engine::GameObject& o) {
  const engine::GameObject* top = &o;
  while (top->parent()) top = top->parent();
  return *top;
}

// A canvas by its popup's name when it is a popup's, else by its object's name.
std::string canvas_name(const engine::Canvas& c) {
  // The popup is looked for on the topmost object, so a canvas nested deep inside a popup gets the
  // popup's name too, and several entries may share one name.
  if (const auto* p = top_of(c.object()).get_component<engine::Popup>()) return p->name();
  return c.object().name();
}

// The order decides: a button that also has an image is a "button", because images are looked at
// last. Null means the object is not listed as a widget.
const char* kind_of(const engine::GameObject& o) {
  if (o.get_component<engine::Button>()) return "button";
  if (o.get_component<engine::Toggle>()) return "toggle";
  if (o.get_component<engine::Slider>()) return "slider";
  if (o.get_component<engine::InputField>()) return "input";
  const auto* img = o.get_component<engine::Image>();
  if (!img) return nullptr;
  if (img->fill_method != engine::FillMethod::none) return "gauge";
  const std::string& n = o.name();
  // Plain images are left out unless their sprite or name marks them as an indicator; the name
  // tests heed upper and lower case.
  const bool indicator = img->sprite == "UI/Red_Dot" || n.ends_with("Point") || n.find("Notice") != std::string::npos ||
                         n.find("Gauge") != std::string::npos;
  return indicator ? "image" : nullptr;
}

// The estimate of the headless driver: one line, half the font size a character, smaller down
// to 70 %, else wrapped.
ojson label_entry(const engine::Label& l, const engine::RectTransform& rt) {
  const engine::Rect box = rt.screen_rect();
  const engine::Canvas* canvas = rt.canvas();
  const double sf = canvas ? canvas->root_canvas()->scale_factor() : 1;
  const double needed = l.preferred_width() * sf, line = l.font_size * sf * 1.3;
  // Half a pixel of slack keeps rounding from counting as an overflow.
  bool fits = needed <= box.width + 0.5 && line <= box.height + 0.5;
  double w = needed, h = line;
  if (!fits && box.width > 0) {
    const double s = std::max(0.7, std::min(1.0, box.width / std::max(needed, 1.0)));
    w = needed * s;
    h = line * s;
    if (w > box.width + 0.5) {
      const double lines = std::ceil(w / box.width);
      w = box.width;
      h = line * 0.7 * lines;
    }
    fits = w <= box.width + 0.5 && h <= box.height + 0.5;
  }
  const engine::Vec2 c = box.center();
  return {{"path", path_of(l.object())},
          {"box", rect_json(box)},
          {"text_rect", rect_json({c.x - w / 2, c.y - h / 2, w, h})},
          {"fits", fits}};
}

ojson section(engine::World& w) {
  const auto& rm = engine::render_model(w);
  ojson d;
  d["screen"] = ojson::array({rm.screen_width(), rm.screen_height()});
  d["canvases"] = ojson::array();
  d["widgets"] = ojson::array();
  d["labels"] = ojson::array();
  for (const auto& group : engine::collect_canvases(w)) {
    if (!group.canvas) continue;
    const engine::Canvas& c = *group.canvas;
    d["canvases"].push_back({{"name", canvas_name(c)},
                             {"order", c.sorting_order},
                             {"match", c.root_canvas()->match},
                             {"shown", c.object().active_in_hierarchy()}});
    const engine::GameObject* last = nullptr;
    for (const auto& widget : group.widgets) {
      // One object can give several widgets in a row and is listed once. Only the object just
      // before is compared.
      if (!widget.object || widget.object == last) continue;
      last = widget.object;
      const auto* rt = widget.object->get_component<engine::RectTransform>();
      if (!rt) continue;
      if (const char* kind = kind_of(*widget.object))
        d["widgets"].push_back({{"path", path_of(*widget.object)},
                                {"canvas", canvas_name(c)},
                                {"kind", kind},
                                {"rect", rect_json(widget.screen)}});
      if (const auto* label = widget.object->get_component<engine::Label>(); label && !label->text().empty())
        d["labels"].push_back(label_entry(*label, *rt));
    }
  }
  // Root canvases that are switched off or under an inactive object are listed with shown false
  // and without their widgets.
  for (auto* c : w.find_components<engine::Canvas>(true))
    if (c->is_root() && !(c->is_active_and_enabled() && c->object().active_in_hierarchy()))
      d["canvases"].push_back(
          {{"name", canvas_name(*c)}, {"order", c->sorting_order}, {"match", c->match}, {"shown", false}});
  ojson bars;
  // Both keys are set to null first, so a bar that is missing or inactive still appears in the
  // dump, as null.
  for (const char* name : {"top", "bottom"}) bars[name] = nullptr;
  for (const char* path : {"MainScene/Canvas_HUD/TopBar", "HUD/BottomBar"}) {
    const auto* o = w.find_object(path);
    const auto* rt = o && o->active_in_hierarchy() ? o->get_component<engine::RectTransform>() : nullptr;
    if (rt) bars[std::string(path).find("Top") != std::string::npos ? "top" : "bottom"] = rect_json(rt->screen_rect());
  }
  d["hud_bars"] = bars;
  return d;
}

}  // namespace

void register_layout_section(engine::World& world) { world.dump_sections().add("layout", section); }

}  // namespace app
