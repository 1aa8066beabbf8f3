/*
 * Lets scripts work the user interface and lets dumps describe it. register_ui_commands ties
 * command names to handlers; a handler finds its target with resolve, acts on it, and returns an
 * empty string or the error text. Tap, key and swipe go through the input service and run frames
 * themselves, while press, type and slide call the widget directly and run none. A widget that is
 * not interactable gives a log line and no error. dump_popups is separate and reads the visible
 * popups into JSON.
 */
#include "common/ui_commands.h"

#include <charconv>
#include <cmath>

#include "engine/ui/input.h"
#include "engine/ui/popup.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace app {

namespace {

// Simulated input advances the world by this many seconds a frame, whatever the real frame rate
// is.
constexpr double kFrame = 1.0 / 60.0;
constexpr double kSwipeLength = 300;  // pixels
constexpr int kSwipeSteps = 6;

// Climbs from the object to `root` and leaves the root's name out, so the root itself gives an
// empty path. For an object not below `root` the climb ends at the top and gives the path from
// there.
std::string relative_path(const engine::GameObject& o, const engine::GameObject& root) {
  std::string path;
  for (const engine::GameObject* at = &o; at && at != &root; at = at->parent())
    path = path.empty() ? at->name() : at->name() + "/" + path;
  return path;
}

}  // namespace

namespace {

// The first object below `from` (depth first) at which `path` leads somewhere.
engine::GameObject* find_below(const engine::GameObject& from, std::string_view path) {
  // The object itself is tried before its children, so with several matches the first in
  // depth-first order wins. A more exact path is needed to reach a later one.
  if (auto* o = from.find(path)) return o;
  for (const auto& c : from.children())
    if (auto* o = find_below(*c, path)) return o;
  return nullptr;
}

}  // namespace

// A popup's object by its path from the popup, or by a shorter path from any object inside it
// ("UI-Popup_Massage_Skill/Skill_03"); a scene object by its full path or by a path from any
// object of the scene ("MassageRoom/SkillBoard").
engine::GameObject* resolve(engine::World& w, const std::string& path) {
  // Without a slash the whole path is the head, which may then name a popup itself.
  const auto slash = path.find('/');
  const std::string head = path.substr(0, slash);
  // A visible popup comes before scene objects of the same name. For "UI-Popup_Option/Btn_BGM" the
  // part after the slash is sought inside that popup; if it is not there, or the popup is hidden,
  // the search goes on in the scene.
  if (auto* p = engine::popups(w).find(head); p && p->visible()) {
    if (slash == std::string::npos) return &p->object();
    if (auto* o = find_below(p->object(), std::string_view(path).substr(slash + 1))) return o;
  }
  // The full path is tried before the search by shorter path, so an exact name is not shadowed by
  // a deeper match.
  if (auto* o = w.find_object(path)) return o;
  for (const auto& root : w.roots())
    if (!root->destroyed())
      if (auto* o = find_below(*root, path)) return o;
  return nullptr;
}

