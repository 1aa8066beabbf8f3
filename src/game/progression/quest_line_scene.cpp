#include "game/progression/quest_line_scene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/design.h"
#include "engine/ui/render.h"
#include "engine/ui/ui.h"
#include "game/core/ui_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/ui_popup_questline.h"
#include "game/rooms/hair/hair_manager.h"
#include "game/rooms/massage_rest/ui_popup_massage_skill_open.h"
#include "game/staff/ui_employee_staff_select.h"

namespace pawspa {

namespace {

constexpr const char* kArrowSprite = "UI/Guide_Arrow";

// A line's button, at local (0, 0) of its anchor at the HUD's top right; its glow behind it.
engine::GameObject* make_button(engine::World& w, engine::GameObject* hud, const std::string& name, double y,
                                const std::string& icon, void (GuideQuestManager::*open)(), engine::GameObject*& light) {
  auto& anchor = w.create_object(name + "_Anchor", hud);
  auto& rt = anchor.add_component<engine::RectTransform>();
  rt.anchor_min = rt.anchor_max = {0.5, 1};
  rt.size = {140, 140};
  rt.set_anchored_position({440, y});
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

// A world arrow under `parent` (hidden), or nothing when the scene lacks the parent.
engine::GameObject* make_arrow(engine::World& w, engine::GameObject* parent, const char* name) {
  if (!parent) return nullptr;
  auto& arrow = w.create_object(name, parent);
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
    g->UI_Guide = make_button(w, hud, "UI_Guide", -235, g->UI_Guide_Icons[0], &GuideQuestManager::Open_GuideQuest, g->UI_Guide_ClearLight);
    g->UI_Luna = make_button(w, hud, "UI_Luna", -235, g->UI_Luna_Icons[0], &GuideQuestManager::Open_LunaQuest, g->UI_Luna_ClearLight);
    g->UI_Aily = make_button(w, hud, "UI_Aily", -235, g->UI_Aily_Icons[0], &GuideQuestManager::Open_AilyQuest, g->UI_Aily_ClearLight);
  }
  g->GuideArrow_Massage_Skill = make_arrow(w, object_of<UI_Popup_Massage_Skill_Open>(w), "GuideArrow_Massage_Skill");
  g->GuideArrow_Employee = make_arrow(w, object_of<UI_Employee_Staff_Select>(w), "GuideArrow_Employee");
  if (const auto hairs = w.find_components<HairManager>(true); !hairs.empty()) {
    HairManager* hair = hairs.front();
    g->GuideArrow_Salestand = make_arrow(w, hair->Object_SaleStand, "GuideArrow_Salestand");
    g->GuideArrow_HasSalestand = make_arrow(w, hair->Object_SaleStand, "GuideArrow_HasSalestand");
    g->GuideArrow_Train = make_arrow(w, hair->Object_Hair_Train, "GuideArrow_Train");
  }
}

void register_quest_line_components(engine::ComponentFactory& factory) {
  add_window<UI_Popup_GuideQuest>(factory, "UI_Popup_GuideQuest");
  add_window<UI_Popup_LunaQuest>(factory, "UI_Popup_LunaQuest");
  add_window<UI_Popup_AilyQuest>(factory, "UI_Popup_AilyQuest");
}

}  // namespace pawspa
