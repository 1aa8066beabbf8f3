/*
 * Builds the report book, its cards and the zoom popup from the saved report table. Open_Report()
 * collects and sorts pointers to the complete rows, then starts a routine that clones one card at
 * a time and hands each its row. A card draws itself from that row, opens the zoom popup when
 * tapped and pays its honor reward once. Cards and zoom work on the live table rows, not on
 * copies, so a claimed reward shows in the table at once, and the rows must stay in place while
 * the book is open.
 */
#include "game/collection/ui_report.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/routine.h"
#include "engine/text/datetime_format.h"
#include "engine/text/text_format.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/player/json_option_data.h"
#include "game/collection/collection_rows.h"
#include "game/collection/report_manager.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

// A completion day holding this word is left out of the year repair in Open_Report().
constexpr const char* kPlaceholderDay = "date";
// A stamp in this year or later is replaced by the current time when the book opens.
constexpr int kLastReadableYear = 9999;
constexpr double kCardHeight = 300;

void place_card(engine::GameObject& card, std::size_t k) {
  card.transform().local_scale = {1, 1, 1};
  // Cards stack downwards, each offset by half a card: card 0 sits at y -150, card 1 at -450 and
  // card 2 at -750.
  card.transform().local_position = {0, -(static_cast<double>(k) + 0.5) * kCardHeight, 0};
  card.set_active(true);
}

std::string two_digits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

}  // namespace

std::optional<engine::DateTime> report_stamp(const std::string& day) { return engine::parse_general(day); }

std::string report_text(engine::World& w, const Data_Report& row) {
  std::string text = staff_ui::text(w, row.Report_Content);
  // Only this report's text goes through format(), with the store name as its one argument. Other
  // texts are returned untouched, so braces in them have no special meaning.
  if (row.index == ReportManager::kFirstIndex) {
    auto* t = staff_ui::tables(w);
    text = engine::format(text, {t ? t->user_data.UserData.UserData_StoreName : std::string()});
  }
  return text;
}

void show_report_picture(engine::World& w, engine::Image* icon, int index) {
  if (!icon) return;
  auto* rm = ReportManager::instance(w);
  const ReportPicture* picture = rm ? rm->Picture(index) : nullptr;
  // An unknown index leaves the icon as it is, including an earlier picture. A caller that reuses
  // an icon must clear it first, as the report result popup does.
  if (!picture) return;
  icon->sprite_set = picture->sprite_set;
  icon->set_sprite(picture->sprite);
}

void show_grade(engine::Image* image, const std::vector<std::string>& sprites, int k) {
  // With three sprites, k may be 0 to 2; anything else keeps the current sprite.
  if (image && k >= 0 && static_cast<std::size_t>(k) < sprites.size()) image->set_sprite(sprites[static_cast<std::size_t>(k)]);
}

std::string localized_date(int language, const std::string& yy, const std::string& mm, const std::string& dd) {
  // For 2024, 03 and 07, the first group gives 2024/03/07, language 1 gives 03/07/2024 and the
  // last group 07/03/2024. A new language code needs a place here, or its dates come out empty.
  switch (language) {
    case 0: case 4: case 5: case 8: return yy + "/" + mm + "/" + dd;
    case 1: return mm + "/" + dd + "/" + yy;
    case 2: case 3: case 6: case 7: case 9: case 10: case 11: case 12: case 13: return dd + "/" + mm + "/" + yy;
    default: return {};
  }
}

// --- The book ------------------------------------------------------------------------------------

void UI_Report::on_awake() {
  staff_ui::on_click(Btn_Close, [this] { Close_Report(); });
  // The templates serve only as sources for clones and stay hidden; place_card() switches each
  // clone on.
  staff_ui::set_active(card_template, false);
  staff_ui::set_active(empty_template, false);
}

