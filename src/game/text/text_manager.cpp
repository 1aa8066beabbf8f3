#include "game/boot/text_manager.h"

#include "engine/world.h"
#include "game/boot/get_text.h"

namespace pawspa {

void TextManager::Refresh_Text() {
  for (engine::Label* label : world().find_components<engine::Label>(true)) {
    if (!label->rich) continue;
    if (auto* t = label->object().get_component<GetText_TMP>(); t && t->enabled()) t->Get_Text();
    if (auto* f = label->object().get_component<LocalizationFont_TMP>()) f->FontSetup();
  }
}

}  // namespace pawspa
