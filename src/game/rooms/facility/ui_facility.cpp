/*
 * Drives the facility shop window: a tab click shows one room's tiles, a tile opens that room's
 * detail panel with a category id, and the quest methods place one shared arrow over a tile. The
 * table at the end ties each category id to a key, a room and one of this window's icon arrays.
 * The detail panels look their category up there and then read the icons from the live window.
 */
#include "game/rooms/facility/ui_facility.h"

#include <array>

#include "engine/ui/popup.h"
#include "game/core/screen_control.h"
#include "game/core/sdk_requests.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/facility/facility_rooms.h"
#include "game/rooms/facility/ui_facility_detail.h"
#include "game/rooms/facility/ui_facility_tiles.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using staff_ui::set_active;

constexpr int kClick = 0;
constexpr double kArrowDrop = 30;

// Picture 0 is the idle tab and 1 the chosen one; a missing button or a list too short for k
// leaves the picture as it is.
void tab_picture(engine::Image* button, const std::vector<std::string>& pair, std::size_t k) {
  if (button && k < pair.size()) button->set_sprite(pair[k]);
}

// Where each quest arrow starts, in the order of the operations below: it bobs 30 lower.
struct ArrowStart {
  double x, y;
};
// The quest methods address these rows by number, so a row inserted in the middle would shift
// every later arrow. Row 8, {-165, 380}, belongs to LunaQuest_MassageMat_01_Bread.
constexpr std::array<ArrowStart, 18> kArrows = {{
    {0, 380}, {-165, 30}, {0, 30}, {0, 190}, {165, 380}, {165, 30}, {165, 190}, {0, 380},          // guide
    {-165, 380}, {-165, 380}, {-165, -100}, {-165, 30}, {-165, 30}, {165, -100},                   // Luna
    {0, 380}, {165, 190}, {-165, 380}, {165, -100},                                                // Aily
}};

// Null entries and objects without a Tile component are passed over.
template <class Tile>
void refresh_tiles(const std::vector<engine::GameObject*>& tiles) {
  for (auto* o : tiles)
    if (auto* t = o ? o->get_component<Tile>() : nullptr) t->Set_Data();
}

// Shows a room's detail panel on a category: nothing when the popup has no design.
template <class Panel>
Panel* open_panel(engine::World& w, const char* popup_name, int id) {
  staff_ui::sound(w, kClick);
  auto& popups = engine::popups(w);
  if (!popups.exists(popup_name)) return nullptr;
  engine::Popup* popup = popups.show(popup_name);
  // The panel is reached through the popup just shown, so filling it has to follow show(). A null
  // result tells the caller that no panel opened.
  Panel* panel = popup ? popup->window<Panel>() : nullptr;
  if (panel) panel->Set_Detail(id);
  return panel;
}

}  // namespace

// The tabs pass 0, 1 and 2 for massage, hair and rest, the same room numbers the category table
// uses.
void UI_Facility::on_awake() {
  staff_ui::on_click(Btn_Massage ? &Btn_Massage->object() : nullptr, [this] { Select_Menu(0); });
  staff_ui::on_click(Btn_Hair ? &Btn_Hair->object() : nullptr, [this] { Select_Menu(1); });
  staff_ui::on_click(Btn_Restroom ? &Btn_Restroom->object() : nullptr, [this] { Select_Menu(2); });
  staff_ui::on_click(Btn_Go_Hair, [this] { Go_HairRoom(); });
  staff_ui::on_click(Btn_Close, [this] {
    staff_ui::sound(world(), kClick);
    engine::popups(world()).hide(kPopup);
  });
}

void UI_Facility::start() { sdk_native(world(), kNativeAd); }

// Only the registered instance withdraws the ad, so destroying a second copy of the window leaves
// the ad alone.
void UI_Facility::on_destroy() {
  if (is_instance()) sdk_hide_native(world(), kHideNativeAd);
}

