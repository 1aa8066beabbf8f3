#include "game/progression/quest_line_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/hud/ui_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/ui_popup_questline.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/skills/ui_popup_massage_skill_open.h"
#include "game/staff/ui_employee_staff_select.h"

namespace pawspa {

namespace {

constexpr const char* kArrowSprite = "UI/Guide_Arrow";
constexpr double kArrowSize = 0.45;  // world units

// Where each room arrow's anchor sits from its target's middle (world units). The arrows bob
// down to local y 0.9 (skill board, desk), -1.3 (stand field), 1.9 (built stand) and 0.7 at
// x -2.6 (train); the anchors put those ends just over the tops of the pictures the rooms draw:
// the board's top lies under the HUD's currency bar, so its arrow ends on the board.
constexpr engine::Vec3 kSkillBoardAnchor{0, -0.85, 0};
constexpr engine::Vec3 kDeskAnchor{0, 0, 0};
constexpr engine::Vec3 kStandFieldAnchor{0, 1.975, 0};
constexpr engine::Vec3 kBuiltStandAnchor{0, -1.225, 0};
constexpr engine::Vec3 kTrainAnchor{2.6, -0.125, 0};

// A line's button, at local (0, 0) of its anchor in the HUD's left column under the capture
// button; its glow behind it. Its pop-in starts at local (275, -355), on the screen from there.
constexpr engine::Vec2 kLineButtonAt{-440, -665};

engine::GameObject* make_button(engine::World& w, engine::GameObject* hud, const std::string& name,
                                const std::string& icon, void (GuideQuestManager::*open)(),
                                engine::GameObject*& light) {
  auto& anchor = w.create_object(name + "_Anchor", hud);
  auto& rt = anchor.add_component<engine::RectTransform>();
  rt.anchor_min = rt.anchor_max = {0.5, 1};
  rt.size = {140, 140};
  rt.set_anchored_position(kLineButtonAt);
  light = &w.create_object(name + "_ClearLight", &anchor);
  light->add_component<engine::RectTransform>().size = {190, 190};
  auto& glow = light->add_component<engine::Image>();
  glow.set_sprite("UI/Quest_Glow");
  glow.set_color(engine::Color{1, 0.9, 0.3, 0.8});
  light->set_active(false);
  auto& button = w.create_object(name, &anchor);
  button.add_component<engine::RectTransform>().size = {130, 130};
  button.add_component<engine::Image>().set_sprite(icon);
  auto& press = button.add_component<engine::Button>();
  press.on_click.add([&w, open] {
    if (auto* g = GuideQuestManager::instance(w)) (g->*open)();
  });
  button.set_active(false);
  return &button;
}

// A room arrow (hidden) for the object `target`, or nothing when the scene lacks it. The arrow
// bobs in the space of an unscaled anchor kept on the target, `offset` world units from its
// middle, so that its bob ends with its tip just over the target (where the target's top lies
// under the HUD, over the target itself); the target's own scale would stretch it.
engine::GameObject* make_arrow(engine::World& w, engine::GameObject* target, const char* name, engine::Vec3 offset) {
  if (!target) return nullptr;
  auto& anchor = w.create_object(std::string(name) + "_Anchor", target);
  const engine::Vec3 scale = target->lossy_scale();
  const auto inverse = [](double v) { return v != 0 ? 1 / v : 1; };
  anchor.transform().local_scale = {inverse(scale.x), inverse(scale.y), 1};
  anchor.transform().local_position = {offset.x * inverse(scale.x), offset.y * inverse(scale.y), 0};
  auto& arrow = w.create_object(name, &anchor);
  arrow.transform().local_scale = {kArrowSize, kArrowSize, 1};
  auto& sprite = arrow.add_component<engine::SpriteRenderer>();
  sprite.set_sprite(kArrowSprite);
  sprite.sorting_layer = "UI";
  arrow.set_active(false);
  return &arrow;
}

template <class T>
engine::GameObject* object_of(engine::World& w) {
  const auto found = w.find_components<T>(true);
  return found.empty() ? nullptr : &found.front()->object();
}

// An optional set of three sprites from the design (any other count is refused by name).
void read_sprites(engine::FieldReader& r, const std::string& key, QuestSpriteSets& out) {
  std::vector<std::string> sprites;
  r.read_optional(key, sprites);
  if (sprites.empty()) return;
  if (sprites.size() != out.size()) throw engine::DesignError(r.context() + ": " + key + " needs three sprites");
  std::copy(sprites.begin(), sprites.end(), out.begin());
}

// A window's fields, each under its own name in the design.
template <class Window>
void add_window(engine::ComponentFactory& factory, const char* type) {
  using F = QuestWindowFields<Window>;
  factory.add<Window>(type, [](Window& win, engine::FieldReader& r) {
    const std::string title = F::title_prefix, field = F::prefix;
    r.ref(title + "_Title", win.*F::title);
    r.ref(title + "_Content", win.*F::content);
    r.ref(field + "_Reward", win.*F::reward);
    read_sprites(r, field + "_Reward_SpriteSets", win.*F::reward_sets);
    r.ref(field + "_RewardIcon", win.*F::reward_icon);
    r.ref(field + "_Progress", win.*F::progress);
    r.ref(field + "_Btn", win.*F::btn);
    read_sprites(r, field + "_Btn_Sprites", win.*F::btn_sprites);
    r.ref(field + "_Btn_Progress", win.*F::btn_progress);
  });
}

}  // namespace

void build_quest_line_scene(engine::World& w) {
  // Found by type: the scene's objects wake together once the scene is built.
  const auto managers = w.find_components<GuideQuestManager>(true);
  if (managers.empty()) return;
  GuideQuestManager* g = managers.front();
  engine::GameObject* hud = object_of<UIManager>(w);
  if (hud) {
    g->UI_Guide = make_button(w, hud, "UI_Guide", g->UI_Guide_Icons[0], &GuideQuestManager::Open_GuideQuest,
                              g->UI_Guide_ClearLight);
    g->UI_Luna =
        make_button(w, hud, "UI_Luna", g->UI_Luna_Icons[0], &GuideQuestManager::Open_LunaQuest, g->UI_Luna_ClearLight);
    g->UI_Aily =
        make_button(w, hud, "UI_Aily", g->UI_Aily_Icons[0], &GuideQuestManager::Open_AilyQuest, g->UI_Aily_ClearLight);
  }
  g->GuideArrow_Massage_Skill =
      make_arrow(w, object_of<UI_Popup_Massage_Skill_Open>(w), "GuideArrow_Massage_Skill", kSkillBoardAnchor);
  g->GuideArrow_Employee = make_arrow(w, object_of<UI_Employee_Staff_Select>(w), "GuideArrow_Employee", kDeskAnchor);
  if (const auto hairs = w.find_components<HairManager>(true); !hairs.empty()) {
    HairManager* hair = hairs.front();
    // The stand's place: its field (the sign, then the building site) hides while the stand is
    // built, so that arrow is kept on the open salon, over the field.
    if (engine::GameObject* field = hair->Salestand_Buy; field && field->parent()) {
      const engine::Vec3 f = field->position(), p = field->parent()->position();
      const engine::Vec3 at{f.x - p.x + kStandFieldAnchor.x, f.y - p.y + kStandFieldAnchor.y, 0};
      g->GuideArrow_Salestand = make_arrow(w, field->parent(), "GuideArrow_Salestand", at);
    }
    g->GuideArrow_HasSalestand = make_arrow(w, hair->Object_SaleStand, "GuideArrow_HasSalestand", kBuiltStandAnchor);
    g->GuideArrow_Train = make_arrow(w, hair->Object_Hair_Train, "GuideArrow_Train", kTrainAnchor);
  }
}

void register_quest_line_components(engine::ComponentFactory& factory) {
  add_window<UI_Popup_GuideQuest>(factory, "UI_Popup_GuideQuest");
  add_window<UI_Popup_LunaQuest>(factory, "UI_Popup_LunaQuest");
  add_window<UI_Popup_AilyQuest>(factory, "UI_Popup_AilyQuest");
}

}  // namespace pawspa
