// Small behaviours: the rotating image turns per frame whatever the frame's length, the
// spotlight's side panels and their colliders follow the hole's height at 1024 wide, and the
// icon follows its label's preferred width.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/input.h"
#include "engine/ui/ui.h"
#include "game/core/small_behaviours.h"

namespace pawspa::testing {
namespace {

// The log file is switched off, so these worlds write none while the tests run; the other options
// keep their defaults.
engine::WorldOptions bare() {
  engine::WorldOptions o;
  o.log_to_file = false;
  return o;
}

TEST(SmallBehaviours, ImageRotateTurnsPerFrameNotPerSecond) {
  engine::World w(bare());
  auto& o = w.create_object("Spinner");
  o.add_component<ImageRotate>().rotate_speed = 3;
  w.frame(1.0 / 60);
  w.frame(0.5);
  w.frame(0.001);
  // Three frames at speed 3 give 3 × 3 = 9, although they last about 0.518 s together; a turn per
  // second would end near 1.55.
  EXPECT_DOUBLE_EQ(o.transform().local_rotation_z, 9);
}

TEST(SmallBehaviours, SpotlightSidePanelsFollowTheHole) {
  engine::World w(bare());
  auto& canvas = w.create_object("Canvas");
  canvas.add_component<engine::Canvas>();
  canvas.add_component<engine::RectTransform>();
  auto& mask = canvas.add_component<AlphaModule>();
  auto& hole = w.create_object("Hole", &canvas);
  mask.Main_Image = &hole.add_component<engine::RectTransform>();
  for (int i = 0; i < 2; ++i) {
    auto& side = w.create_object("Side" + std::to_string(i), &canvas);
    // Entry i of Side_Panel and entry i of Side_Box belong to the same object, and the checks
    // below index both lists with one i.
    mask.Side_Panel.push_back(&side.add_component<engine::RectTransform>());
    mask.Side_Box.push_back(&side.add_component<engine::BoxCollider2D>());
  }
  // Of the 300 by 200 hole the side panels take over the height only; their width stays 1024
  // whatever the hole's width.
  mask.Set_AlphaRect_Direct(300, 200);
  w.frame(0.05);
  EXPECT_EQ(mask.Main_Image->rect_size().x, 300);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(mask.Side_Panel[i]->rect_size().x, 1024);
    EXPECT_EQ(mask.Side_Panel[i]->rect_size().y, 200);
    EXPECT_EQ(mask.Side_Box[i]->size.x, 1024);
    EXPECT_EQ(mask.Side_Box[i]->size.y, 200);
  }
}

TEST(SmallBehaviours, TheIconFollowsItsLabelsPreferredWidth) {
  engine::World w(bare());
  auto& canvas = w.create_object("Canvas");
  canvas.add_component<engine::Canvas>();
  canvas.add_component<engine::RectTransform>();
  auto& text = w.create_object("Text", &canvas);
  text.add_component<engine::RectTransform>();
  auto& label = text.add_component<engine::Label>();
  label.set_text("12345");
  auto& icon = w.create_object("Icon", &canvas);
  auto& rt = icon.add_component<engine::RectTransform>();
  rt.size = {20, 20};
  // A height of its own, 7, shows that following the label moves the icon in x and leaves y alone.
  icon.transform().local_position.y = 7;
  auto& follow = canvas.add_component<IconByTextLength>();
  follow.icon = &icon;
  follow.text = &label;
  w.frame(0.05);
  // The x is the label's preferred width less 50, so a label 80 wide would put the icon at 30.
  EXPECT_DOUBLE_EQ(rt.anchored_position().x, label.preferred_width() - 50);
  EXPECT_DOUBLE_EQ(rt.anchored_position().y, 7);
}

}  // namespace
}  // namespace pawspa::testing