// Everything is first reset to idle, then only the chosen tab is lit. An id outside 0 to 2 is
// still stored in tab_ but leaves all three menus hidden.
void UI_Facility::Select_Menu(int id) {
  auto& w = world();
  staff_ui::sound(w, kClick);
  tab_ = id;
  set_active(Menu_Massage, false);
  set_active(Menu_Hair, false);
  set_active(Menu_Restroom, false);
  tab_picture(Btn_Massage, Sprite_Massage, 0);
  tab_picture(Btn_Hair, Sprite_Hair, 0);
  tab_picture(Btn_Restroom, Sprite_Restroom, 0);
  set_active(Menu_Field, true);
  if (id == 2) {
    set_active(Menu_Restroom, true);
    tab_picture(Btn_Restroom, Sprite_Restroom, 1);
  } else if (id == 1) {
    set_active(Menu_Hair, true);
    tab_picture(Btn_Hair, Sprite_Hair, 1);
    auto* t = staff_ui::tables(w);
    // -1 stands for missing tables. It matches neither branch below, so the two hair panels then
    // keep the state they had.
    const int open = t ? t->user_data.UserData.UserData_Hair_Open : -1;
    if (open == 1) {
      set_active(Open_Hair, true);
      set_active(Require_Hair, false);
    } else if (open == 0) {
      set_active(Open_Hair, false);
      set_active(Require_Hair, true);
    }
  } else if (id == 0) {
    set_active(Menu_Massage, true);
    tab_picture(Btn_Massage, Sprite_Massage, 1);
  }
}

void UI_Facility::Go_Menu_Detail_Massage(int id) {
  auto& w = world();
  // The tutorial moves on only once the panel is really open; otherwise its next step would run
  // without the panel.
  if (!open_panel<UI_Facility_Menu_Detail_Massage>(w, MassageFacility::kPopup, id)) return;
  auto* tm = TutorialManager::instance(w);
  if (tm && tm->Tutorial_Facility_Massage) tm->Tutorial_Facility_Step3();
}

// The hair room has no tutorial step tied to its panel, so the result is not needed.
void UI_Facility::Go_Menu_Detail_Hair(int id) { open_panel<UI_Facility_Menu_Detail_Hair>(world(), HairFacility::kPopup, id); }

void UI_Facility::Go_Menu_Detail_Restroom(int id) {
  auto& w = world();
  if (!open_panel<UI_Facility_Menu_Detail_Restroom>(w, RestFacility::kPopup, id)) return;
  auto* tm = TutorialManager::instance(w);
  // Tutorial_BuyCushion gates the step, so opening a rest panel outside that tutorial does not
  // advance it.
  if (tm && tm->Tutorial_BuyCushion) tm->Tutorial_Rest_Step4();
}

void UI_Facility::Go_HairRoom() {
  auto& w = world();
  staff_ui::sound(w, kClick);
  // Before the game is initialised the swipe is skipped, yet the shop closes either way.
  if (staff_ui::game_initialised(w)) {
    if (auto* s = ScreenControl::instance(w)) s->SwipeToHair();
  }
  engine::popups(w).hide(kPopup);
}

void UI_Facility::Back_Menu_Field() { set_active(Menu_Field, true); }

void UI_Facility::Update_Massage_Field_Icon() { refresh_tiles<UI_Facility_Massage>(Menu_Massage_Field); }
void UI_Facility::Update_Hair_Field_Icon() { refresh_tiles<UI_Facility_Hair>(Menu_Hair_Field); }
void UI_Facility::Update_Restroom_Field_Icon() { refresh_tiles<UI_Facility_Restroom>(Menu_Restroom_Field); }

// arrow must be 0 to 17, because operator[] does not check the range. For example, 3 starts at (0,
// 190) and bobs down to y = 160.
void UI_Facility::point_arrow(int arrow) {
  const ArrowStart& a = kArrows[static_cast<std::size_t>(arrow)];
  staff_ui::bob_arrow(GuideArrow, a.x, a.y, a.y - kArrowDrop);
}

// These methods only place the arrow; they neither open the window nor switch the tab. All share
// one GuideArrow, so a later call replaces the earlier target.
void UI_Facility::GuideQuest_MassageMat_02() { point_arrow(0); }
void UI_Facility::GuideQuest_MassageCounter() { point_arrow(1); }
void UI_Facility::GuideQuest_MassageWindow() { point_arrow(2); }
void UI_Facility::GuideQuest_RestBookCase() { point_arrow(3); }
void UI_Facility::GuideQuest_MassageMat_03() { point_arrow(4); }
void UI_Facility::GuideQuest_MassageFrame() { point_arrow(5); }
void UI_Facility::GuideQuest_RestSnackBar() { point_arrow(6); }
void UI_Facility::GuideQuest_RestSecondCushion() { point_arrow(7); }
void UI_Facility::LunaQuest_MassageMat_01_Bread() { point_arrow(8); }
void UI_Facility::LunaQuest_Cushion_01_Box() { point_arrow(9); }
void UI_Facility::LunaQuest_Rug_01_BodyScrub() { point_arrow(10); }
void UI_Facility::LunaQuest_MassageCounter_HighGrade() { point_arrow(11); }
void UI_Facility::LunaQuest_RestroomCarpet_01_PebbleGarden() { point_arrow(12); }
void UI_Facility::LunaQuest_MassageProp_01_CatBalloon() { point_arrow(13); }
void UI_Facility::AilyQuest_HairChiar_01() { point_arrow(14); }
void UI_Facility::AilyQuest_HairMirror_01() { point_arrow(15); }
void UI_Facility::AilyQuest_Salestand_01() { point_arrow(16); }
void UI_Facility::AilyQuest_Train_01() { point_arrow(17); }

