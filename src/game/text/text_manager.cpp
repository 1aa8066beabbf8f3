/*
 * Refreshes by walking the labels rather than the text components, so a component is reached only
 * through a rich label on its own object.
 */
#include "game/text/text_manager.h"

#include "engine/core/world.h"
#include "game/text/get_text.h"

namespace pawspa {

void TextManager::Refresh_Text() {
  for (engine::Label* label : world().find_components<engine::Label>(true)) {
    if (!label->rich) continue;
    if (auto* t = label->object().get_component<GetText_TMP>(); t && t->enabled()) t->Get_Text();
    if (auto* f = label->object().get_component<LocalizationFont_TMP>()) f->FontSetup();
  }
}

}  // namespace pawspa
