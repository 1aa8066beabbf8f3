/*
 * Lets a script drive the report book and lets a dump describe it. The command works on the live
 * UI_Report instance, so "open" has to come before the other actions. It answers with an empty
 * string on success and with a message for the script otherwise. The dump section reads the same
 * window, its cards and the zoom popup, and changes nothing.
 */
#include "game/collection/report_book_commands.h"

#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "game/collection/collection_rows.h"
#include "game/collection/ui_report.h"
#include "game/core/resources_manager.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// A null object counts as off, so parts missing from the design can be reported without a check at
// each use.
bool on(const engine::GameObject* o) { return o && o->active_self(); }
std::string text_of(const engine::Label* l) { return l ? l->text() : std::string(); }

ojson card_entry(const engine::GameObject* card) {
  auto* item = card ? card->get_component<UI_Report_Item>() : nullptr;
  // A null card or an object without UI_Report_Item still yields an entry, so positions in the
  // dump stay equal to the card numbers the command takes.
  if (!item) return {{"empty", true}};
  const auto* frame = card->get_component<engine::Image>();
  // Index 0 stands for a card with no report row attached.
  return {{"index", item->data_report ? item->data_report->index : 0},
          {"frame", frame ? frame->sprite : std::string()},
          {"picture", item->Report_Icon ? item->Report_Icon->sprite : std::string()},
          {"text", text_of(item->Report_Text)},
          {"date", text_of(item->Report_Date)},
          {"honor_button", on(item->Report_Honor)},
          {"honor_value", on(item->Report_Honor_Value ? &item->Report_Honor_Value->object() : nullptr)
                              ? ojson(text_of(item->Report_Honor_Value))
                              : ojson(nullptr)}};
}

ojson report_book_section(engine::World& w) {
  ojson d;
  auto* book = UI_Report::instance(w);
  d["open"] = book != nullptr;
  if (book) {
    d["count"] = text_of(book->Report_Count);
    d["cards"] = ojson::array();
    for (const auto* card : book->List_Report) d["cards"].push_back(card_entry(card));
  }
  engine::Popup* p = engine::popups(w).find(UI_Report_Zoom::kPopup);
  // The popup manager may still find a popup that is not on screen, so visibility is checked
  // before the zoom is reported as open.
  auto* zoom = p && p->visible() ? p->window<UI_Report_Zoom>() : nullptr;
  d["zoom"] = zoom ? ojson{{"index", zoom->data_report ? zoom->data_report->index : 0},
                           {"background", zoom->Report_Background ? zoom->Report_Background->sprite : std::string()},
                           {"picture", zoom->Report_Icon ? zoom->Report_Icon->sprite : std::string()}}
                   : ojson(nullptr);
  return d;
}

// Card numbers are zero-based positions in List_Report: with 57 cards, 0 to 56 are accepted, while
// -1, 57 and text that is not a number give nullptr.
UI_Report_Item* card_at(UI_Report& book, const std::string& arg) {
  const auto k = engine::parse_int32(arg);
  if (!k || *k < 0 || static_cast<std::size_t>(*k) >= book.List_Report.size()) return nullptr;
  auto* card = book.List_Report[static_cast<std::size_t>(*k)];
  return card ? card->get_component<UI_Report_Item>() : nullptr;
}

std::string cmd_report_book(engine::World& w, const engine::ScriptLine& l) {
  // Reading the first argument needs no size check because the command is registered with a
  // minimum of one argument.
  const std::string& what = l.args[0];
  if (what == "open") {
    engine::Popup* popup = engine::popups(w).show(UI_Report::kPopup);
    auto* book = popup ? popup->window<UI_Report>() : nullptr;
    if (!book) return "the report book's design is missing";
    // Showing the popup is not enough: Open_Report is called on the window afterwards, the same
    // call ReportManager uses to rebuild an open book.
    book->Open_Report();
    if (auto* r = ResourcesManager::instance(w)) r->SortLayer_Resources(0);
    return {};
  }
  auto* book = UI_Report::instance(w);
  if (!book) return "the report book is not open";
  if (what == "close") {
    book->Close_Report();
    return {};
  }
  // The action name is checked before the card number, so a misspelled action is reported as such
  // even when no number follows.
  if (what != "honor" && what != "zoom") return "'" + what + "' is not open, honor, zoom or close";
  if (l.args.size() < 2) return "report-book " + what + " needs a card number";
  UI_Report_Item* item = card_at(*book, l.args[1]);
  if (!item) return "no report card " + l.args[1];
  if (what == "zoom") {
    // Zoom calls the card's method directly, whereas "honor" below goes through the button's click
    // and so obeys its pressable state.
    item->Open_Item();
    return {};
  }
  // A card whose honor button is switched off is refused here, before anything is clicked.
  if (!on(item->Report_Honor)) return "card " + l.args[1] + " has no honor button";
  auto* button = item->Report_Honor->get_component<engine::Button>();
  if (button && !button->click()) return "the honor button of card " + l.args[1] + " is not pressable";
  return {};
}

}  // namespace

void register_report_book_commands(engine::World& world) {
  // The two numbers are the least and the most arguments: the action, then an optional card
  // number.
  world.script_commands().add("report-book", "report-book open|honor N|zoom N|close (the report book; N a card)", 1, 2,
                              cmd_report_book);
  world.dump_sections().add("report_book", report_book_section);
}

}  // namespace pawspa