// The detail panels call this as they open, after reading whether the arrow was showing.
void UI_Facility::UnActive_GuideQuest() { set_active(GuideArrow, false); }

// --- The category table ---------------------------------------------------------------------

const std::array<FacilityCategory, 32>& facility_categories() {
  using W = UI_Facility;
  // Ids are 100 apart, which leaves room for variant ids: a slot's id is the category id plus its
  // position, so the third counter slot is 10702. The icon column holds member pointers, not
  // lists, so the table needs no window to exist. Numbered slots of one kind share an array, as
  // the six tables do. Cushion_04 has id 30800, away from the other cushions.
  static const std::array<FacilityCategory, 32> kTable = {{
      {10100, "Table_01", 0, &W::Icon_Massage_Table},        {10200, "Table_02", 0, &W::Icon_Massage_Table},
      {10300, "Table_03", 0, &W::Icon_Massage_Table},        {10400, "Table_04", 0, &W::Icon_Massage_Table},
      {10500, "Table_05", 0, &W::Icon_Massage_Table},        {10600, "Table_06", 0, &W::Icon_Massage_Table},
      {10700, "Massage_Counter", 0, &W::Icon_Massage_Counter}, {10800, "Massage_Window", 0, &W::Icon_Massage_Window},
      {10900, "Massage_Frame", 0, &W::Icon_Massage_Frame},   {11000, "Massage_Rug", 0, &W::Icon_Massage_Rug},
      {11100, "Massage_Pond", 0, &W::Icon_Massage_Pond},     {11200, "Massage_Prop", 0, &W::Icon_Massage_Prop},
      {20100, "Hair_SaleStand", 1, &W::Icon_Hair_Salestand}, {20200, "HairChair_01", 1, &W::Icon_Hair_Chair},
      {20300, "HairChair_02", 1, &W::Icon_Hair_Chair},       {20400, "HairChair_03", 1, &W::Icon_Hair_Chair},
      {20500, "HairChair_04", 1, &W::Icon_Hair_Chair},       {20600, "Hair_Mirror_01", 1, &W::Icon_Hair_Mirror},
      {20700, "Hair_Mirror_02", 1, &W::Icon_Hair_Mirror},    {20800, "Hair_Mirror_03", 1, &W::Icon_Hair_Mirror},
      {20900, "Hair_Mirror_04", 1, &W::Icon_Hair_Mirror},    {21000, "Hair_Prop", 1, &W::Icon_Hair_Prop},
      {21100, "Hair_Lamp", 1, &W::Icon_Hair_Lamp},           {21200, "Hair_Train", 1, &W::Icon_Hair_Train},
      {30100, "Cushion_01", 2, &W::Icon_Restroom_Cushion},   {30200, "Cushion_02", 2, &W::Icon_Restroom_Cushion},
      {30300, "Cushion_03", 2, &W::Icon_Restroom_Cushion},   {30400, "Restroom_Bookcase", 2, &W::Icon_Restroom_Bookcase},
      {30500, "Restroom_Snackbar", 2, &W::Icon_Restroom_Snackbar}, {30600, "Restroom_Rug", 2, &W::Icon_Restroom_Rug},
      {30700, "Restroom_FaceRug", 2, &W::Icon_Restroom_FaceRug}, {30800, "Cushion_04", 2, &W::Icon_Restroom_Cushion},
  }};
  return kTable;
}

// Only a category's own id matches: 10700 in room 0 finds the counter, while the variant id 10701
// gives null. The result points into the static table and stays valid.
const FacilityCategory* facility_category(int room, int id) {
  for (const auto& c : facility_categories())
    if (c.room == room && c.id == id) return &c;
  return nullptr;
}

// The room must match as well as the key, so a key of another room gives null.
const FacilityCategory* facility_category(int room, std::string_view key) {
  for (const auto& c : facility_categories())
    if (c.room == room && c.key == key) return &c;
  return nullptr;
}

SavedTables* facility_tables(engine::World& w) { return staff_ui::tables(w); }

}  // namespace pawspa
