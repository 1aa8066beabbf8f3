#pragma once
// Relabels every rich label after a language switch.
#include "engine/core/object.h"

namespace pawspa {

class TextManager : public engine::Singleton<TextManager> {
 public:
  // For every rich label in the world, active or not, in tree order: an enabled GetText_TMP
  // fetches its text again and a LocalizationFont_TMP sets the font. Plain labels are left alone.
  void Refresh_Text();
};

}  // namespace pawspa
