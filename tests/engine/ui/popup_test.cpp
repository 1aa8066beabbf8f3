/*
 * Checks the popup layer through its public calls: showing, hiding, stacking order, the back key
 * and taps. The tests, and the rows of the tables that run whole scenarios, build their own world
 * from the UI test data, so no open popup or disable count carries over. Hiding shows at once in
 * what the layer reports, while the object behind a popup is looked for in the world after a frame
 * has run. Ordinary popups are rebuilt from their design when shown again, and persistent ones
 * keep their object, so pointers to the two kinds have different lifetimes.
 */
#include <gtest/gtest.h>

#include "engine/ui/click_counter.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "ui_fixture.h"

namespace {

using engine::Popup;

// Both helpers dereference the result of find, so they suit popups whose design has these paths
// under Panel.
engine::Label* count_label(Popup& p) { return p.object().find("Panel/T_Count")->get_component<engine::Label>(); }
engine::Button* ok_button(Popup& p) { return p.object().find("Panel/Btn_OK")->get_component<engine::Button>(); }

TEST(Popups, EachOpeningBuildsAFreshCopyAndHidingDestroysIt) {
  auto w = ui_test::make_world();
  auto& layer = engine::popups(*w);
  Popup* first = layer.show("UI-Popup_Test");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "UI-Popup_Test");
  auto* counter = first->window<engine::ClickCounter>();
  ASSERT_NE(counter, nullptr);
  // The click has to change the label away from its designed text, or the "Pressed 0" check on the
  // second copy would prove nothing.
  ok_button(*first)->click();
  EXPECT_EQ(count_label(*first)->text(), "Pressed 1");
  EXPECT_TRUE(layer.hide("UI-Popup_Test"));
  EXPECT_FALSE(layer.any_visible());
  EXPECT_EQ(layer.find("UI-Popup_Test"), nullptr);
  // The layer has already forgotten the popup; the frame lets the destruction of its object finish
  // before the world is asked for it.
  w->frame(1.0 / 60);
  EXPECT_EQ(w->find_object("UI-Popup_Test"), nullptr);

  // The pointers first and counter are dead from here on, since their object went with the frame
  // above.
  Popup* second = layer.show("UI-Popup_Test");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(count_label(*second)->text(), "Pressed 0");  // designed value again
  EXPECT_EQ(second->window<engine::ClickCounter>()->count(), 0);
  EXPECT_FALSE(layer.hide("UI-Popup_Other"));
}

// A window as the game writes one: the one instance of its kind while its popup is open.
class UI_Popup_Win final : public engine::Singleton<UI_Popup_Win> {
 public:
  // Null until the field reader registered in the next test binds it to the label named in the
  // design.
  engine::Label* T_Text = nullptr;
};

TEST(Popups, TheRegisteredInstanceIsTheCopyNowOpen) {
  auto w = ui_test::make_world();
  // This has to come before the first show: the lambda is what fills T_Text, and the test
  // dereferences that field.
  engine::designs(*w).factory().add<UI_Popup_Win>(
      "UI_Popup_Win", [](UI_Popup_Win& win, engine::FieldReader& f) { f.ref("T_Text", win.T_Text); });
  auto& layer = engine::popups(*w);
  EXPECT_EQ(UI_Popup_Win::instance(*w), nullptr);
  auto* first = layer.show("UI-Popup_Win")->window<UI_Popup_Win>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(UI_Popup_Win::instance(*w), first);
  first->T_Text->set_text("filled by the opener");
  layer.hide("UI-Popup_Win");
  EXPECT_EQ(UI_Popup_Win::instance(*w), nullptr);  // at once, not at the end of the frame
  // Opened again before a frame has run, so the new copy is registered while the old one may still
  // be waiting for its destruction.
  auto* second = layer.show("UI-Popup_Win")->window<UI_Popup_Win>();
  EXPECT_EQ(UI_Popup_Win::instance(*w), second);
  EXPECT_EQ(second->T_Text->text(), "designed");
  w->frame(1.0 / 60);
  // The frame that clears away the first copy must not take the registration from the second.
  EXPECT_EQ(UI_Popup_Win::instance(*w), second);
}

