/*
 * Fills labels from the text tables by key and gives them the current font. A label that was not
 * assigned is looked for on the component's own object. GetText also hooks into its label's
 * rebuild to turn spaces into no-break spaces; GetText_TMP sets the text alone.
 */
#include "game/boot/get_text.h"

#include "engine/utf8.h"
#include "engine/world.h"
#include "game/boot/json_text_data.h"

namespace pawspa {

namespace {

// Without text tables the key itself is shown.
std::string lookup(engine::World& world, const std::string& key) {
  auto* texts = Json_TextData::instance(world);
  return texts ? texts->GetTextData(key) : key;
}

void replace_spaces(TextLabel* label) {
  if (label && label->text.find(' ') != std::string::npos) label->text = engine::utf8::with_no_break_spaces(label->text);
}

}  // namespace

void GetText::awake() {
  if (!cur_text) cur_text = object().get_component<TextLabel>();
}

void GetText::start() {
  if (isAwake) Get_Text();
}

void GetText::Get_Text() {
  if (!cur_text) cur_text = object().get_component<TextLabel>();
  if (!cur_text) return;
  // The hook is added once, since Get_Text may run again, and before set_text, so the first text
  // can pass through it too.
  if (!hooked_) {
    hooked_ = true;
    cur_text->rebuild_hooks.push_back([this] { No_Breaking_Space(); });
  }
  cur_text->set_text(lookup(world(), text_id));
}

void GetText::No_Breaking_Space() { replace_spaces(cur_text); }

void GetText_TMP::awake() {
  if (!cur_text) cur_text = object().get_component<TextLabel>();
}

void GetText_TMP::start() {
  if (isAwake) Get_Text();
}

void GetText_TMP::Get_Text() {
  if (!cur_text) cur_text = object().get_component<TextLabel>();
  if (cur_text) cur_text->set_text(lookup(world(), text_id));
}

void LocalizationFont_TMP::start() {
  if (!text) text = object().get_component<TextLabel>();
  FontSetup();
}

void LocalizationFont_TMP::FontSetup() {
  if (!text) return;
  auto* texts = Json_TextData::instance(world());
  const FontAsset* font = texts ? texts->CurrentFont() : nullptr;
  if (font) text->font = font->resource;
}

void LocalizationFont_TMP::No_Breaking_Space() { replace_spaces(text); }

}  // namespace pawspa
