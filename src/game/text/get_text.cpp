/*
 * Fetches label texts by key from Json_TextData and fonts from its current language. A component
 * finds its label once, at the first use, and keeps it in its pointer. GetText also watches its
 * label in late_update, because other code may set a text with ordinary spaces after the fetch.
 */
#include "game/text/get_text.h"

#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "engine/text/utf8.h"
#include "engine/core/world.h"
#include "game/text/json_text_data.h"
#include "game/text/text_manager.h"

namespace pawspa {

namespace {

std::string lookup(engine::World& world, const std::string& key) {
  auto* texts = Json_TextData::instance(world);
  // Without the text singleton the key itself is shown.
  return texts ? texts->GetTextData(key) : key;
}

void replace_spaces(engine::Label* label) {
  // A text without ordinary spaces is not set again; since U+00A0 contains no space byte, a second
  // pass over a replaced text does nothing.
  if (label && label->text().find(' ') != std::string::npos)
    label->set_text(engine::utf8::with_no_break_spaces(label->text()));
}

engine::Label* own_label(engine::Component& c, engine::Label* set) {
  // A label set by the design wins over the one on the component's own object.
  return set ? set : c.object().get_component<engine::Label>();
}

}  // namespace

void GetText::start() {
  if (engine::popups(world()).any_visible()) Get_Text();
  if (isAwake) Get_Text();
}

void GetText::Get_Text() {
  cur_text = own_label(*this, cur_text);
  if (!cur_text) return;
  cur_text->set_text(lookup(world(), text_id));
  // Switches on the watch in late_update; until a text has been fetched, the label's spaces are
  // left as they are.
  keep_no_break_ = true;
  No_Breaking_Space();
}

void GetText::late_update(double) {
  // Skips the search while the same label still has the text sets seen last time. A null label
  // does not take this exit, but the steps below cope with it.
  if (!keep_no_break_ || (cur_text == checked_label_ && cur_text && cur_text->text_sets() == checked_at_)) return;
  No_Breaking_Space();
  checked_label_ = cur_text;
  // Read after the replacement, so that its own set_text is not taken for a new text in the next
  // frame.
  checked_at_ = cur_text ? cur_text->text_sets() : 0;
}

void GetText::No_Breaking_Space() { replace_spaces(cur_text); }

void GetText_TMP::start() {
  if (engine::popups(world()).any_visible()) Get_Text();
  if (isAwake) Get_Text();
}

void GetText_TMP::Get_Text() {
  cur_text = own_label(*this, cur_text);
  if (cur_text) cur_text->set_text(lookup(world(), text_id));
}

void LocalizationFont_TMP::start() {
  text = own_label(*this, text);
  FontSetup();
}

void LocalizationFont_TMP::FontSetup() {
  if (!text) return;
  auto* texts = Json_TextData::instance(world());
  const FontAsset* font = texts ? texts->CurrentFont() : nullptr;
  // Without a loaded font the label keeps the one it has.
  if (font) text->font = font->resource;
}

void LocalizationFont_TMP::No_Breaking_Space() { replace_spaces(text); }

void register_text_components(engine::ComponentFactory& factory) {
  factory.add<GetText>("GetText", [](GetText& c, engine::FieldReader& f) {
    f.read("text_id", c.text_id);
    f.read_optional("isAwake", c.isAwake);
    f.ref("cur_text", c.cur_text, false);
  });
  factory.add<GetText_TMP>("GetText_TMP", [](GetText_TMP& c, engine::FieldReader& f) {
    f.read("text_id", c.text_id);
    f.read_optional("isAwake", c.isAwake);
    f.ref("cur_text", c.cur_text, false);
  });
  factory.add<LocalizationFont_TMP>("LocalizationFont_TMP",
                                    [](LocalizationFont_TMP& c, engine::FieldReader& f) { f.ref("text", c.text, false); });
  factory.add<TextManager>("TextManager");
  factory.add<Json_TextData>("Json_TextData", [](Json_TextData& c, engine::FieldReader& f) {
    f.read_optional("Text_Color_Red", c.Text_Color_Red);
  });
}

}  // namespace pawspa
