#pragma once
// Label components that fetch their text by key and their font by language.
#include <string>

#include "engine/object.h"
#include "game/boot/text_label.h"

namespace pawspa {

// Plain UI text by key. Its label never breaks a line at a space.
class GetText : public engine::Component {
 public:
  static constexpr const char* no_breaking_space = "\u00A0";

  void Get_Text();
  // Replaces every ordinary space of the label's text by U+00A0.
  void No_Breaking_Space();

  std::string text_id;
  TextLabel* cur_text = nullptr;  // its label; the object's own label when not set
  bool isAwake = false;           // fetch at the first frame

 protected:
  void awake() override;
  void start() override;

 private:
  bool hooked_ = false;
};

// Rich text by key.
class GetText_TMP : public engine::Component {
 public:
  void Get_Text();

  std::string text_id;
  TextLabel* cur_text = nullptr;
  bool isAwake = false;

 protected:
  void awake() override;
  void start() override;
};

// Sets a rich label's font to the current language's font.
class LocalizationFont_TMP : public engine::Component {
 public:
  static constexpr const char* no_breaking_space = "\u00A0";

  void FontSetup();
  void No_Breaking_Space();

  TextLabel* text = nullptr;

 protected:
  void start() override;
};

}  // namespace pawspa
