/*
 * Ties component names used in designs to C++ types, and design field names to their members. Each
 * registration pairs a name with an optional reader function that fills a new component from its
 * design fields. The quoted names are the contract with the designs: a C++ member can be renamed
 * freely, but changing a string here breaks the designs that use it.
 */
#include "game/core/core_components.h"

#include "engine/ui/design.h"
#include "game/core/hud_space.h"
#include "game/core/object_pools.h"
#include "game/core/quest_flyer.h"
#include "game/core/resources_manager.h"
#include "game/core/ui_get_item_text.h"
#include "game/core/ui_resource_sort.h"
#include "game/core/ui_system_message.h"

namespace pawspa {

void register_core_components(engine::ComponentFactory& f) {
  f.add<ResourcesManager>("ResourcesManager", [](ResourcesManager& c, engine::FieldReader& r) {
    r.ref("Text_Apple", c.Text_Apple, false);
    r.ref("Text_Honor", c.Text_Honor, false);
    r.ref("Text_Churu", c.Text_Churu, false);
    r.ref("Text_Wool", c.Text_Wool, false);
    r.ref("UI_Wool", c.UI_Wool, false);
    r.ref("Btn_Store", c.Btn_Store, false);
    r.ref("Store_Notice", c.Store_Notice, false);
    r.ref("Canvas_Resources", c.Canvas_Resources, false);
  });
  f.add<Pooling_Item>("Pooling_Item", [](Pooling_Item& c, engine::FieldReader& r) {
    // Walks the slot table, where each entry holds a kind name and pointers to the two members it
    // fills, so a new slot there is read here without another line.
    for (const auto& s : Pooling_Item::kSlots) {
      const std::string name(s.kind.name);
      // TrainAdventure is the one kind whose panel field has a suffix: it reads
      // Item_TrainAdventure and Panel_TrainAdventure_Item, while a kind named X reads Item_X and
      // Panel_X.
      const std::string panel = name == "TrainAdventure" ? "Panel_TrainAdventure_Item" : "Panel_" + name;
      r.ref("Item_" + name, c.*s.item);
      r.ref(panel, c.*s.panel);
    }
  });
  f.add<Pooling_UI_Item>("Pooling_UI_Item", [](Pooling_UI_Item& c, engine::FieldReader& r) {
    r.ref("Item_Text", c.Item_Text);
    r.ref("Panel_Text", c.Panel_Text);
  });
  f.add<Pooling_PublicEffect>("Pooling_PublicEffect", [](Pooling_PublicEffect& c, engine::FieldReader& r) {
    r.ref("Effect_Cloud", c.Effect_Cloud);
    r.ref("Panel_Effect_Cloud", c.Panel_Effect_Cloud);
  });
  f.add<Effect_AutoHide>("Effect_AutoHide", [](Effect_AutoHide& c, engine::FieldReader& r) {
    r.read_optional("seconds", c.seconds);
  });
  // These four are registered without a reader, so they take no fields from the design here.
  f.add<Quest_Apple>("Quest_Apple");
  f.add<Quest_Churu>("Quest_Churu");
  f.add<Quest_Honor>("Quest_Honor");
  f.add<Quest_Wool>("Quest_Wool");
  f.add<UI_SystemMessage>("UI_SystemMessage", [](UI_SystemMessage& c, engine::FieldReader& r) {
    r.ref("panel", c.panel);
    r.ref("message", c.message);
    r.read_optional("tmp_sprite_asset", c.tmp_sprite_asset);
    r.ref("canvas", c.canvas, false);
  });
  f.add<UI_GetItemText>("UI_GetItemText", [](UI_GetItemText& c, engine::FieldReader& r) { r.ref("text", c.text); });
  f.add<UI_ResourceSort>("UI_ResourceSort");
  f.add<HudIconAnchor>("HudIconAnchor", [](HudIconAnchor& c, engine::FieldReader& r) { r.ref("icon", c.icon); });
  f.add<HudWorldFollower>("HudWorldFollower",
                          [](HudWorldFollower& c, engine::FieldReader& r) { r.ref("target", c.target); });
}

}  // namespace pawspa