void UI_Report::Open_Report() {
  engine::World& w = world();
  // The routine must stop before the lists are cleared. A build still running from an earlier
  // opening would otherwise go on adding cards to the new list.
  stop_routine("Create_Report");
  for (engine::GameObject* card : List_Report)
    if (card) card->destroy();
  List_Report.clear();
  List_Get_Report.clear();
  // Taken once, so all rows repaired in this pass get the same stamp and keep their table order in
  // the stable sort.
  const std::string now = engine::format_general(w.device_clock().local_now());
  auto* t = staff_ui::tables(w);
  // Without the tables the book stays empty and the count label keeps its old text.
  if (!t) return;
  auto& rows = t->report.List_Report;
  // Iterates by reference because the address of each row is stored below; a copy would leave
  // dangling pointers.
  for (Data_Report& row : rows) {
    if (row.Report_Get != 1) continue;
    if (row.Report_Day != kPlaceholderDay) {
      const auto stamp = report_stamp(row.Report_Day);
      if (stamp && stamp->civil().year >= kLastReadableYear) {
        // Changes the saved row itself, so the repair lasts and the sort below already sees the
        // new stamp.
        row.Report_Day = now;
        t->report.Save_Json_Report();
      }
    }
    List_Get_Report.push_back(&row);
  }
  // Shows complete reports against all rows of the table, such as "3 / 40".
  staff_ui::set_text(Report_Count, std::to_string(List_Get_Report.size()) + " / " + std::to_string(rows.size()));
  // An unreadable stamp sorts as the oldest.
  std::stable_sort(List_Get_Report.begin(), List_Get_Report.end(), [](const Data_Report* a, const Data_Report* b) {
    // The greater stamp comes first, which puts the newest report on top. Rows with equal stamps
    // keep their table order.
    return report_stamp(a->Report_Day).value_or(engine::DateTime::min()) >
           report_stamp(b->Report_Day).value_or(engine::DateTime::min());
  });
  start_routine(build_cards(), "Create_Report");
}

engine::Routine UI_Report::build_cards() {
  co_await engine::wait_seconds(kCardWait);
  for (std::size_t k = 0; k < List_Get_Report.size(); ++k) {
    // Tested again on every pass, since the routine gives up control between cards.
    if (!card_template || !panel_report) break;
    engine::GameObject& card = engine::designs(world()).clone(*card_template, panel_report);
    place_card(card, k);
    if (auto* item = card.get_component<UI_Report_Item>()) {
      // The row must be set before Create_Report(), which does nothing without one.
      item->data_report = List_Get_Report[k];
      item->Create_Report();
    }
    List_Report.push_back(&card);
    co_await engine::wait_seconds(kCardWait);
  }
  if (empty_template && panel_report) {
    engine::GameObject& card = engine::designs(world()).clone(*empty_template, panel_report);
    // The list size is the next free slot, so the empty card lands right below the last report, or
    // at the top when there are none.
    place_card(card, List_Report.size());
    List_Report.push_back(&card);
  }
  // The height counts the empty card too: four reports and the empty card make 5 * 300 = 1500. It
  // is set only once all cards are in place.
  if (auto* rt = panel_report ? panel_report->get_component<engine::RectTransform>() : nullptr)
    rt->size.y = kCardHeight * static_cast<double>(List_Report.size());
}

void UI_Report::Close_Report() {
  engine::World& w = world();
  staff_ui::sound(w, kTouch);
  if (auto* r = ResourcesManager::instance(w)) r->SortLayer_Resources(2);
  engine::popups(w).hide(kPopup);
}

// --- A card --------------------------------------------------------------------------------------

void UI_Report_Item::awake() {
  staff_ui::on_click(&object(), [this] { Open_Item(); });
  staff_ui::on_click(Report_Honor, [this] { GetReport_Honor(); });
}

void UI_Report_Item::Create_Report() {
  engine::World& w = world();
  if (!data_report) return;
  const Data_Report& row = *data_report;
  show_grade(object().get_component<engine::Image>(), Report_grade, row.Report_grade);
  show_report_picture(w, Report_Icon, row.index);
  staff_ui::set_text(Report_Text, report_text(w, row));
  // The date is split into padded parts, so 7 March gives "03" and "07", and the language then
  // decides their order. An unreadable stamp leaves the date blank.
  const auto stamp = report_stamp(row.Report_Day);
  if (stamp) {
    const engine::CivilTime c = stamp->civil();
    char year[16];
    std::snprintf(year, sizeof year, "%04d", c.year);
    staff_ui::set_text(Report_Date, Localizing_Date(year, two_digits(c.month), two_digits(c.day)));
  } else {
    staff_ui::set_text(Report_Date, "");
  }
  // The button appears only for a reward above zero that has not been claimed. The value label
  // stays hidden until Get_Honor() shows it.
  staff_ui::set_active(Report_Honor, row.Report_Honor > 0 && row.Report_Honor_Get == 0);
  staff_ui::set_active(Report_Honor_Value ? &Report_Honor_Value->object() : nullptr, false);
}

std::string UI_Report_Item::Localizing_Date(const std::string& yy, const std::string& mm, const std::string& dd) const {
  auto* options = Json_OptionData::instance(world());
  // Without option data language 1 is used, which puts the month first.
  return localized_date(options ? options->OptionData.Option_Language : 1, yy, mm, dd);
}

