// The engine's own component kinds as designs name them. Every field is optional (the
// component's default stays); a field of the wrong type or an unknown field is a design error.
#include "engine/ui/animator.h"
#include "engine/ui/click_counter.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace engine {

namespace {

// Matches the design's text exactly, case included. An unknown name ends in fail(), which throws
// and never returns, so no fallback value is needed after the loop.
FillMethod fill_method_of(FieldReader& f, const std::string& text) {
  static const std::pair<const char*, FillMethod> kMethods[] = {
      {"none", FillMethod::none},           {"horizontal", FillMethod::horizontal},
      {"vertical", FillMethod::vertical},   {"radial90", FillMethod::radial90},
      {"radial180", FillMethod::radial180}, {"radial360", FillMethod::radial360}};
  for (const auto& [name, m] : kMethods)
    if (text == name) return m;
  f.fail("fill_method", "expected none, horizontal, vertical, radial90, radial180 or radial360, got '" + text + "'");
}

// Fields shared by the kinds that draw on a canvas. The colour must be read before alpha, because
// it may carry an alpha of its own: [1, 0, 0, 0.8] with "alpha" 0.25 ends at 0.25, and without
// "alpha" it stays at 0.8. In the reverse order the colour would overwrite the separate field.
void read_graphic(Graphic& g, FieldReader& f) {
  f.read_optional("color", g.color);
  double alpha = g.color.a;
  f.read_optional("alpha", alpha);
  g.color.a = alpha;
  f.read_optional("raycast_target", g.raycast_target);
}

void read_selectable(Selectable& s, FieldReader& f) { f.read_optional("interactable", s.interactable); }

// Shared by the box and circle colliders, which add only their own dimensions.
void read_collider(Collider2D& c, FieldReader& f) {
  f.read_optional("offset", c.offset);
  f.read_optional("blocked_by_popups", c.blocked_by_popups);
  f.read_optional("is_trigger", c.is_trigger);
}

// Works as fill_method_of does: an exact match, or a DesignError that lists the accepted names.
ContentType content_type_of(FieldReader& f, const std::string& text) {
  static const std::pair<const char*, ContentType> kTypes[] = {{"standard", ContentType::standard},
                                                               {"integer_number", ContentType::integer_number},
                                                               {"decimal_number", ContentType::decimal_number},
                                                               {"alphanumeric", ContentType::alphanumeric}};
  for (const auto& [name, t] : kTypes)
    if (text == name) return t;
  f.fail("content_type", "expected standard, integer_number, decimal_number or alphanumeric, got '" + text + "'");
}

}  // namespace

