/*
 * Handles the HUD's buttons, red dots, tired notice, input block and screenshot. A press reaches
 * `UIManager` through a `HudButton`, which maps an action name from the design to a member
 * function. The facility and staff openers check whether the game is ready, pick the tab for the
 * current room, advance a running tutorial and then let a table choose the item the current quest
 * points at. The dots are polled on each fixed step, while longer sequences such as the screenshot
 * run as routines across several frames. Most neighbouring managers are looked up per call and may
 * be absent.
 */
#include "game/hud/ui_manager.h"

#include <array>
#include <span>

#include "engine/ui/design.h"
#include "engine/ui/picture_store.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/services/ad_manager.h"
#include "game/core/resources_manager.h"
#include "game/core/screen_control.h"
#include "game/core/share_picture.h"
#include "game/hud/shell_popups.h"
#include "game/core/sdk_requests.h"
#include "game/core/sound_manager.h"
#include "game/progression/guide_quest_manager.h"
#include "game/progression/tutorial_manager.h"
#include "game/rooms/facility/ui_facility.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/ui_staff.h"
#include "game/staff/ui_staff_employee.h"
#include "platform/analytics.h"

namespace pawspa {

namespace {

constexpr const char* kWaterparkToast = "Waterpark Developed Scheduled";
constexpr const char* kAnalyticsCategory = "NoAdBtn_Click";

// The quest line whose button runs (guide, else Luna, else Aily) and its current quest.
enum class QuestLine { none, guide, luna, aily };
// The defaults mean that no quest line is running. No row of the arrow tables has the line `none`,
// so this value matches nothing.
struct RunningLine {
  QuestLine line = QuestLine::none;
  int index = 0;
};

// The flags are tested in a fixed order and the first one set wins: with `isGuide` and `isLuna`
// both true, the guide quest's index is returned. A line other than `none` also proves that the
// quest manager exists, which the openers below rely on.
RunningLine running_line(engine::World& w) {
  auto* g = GuideQuestManager::instance(w);
  if (!g) return {};
  if (g->isGuide) return {QuestLine::guide, g->GetCurrent_GuideQuest().index};
  if (g->isLuna) return {QuestLine::luna, g->GetCurrent_LunaQuest().index};
  if (g->isAily) return {QuestLine::aily, g->GetCurrent_AilyQuest().index};
  return {};
}

// Which item of a window a quest points at, by line and quest index.
template <class Window>
struct GuideArrow {
  QuestLine line;
  int index;
  void (Window::*show)();
};

// Rows need both line and index, because indexes repeat: 101 is a massage mat for the guide and
// another item for Luna. The array size must equal the number of rows. A larger size would add
// zeroed rows that read as line `none`, index 0 with a null function, and those would match when
// no quest is running.
constexpr std::array<GuideArrow<UI_Facility>, 18> kFacilityArrows = {{
    {QuestLine::guide, 101, &UI_Facility::GuideQuest_MassageMat_02},
    {QuestLine::guide, 105, &UI_Facility::GuideQuest_MassageCounter},
    {QuestLine::guide, 106, &UI_Facility::GuideQuest_MassageWindow},
    {QuestLine::guide, 108, &UI_Facility::GuideQuest_RestBookCase},
    {QuestLine::guide, 111, &UI_Facility::GuideQuest_MassageMat_03},
    {QuestLine::guide, 112, &UI_Facility::GuideQuest_MassageFrame},
    {QuestLine::guide, 113, &UI_Facility::GuideQuest_RestSnackBar},
    {QuestLine::guide, 114, &UI_Facility::GuideQuest_RestSecondCushion},
    {QuestLine::luna, 101, &UI_Facility::LunaQuest_MassageMat_01_Bread},
    {QuestLine::luna, 102, &UI_Facility::LunaQuest_Cushion_01_Box},
    {QuestLine::luna, 104, &UI_Facility::LunaQuest_Rug_01_BodyScrub},
    {QuestLine::luna, 105, &UI_Facility::LunaQuest_MassageCounter_HighGrade},
    {QuestLine::luna, 107, &UI_Facility::LunaQuest_RestroomCarpet_01_PebbleGarden},
    {QuestLine::luna, 108, &UI_Facility::LunaQuest_MassageProp_01_CatBalloon},
    {QuestLine::aily, 100, &UI_Facility::AilyQuest_HairChiar_01},
    {QuestLine::aily, 102, &UI_Facility::AilyQuest_HairMirror_01},
    {QuestLine::aily, 106, &UI_Facility::AilyQuest_Salestand_01},
    {QuestLine::aily, 111, &UI_Facility::AilyQuest_Train_01},
}};

// Some functions serve more than one line despite their names. Luna's quest 103 uses the guide's
// training arrow, and Aily's quest 110 uses Luna's menu arrow.
constexpr std::array<GuideArrow<UI_Staff>, 5> kStaffArrows = {{
    {QuestLine::guide, 110, &UI_Staff::GuideQuest_StaffTraining},
    {QuestLine::luna, 100, &UI_Staff::LunaQuest_MenuBisiness},
    {QuestLine::luna, 106, &UI_Staff::LunaQuest_MenuBisiness},
    {QuestLine::luna, 103, &UI_Staff::GuideQuest_StaffTraining},
    {QuestLine::aily, 110, &UI_Staff::LunaQuest_MenuBisiness},
}};

// The search does not stop at a match, so two rows with the same line and index would both fire.
// The tables keep each pair unique, which means at most one arrow per call.
template <class Window, std::size_t N>
void point_guide_arrow(const std::array<GuideArrow<Window>, N>& table, RunningLine running, Window* window) {
  if (!window) return;
  for (const auto& a : table)
    if (a.line == running.line && a.index == running.index) (window->*a.show)();
}

// Tabs of the facility shop and the staff window for rooms 0, 1 and 2.
constexpr std::array<int, 3> kFacilityTab = {0, 2, 1};
// The tab order differs between the two windows: room 1 opens tab 2 of the facility shop but tab 0
// of the staff window. The tables cover only rooms 0 to 2, so callers must check the range before
// indexing.
constexpr std::array<int, 3> kStaffTab = {1, 0, 2};

// Without a `ScreenControl` the answer is room 0, so the openers still pick a valid tab.
int room_of(engine::World& w) {
  auto* s = ScreenControl::instance(w);
  return s ? s->Room_Num : 0;
}

void hide(engine::GameObject* o) {
  if (o) o->set_active(false);
}

// A staff row lights the notice when hired, not resting and worn out (single precision).
bool worn_out(int get, int work, double tired, int hp) {
  // The limit is inclusive: 80 tired of 80 hp gives 1.0 and lights the notice, 79 of 80 gives
  // 0.9875 and does not. The cast to float also rounds, so 79.9999999 of 80 counts as full. With 0
  // hp, a tired value above zero gives infinity and lights it, while 0 of 0 gives NaN and does
  // not.
  return get == 1 && work != 2 && static_cast<float>(tired) / static_cast<float>(hp) >= 1.0f;
}

// Null covers both a missing `JsonManager` and one that has no tables to give, so callers need a
// single test.
SavedTables* tables_of(engine::World& w) {
  auto* jm = JsonManager::instance(w);
  return jm ? jm->tables() : nullptr;
}

}  // namespace

bool UIManager::initialised() const {
  auto* gm = GameManager::instance(world());
  return gm && gm->isGameInitialize;
}

void UIManager::start() {
  if (auto* g = GuideQuestManager::instance(world())) {
    // An arrow the quest manager already holds is kept; the HUD's own objects only fill the gaps.
    if (!g->GuideArrow_Facility) g->GuideArrow_Facility = GuideArrow_Facility;
    if (!g->GuideArrow_Staff) g->GuideArrow_Staff = GuideArrow_Staff;
  }
}

void UIManager::fixed_update(double) {
  // The flag is the source of truth for this dot. It is written again on every fixed step, so
  // switching the object directly has no lasting effect.
  if (Menu_Point) Menu_Point->set_active(Dictionary_Notice);
  if (Quest_Point) {
    auto* t = tables_of(world());
    // One finished achievement or daily quest is enough to light the dot, and without saved tables
    // it goes dark.
    Quest_Point->set_active(t && (t->achievement_quest.isComplete || t->daily_quest.isComplete));
  }
}

// --- HUD buttons ---------------------------------------------------------------------------

void UIManager::UI_Popup_Facility() {
  auto& w = world();
  auto* tm = TutorialManager::instance(w);
  // Before the game is initialised the button is dead, except during the two tutorial stages that
  // ask the player to press it.
  if (!initialised() && !(tm && (tm->Tutorial_Facility_Massage || tm->Tutorial_BuyCushion))) return;
  play_button_sound(w);
  const int room = room_of(w);
  // Room 3 gets a message in place of the shop but still reaches the interstitial request at the
  // end. A popup that fails to open returns before that request.
  if (room == 3) {
    if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(kWaterparkToast);
  } else {
    engine::Popup* popup = engine::popups(w).show("UI-Popup_Facility");
    if (!popup) return;
    sdk_you_meng(w, kAnalyticsCategory, "Furniture_Click");
    auto* window = popup->window<UI_Facility>();
    // The range test guards the table lookup, since the room number comes from another component.
    if (window && room >= 0 && room < 3) window->Select_Menu(kFacilityTab[room]);
    if (tm && tm->Tutorial_Facility_Massage) {
      if (auto* a = w.service<platform::Analytics>()) a->custom_event("Tutorial3-3_OpenFacility");
      tm->Tutorial_Facility_Step2();
    }
    if (tm && tm->Tutorial_BuyCushion) tm->Tutorial_Rest_Step3();
    const RunningLine running = running_line(w);
    point_guide_arrow(kFacilityArrows, running, window);
    // The manager is used without a null test because a running line can only come from an
    // existing one. The HUD arrow goes out for any running quest, even if no table row matched, as
    // the window it points to is now open.
    if (running.line != QuestLine::none) hide(GuideQuestManager::instance(w)->GuideArrow_Facility);
  }
  sdk_interstitial(w, kFacilityInterstitial);
}

void UIManager::UI_Popup_Staff() {
  auto& w = world();
  // There is no tutorial exception here, unlike the facility button, so the staff window stays
  // closed until the game is initialised.
  if (!initialised()) return;
  play_button_sound(w);
  const int room = room_of(w);
  if (room == 3) {
    if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(kWaterparkToast);
    return;
  }
  engine::Popup* popup = engine::popups(w).show("UI-Popup_Staff");
  if (!popup) return;
  sdk_you_meng(w, kAnalyticsCategory, "Staff_Click");
  auto* window = popup->window<UI_Staff>();
  if (window && room >= 0 && room < 3) window->Select_Menu(kStaffTab[room]);
  // Recomputed on opening, because the notice is not polled and would otherwise keep the result of
  // the last call.
  UI_Notice_Staff_Tired();
  auto* tm = TutorialManager::instance(w);
  if (tm && tm->Tutorial_Business_Staff) tm->Tutorial_BusinessStaff_Step2();
  const RunningLine running = running_line(w);
  point_guide_arrow(kStaffArrows, running, window);
  if (running.line == QuestLine::none) return;
  hide(GuideQuestManager::instance(w)->GuideArrow_Staff);
}

void UIManager::UI_Popup_Quest() {
  if (!initialised()) return;
  engine::popups(world()).show("UI-Popup_Quest");
}

void UIManager::UI_Menu_Open() {
  if (!initialised()) return;
  play_button_sound(world());
  engine::popups(world()).show("UI-Popup_Menu");
}

void UIManager::UI_Popup_OfferWall() {
  if (!initialised()) return;
  play_button_sound(world());
}

void UIManager::UI_Promote() {
  auto* tm = TutorialManager::instance(world());
  // The promote tutorial may run before the game is initialised, so its flag opens the gate as
  // well.
  if (!initialised() && !(tm && tm->Tutorial_Promote)) return;
  play_button_sound(world());
  if (auto* gm = GameManager::instance(world())) gm->Promote_Guest();
}

void UIManager::UI_Promote_ad() {
  play_button_sound(world());
  if (auto* ad = ADManager::instance(world())) ad->ViewAD(ADType::Promote, 0);
}

void UIManager::UI_Capture() {
  if (!initialised()) return;
  play_button_sound(world());
  sdk_you_meng(world(), kAnalyticsCategory, "Photo_Click");
  // Runs as a routine because it has to wait for frames to be drawn between its two captures.
  start_routine(TakeScreenshotAndSave(), "TakeScreenshotAndSave");
}

// --- Openers -------------------------------------------------------------------------------

void UIManager::UI_Notice_Staff_Tired() {
  // Switched off first and lit again only by a worn-out row, so the notice clears once everyone
  // has rested. This happens even when there are no tables to look at.
  hide(Notice_StaffTired);
  auto* t = tables_of(world());
  if (!t || !Notice_StaffTired) return;
  // Both staff lists feed the same notice. The loops run on after a hit, which does no harm
  // because switching it on again changes nothing.
  for (const auto& r : t->staff_massage.List_Massage_Staff)
    if (worn_out(r.Staff_Massage_get, r.Staff_Massage_work, r.Staff_Massage_tired, r.Staff_Massage_hp))
      Notice_StaffTired->set_active(true);
  for (const auto& r : t->staff_hair.List_Staff_Hair)
    if (worn_out(r.Staff_Hair_get, r.Staff_Hair_work, r.Staff_Hair_tired, r.Staff_Hair_hp))
      Notice_StaffTired->set_active(true);
}

void UIManager::UI_Popup_StaffToEmployee(int inven_num, const std::string& staff_type) {
  play_button_sound(world());
  start_routine(StaffToEmployee(inven_num, staff_type), "StaffToEmployee");
}

// The type is taken by value although the caller has a reference: the routine resumes after a
// wait, when the caller's string may be gone, so it needs its own copy.
engine::Routine UIManager::StaffToEmployee(int inven_num, std::string staff_type) {
  auto& w = world();
  engine::popups(w).hide("UI-Popup_Staff");
  if (auto* s = ScreenControl::instance(w)) s->SwipeToRestroom();
  // Gives the camera time to travel to the restroom before the selection popup covers the view.
  co_await engine::wait_seconds(kStaffToEmployeeSeconds);
  engine::Popup* popup = engine::popups(w).show("UI-Popup_Employee_Staff_Select");
  if (!popup) {
    co_await engine::next_frame();
    co_return;
  }
  auto* window = popup->window<UI_Staff_Employee>();
  if (!window) co_return;
  // Only the inventory field of the matching type is set, and any other type string leaves both as
  // they were. The popup must be shown first, since the window that receives the number is taken
  // from it.
  if (staff_type == "Massage") window->staff_massage_inven = inven_num;
  else if (staff_type == "Hair") window->staff_hair_inven = inven_num;
}

void UIManager::UI_NotEnoughApple(double notenough_value) {
  engine::Popup* popup = engine::popups(world()).show("UI-Popup_EnoughApple");
  if (!popup) return;
  auto* window = popup->window<UI_Popup_EnoughApple>();
  if (!window) return;
  auto* res = ResourcesManager::instance(world());
  // The argument is the amount needed, not the shortfall: 50 needed with 30 in hand shows 20
  // missing. Without a `ResourcesManager` the whole amount counts as missing. The field must be
  // filled before `ShowText` formats it.
  window->emptyApple = notenough_value - (res ? res->Value_Apple : 0);
  window->ShowText();
}

void UIManager::Active_Block() {
  auto& layer = engine::popups(world());
  // The lookup is done once and remembered. An empty `block_` means not asked yet, false means the
  // popup doesn't exist, and true means it can be shown.
  if (!block_) block_ = layer.exists(kBlockPopup);
  if (*block_) layer.show(kBlockPopup);
}

void UIManager::UnActive_Block() {
  // Does nothing if `Active_Block` was never called, or if it found no popup to show.
  if (block_ && *block_) engine::popups(world()).hide(kBlockPopup);
}

void UIManager::UI_Menu_Point(bool active) {
  // A value set here lasts until the next `fixed_update`, which derives the dot from
  // `Dictionary_Notice` again.
  if (Menu_Point) Menu_Point->set_active(active);
}

void UIManager::UI_Quest_Point(bool active) {
  // Likewise temporary, because the next fixed step sets this dot from the saved quest tables.
  if (Quest_Point) Quest_Point->set_active(active);
}

// Sets the flag and not an object. The HUD's menu dot and the open menu's dictionary dot both pick
// it up on their next fixed step.
void UIManager::UI_Dictionary_Point(bool active) { Dictionary_Notice = active; }

// --- Screenshot ----------------------------------------------------------------------------

engine::Routine UIManager::TakeScreenshotAndSave() {
  auto& w = world();
  auto& layer = engine::popups(w);
  // The block popup stays up through all the waits below and is hidden just before the share sheet
  // opens, so it spans the whole sequence.
  layer.show(kBlockPopup);
  // Reading the screen has to wait until the frame has been drawn.
  co_await engine::end_of_frame();

  first_capture_ = capture_screen(w);
  // The canvas shows the first capture in its frame, so the shared picture is the spa framed.
  const std::optional<std::string> shown = first_capture_ ? keep_shown_picture(w, *first_capture_) : std::nullopt;
  // If the first capture failed, the image falls back to the fixed capture texture, and the
  // sequence goes on.
  if (CaptureImage) CaptureImage->texture = shown ? *shown : std::string(kCaptureTexture);
  if (CaptureCanvas) CaptureCanvas->set_active(true);
  // The canvas was only just switched on, so it must be drawn once before the second capture.
  // Without this wait the shared picture would lack the frame.
  co_await engine::end_of_frame();

  std::optional<platform::ScreenPicture> second = capture_screen(w);
  // A failed second capture gives an empty path, which is passed on to the share sheet along with
  // an empty picture.
  const std::filesystem::path file = second ? write_share_picture(w, *second) : std::filesystem::path();
  co_await engine::wait_seconds(kShareHoldSeconds);

  // Cleanup waits until the hold is over, because the canvas shows the kept picture until then. No
  // wait separates the release from hiding the canvas, so no frame is drawn in between.
  first_capture_.reset();
  if (shown) engine::picture_store(w).release(*shown);
  if (CaptureCanvas) CaptureCanvas->set_active(false);
  layer.hide(kBlockPopup);
  open_share_sheet(w, file, second ? *second : platform::ScreenPicture{}, w.settings().get_string(kShareLinkSetting));
}

// --- Design binding ------------------------------------------------------------------------

namespace {

// Binds a HUD button of the scene to one of the HUD's button operations by name.
class HudButton final : public engine::Component {
 public:
  using Action = void (UIManager::*)();
  // Filled from the design's `action` field during binding. It has to be set before the first
  // click, because the handler calls through it directly.
  Action action = nullptr;

