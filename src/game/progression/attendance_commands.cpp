/*
 * Lets a script drive the attendance board and a dump report its state. The command opens the
 * popup and calls the window's own methods, so the script takes the same path as the window. The
 * dump section only reads: saved rows first, then what the board shows while it is visible. A
 * command answers with empty text on success and with a message otherwise.
 */
#include "game/progression/attendance_commands.h"

#include "engine/ui/popup.h"
#include "game/progression/ui_popup_attendance.h"
#include "game/tables/saved_tables.h"
#include "game/staff/staff_window_helpers.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Null when the popup is not found, is hidden or holds no attendance window.
UI_Popup_Attendance* shown_board(engine::World& w) {
  engine::Popup* p = engine::popups(w).find(UI_Popup_Attendance::kPopup);
  return p && p->visible() ? p->window<UI_Popup_Attendance>() : nullptr;
}

ojson attendance_section(engine::World& w) {
  ojson d;
  auto* t = staff_ui::tables(w);
  d["rows"] = ojson::array();
  if (t)
    for (const auto& r : t->attendance.List_AttendData)
      d["rows"].push_back({{"index", r.index}, {"get", r.Attend_Reward_Get}});
  d["GetAttendance"] = t ? t->user_data.UserData.UserData_GetAttendance : 0;
  d["D_Day"] = t ? t->user_data.UserData.UserData_D_Day : 0;
  auto* board = shown_board(w);
  d["shown"] = board != nullptr;
  // A hidden board ends the section here, so "curAttendNum", "days" and "closers" are absent
  // rather than empty.
  if (!board) return d;
  d["curAttendNum"] = board->curAttendNum;
  ojson days = ojson::array();
  for (auto* day : board->items()) {
    // Empty slots are skipped, so a position in "days" need not equal the position in items().
    if (!day) continue;
    days.push_back({{"caption", day->attendDate ? day->attendDate->text() : std::string()},
                    {"today", day->curAttend},
                    {"background", day->Attend_BG ? day->Attend_BG->sprite : std::string()},
                    {"check", day->AttendCheck && day->AttendCheck->active_self()}});
  }
  d["days"] = days;
  const auto* popup = board->object().get_component<engine::Popup>();
  d["closers"] = popup ? ojson{{"any_button", popup->close.any_button},
                               {"tap_anywhere", popup->close.tap_anywhere},
                               {"overlay", popup->close.overlay},
                               {"container", popup->close.container},
                               {"back", popup->close.back}}
                       : ojson(nullptr);
  return d;
}

std::string cmd_attendance(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  if (what == "claim" || what == "view") {
    engine::Popup* p = engine::popups(w).show(UI_Popup_Attendance::kPopup);
    auto* board = p ? p->window<UI_Popup_Attendance>() : nullptr;
    if (!board) return "the attendance board's design is missing";
    // The popup has to be shown first, because the window is taken from it; the word then picks
    // the mode.
    if (what == "claim") board->Check_Attendance();
    else board->Read_Attendance();
    return {};
  }
  // The word is tested before the board, so a misspelt word is reported even while the board is
  // hidden.
  if (what != "press") return "'" + what + "' is not claim, view or press";
  auto* board = shown_board(w);
  if (!board) return "the attendance board is not shown";
  board->Get_Attendance();
  return {};
}

}  // namespace

void register_attendance_commands(engine::World& world) {
  world.script_commands().add("attendance", "attendance claim|view|press (the seven-day board)", 1, 1, cmd_attendance);
  world.dump_sections().add("attendance", attendance_section);
}

}  // namespace pawspa