namespace {

// Looks for the Popup on the topmost ancestor alone; an object whose top has none gives null.
engine::Popup* popup_of(engine::GameObject& o) {
  engine::GameObject* top = &o;
  while (top->parent()) top = top->parent();
  return top->get_component<engine::Popup>();
}

std::optional<double> parse_number(const std::string& t) {
  double v = 0;
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  // The number must fill the whole text, so "12px" is refused. from_chars also accepts "inf" and
  // "nan", which the last test turns away.
  if (ec != std::errc() || p != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// Press and release fall in different frames, so that the world runs once with the pointer down
// before it goes up. A tap therefore takes two frames of game time.
void tap_at(engine::World& w, engine::Vec2 p) {
  auto& in = engine::input(w);
  in.pointer_down(p);
  w.frame(kFrame);
  in.pointer_up(p);
  w.frame(kFrame);
}

}  // namespace

// A widget on a canvas gives the centre of its screen rectangle. Anything else is placed in the
// world and projected by the main camera, and without a camera `error` is set and nothing
// returned.
std::optional<engine::Vec2> screen_point_of(engine::World& w, engine::GameObject& o, std::string& error) {
  w.present();  // widgets a fast-forwarding run left behind
  if (auto* rt = o.get_component<engine::RectTransform>(); rt && rt->canvas()) return rt->screen_rect().center();
  const auto* cam = engine::Camera::main_camera(w);
  if (!cam) {
    error = "no camera shows '" + o.path() + "'";
    return std::nullopt;
  }
  engine::Vec2 world{o.position().x, o.position().y};
  // The collider's centre is preferred, as it can lie away from the object's own position.
  if (auto* box = o.get_component<engine::BoxCollider2D>()) world = box->world_rect().center();
  return cam->world_to_screen(world);
}

// Two arguments are pixels, a single one is a path. Whenever nothing is returned, `error` holds
// the reason.
std::optional<engine::Vec2> tap_point(engine::World& w, const engine::ScriptLine& l, std::string& error) {
  if (l.args.size() == 2) {
    auto x = parse_number(l.args[0]), y = parse_number(l.args[1]);
    if (!x || !y) error = "tap wants X Y in pixels or a PATH";
    if (!x || !y) return std::nullopt;
    return engine::Vec2{*x, *y};
  }
  auto* o = resolve(w, l.args[0]);
  // A missing object and a hidden one get different messages, but both end at the return below.
  if (!o) error = "no object at '" + l.args[0] + "'";
  else if (!o->active_in_hierarchy()) error = "'" + l.args[0] + "' is not shown";
  if (!o || !o->active_in_hierarchy()) return std::nullopt;
  return screen_point_of(w, *o, error);
}

namespace {

std::string cmd_tap(engine::World& w, const engine::ScriptLine& l) {
  std::string error;
  const auto p = tap_point(w, l, error);
  if (!p) return error;
  tap_at(w, *p);
  return {};
}

// Acts on the widget itself, so no screen point is needed and whatever lies over the widget does
// not matter. An object with both a button and a toggle is treated as a button.
std::string cmd_press(engine::World& w, const engine::ScriptLine& l) {
  auto* o = resolve(w, l.args[0]);
  if (!o) return "no object at '" + l.args[0] + "'";
  // Taken before the click, because the click may open or close popups and so change which is on
  // top. The tap is passed on below when the button's popup was the top one at this moment.
  engine::Popup* top = engine::popups(w).top();
  if (auto* b = o->get_component<engine::Button>()) {
    if (!b->click()) {
      w.log().info("press: the button '" + l.args[0] + "' is not interactable; nothing happens");
      return {};
    }
    if (auto* p = popup_of(*o); p && p == top) engine::popups(w).handle_tap(*p, o, true);
    return {};
  }
  if (auto* t = o->get_component<engine::Toggle>()) {
    if (!t->toggle()) w.log().info("press: the toggle '" + l.args[0] + "' is not interactable; nothing happens");
    return {};
  }
  return "'" + l.args[0] + "' is neither a button nor a toggle";
}

std::string cmd_type(engine::World& w, const engine::ScriptLine& l) {
  auto* o = resolve(w, l.args[0]);
  if (!o) return "no object at '" + l.args[0] + "'";
  auto* f = o->get_component<engine::InputField>();
  if (!f) return "'" + l.args[0] + "' is not an input field";
  if (!f->type(l.args[1])) w.log().info("type: the field '" + l.args[0] + "' is not interactable; nothing happens");
  return {};
}

std::string cmd_key(engine::World& w, const engine::ScriptLine& l) {
  auto& in = engine::input(w);
  in.key_down(l.args[0]);
  // The key stays down for two frames and one more runs after its release, three in all.
  w.frame(kFrame);
  w.frame(kFrame);
  in.key_up(l.args[0]);
  w.frame(kFrame);
  return {};
}

std::string cmd_swipe(engine::World& w, const engine::ScriptLine& l) {
  const std::string& d = l.args[0];
  engine::Vec2 dir;
  if (d == "E") dir = {1, 0};
  else if (d == "W") dir = {-1, 0};
  else if (d == "N") dir = {0, 1};
  else if (d == "S") dir = {0, -1};
  else return "swipe wants E, W, N or S";
  const auto& rm = engine::render_model(w);
  // Starts half the length before the screen's centre so that the swipe is centred: going E on a
  // screen 1280 wide, x runs from 490 to 790.
  const engine::Vec2 start{rm.screen_width() / 2.0 - dir.x * kSwipeLength / 2, rm.screen_height() / 2.0 - dir.y * kSwipeLength / 2};
  auto& in = engine::input(w);
  in.pointer_down(start);
  w.frame(kFrame);
  for (int i = 1; i <= kSwipeSteps; ++i) {
    // Moves 50 pixels a frame (300 * i / 6). The last move already reaches the end point, where
    // the pointer is then released.
    in.pointer_move(start + dir * (kSwipeLength * i / kSwipeSteps));
    w.frame(kFrame);
  }
  in.pointer_up(start + dir * kSwipeLength);
  w.frame(kFrame);
  return {};
}

std::string cmd_slide(engine::World& w, const engine::ScriptLine& l) {
  auto* o = resolve(w, l.args[0]);
  if (!o) return "no object at '" + l.args[0] + "'";
  auto* s = o->get_component<engine::Slider>();
  if (!s) return "'" + l.args[0] + "' is not a slider";
  const auto v = parse_number(l.args[1]);
  // Checked before the slider's state, so a bad number is an error even when the slider is not
  // interactable.
  if (!v) return "slide wants a number, got '" + l.args[1] + "'";
  if (!s->is_interactable()) {
    w.log().info("slide: the slider '" + l.args[0] + "' is not interactable; nothing happens");
    return {};
  }
  // As a drag does: the value is kept within the slider's range (and whole where it says so).
  s->set_value(*v);
  return {};
}

std::string cmd_show(engine::World& w, const engine::ScriptLine& l) {
  // Asked first so that a misspelt name and a popup that fails to build give different errors.
  if (!engine::popups(w).exists(l.args[0])) return "no popup named '" + l.args[0] + "'";
  if (!engine::popups(w).show(l.args[0])) return "popup '" + l.args[0] + "' could not be built (see the log)";
  return {};
}

std::string cmd_hide(engine::World& w, const engine::ScriptLine& l) {
  // Hiding what is not visible is logged and does not count as an error, so a script may hide a
  // popup without knowing its state.
  if (!engine::popups(w).hide(l.args[0])) w.log().info("hide: popup '" + l.args[0] + "' is not visible");
  return {};
}

}  // namespace

void register_ui_commands(engine::World& world) {
  // The two numbers are the least and most arguments a command takes. The handlers index l.args
  // without checking its size, so the least must cover what they read; tap alone tells its two
  // forms apart by the count.
  auto& c = world.script_commands();
  c.add("tap", "tap X Y (screen pixels, origin lower-left) | tap PATH", 1, 2, cmd_tap);
  c.add("press", "press PATH (a button or toggle, e.g. UI-Popup_Option/Btn_BGM)", 1, 1, cmd_press);
  c.add("type", "type PATH TEXT", 2, 2, cmd_type);
  c.add("slide", "slide PATH VALUE (a slider, e.g. UI-Popup_Sale_Craft_Item/Craft_Slider 3)", 2, 2, cmd_slide);
  c.add("key", "key NAME (Escape is the back key)", 1, 1, cmd_key);
  c.add("swipe", "swipe E|W|N|S", 1, 1, cmd_swipe);
  c.add("show", "show POPUP_NAME", 1, 1, cmd_show);
  c.add("hide", "hide POPUP_NAME", 1, 1, cmd_hide);
}

// One object a visible popup, in the popup layer's order; a world without a layer gives an empty
// array. Paths are relative to the popup, so a widget on the popup's own object has an empty path.
nlohmann::ordered_json dump_popups(engine::World& w) {
  auto out = nlohmann::ordered_json::array();
  auto* layer = w.service<engine::PopupLayer>();
  if (!layer) return out;
  for (engine::Popup* p : layer->visible()) {
    const engine::GameObject& root = p->object();
    nlohmann::ordered_json j;
    j["name"] = p->name();
    j["persistent"] = p->persistent();
    auto labels = nlohmann::ordered_json::array();
    // A braced list of pairs that each start with a text becomes a JSON object, so each entry here
    // is an object with named fields.
    for (auto* l : root.get_components_in_children<engine::Label>())
      labels.push_back({{"path", relative_path(l->object(), root)}, {"text", l->text()}});
    auto images = nlohmann::ordered_json::array();
    for (auto* i : root.get_components_in_children<engine::Image>())
      images.push_back({{"path", relative_path(i->object(), root)},
                        {"sprite", i->sprite},
                        {"fill", i->fill_amount()},
                        {"tint", {i->color.r, i->color.g, i->color.b, i->color.a}}});
    auto buttons = nlohmann::ordered_json::array();
    for (auto* b : root.get_components_in_children<engine::Button>())
      buttons.push_back({{"path", relative_path(b->object(), root)}, {"interactable", b->is_interactable()}});
    auto toggles = nlohmann::ordered_json::array();
    for (auto* t : root.get_components_in_children<engine::Toggle>())
      toggles.push_back({{"path", relative_path(t->object(), root)}, {"is_on", t->is_on()}, {"interactable", t->is_interactable()}});
    auto sliders = nlohmann::ordered_json::array();
    for (auto* s : root.get_components_in_children<engine::Slider>())
      sliders.push_back({{"path", relative_path(s->object(), root)},
                         {"value", s->value()},
                         {"min", s->min_value},
                         {"max", s->max_value},
                         {"interactable", s->is_interactable()}});
    auto inputs = nlohmann::ordered_json::array();
    for (auto* f : root.get_components_in_children<engine::InputField>())
      inputs.push_back({{"path", relative_path(f->object(), root)}, {"text", f->text()}});
    // ordered_json writes keys in the order they are set, so moving these lines changes the dump's
    // text. Empty lists are written too, which gives each popup the same keys.
    j["labels"] = std::move(labels);
    j["images"] = std::move(images);
    j["buttons"] = std::move(buttons);
    j["toggles"] = std::move(toggles);
    j["sliders"] = std::move(sliders);
    j["inputs"] = std::move(inputs);
    out.push_back(std::move(j));
  }
  return out;
}

}  // namespace app