 protected:
  void awake() override {
    auto* b = object().get_component<engine::Button>();
    if (!b) return;
    // The manager is looked up on each click and not stored, so the button also works with a
    // `UIManager` that was created after the HUD design.
    b->on_click.add([this] {
      if (auto* ui = UIManager::instance(world())) (ui->*action)();
    });
  }
};

// The names are the values a design may put in `action`, so renaming one breaks the designs that
// use it. A new HUD operation needs a row here and must take no arguments and return nothing.
constexpr std::pair<const char*, HudButton::Action> kHudActions[] = {
    {"UI_Popup_Facility", &UIManager::UI_Popup_Facility}, {"UI_Popup_Staff", &UIManager::UI_Popup_Staff},
    {"UI_Popup_Quest", &UIManager::UI_Popup_Quest},       {"UI_Menu_Open", &UIManager::UI_Menu_Open},
    {"UI_Popup_OfferWall", &UIManager::UI_Popup_OfferWall}, {"UI_Promote", &UIManager::UI_Promote},
    {"UI_Promote_ad", &UIManager::UI_Promote_ad},         {"UI_Capture", &UIManager::UI_Capture},
};

}  // namespace

void register_ui_manager(engine::ComponentFactory& f) {
  // As with the popups, these references may stay null, and the methods above test the objects
  // before touching them.
  f.add<UIManager>("UIManager", [](UIManager& c, engine::FieldReader& r) {
    r.ref("Btn_Facility", c.Btn_Facility, false);
    r.ref("Btn_Staff", c.Btn_Staff, false);
    r.ref("Notice_StaffTired", c.Notice_StaffTired, false);
    r.ref("Btn_Promote", c.Btn_Promote, false);
    r.ref("Btn_Menu", c.Btn_Menu, false);
    r.read_optional("Open_Menu", c.Open_Menu);
    r.ref("Menu_Point", c.Menu_Point, false);
    r.ref("Quest_Point", c.Quest_Point, false);
    r.ref("CaptureCanvas", c.CaptureCanvas, false);
    r.ref("CaptureImage", c.CaptureImage, false);
    r.ref("GuideArrow_Facility", c.GuideArrow_Facility, false);
    r.ref("GuideArrow_Staff", c.GuideArrow_Staff, false);
  });
  f.add<HudButton>("HudButton", [](HudButton& c, engine::FieldReader& r) {
    std::string name;
    r.read("action", name);
    for (const auto& [n, a] : kHudActions)
      if (name == n) c.action = a;
    // An unknown name is reported while the design is being read, with the name in the message, so
    // a misspelt action shows up at load time and not at the first click.
    if (!c.action) r.fail("action", "no HUD button operation named '" + name + "'");
  });
}

}  // namespace pawspa
