/*
 * Holds small display and tween experiments that run when their components start, plus the lookup
 * of the developer identifier. TestScale is the only one that goes on reacting, to keys read in
 * its fixed step.
 */
#include "game/developer/test_panels.h"

#include "engine/text/text_format.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"

namespace pawspa {

void TestScale::Build_Sequence() {
  auto& me = object();
  auto seq = engine::TweenManager::of(world()).sequence();
  // One pass squashes the object to 0.8 by 0.9 over 0.3, then springs back to full size over 0.6,
  // making 0.9 of tween time per loop.
  seq.append(engine::scale(me, engine::Vec3{0.8, 0.9, 0}, 0.3).set_ease(engine::Ease::linear))
      .append(engine::scale(me, engine::Vec3{1, 1, 1}, 0.6).set_ease(engine::Ease::out_elastic))
      .set_delay(0.2)
      .set_loops(engine::kEndless);
  // Only the newest sequence is kept here, so Space cannot reach one built before it.
  Active_Boost = seq;
  ++built;
}

void TestScale::fixed_update(double) {
  auto& in = engine::input(world());
  if (in.consume_key_down("A")) Build_Sequence();
  if (in.consume_key_down("Space")) Active_Boost.kill();
}

// A label set by the design wins over the object's own. The size is written once, so a later
// resize does not show.
void Debug_ScreenSize::start() {
  const auto& screen = engine::render_model(world());
  if (!content) content = object().get_component<engine::Label>();
  if (content)
    content->set_text("width : " + std::to_string(screen.screen_width()) + " / height : " +
                      std::to_string(screen.screen_height()));
}

void testFontResize::start() {
  if (auto* label = object().get_component<engine::Label>()) label->best_fit = true;
}

void testtext::start() {
  if (auto* label = object().get_component<engine::Label>()) label->set_text(engine::format(kText, {0}));
}

// The list holds one element whether or not the setting exists.
std::vector<std::string> Developers::DevelopedIdentifier(const engine::World& w) {
  return {w.settings().get_string(kIdentifierKey, "")};
}

void register_test_panel_components(engine::ComponentFactory& f) {
  f.add<TestScale>("TestScale", [](TestScale&, engine::FieldReader&) {});
  f.add<Debug_ScreenSize>("Debug_ScreenSize", [](Debug_ScreenSize& c, engine::FieldReader& r) {
    r.ref("content", c.content, false);
  });
  f.add<testFontResize>("testFontResize", [](testFontResize&, engine::FieldReader&) {});
  f.add<testtext>("testtext", [](testtext&, engine::FieldReader&) {});
}

}  // namespace pawspa
