/*
 * Builds a JSON snapshot of the facility shop and registers it as a dump section. The section
 * function reads the window and its tiles first, then asks the three room panels in turn and
 * reports the first visible one. The templates work for all three rooms because their tiles and
 * panels share member names. The code only reads the components it finds.
 */
#include "game/rooms/facility/facility_commands.h"

#include "engine/ui/popup.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/facility/ui_facility_tiles.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// A missing object counts as hidden; where the difference matters, callers test the pointer first
// and write null.
bool shown(const engine::GameObject* o) { return o && o->active_self(); }

// The position is local to the arrow's parent, and is written even while the arrow is hidden.
ojson arrow(const engine::GameObject* o) {
  if (!o) return nullptr;
  const auto& p = o->transform().local_position;
  return {{"shown", o->active_self()}, {"x", p.x}, {"y", p.y}};
}

// Null entries and objects without this tile component are skipped, so a tile's place in the
// output may differ from its place in the list; identify tiles by id.
template <class Tile>
ojson tiles(const std::vector<engine::GameObject*>& list) {
  ojson out = ojson::array();
  for (const auto* o : list) {
    const auto* t = o ? o->get_component<Tile>() : nullptr;
    if (!t) continue;
    // nlohmann json turns a brace list into an object only when each element is a pair that starts
    // with a string, so keep that shape when adding keys. A negative shown() gives a null icon,
    // whatever sprite the image holds.
    ojson j = {{"id", t->id}, {"Enable", t->Enable}, {"shown", t->shown()},
               {"icon", t->icon && t->shown() >= 0 ? ojson(t->icon->sprite) : ojson(nullptr)},
               {"empty", shown(t->Empty)}};
    // Null means the tile has no special marker, false that it has one which is hidden.
    j["special"] = t->ui_Special ? ojson(shown(t->ui_Special)) : ojson(nullptr);
    out.push_back(std::move(j));
  }
  return out;
}

// An unset label gives null, which keeps it apart from a label with empty text.
ojson label(const engine::Label* l) { return l ? ojson(l->text()) : ojson(nullptr); }

// The selected variant as the panel describes it: texts, values, the one visible control
// ("buy", "equip", "equipped" or null), the need-honor hint and the top-up offer.
template <class Panel>
ojson variant(const Panel& p) {
  // The first active button wins, so if Buy and Equip were both active the dump would say "buy".
  const char* control = shown(p.Button_Buy)       ? "buy"
                        : shown(p.Button_Equip)   ? "equip"
                        : shown(p.Button_Equiped) ? "equipped"
                                                  : nullptr;
  // "pending" is reported only while the offer object is not shown.
  const char* offer = shown(p.AD_Object) ? "shown" : p.offer_pending() ? "pending" : "hidden";
  return {{"name", label(p.Detail_Item_Name)},
          {"content", label(p.Detail_Item_Content)},
          {"special", p.Detail_Item_Special ? ojson(shown(p.Detail_Item_Special)) : ojson(nullptr)},
          {"price", p.Value_Price},
          {"price_text", label(p.Text_Price)},
          {"field_01", {{"value", p.Field_01_Value}, {"label", label(p.Field_01_Label)}}},
          {"field_02", {{"value", p.Field_02_Value}, {"label", label(p.Field_02_Label)}}},
          {"field_03", {{"value", p.Field_03_Value}, {"label", label(p.Field_03_Label)}}},
          {"control", control ? ojson(control) : ojson(nullptr)},
          {"need_honor_hint", shown(p.Field_NeedHonor)},
          {"offer", offer}};
}

// Gives null unless the panel exists and its popup is visible; the section function relies on that
// null to move on to the next room.
template <class Panel>
ojson panel(engine::World& w, const char* popup) {
  auto* p = Panel::instance(w);
  if (!p || !engine::popups(w).is_visible(popup)) return nullptr;
  ojson slots = ojson::array();
  for (const auto* o : p->Detail_Item_List) {
    // Hidden slots are left out: with five of eight slot objects active, at most five entries come
    // out.
    if (!shown(o)) continue;
    // The template keyword is required because the type of o depends on Panel.
    const auto* item = o->template get_component<FacilityDetailItem<Panel>>();
    if (!item) continue;
    slots.push_back({{"id", item->id}, {"num", item->num}, {"icon", item->icon ? ojson(item->icon->sprite) : ojson(nullptr)},
                     {"selected", shown(item->Selected)}});
  }
  return {{"popup", popup},
          {"Detail_Menu", p->Detail_Menu},
          {"cur_Index", p->cur_Index},
          {"cur_number", p->cur_number},
          {"icon", p->Detail_Icon && shown(&p->Detail_Icon->object()) ? ojson(p->Detail_Icon->sprite) : ojson(nullptr)},
          {"slots", std::move(slots)},
          {"arrow", arrow(p->GuideArrow)},
          {"variant", variant(*p)}};
}

ojson facility_section(engine::World& w) {
  ojson d;
  auto* shop = UI_Facility::instance(w);
  d["open"] = shop && engine::popups(w).is_visible(UI_Facility::kPopup);
  // Without a shop the section holds nothing but "open": false.
  if (!shop) return d;
  d["tab"] = shop->tab();
  d["hair_open"] = shown(shop->Open_Hair);
  d["hair_require"] = shown(shop->Require_Hair);
  d["tiles"] = {{"massage", tiles<UI_Facility_Massage>(shop->Menu_Massage_Field)},
                {"hair", tiles<UI_Facility_Hair>(shop->Menu_Hair_Field)},
                {"restroom", tiles<UI_Facility_Restroom>(shop->Menu_Restroom_Field)}};
  d["arrow"] = arrow(shop->GuideArrow);
  // Later panels are asked only after a null, so massage would win over hair and hair over
  // restroom if several were visible.
  ojson open = panel<UI_Facility_Menu_Detail_Massage>(w, MassageFacility::kPopup);
  if (open.is_null()) open = panel<UI_Facility_Menu_Detail_Hair>(w, HairFacility::kPopup);
  if (open.is_null()) open = panel<UI_Facility_Menu_Detail_Restroom>(w, RestFacility::kPopup);
  d["panel"] = std::move(open);
  return d;
}

}  // namespace

// Only the function is handed over; it looks the shop up when it runs, so the shop needn't exist
// at registration.
void register_facility_commands(engine::World& world) { world.dump_sections().add("facility", facility_section); }

}  // namespace pawspa
