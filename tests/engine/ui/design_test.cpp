/*
 * Exercises turning JSON design text into live objects and components. The tests build a fresh
 * world and parse a design or name a stored one. They instantiate it, then check either the
 * resulting tree and bound fields or the text of the DesignError. A binder must be registered with
 * the world's factory before a design naming its type is instantiated, which is why
 * register_window comes first wherever TestWindow is used. Two window types with the same fields,
 * one bound by explicit calls and one by name lists, are run on the same input to show that both
 * binders agree.
 */
#include <gtest/gtest.h>

#include "engine/ui/design.h"
#include "engine/ui/design_fields.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace {

// A window the way game code writes one: fields bound from its design, read in awake().
class TestWindow final : public engine::Singleton<TestWindow> {
 public:
  engine::Button* Btn_OK = nullptr;
  engine::Label* T_Title = nullptr;
  std::vector<engine::GameObject*> Tabs;
  std::vector<std::string> sprite_Upload;
  std::string title;
  int count = 0;
  // Copy of the label's text taken inside on_awake; it stays empty if the reference was not bound
  // by then, which is how the test sees the order.
  std::string seen_in_awake;
  // Set from a path written in the binder, not from a field of the design.
  engine::Label* title_by_code = nullptr;

 protected:
  void on_awake() override {
    // Bound before awake: the label already exists and is filled.
    if (T_Title) seen_in_awake = T_Title->text();
  }
};

// The field names given here are the only ones a TestWindow entry may carry besides "type": a
// field the binder never reads, such as 'tilte', is an error. The binder must therefore read
// optional fields too. The false passed for Tabs lets a design leave the list out.
void register_window(engine::World& w) {
  engine::designs(w).factory().add<TestWindow>("TestWindow", [](TestWindow& t, engine::FieldReader& f) {
    f.ref("Btn_OK", t.Btn_OK);
    f.ref("T_Title", t.T_Title);
    f.refs("Tabs", t.Tabs, false);
    f.read_optional("sprite_Upload", t.sprite_Upload);
    f.read("title", t.title);
    f.read_optional("count", t.count);
    // The path starts at the window's own object, so a design using TestWindow needs a Label at
    // Panel/T_Title even when its "T_Title" field points elsewhere.
    t.title_by_code = &f.child<engine::Label>("Panel/T_Title");
  });
}

// Btn_OK is inactive on purpose, so its references must resolve to an object that is switched off.
const char* kGood = R"({
  "name": "Window",
  "components": [ { "type": "TestWindow", "Btn_OK": "Panel/Btn_OK", "T_Title": "Panel/T_Title",
                    "Tabs": ["Panel", "Panel/Btn_OK"], "sprite_Upload": ["up", "down"],
                    "title": "Hello", "count": 3 } ],
  "children": [ { "name": "Panel", "position": [10, 20], "scale": [2, 2], "tag": "Win",
                  "children": [
                    { "name": "T_Title", "components": [ { "type": "Label", "text": "Designed" } ] },
                    { "name": "Btn_OK", "active": false, "components": [ { "type": "Button" } ] } ] } ]
})";

TEST(Designs, InstantiateBindsFieldsBeforeAwake) {
  auto w = ui_test::make_world();
  register_window(*w);
  auto& ds = engine::designs(*w);
  // The second argument to parse is the name that error messages quote for the design; it need not
  // be a stored resource.
  auto& root = ds.instantiate(ds.parse(kGood, "test/Window"));
  auto* win = root.get_component<TestWindow>();
  ASSERT_NE(win, nullptr);
  EXPECT_EQ(TestWindow::instance(*w), win);
  EXPECT_EQ(win->seen_in_awake, "Designed");
  EXPECT_EQ(win->title_by_code, win->T_Title);
  EXPECT_EQ(win->title, "Hello");
  EXPECT_EQ(win->count, 3);
  EXPECT_EQ(win->sprite_Upload, (std::vector<std::string>{"up", "down"}));
  ASSERT_EQ(win->Tabs.size(), 2u);
  // An entry of Tabs is the object at that path, while Btn_OK is the component on it, so both lead
  // to the same object.
  EXPECT_EQ(win->Tabs[1], &win->Btn_OK->object());
  EXPECT_EQ(win->Btn_OK->object().path(), "Window/Panel/Btn_OK");
  EXPECT_FALSE(win->Btn_OK->object().active_self());
  const auto* panel = root.find("Panel");
  // The design gives two numbers for each; the missing third becomes 0 for the position and 1 for
  // the scale.
  EXPECT_EQ(panel->transform().local_position, (engine::Vec3{10, 20, 0}));
  EXPECT_EQ(panel->transform().local_scale, (engine::Vec3{2, 2, 1}));
  EXPECT_EQ(panel->tag(), "Win");
}