// Each binder must ask for every field its kind accepts, since FieldReader::finish() rejects
// whatever was not read. Supporting a new field therefore means adding a read here, and the quoted
// type names and keys have to match those written in the design files.
void register_engine_components(ComponentFactory& factory) {
  factory.add<RectTransform>("RectTransform", [](RectTransform& r, FieldReader& f) {
    f.read_optional("anchor_min", r.anchor_min);
    f.read_optional("anchor_max", r.anchor_max);
    f.read_optional("pivot", r.pivot);
    f.read_optional("size", r.size);
  });
  factory.add<Canvas>("Canvas", [](Canvas& c, FieldReader& f) {
    f.read_optional("sorting_order", c.sorting_order);
    f.read_optional("reference_resolution", c.reference_resolution);
    f.read_optional("match", c.match);
    f.read_optional("scale_with_screen", c.scale_with_screen);
    f.read_optional("override_sorting", c.override_sorting);
  });
  factory.add<Image>("Image", [](Image& i, FieldReader& f) {
    read_graphic(i, f);
    f.read_optional("sprite", i.sprite);
    f.read_optional("sprite_set", i.sprite_set);
    // Stays empty when the design has no "fill_method", and the component then keeps its default
    // method.
    std::string method;
    f.read_optional("fill_method", method);
    if (!method.empty()) i.fill_method = fill_method_of(f, method);
    // The amount goes through a getter and a setter, so a local carries it. It starts from the
    // current amount, which means a missing field sets the same value again.
    double fill = i.fill_amount();
    f.read_optional("fill_amount", fill);
    i.set_fill_amount(fill);
    f.read_optional("fill_origin", i.fill_origin);
    f.read_optional("fill_clockwise", i.fill_clockwise);
    f.read_optional("preserve_aspect", i.preserve_aspect);
  });
  factory.add<RawImage>("RawImage", [](RawImage& i, FieldReader& f) {
    read_graphic(i, f);
    f.read_optional("texture", i.texture);
  });
  factory.add<Label>("Label", [](Label& l, FieldReader& f) {
    read_graphic(l, f);
    std::string text;
    f.read_optional("text", text);
    // Runs even when "text" is absent, so such a label is set to an empty string.
    l.set_text(text);
    f.read_optional("rich", l.rich);
    f.read_optional("sprite_set", l.sprite_set);
    f.read_optional("font", l.font);
    f.read_optional("font_size", l.font_size);
    f.read_optional("alignment", l.alignment);
    // The longest texts the code puts in the label, for the text-fit check ("@KEY": a key's text).
    std::vector<std::string> fit_texts;
    // The list is read and then dropped; the label does not keep it. The read still matters: it
    // checks that the field is an array of strings and marks it as used, without which finish()
    // would reject designs that have it.
    f.read_optional("fit_texts", fit_texts);
  });
  factory.add<Button>("Button", [](Button& b, FieldReader& f) { read_selectable(b, f); });
  factory.add<Toggle>("Toggle", [](Toggle& t, FieldReader& f) {
    read_selectable(t, f);
    // A toggle whose design omits "is_on" is explicitly set to off.
    bool on = false;
    f.read_optional("is_on", on);
    // Bound before set_is_on() below, so the graphic is already in place when the state is
    // applied. The reference may be left out, but a path that is given must lead to an object with
    // the needed component.
    f.ref("graphic", t.graphic, false);
    t.set_is_on(on, false);
  });
  factory.add<Slider>("Slider", [](Slider& s, FieldReader& f) {
    read_selectable(s, f);
    f.read_optional("min_value", s.min_value);
    f.read_optional("max_value", s.max_value);
    f.read_optional("whole_numbers", s.whole_numbers);
    // The limits and whole_numbers are read first, so set_value() runs against the designed range.
    // The default is the minimum just read: with "min_value" 10 and no "value", the slider is set
    // to 10.
    double v = s.min_value;
    f.read_optional("value", v);
    s.set_value(v, false);
  });
  factory.add<InputField>("InputField", [](InputField& i, FieldReader& f) {
    read_selectable(i, f);
    f.read_optional("character_limit", i.character_limit);
    std::string type;
    f.read_optional("content_type", type);
    // The character limit, content type and label are all set before set_text() below, so the
    // initial text is applied to a fully configured field. Without a "text" field it is set to
    // empty.
    if (!type.empty()) i.content_type = content_type_of(f, type);
    f.ref("text_label", i.text_label, false);
    std::string text;
    f.read_optional("text", text);
    i.set_text(text, false);
  });
  factory.add<ScrollView>("ScrollView", [](ScrollView& s, FieldReader& f) {
    read_selectable(s, f);
    // Optional here, so a design may leave the content out and code using the view has to allow
    // for a null pointer.
    f.ref("content", s.content, false);
    f.read_optional("horizontal", s.horizontal);
    f.read_optional("vertical", s.vertical);
    f.read_optional("scroll_enabled", s.scroll_enabled);
    f.read_optional("normalized_position", s.normalized_position);
    f.read_optional("wheel_step", s.wheel_step);
  });
  // Registered without a binder, as it has no fields for a design to set.
  factory.add<RectMask>("RectMask");
  factory.add<SpriteRenderer>("SpriteRenderer", [](SpriteRenderer& r, FieldReader& f) {
    f.read_optional("sprite", r.sprite);
    f.read_optional("sprite_set", r.sprite_set);
    f.read_optional("sorting_layer", r.sorting_layer);
    f.read_optional("sorting_order", r.sorting_order);
    f.read_optional("color", r.color);
    // The same order as in read_graphic: "alpha" is read after "color" so that it overrides the
    // colour's own alpha.
    double alpha = r.color.a;
    f.read_optional("alpha", alpha);
    r.color.a = alpha;
    f.read_optional("flip_x", r.flip_x);
    f.read_optional("flip_y", r.flip_y);
  });
  factory.add<Camera>("Camera", [](Camera& c, FieldReader& f) {
    f.read_optional("orthographic_size", c.orthographic_size);
    f.read_optional("main", c.main);
    f.read_optional("background", c.background);
  });
  factory.add<ParticleEmitter>("ParticleEmitter", [](ParticleEmitter& p, FieldReader& f) {
    f.read_optional("play_on_awake", p.play_on_awake);
    f.read_optional("max_particles", p.max_particles);
    f.read_optional("lifetime", p.lifetime);
    f.read_optional("speed", p.speed);
    f.read_optional("size", p.size);
    f.read_optional("color", p.color);
  });
  factory.add<Light2D>("Light2D", [](Light2D& l, FieldReader& f) {
    f.read_optional("intensity", l.intensity);
    f.read_optional("outer_radius", l.outer_radius);
    f.read_optional("color", l.color);
  });
  factory.add<Animator>("Animator", [](Animator& a, FieldReader& f) {
    std::string controller;
    f.read_optional("controller", controller);
    // Called only when the design names a controller; otherwise the animator is left as it was
    // created.
    if (!controller.empty()) a.set_controller(controller);
    f.read_optional("speed", a.speed);
  });
  factory.add<BoxCollider2D>("BoxCollider2D", [](BoxCollider2D& c, FieldReader& f) {
    read_collider(c, f);
    f.read_optional("size", c.size);
  });
  factory.add<ClickCounter>("ClickCounter", [](ClickCounter& c, FieldReader& f) {
    // Unlike the other references in these binders, the button and the label are required: leaving
    // either out is a DesignError, and instantiating the design fails. Only the format has a
    // default to fall back on.
    f.ref("button", c.button);
    f.ref("label", c.label);
    f.read_optional("format", c.format);
  });
  factory.add<CircleCollider2D>("CircleCollider2D", [](CircleCollider2D& c, FieldReader& f) {
    read_collider(c, f);
    f.read_optional("radius", c.radius);
  });
}

}  // namespace engine