TEST(Popups, PersistentPopupsKeepTheirObjectAndState) {
  auto w = ui_test::make_world();
  auto& layer = engine::popups(*w);
  Popup* kept = layer.show("UI-Popup_Kept");
  ASSERT_NE(kept, nullptr);
  EXPECT_TRUE(kept->persistent());
  kept->object().find("T_Value")->get_component<engine::Label>()->set_text("changed");
  layer.hide(*kept);
  w->frame(1.0 / 60);
  EXPECT_FALSE(kept->visible());
  // Hiding switches a persistent popup's object off instead of destroying it, which is why kept
  // may still be used after the frame.
  EXPECT_FALSE(kept->object().active_self());
  EXPECT_EQ(layer.find("UI-Popup_Kept"), kept);
  EXPECT_EQ(layer.show("UI-Popup_Kept"), kept);
  EXPECT_TRUE(kept->visible());
  // A copy rebuilt from the design would show the designed text, so the changed text proves that
  // the object was reused.
  EXPECT_EQ(kept->object().find("T_Value")->get_component<engine::Label>()->text(), "changed");
}

TEST(Popups, VisibleListKeepsShowingOrder) {
  auto w = ui_test::make_world();
  auto& layer = engine::popups(*w);
  // Reads the list afresh on each call and copies the names out, so a result does not depend on
  // popups that are destroyed later.
  auto names = [&] {
    std::vector<std::string> out;
    for (auto* p : layer.visible()) out.push_back(p->name());
    return out;
  };
  layer.show("UI-Popup_Test");
  layer.show("UI-Popup_Kept");
  EXPECT_EQ(names(), (std::vector<std::string>{"UI-Popup_Test", "UI-Popup_Kept"}));
  EXPECT_EQ(layer.top()->name(), "UI-Popup_Kept");
  layer.show("UI-Popup_Test");  // shown again: rebuilt, on top
  EXPECT_EQ(names(), (std::vector<std::string>{"UI-Popup_Kept", "UI-Popup_Test"}));
  layer.hide_all_except("UI-Popup_Kept");
  EXPECT_EQ(names(), (std::vector<std::string>{"UI-Popup_Kept"}));
  // Brings back a second popup, so hide_all has to close a persistent and an ordinary one
  // together.
  layer.show("UI-Popup_Test");
  layer.hide_all();
  EXPECT_TRUE(names().empty());
  EXPECT_FALSE(layer.any_visible());
  EXPECT_FALSE(layer.is_visible("UI-Popup_Kept"));
}

TEST(Popups, UnknownAndBrokenPopupsDoNothing) {
  auto w = ui_test::make_world();
  auto& layer = engine::popups(*w);
  EXPECT_FALSE(layer.exists("UI-Popup_Nothing"));
  // The paths with parent steps end in the name of a design that does exist, so they must be
  // refused for their form and not for a missing file.
  for (const char* path : {"../popups/UI-Popup_Test", "x/../UI-Popup_Test", "..", ""}) {
    EXPECT_FALSE(layer.exists(path)) << path;
    EXPECT_EQ(layer.show(path), nullptr) << path;
  }
  EXPECT_EQ(layer.show("UI-Popup_Nothing"), nullptr);
  // exists tells that a design is there, not that it can be built: show still returns null for
  // this one, and the log names the key it stumbled on.
  EXPECT_TRUE(layer.exists("UI-Popup_Broken"));
  EXPECT_EQ(layer.show("UI-Popup_Broken"), nullptr);
  EXPECT_TRUE(w->log().contains("sorting_ordr"));
  EXPECT_FALSE(layer.any_visible());
  w->frame(1.0 / 60);
  // A failed show must leave no half-built object behind; the frame before gives deferred
  // destruction its chance to run.
  EXPECT_EQ(w->object_count(), 0u);
}