// Every broken design is a DesignError that names the file, the object and the field; nothing of
// it stays in the world.
TEST(Designs, BrokenDesignsAreClearErrors) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<std::string> message_has;
  };
  // The head stops inside the component's braces and children starts with the bracket that closes
  // the component list, so a case only supplies fields, each ending in a comma.
  const std::string window_head = R"({"name": "Window", "components": [ { "type": "TestWindow", )";
  const std::string children = R"(], "children": [ { "name": "Panel", "children": [
      { "name": "T_Title", "components": [ { "type": "Label" } ] },
      { "name": "Btn_OK", "components": [ { "type": "Button" } ] } ] } ] })";
  const std::vector<Case> cases = {
      {"missing required field", "", {"test/Bad", "'Window'", "TestWindow", "'title'", "missing"}},
      {"mistyped field", R"("title": 5,)", {"test/Bad", "'title'", "expected a text"}},
      {"misspelt field", R"("title": "x", "tilte": "y",)", {"test/Bad", "unknown field 'tilte'"}},
      {"bad reference path", R"("title": "x", "Btn_OK": "Panel/Btn_NO",)", {"'Btn_OK'", "Panel/Btn_NO"}},
      {"reference without the component", R"("title": "x", "T_Title": "Panel/Btn_OK",)", {"'T_Title'", "has no engine::Label"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = ui_test::make_world();
    register_window(*w);
    std::string text = window_head + c.text;
    // Fill the refs unless the case gives its own.
    if (text.find("\"Btn_OK\"") == std::string::npos) text += R"("Btn_OK": "Panel/Btn_OK",)";
    if (text.find("\"T_Title\"") == std::string::npos) text += R"("T_Title": "Panel/T_Title",)";
    // Works because the text ends in a comma here whether the last field came from the case or
    // from the fills. For the mistyped title the fields become "title": 5, then Btn_OK, then
    // T_Title, and the comma after T_Title goes.
    text.pop_back();  // the last comma
    text += "}" + children;
    auto& ds = engine::designs(*w);
    try {
      ds.instantiate(ds.parse(text, "test/Bad"));
      ADD_FAILURE() << "no error";
    } catch (const engine::DesignError& e) {
      for (const auto& part : c.message_has) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
    }
    EXPECT_EQ(TestWindow::instance(*w), nullptr);
    // The singleton must be gone straight after the throw; the object is looked up only once a
    // frame has run.
    w->frame(1.0 / 60);
    EXPECT_EQ(w->find_object("Window"), nullptr);
  }
}

TEST(Designs, MalformedTreesAreClearErrors) {
  struct Case {
    const char* text;
    const char* message_has;
  };
  const Case cases[] = {
      {"{ not json", "not valid JSON"},
      {R"({"components": []})", "'name'"},
      {R"({"name": "A", "children": [ {"name": "B", "positon": [1, 2]} ]})", "unknown field 'positon'"},
      {R"({"name": "A", "position": [1]})", "'position'"},
      {R"({"name": "A", "active": "yes"})", "'active'"},
      {R"({"name": "A", "components": [ {"sprite": "x"} ]})", "\"type\""},
      {R"({"name": "A", "components": [ {"type": "Image", "fill_amount": "half"} ]})", "'fill_amount'"},
      {R"({"name": "A", "components": [ {"type": "Image", "fill_method": "diagonal"} ]})", "'fill_method'"},
      {R"({"name": "A", "components": [ {"type": "Image", "color": "#12"} ]})", "'color'"},
      {R"({"name": "A", "components": [ {"type": "NoSuchKind"} ]})", "unknown component type 'NoSuchKind'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto w = ui_test::make_world();
    auto& ds = engine::designs(*w);
    try {
      // Parsing and instantiating share one try, so a case passes whichever of the two steps
      // reports the error.
      ds.instantiate(ds.parse(c.text, "test/Tree"));
      ADD_FAILURE() << "no error";
    } catch (const engine::DesignError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find("test/Tree"), std::string::npos) << m;
      EXPECT_NE(m.find(c.message_has), std::string::npos) << m;
    }
  }
}

TEST(Designs, MissingResourceAndTryInstantiate) {
  auto w = ui_test::make_world();
  auto& ds = engine::designs(*w);
  EXPECT_THROW(ds.instantiate("designs/none/Missing"), engine::DesignError);
  // The variant that does not throw returns null and leaves the design's name in the log instead.
  EXPECT_EQ(ds.try_instantiate("designs/none/Missing"), nullptr);
  EXPECT_TRUE(w->log().contains("designs/none/Missing"));
}

TEST(Designs, TemplatesCloneFromTheirDesignedValues) {
  auto w = ui_test::make_world();
  auto& ds = engine::designs(*w);
  auto& list = ds.instantiate("designs/templates/Row");
  auto* tmpl = list.find("Row_Template");
  ASSERT_NE(tmpl, nullptr);
  // Alters the live template only; the clones must still read "row", the designed text.
  tmpl->find("T_Name")->get_component<engine::Label>()->set_text("changed on the template");
  for (int i = 0; i < 3; ++i) {
    auto& row = ds.clone(*tmpl);
    row.set_name("Row_" + std::to_string(i));
    // Set explicitly, so the check on active_in_hierarchy does not rest on the template's own
    // active state.
    row.set_active(true);
  }
  // The template plus three clones: without a parent argument a clone joins the template's own
  // parent.
  ASSERT_EQ(list.child_count(), 4u);
  auto* row2 = list.find("Row_2");
  ASSERT_NE(row2, nullptr);
  EXPECT_EQ(row2->find("T_Name")->get_component<engine::Label>()->text(), "row");
  EXPECT_EQ(row2->find("Icon")->get_component<engine::Image>()->sprite, "Icon_Apple");
  EXPECT_TRUE(row2->active_in_hierarchy());
  // Cloned under another parent.
  auto& other = w->create_object("Other");
  ds.clone(*tmpl, &other);
  EXPECT_EQ(other.child_count(), 1u);
  // An object not made from a design cannot be cloned.
  EXPECT_THROW(ds.clone(other), engine::DesignError);
}

// The test window's fields bound by name lists instead of the calls written out.
class NamedWindow final : public engine::Component {
 public:
  // Member names double as the design's field names in the name lists, so renaming one changes
  // which field is read.
  engine::Button* Btn_OK = nullptr;
  engine::Label* T_Title = nullptr;
  std::vector<engine::GameObject*> Tabs;
  std::vector<std::string> sprite_Upload;
  std::string title;
  int count = 0;
};

// What a binder made of a design: its values, or its error with the type's name taken out.
template <class Window>
std::string bound(const std::string& type, const std::string& fields) {
  auto w = ui_test::make_world();
  register_window(*w);
  auto& ds = engine::designs(*w);
  // Required and optional lists alternate to keep the reading order of register_window.
  ds.factory().add<NamedWindow>("NamedWindow", [](NamedWindow& t, engine::FieldReader& f) {
    ENGINE_FIELDS(f, t, Btn_OK, T_Title);
    ENGINE_OPTIONAL_FIELDS(f, t, Tabs, sprite_Upload);
    ENGINE_FIELDS(f, t, title);
    ENGINE_OPTIONAL_FIELDS(f, t, count);
  });
  // The type's closing quote is added here, so fields must be empty or begin with a comma.
  const std::string text = R"({"name": "Window", "components": [ { "type": ")" + type + "\"" + fields +
                           R"(} ], "children": [ { "name": "Panel", "children": [
      { "name": "T_Title", "components": [ { "type": "Label", "text": "Designed" } ] },
      { "name": "Btn_OK", "components": [ { "type": "Button" } ] } ] } ] })";
  try {
    // Window and type must name the same component, since the lookup's result is used without a
    // null check.
    auto* win = ds.instantiate(ds.parse(text, "test/Named")).get_component<Window>();
    // Flattened to one string so two window types can be compared: title, count, button path,
    // label text, number of tabs, then each sprite. An unbound reference shows as "-".
    std::string out = win->title + "|" + std::to_string(win->count) + "|" +
                      (win->Btn_OK ? win->Btn_OK->object().path() : "-") + "|" +
                      (win->T_Title ? win->T_Title->text() : "-") + "|" + std::to_string(win->Tabs.size());
    for (const auto& s : win->sprite_Upload) out += "|" + s;
    return out;
  } catch (const engine::DesignError& e) {
    std::string m = e.what();
    // With both type names reduced to "T", messages from the two binders can be equal. The search
    // restarts from the front each time and ends because "T" cannot contain the longer name.
    for (auto at = m.find(type); at != std::string::npos; at = m.find(type)) m.replace(at, type.size(), "T");
    return "error: " + m;
  }
}

