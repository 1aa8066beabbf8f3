#pragma once
// Label components that fetch their text by key and their font by language.
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

// Plain UI text by key. Its label never breaks a line at a space: once it has fetched a text,
// every text its label shows has its spaces replaced by U+00A0 before the frame is drawn.
class GetText : public engine::Component {
 public:
  static constexpr const char* no_breaking_space = "\u00A0";

  void Get_Text();
  // Replaces every ordinary space of the label's text by U+00A0.
  void No_Breaking_Space();

  std::string text_id;
  engine::Label* cur_text = nullptr;  // its label; the object's own label when not set
  bool isAwake = false;               // fetch at the first frame

 protected:
  void start() override;
  void late_update(double dt) override;

 private:
  bool keep_no_break_ = false;
  // The label and its text_sets() when its spaces were last replaced: unchanged, none is left.
  const engine::Label* checked_label_ = nullptr;
  std::uint64_t checked_at_ = 0;
};

// Rich text by key.
class GetText_TMP : public engine::Component {
 public:
  void Get_Text();

  std::string text_id;
  engine::Label* cur_text = nullptr;
  bool isAwake = false;

 protected:
  void start() override;
};

// Sets a rich label's font to the current language's font.
class LocalizationFont_TMP : public engine::Component {
 public:
  static constexpr const char* no_breaking_space = "\u00A0";

  void FontSetup();
  void No_Breaking_Space();

  engine::Label* text = nullptr;

 protected:
  void start() override;
};

// Makes the text components known to designs: "GetText" and "GetText_TMP" ({"text_id",
// optional "isAwake", optional "cur_text" path}), "LocalizationFont_TMP" (optional "text"),
// "TextManager" and "Json_TextData" (optional "Text_Color_Red").
void register_text_components(engine::ComponentFactory& factory);

}  // namespace pawspa