void UI_Report_Item::Open_Item() {
  engine::World& w = world();
  staff_ui::sound(w, UI_Report::kTouch);
  engine::Popup* popup = engine::popups(w).show(UI_Report_Zoom::kPopup);
  auto* zoom = popup ? popup->window<UI_Report_Zoom>() : nullptr;
  // The popup has to be shown first, because its window component is what receives the row.
  // Report_Zoom() then draws from that row.
  if (!zoom) return;
  zoom->data_report = data_report;
  zoom->Report_Zoom();
}

void UI_Report_Item::GetReport_Honor() {
  // One press only: a second tap during the animation must not pay again.
  if (pressed_ || !Report_Honor) return;
  // Nothing resets this flag; each opening of the book clones new cards, which start with it
  // false.
  pressed_ = true;
  if (auto* b = Report_Honor->get_component<engine::Button>()) b->interactable = false;
  auto& tweens = engine::TweenManager::of(world());
  engine::Sequence s = tweens.sequence();
  s.append(engine::scale(*Report_Honor, 0.75, 0.3).set_ease(engine::Ease::out_quad));
  s.append(engine::scale(*Report_Honor, 0, 0.1));
  // The reward is paid when the shrinking ends, about 0.4 s after the tap. Until then the row
  // still counts as unclaimed.
  s.on_complete([this] { Get_Honor(); });
}

void UI_Report_Item::Get_Honor() {
  engine::World& w = world();
  // A second guard, kept in the row itself: it also holds for a new card of the same report, where
  // pressed_ starts again at false.
  if (!data_report || data_report->Report_Honor_Get != 0) return;
  auto* t = staff_ui::tables(w);
  if (!t) return;
  for (Data_Report& row : t->report.List_Report)
    if (row.index == data_report->index) row.Report_Honor_Get = 1;
  // The claim is saved before the honor is added, so an interruption between the two cannot lead
  // to a second payment.
  t->report.Save_Json_Report();
  const int honor = data_report->Report_Honor;
  if (auto* r = ResourcesManager::instance(w)) r->Update_Honor("+", honor, 1);
  if (!Report_Honor_Value) return;
  engine::GameObject& value = Report_Honor_Value->object();
  Report_Honor_Value->set_text("+ " + std::to_string(honor));
  // The fade below ends at zero, so the label must start opaque. A reward of 5 shows as "+ 5" and
  // rises by one unit while it fades for 1.5 s.
  Report_Honor_Value->set_alpha(1);
  value.set_active(true);
  engine::fade(*Report_Honor_Value, 0, 1.5).set_ease(engine::Ease::linear);
  engine::move_y(value, value.position().y + 1, 1.5).set_ease(engine::Ease::linear);
}

// --- The zoom popup ------------------------------------------------------------------------------

void UI_Report_Zoom::awake() {
  staff_ui::on_click(Btn_Close, [this] { engine::popups(world()).hide(kPopup); });
}

void UI_Report_Zoom::Report_Zoom() {
  if (!data_report) return;
  // Uses the zoom popup's own sprite list, so its grade frames can differ from those on the cards.
  show_grade(Report_Background, Report_Grade, data_report->Report_grade);
  show_report_picture(world(), Report_Icon, data_report->index);
}

void register_report_book_components(engine::ComponentFactory& factory) {
  factory.add<UI_Report>("UI_Report", [](UI_Report& c, engine::FieldReader& r) {
    r.ref("card_template", c.card_template, false);
    r.ref("panel_report", c.panel_report, false);
    r.ref("empty_template", c.empty_template, false);
    r.ref("Report_Count", c.Report_Count, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  factory.add<UI_Report_Item>("UI_Report_Item", [](UI_Report_Item& c, engine::FieldReader& r) {
    // The card's key is "Report_grade" while the zoom popup's is "Report_Grade". The names differ
    // in case and must match the design data exactly.
    r.read("Report_grade", c.Report_grade);
    r.ref("Report_Icon", c.Report_Icon);
    r.ref("Report_Text", c.Report_Text);
    r.ref("Report_Date", c.Report_Date);
    r.ref("Report_Honor", c.Report_Honor);
    r.ref("Report_Honor_Value", c.Report_Honor_Value);
  });
  factory.add<UI_Report_Zoom>("UI_Report_Zoom", [](UI_Report_Zoom& c, engine::FieldReader& r) {
    r.ref("Report_Background", c.Report_Background);
    r.ref("Report_Icon", c.Report_Icon);
    r.read("Report_Grade", c.Report_Grade);
    r.ref("Btn_Close", c.Btn_Close);
  });
}

}  // namespace pawspa