// A binder written as name lists reads every field as the calls written out do: the same values,
// the same optional fields left out, the same error for a missing, null, mistyped or unread field.
TEST(Designs, NamedFieldListsBindAsTheCallsWrittenOut) {
  const std::string refs = R"(, "Btn_OK": "Panel/Btn_OK", "T_Title": "Panel/T_Title")";
  // The checks after the loop pick cases 0, 1, 3 and 4 by index, so new cases belong at the end.
  const std::vector<std::string> cases = {
      refs + R"(, "Tabs": ["Panel", "Panel/Btn_OK"], "sprite_Upload": ["up", "down"], "title": "Hello", "count": 3)",
      refs + R"(, "title": "Only the required")",
      refs + R"(, "Tabs": null, "title": "x")",
      refs,
      R"(, "Btn_OK": null, "T_Title": "Panel/T_Title", "title": "x")",
      R"(, "Btn_OK": "Panel/Btn_OK", "T_Title": "Panel/Btn_OK", "title": "x")",
      refs + R"(, "title": 5)",
      refs + R"(, "title": "x", "count": "three")",
      refs + R"(, "title": "x", "Tabs": ["Panel/None"])",
      refs + R"(, "title": "x", "tilte": "y")",
  };
  for (const auto& fields : cases) {
    SCOPED_TRACE(fields);
    const std::string written_out = bound<TestWindow>("TestWindow", fields);
    EXPECT_EQ(bound<NamedWindow>("NamedWindow", fields), written_out);
  }
  // Agreement alone would also hold if both binders failed alike, so these lines pin actual
  // results: first every field given, then the optional ones left at 0 and an empty list.
  EXPECT_EQ(bound<NamedWindow>("NamedWindow", cases[0]), "Hello|3|Window/Panel/Btn_OK|Designed|2|up|down");
  EXPECT_EQ(bound<NamedWindow>("NamedWindow", cases[1]), "Only the required|0|Window/Panel/Btn_OK|Designed|0");
  EXPECT_NE(bound<NamedWindow>("NamedWindow", cases[3]).find("field 'title': missing"), std::string::npos);
  // A null required reference is reported differently from an absent field, which says "missing".
  EXPECT_NE(bound<NamedWindow>("NamedWindow", cases[4]).find("field 'Btn_OK': is null"), std::string::npos);
}

}  // namespace
