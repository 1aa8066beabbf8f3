/*
 * Lets scripts drive the collection book and its detail popups, and reports what they show as
 * JSON. The "book" and "info" commands call the same methods of the windows that carry out paging,
 * tapping and sharing, and return an empty string on success or a message saying why nothing was
 * done. The "collection" dump section reads the live widgets instead of the saved rows, so it
 * tells what is on screen; it changes nothing. Commands and dump both look up the book through its
 * singleton and the detail popup through the popup layer.
 */
#include "game/collection/collection_commands.h"

#include "engine/text/text_parse.h"
#include "engine/ui/popup.h"
#include "game/collection/ui_dictionary.h"
#include "game/collection/ui_dictionary_info.h"
#include "game/core/resources_manager.h"
#include "game/hud/ui_manager.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// Exact comparison: opaque black is "black", but black at half alpha is "other". "none" means
// there is no image, which differs from an image with an unnamed color.
const char* tint(const engine::Image* icon) {
  if (!icon) return "none";
  if (icon->color == engine::Color::white()) return "white";
  if (icon->color == engine::Color{0, 0, 0, 1}) return "black";
  return "other";
}

// Looks at the object's own active flag, so a badge on a hidden page can still report true.
bool on(const engine::GameObject* o) { return o && o->active_self(); }
std::string text_of(const engine::Label* l) { return l ? l->text() : std::string(); }

ojson entry(const engine::Image* icon, const engine::Label* name, const engine::GameObject* badge) {
  ojson e;
  e["picture"] = icon ? icon->sprite : std::string();
  e["tint"] = tint(icon);
  e["name"] = text_of(name);
  e["badge"] = on(badge);
  return e;
}

// Slots that are null or lack the component are left out, so a position in this array equals the K
// of "book tap" as long as no earlier slot was skipped. With slot 1 skipped, slot 2 appears at
// position 1.
ojson guest_entries(const std::vector<engine::GameObject*>& list) {
  ojson a = ojson::array();
  for (auto* o : list) {
    auto* g = o ? o->get_component<UI_DictionaryData_Guest>() : nullptr;
    if (g) a.push_back(entry(g->dictionary_icon, g->dictionary_name, g->Dictionary_Notice));
  }
  return a;
}

// C is one of the staff entry components. They spell the badge field dictionary_notice, while the
// guest entry has Dictionary_Notice, so guests need their own function.
template <class C>
ojson staff_entries(const std::vector<engine::GameObject*>& list) {
  ojson a = ojson::array();
  for (auto* o : list) {
    auto* s = o ? o->get_component<C>() : nullptr;
    if (s) a.push_back(entry(s->dictionary_icon, s->dictionary_name, s->dictionary_notice));
  }
  return a;
}

// A hidden or missing line becomes null instead of being dropped, which keeps positions stable:
// three lines with the second hidden give text, null, text.
ojson lines_of(const std::vector<engine::Label*>& lines) {
  ojson a = ojson::array();
  for (const auto* l : lines) a.push_back(on(l ? &l->object() : nullptr) ? ojson(l->text()) : ojson(nullptr));
  return a;
}

// The open detail popup, topmost first.
ojson popup_section(engine::World& w) {
  auto& layer = engine::popups(w);
  const auto guest = [&](const char* name, const GuestInfoBase& g) {
    ojson p;
    p["popup"] = name;
    p["index"] = g.guest_data ? ojson(g.guest_data->index) : ojson(nullptr);
    p["picture"] = g.Guest_Image ? g.Guest_Image->sprite : std::string();
    p["tint"] = tint(g.Guest_Image);
    p["name"] = text_of(g.Guest_Name);
    p["content"] = text_of(g.Guest_Content);
    p["lines"] = lines_of(g.lines());
    return p;
  };
  const std::vector<engine::Popup*> shown = layer.visible();
  // Popups without a detail window are passed over, so a detail popup beneath some other popup is
  // still found. The first match ends the search, and one popup is reported even if several are
  // open.
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    engine::Popup* popup = *it;
    if (auto* g = popup->window<UI_DictionaryInfo_Guest>()) return guest(UI_DictionaryInfo_Guest::kPopup, *g);
    if (auto* s = popup->window<UI_DictionaryInfo_Special>()) {
      ojson p = guest(UI_DictionaryInfo_Special::kPopup, *s);
      p["story_button"] = on(s->Guest_Story);
      return p;
    }
    // Generic, because it relies on the field names the three staff windows have in common and not
    // on a shared base type.
    const auto staff = [&](const char* name, auto& c) {
      ojson p;
      p["popup"] = name;
      p["staff_num"] = c.staff_num;
      p["picture"] = c.Staff_Image ? c.Staff_Image->sprite : std::string();
      p["tint"] = tint(c.Staff_Image);
      p["name"] = text_of(c.Staff_Name);
      p["content"] = text_of(c.Staff_Content);
      return p;
    };
    if (auto* b = popup->window<UI_DictionaryInfo_Staff_Business>()) return staff(BusinessBookKind::kInfoPopup, *b);
    if (auto* m = popup->window<UI_DictionaryInfo_Staff_Massage>()) return staff(MassageBookKind::kInfoPopup, *m);
    if (auto* h = popup->window<UI_DictionaryInfo_Staff_Hair>()) return staff(HairBookKind::kInfoPopup, *h);
  }
  // Becomes a JSON null, so the "info" key is present even with no detail popup.
  return nullptr;
}

