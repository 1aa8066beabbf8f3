/*
 * Three entry points fill the label and then call FadeOut_Simple, which restarts the fades of
 * panel and label together. The end of the panel's fade leads to Complete_Message. None of these
 * methods switches the canvas on, so it has to be active before a toast is asked for.
 */
#include "game/core/ui_system_message.h"

#include "engine/text/text_format.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "game/text/json_text_data.h"

namespace pawspa {

// Without a text table in the world the key itself is shown.
std::string UI_SystemMessage::text_of(const std::string& key) {
  auto* texts = Json_TextData::instance(world());
  return texts ? texts->GetTextData(key) : key;
}

// An index past the end of the list leaves the label with the set it has.
void UI_SystemMessage::take_sprite_set(std::size_t i) {
  if (message && i < tmp_sprite_asset.size()) message->sprite_set = tmp_sprite_asset[i];
}

void UI_SystemMessage::ShowText(const std::string& text) {
  if (message) {
    message->object().transform().local_position = {0, 0, 0};
    if (text == kWaterparkTrigger) message->set_text(text_of(kWaterparkKey));
    else if (text == kNoStaffTrigger) message->set_text(text_of(kNoStaffKey));
    else message->set_text(text);
  }
  FadeOut_Simple();
}

void UI_SystemMessage::TextAlignment_Apple(int apple) {
  take_sprite_set(0);
  if (message) message->set_text(engine::format(text_of("Popup_AD_Apple_Message_01"), {apple}));
  FadeOut_Simple();
}

void UI_SystemMessage::TextAlignment_Honor(int honor) {
  take_sprite_set(1);
  if (message) message->set_text("<sprite=0>" + engine::format(text_of("Popup_Honor_Message_00"), {honor}));
  FadeOut_Simple();
}

void UI_SystemMessage::FadeOut_Simple() {
  auto& tweens = engine::TweenManager::of(world());
  if (panel) {
    tweens.kill(panel);
    panel->set_alpha(kPanelAlpha);
    // Only this fade carries the completion, so a full run switches the canvas off once.
    engine::fade(*panel, 0, kFadeSeconds)
        .set_delay(kHoldSeconds)
        .set_ease(engine::Ease::linear)
        .on_complete([this] { Complete_Message(); });
  }
  if (message) {
    tweens.kill(message);
    message->set_alpha(1);
    engine::fade(*message, 0, kFadeSeconds).set_delay(kHoldSeconds).set_ease(engine::Ease::linear);
  }
}

void UI_SystemMessage::Complete_Message() {
  if (canvas) canvas->set_active(false);
}

}  // namespace pawspa
