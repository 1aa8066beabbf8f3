/*
 * Checks a typed spa name and stores it once accepted. The forbidden words are loaded at start;
 * Confirm_Name turns the field's text into store_name and sets isDecision, and Decision_StoreName
 * writes store_name to the user data while isDecision holds. Each confirm decides afresh, and the
 * pictures, the decision button and the toast follow its result.
 */
#include "game/boot/ui_popup_storename.h"

#include <nlohmann/json.hpp>

#include "engine/text/utf8.h"
#include "engine/ui/design.h"
#include "game/boot/boot_popups.h"
#include "game/core/game_manager.h"
#include "game/core/resources_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

// The block of precomposed syllables. Single jamo lie outside it, so a half-composed syllable
// counts as not allowed.
bool is_hangul_syllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

bool is_allowed(char32_t c) {
  return c == U' ' || c == U'^' || (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         is_hangul_syllable(c);
}

void toast(engine::World& w, const std::string& key) {
  auto* t = Json_TextData::instance(w);
  if (auto* gm = GameManager::instance(w)) gm->Send_System_Message(t ? t->GetTextData(key) : key);
}

}  // namespace

std::vector<std::string> UI_Popup_Storename::Read_Filter(const std::string& text) {
  std::vector<std::string> out;
  // Exceptions are off: broken JSON gives a discarded value, which is not an array, so the caller
  // gets an empty list and no name is refused for its words.
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_array()) return out;
  for (const auto& e : j) {
    if (!e.is_object()) continue;
    const auto f = e.find("filter");
    if (f != e.end() && f->is_string() && !f->get<std::string>().empty()) out.push_back(f->get<std::string>());
  }
  return out;
}

void UI_Popup_Storename::awake() {
  if (Btn_Confirm)
    if (auto* b = Btn_Confirm->object().get_component<engine::Button>()) b->on_click.add([this] { Confirm_Name(); });
  if (Btn_Decision)
    if (auto* b = Btn_Decision->get_component<engine::Button>()) b->on_click.add([this] { Decision_StoreName(); });
}

void UI_Popup_Storename::start() {
  engine::World& w = world();
  if (auto* r = ResourcesManager::instance(w)) r->SortLayer_Resources(0);
  const auto text = w.resources().load_text(kFilterResource);
  if (text) filtering = Read_Filter(*text);
  else w.log().error(std::string("word filter ") + kFilterResource + " not read");
}

void UI_Popup_Storename::refuse(const std::string& key) {
  refusal_ = key;
  toast(world(), key);
}

void UI_Popup_Storename::Confirm_Name() {
  const std::string typed = name_field ? name_field->text() : std::string();
  // 1. Spaces out; the byte length is taken now, before the character test.
  std::string name;
  for (char c : typed)
    if (c != ' ') name += c;
  // Bytes, not letters: a Hangul syllable takes 3 in UTF-8, so six give 18 and stay below 19,
  // while seven give 21 and are refused.
  name_length = name.size();
  // 2. A character outside the allowed set clears the candidate and the field.
  const auto points = engine::utf8::decode(name);
  // When decoding gives no result, the whole name counts as outside the set.
  bool outside = !points;
  if (points)
    for (char32_t c : *points) outside = outside || !is_allowed(c);
  store_name = outside ? std::string() : name;
  if (name_field) name_field->set_text(store_name, false);
  // 3. A letter of a non-alphabetic script (in the allowed set: a Hangul syllable); an empty
  //    candidate keeps the last value.
  if (!store_name.empty()) {
    isKorean = false;
    // Reading points needs no test here: a non-empty store_name means that decoding succeeded.
    for (char32_t c : *points)
      if (is_hangul_syllable(c)) {
        isKorean = true;
        break;
      }
  }
  // 4. A forbidden word refuses the name before any length test.
  for (const auto& word : filtering) {
    // An empty word would be found in every name, so it is skipped. The match is a case-sensitive
    // substring test.
    if (word.empty() || store_name.find(word) == std::string::npos) continue;
    store_name.clear();
    if (name_field) name_field->set_text({}, false);
    refuse("Popup_Shop_Name_Message_Filter");
    isDecision = false;
    if (Btn_Confirm) Btn_Confirm->set_sprite(Sprite_Confirm[0]);
    if (Btn_Decision) Btn_Decision->set_active(false);
    return;
  }
  // 5. The byte limit, then the empty-or-outside test.
  bool valid = false;
  // One syllable anywhere raises the limit for the whole name. The length still counts a name
  // cleared in step 2, so with the Latin limit thirteen "#" get the length message and twelve get
  // the character message.
  const std::size_t limit = isKorean ? kKoreanLimit : kLatinLimit;
  if (name_length >= limit) refuse("Popup_Shop_Name_Message_02");
  else if (name_length == 0 || outside) refuse("Popup_Shop_Name_Message_03");
  else valid = true;
  if (valid) refusal_.clear();
  // 6.
  isDecision = valid;
  if (Btn_Confirm) Btn_Confirm->set_sprite(Sprite_Confirm[valid ? 1 : 0]);
  if (Btn_Decision) Btn_Decision->set_active(valid);
}

void UI_Popup_Storename::Decision_StoreName() {
  engine::World& w = world();
  // What gets saved is the name from the last confirm; text typed into the field afterwards is not
  // read here.
  if (!isDecision) return;
  auto* jm = JsonManager::instance(w);
  if (jm && jm->tables()) {
    jm->tables()->user_data.UserData.UserData_StoreName = store_name;
    jm->tables()->user_data.Save_Json_UserData();
  }
  if (auto* r = ResourcesManager::instance(w)) r->SortLayer_Resources(2);
  hide_popup(w, kPopup);
}

void register_storename_components(engine::ComponentFactory& f) {
  f.add<UI_Popup_Storename>("UI_Popup_Storename", [](UI_Popup_Storename& c, engine::FieldReader& r) {
    r.ref("name_field", c.name_field);
    r.ref("Btn_Confirm", c.Btn_Confirm);
    r.ref("Btn_Decision", c.Btn_Decision);
  });
}

}  // namespace pawspa
