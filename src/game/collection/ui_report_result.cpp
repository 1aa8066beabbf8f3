/*
 * Plays the popup that presents a completed report. Open_Report_Result() fills it and sends the
 * picture flying in, land() settles the picture and brings up the buttons, and
 * Confirm_Report_Result() saves, fades everything out and sends the picture away. Close_Report()
 * runs at the end of that flight, may start a tutorial and hides the popup. The steps are chained
 * by tween completion callbacks, so removing or killing a tween also affects the step that hangs
 * on it.
 */
#include "game/collection/ui_report_result.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "game/collection/collection_rows.h"
#include "game/collection/report_manager.h"
#include "game/collection/ui_report.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/share_manager.h"
#include "game/core/sound_manager.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/tutorial_manager.h"
#include "game/tables/saved_tables.h"
#include "game/services/sdk_manager.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

constexpr int kInterstitialId = 888;
// The picture enters from the lower left, rests above the centre and leaves to the lower right.
constexpr engine::Vec3 kArrivalFrom{-760, -525, 0}, kArrivalAt{0, 133, 0}, kLeaveTo{760, -525, 0};
// 375 degrees is one full turn plus 15, and the scale overshoots to 1.1; land() takes both back to
// their resting values.
constexpr double kArrivalScale = 0.3, kArrivalEndScale = 1.1, kArrivalTurn = 375, kArrivalTime = 1.3;
constexpr double kLandingDelay = 0.05, kLandingTime = 0.3, kButtonsTime = 0.3;
constexpr double kFadeTime = 0.35, kLeaveTime = 0.7, kLeaveTurn = 360;

void play_sound(engine::World& w, SoundLIst_SFX s) {
  if (auto* sound = SoundManager::instance(w)) sound->SFX_Sound(static_cast<int>(s));
}

// Works for any widget type that engine::fade accepts and skips a widget that is not set.
template <class W>
void fade_out(W* widget, double seconds) {
  if (widget) engine::fade(*widget, 0, seconds).set_ease(engine::Ease::linear);
}

}  // namespace

void UI_Report_Result::awake() {
  staff_ui::on_click(Report_Get ? &Report_Get->object() : nullptr, [this] { Confirm_Report_Result(); });
  staff_ui::on_click(Report_Share ? &Report_Share->object() : nullptr, [this] { Share_Report_Result(); });
  // Requested once when the component awakes, not on each Open_Report_Result().
  if (auto* sdk = SdkManager::instance(world())) sdk->ShowAd(SdkManager::VideoType::IntersAd, {}, "", kInterstitialId);
}

void UI_Report_Result::Open_Report_Result() {
  engine::World& w = world();
  if (!data_report) return;
  const Data_Report& row = *data_report;
  // Close_Report() compares this copy later, so it does not depend on data_report still pointing
  // to the same row.
  shown_index_ = row.index;
  // Reopening has to clear the flag, or the confirm button would stay dead after its first use.
  confirming_ = false;
  play_sound(w, SoundLIst_SFX::Get_Report);
  show_grade(Report_Image_Background, Report_Grade, row.Report_grade);
  if (Report_Icon) {
    // Cleared first because show_report_picture() leaves the icon alone for an unknown index, and
    // the previous report's picture would then fly in.
    Report_Icon->sprite_set.clear();
    Report_Icon->set_sprite({});
    show_report_picture(w, Report_Icon, row.index);
    engine::GameObject& pic = Report_Icon->object();
    // Leftover tweens from an earlier showing would pull against the new ones, so they go before
    // the starting position, scale and rotation are set.
    engine::kill_tweens(pic);
    pic.transform().local_position = kArrivalFrom;
    pic.transform().local_scale = {kArrivalScale, kArrivalScale, kArrivalScale};
    pic.transform().local_rotation_z = 0;
    engine::move_local(pic, kArrivalAt, kArrivalTime).set_ease(engine::Ease::out_expo);
    // The three arrival tweens share one duration, and only this one carries the callback that
    // continues with land().
    engine::scale(pic, kArrivalEndScale, kArrivalTime).set_ease(engine::Ease::out_expo).on_complete([this] { land(); });
    engine::rotate_z(pic, kArrivalTurn, kArrivalTime, engine::RotateMode::full_way).set_ease(engine::Ease::out_expo);
  }
  staff_ui::set_text(Report_Content, report_text(w, row));
}