TEST(Popups, BackButtonFlags) {
  struct Case {
    const char* what;
    std::vector<char> ops;  // d disable, e enable, f force-enable
    bool enabled;
  };
  // The rows describe a count that stops at zero: d, d, e leaves one disable standing (2 - 1 = 1),
  // f drops both at once, and an e before any d earns no credit, so the d after it still disables.
  const Case cases[] = {
      {"default", {}, true},
      {"disabled", {'d'}, false},
      {"disabled then enabled", {'d', 'e'}, true},
      {"disabled twice, enabled once", {'d', 'd', 'e'}, false},
      {"disabled twice, force-enabled", {'d', 'd', 'f'}, true},
      {"enable without disable stays enabled", {'e', 'd'}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = ui_test::make_world();
    auto& layer = engine::popups(*w);
    for (char op : c.ops) {
      if (op == 'd') layer.disable_back_button();
      if (op == 'e') layer.enable_back_button();
      if (op == 'f') layer.force_enable_back_button();
    }
    EXPECT_EQ(layer.back_button_enabled(), c.enabled);
    layer.show("UI-Popup_Test");
    engine::input(*w).key_down("Escape");
    w->frame(1.0 / 60);
    // This popup closes by the back key under its designed rules, so it stays visible exactly when
    // the button is disabled.
    EXPECT_EQ(layer.is_visible("UI-Popup_Test"), !c.enabled);
    // The layer does not swallow the key: the press can still be read in this frame whether or not
    // it closed a popup.
    EXPECT_TRUE(engine::input(*w).key_went_down("Escape"));
  }
}

TEST(Popups, BackKeyClosesOnlyTheTopPopupThatAllowsIt) {
  auto w = ui_test::make_world();
  auto& layer = engine::popups(*w);
  layer.show("UI-Popup_Test");
  layer.show("UI-Popup_Kept");  // closes not by the back key
  // The top popup refuses the back key, and the key must not fall through to the one beneath,
  // which would accept it.
  EXPECT_FALSE(layer.handle_back());
  EXPECT_EQ(layer.visible().size(), 2u);
  layer.hide("UI-Popup_Kept");
  EXPECT_TRUE(layer.handle_back());
  EXPECT_FALSE(layer.any_visible());
}

TEST(Popups, CloseBehaviours) {
  struct Case {
    const char* what;
    engine::PopupClose close;
    const char* tapped;  // path in the popup, or "" for empty space outside it
    bool closes;
  };
  // Turns the back key off and one chosen flag on, so that a close can be put down to that flag.
  // The pointer to member lets one helper serve all the flags.
  auto only = [](bool engine::PopupClose::*flag) {
    engine::PopupClose c;
    c.back = false;
    c.*flag = true;
    return c;
  };
  // The pairs test both sides of a rule: a label is no button, so any_button ignores it, while a
  // tap on Gauge, a child of Panel, counts as one on the container.
  const Case cases[] = {
      {"none: button", engine::PopupClose{}, "Panel/Btn_OK", false},
      {"any button: button", only(&engine::PopupClose::any_button), "Panel/Btn_OK", true},
      {"any button: label", only(&engine::PopupClose::any_button), "Panel/T_Count", false},
      {"tap anywhere: label", only(&engine::PopupClose::tap_anywhere), "Panel/T_Count", true},
      {"overlay: overlay", only(&engine::PopupClose::overlay), "Overlay", true},
      {"overlay: panel", only(&engine::PopupClose::overlay), "Panel", false},
      {"container: panel", only(&engine::PopupClose::container), "Panel/Gauge", true},
      {"container: overlay", only(&engine::PopupClose::container), "Overlay", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto w = ui_test::make_world();
    auto& layer = engine::popups(*w);
    Popup* p = layer.show("UI-Popup_Test");
    ASSERT_NE(p, nullptr);
    // Replaces the designed rules on the open copy, so it has to happen after show and before the
    // tap.
    p->close = c.close;
    engine::Vec2 at{5, 5};  // a corner: only the overlay covers it
    // Other targets are tapped at their own centre; the overlay needs the corner, because
    // elsewhere another part of the popup can lie on top of it.
    if (std::string(c.tapped) != "Overlay")
      at = p->object().find(c.tapped)->get_component<engine::RectTransform>()->screen_rect().center();
    // The tap runs one frame for the press and one for the release, so a close has taken effect by
    // the check below.
    ui_test::tap(*w, at);
    EXPECT_EQ(!layer.is_visible("UI-Popup_Test"), c.closes);
  }
}

}  // namespace