ojson collection_section(engine::World& w) {
  ojson d;
  auto* ui = UIManager::instance(w);
  d["Dictionary_Notice"] = ui && ui->Dictionary_Notice;
  auto* book = UI_Dictionary::instance(w);
  // "open" tells whether a book instance exists. Without one the page keys are absent, so a reader
  // must check this first.
  d["open"] = book != nullptr;
  if (book) {
    d["page"] = book->Dictionary_Num;
    d["title"] = text_of(book->Dictionary_Title);
    d["isCreate"] = book->isCreate;
    d["guest_page_shown"] = on(book->Dictionary_Guest);
    d["staff_page_shown"] = on(book->Dictionary_Staff);
    d["guests"] = guest_entries(book->List_Dictionary_Guest);
    d["business"] = staff_entries<UI_DictionaryData_Staff_Business>(book->List_Dictionary_Staff_Business);
    d["massage"] = staff_entries<UI_DictionaryData_Staff_Massage>(book->List_Dictionary_Staff_Massage);
    d["hair"] = staff_entries<UI_DictionaryData_Staff_Hair>(book->List_Dictionary_Staff_Hair);
  }
  d["info"] = popup_section(w);
  return d;
}

std::string cmd_book(engine::World& w, const engine::ScriptLine& l) {
  // Read without a size check: the command is registered with at least one argument. The other
  // arguments belong to "tap", which checks their count itself.
  const std::string& what = l.args[0];
  if (what == "open") {
    if (!engine::popups(w).show(UI_Dictionary::kPopup)) return "the book's design is missing";
    if (auto* r = ResourcesManager::instance(w)) r->SortLayer_Resources(0);
    return {};
  }
  auto* book = UI_Dictionary::instance(w);
  if (!book) return "the book is not open (book open)";
  if (what == "prev") book->Dictionary_Prev();
  else if (what == "next") book->Dictionary_Next();
  else if (what == "close") book->Dictionary_Hide();
  else if (what == "tap") {
    if (l.args.size() != 3) return "book tap guest|business|massage|hair K";
    const auto k = engine::parse_int32(l.args[2]);
    // Negative numbers must be refused before the cast below, which would turn -1 into a huge
    // position.
    if (!k || *k < 0) return "'" + l.args[2] + "' is not an entry position";
    const auto at = static_cast<std::size_t>(*k);
    // Gives null both past the end and for an empty slot. With three entries, positions 0 to 2 can
    // be picked and 3 leads to the "yet" message.
    const auto pick = [&](const std::vector<engine::GameObject*>& list) -> engine::GameObject* {
      return at < list.size() ? list[at] : nullptr;
    };
    const std::string& page = l.args[1];
    engine::GameObject* o = nullptr;
    if (page == "guest") o = pick(book->List_Dictionary_Guest);
    else if (page == "business") o = pick(book->List_Dictionary_Staff_Business);
    else if (page == "massage") o = pick(book->List_Dictionary_Staff_Massage);
    else if (page == "hair") o = pick(book->List_Dictionary_Staff_Hair);
    else return "'" + page + "' is not guest, business, massage or hair";
    if (!o) return "no " + page + " entry " + l.args[2] + " yet";
    // The component on the entry decides which popup opens, not the page word; lookups for the
    // other kinds give null and do nothing.
    if (auto* g = o->get_component<UI_DictionaryData_Guest>()) g->Open_Guest_Info();
    if (auto* b = o->get_component<UI_DictionaryData_Staff_Business>()) b->Open_Staff_Info();
    if (auto* m = o->get_component<UI_DictionaryData_Staff_Massage>()) m->Open_Staff_Info();
    if (auto* h = o->get_component<UI_DictionaryData_Staff_Hair>()) h->Open_Staff_Info();
  } else {
    return "'" + what + "' is not open, prev, next, close or tap";
  }
  return {};
}

std::string cmd_info(engine::World& w, const engine::ScriptLine& l) {
  const std::string& what = l.args[0];
  auto& layer = engine::popups(w);
  const std::vector<engine::Popup*> shown = layer.visible();
  for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
    engine::Popup* popup = *it;
    auto* guest = popup->window<UI_DictionaryInfo_Guest>();
    auto* special = popup->window<UI_DictionaryInfo_Special>();
    auto* business = popup->window<UI_DictionaryInfo_Staff_Business>();
    auto* massage = popup->window<UI_DictionaryInfo_Staff_Massage>();
    auto* hair = popup->window<UI_DictionaryInfo_Staff_Hair>();
    // Skips popups that are not detail windows, so the command acts on the topmost one that is.
    // The return at the end of the loop body keeps it from reaching a second.
    if (!guest && !special && !business && !massage && !hair) continue;
    if (what == "story") {
      // Two separate refusals: a popup of another kind has no story at all, while a special
      // guest's story is withheld as long as its button is hidden.
      if (!special) return "only the special-guest popup has a story";
      if (!on(special->Guest_Story)) return "the story button is hidden";
      special->Show_Guest_Story();
    } else if (what == "share") {
      if (guest) guest->Share();
      if (special) special->Share();
      if (business) business->Share();
      if (massage) massage->Share();
      if (hair) hair->Share();
    } else if (what == "close") {
      layer.hide(*popup);
    } else {
      // Reached once a detail popup is found; with none open, even an unknown word gets the
      // message after the loop.
      return "'" + what + "' is not story, share or close";
    }
    return {};
  }
  return "no detail popup is open";
}

}  // namespace

// The numbers after each help text bound the argument count: "book" takes one to three, "info"
// exactly one. Both handlers index args[0] on the strength of that lower bound.
void register_collection_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("book", "book open|prev|next|close, book tap guest|business|massage|hair K (the collection book)", 1, 3, cmd_book);
  c.add("info", "info story|share|close (the open detail popup of the book)", 1, 1, cmd_info);
  world.dump_sections().add("collection", collection_section);
}

}  // namespace pawspa