void UI_Report_Result::land() {
  if (Report_Effect) {
    Report_Effect->object().set_active(true);
    Report_Effect->play();
  }
  if (!Report_Icon) return;
  engine::GameObject& pic = Report_Icon->object();
  engine::scale(pic, 1, kLandingTime).set_ease(engine::Ease::out_circ).set_delay(kLandingDelay);
  // short_way turns the picture back by the 15 extra degrees instead of unwinding the whole turn.
  // The buttons start to grow when this ends, about 1.3 + 0.05 + 0.3 = 1.65 s after the opening.
  engine::rotate_z(pic, 0, kLandingTime, engine::RotateMode::short_way)
      .set_ease(engine::Ease::out_elastic)
      .set_delay(kLandingDelay)
      .on_complete([this] {
        if (Report_Btns) engine::scale(*Report_Btns, 1, kButtonsTime).set_ease(engine::Ease::out_circ);
      });
}

void UI_Report_Result::Confirm_Report_Result() {
  engine::World& w = world();
  // A second tap during the leaving animation would restart it and save again.
  if (confirming_) return;
  confirming_ = true;
  play_sound(w, SoundLIst_SFX::End_Report);
  fade_out(Report_Background, kFadeTime);
  fade_out(Report_Content_Background, kFadeTime);
  fade_out(Report_Content_Text, kFadeTime);
  fade_out(Report_Get, kFadeTime);
  fade_out(Report_Get_Text, kFadeTime);
  fade_out(Report_Share, kFadeTime);
  fade_out(Report_Share_Text, kFadeTime);
  if (Report_Effect) Report_Effect->object().set_active(false);
  if (Report_Icon) {
    engine::GameObject& pic = Report_Icon->object();
    // The player may confirm while the picture is still arriving or settling, so those tweens must
    // stop before the leaving ones start.
    engine::kill_tweens(pic);
    engine::move_local(pic, kLeaveTo, kLeaveTime).set_ease(engine::Ease::linear);
    engine::scale(pic, 0, kLeaveTime).set_ease(engine::Ease::linear);
    // The popup closes when this turn ends after 0.7 s, twice the fade time, so the other widgets
    // are gone by then.
    engine::rotate_z(pic, kLeaveTurn, kLeaveTime, engine::RotateMode::full_way)
        .set_ease(engine::Ease::linear)
        .on_complete([this] { Close_Report(); });
  }
  // Saved right away rather than in Close_Report(), so the save does not wait for the animation.
  if (auto* tables = saved_tables_of(w)) tables->report.Save_Json_Report();
  // Without a picture no tween would ever call Close_Report(), so it is called directly.
  if (!Report_Icon) Close_Report();
}

void UI_Report_Result::Share_Report_Result() {
  if (auto* share = ShareManager::instance(world())) share->Share_ScreenCapture(kShareText);
}

void UI_Report_Result::Close_Report() {
  engine::World& w = world();
  if (auto* tables = saved_tables_of(w)) {
    const auto& rows = tables->report.List_Report;
    // The report that triggers the tutorial is found by its position in the table, so reordering
    // rows changes which one it is. The size test comes first and keeps a short table from being
    // read past its end.
    const bool upgrade_report = kUpgradeReportPosition < static_cast<int>(rows.size()) &&
                                rows[kUpgradeReportPosition].index == shown_index_;
    // The tutorial starts only while its chapter is not done, and it is started before the popup
    // is hidden.
    if (upgrade_report && !Json_Tutorial::done(w, kUpgradeChapter))
      if (auto* tm = TutorialManager::instance(w)) tm->Show_Tutorial(kUpgradeChapter);
  }
  engine::popups(w).hide(ReportManager::kResultPopup);
}

void register_report_components(engine::ComponentFactory& factory) {
  factory.add<UI_Report_Result>("UI_Report_Result", [](UI_Report_Result& c, engine::FieldReader& r) {
    r.ref("Report_Icon", c.Report_Icon);
    r.ref("Report_Image_Background", c.Report_Image_Background);
    r.read("Report_Grade", c.Report_Grade);
    r.ref("Report_Content", c.Report_Content);
    r.ref("Report_Background", c.Report_Background);
    r.ref("Report_Content_Background", c.Report_Content_Background);
    r.ref("Report_Content_Text", c.Report_Content_Text);
    r.ref("Report_Btns", c.Report_Btns);
    r.ref("Report_Get", c.Report_Get);
    r.ref("Report_Get_Text", c.Report_Get_Text);
    r.ref("Report_Share", c.Report_Share);
    r.ref("Report_Share_Text", c.Report_Share_Text);
    r.ref("Report_Effect", c.Report_Effect);
  });
  // Registers the report book's components as well, so one call covers both the result popup and
  // the book.
  register_report_book_components(factory);
}

}  // namespace pawspa
