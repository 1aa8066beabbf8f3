/*
 * Pages through a story list and, at its end, carries out what that list leads to. Show_Story
 * selects the list and its first row, show_row fills the portrait, name and text, and Next_Story
 * advances until the rows run out. Both Next_Story and Story_Skip finish in Story_Complete, which
 * switches on the list's first index and may call Show_Story again to chain a second story in the
 * same window. Cur_SpecialStory, list_id_ and Story_num together hold the reading position.
 */
#include "game/guests/ui_special_story.h"

#include <cmath>

#include "engine/text/text_format.h"
#include "engine/ui/design.h"
#include "engine/ui/popup.h"
#include "engine/ui/ui.h"
#include "game/core/boot_layer.h"
#include "game/core/resources_manager.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/guests/guest_special_humanbird.h"
#include "game/guests/pooling_guest.h"
#include "game/guests/special_guest_manager.h"
#include "game/tables/saved_tables.h"
#include "game/text/get_text.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

constexpr const char* kStoryAtlas = "SpriteAtlas/Popup/Sprite Atlas - Popup_Story";
constexpr const char* kTutorialAtlas = "SpriteAtlas/Popup/Sprite Atlas - Popup_Tutorial";
constexpr int kQuizOfferRow = 5100;
constexpr double kPortraitX = 170;
constexpr int kTouchSound = 0;

Json_Special_Story* story_table(engine::World& w) {
  auto* tables = saved_tables_of(w);
  return tables ? &tables->special_story : nullptr;
}

// Falls back to the key itself when the text data is missing, so the window shows something rather
// than an empty label.
std::string text_of(engine::World& w, const std::string& key) {
  auto* texts = Json_TextData::instance(w);
  return texts ? texts->GetTextData(key) : key;
}

void set_font(engine::Label* label) {
  if (!label) return;
  if (auto* font = label->object().get_component<LocalizationFont_TMP>()) font->FontSetup();
}

// Shows a popup by name; false when there is none of that name.
bool show_popup(engine::World& w, const char* name) {
  // Existence is tested before show is called, so an unknown name gives false without a show
  // request.
  auto& popups = engine::popups(w);
  return popups.exists(name) && popups.show(name) != nullptr;
}

}  // namespace

void UI_Special_Story::awake() { ResourcesLoad(); }

// The order of the names is the contract with the story table: a row's Story_Image is an index
// into this list. Story_Image 13, for example, is Tutorial_Image_01. Inserting a name in the
// middle would shift the portraits of the rows that point past it, and kPortraits must equal the
// number of names.
void UI_Special_Story::ResourcesLoad() {
  static constexpr const char* kNames[kPortraits] = {
      "Guest_Special_07_Story_00", "Guest_Special_07_Story_01", "Guest_Special_06_Story_00", "Guest_Special_06_Story_01",
      "Guest_Special_02_Story_00", "Guest_Special_02_Story_01", "Guest_Special_10_Story_00", "Guest_Special_10_Story_01",
      "Guest_Special_10_Story_02", "Guest_Special_03_Story_00", "Guest_Special_03_Story_01", "Guest_Special_11_Story_00",
      "Guest_Special_11_Story_01", "Tutorial_Image_01",         "Tutorial_Image_02",         "Tutorial_Image_03",
      "Tutorial_Image_04",         "Luna_01",                   "Luna_03",                   "Messy_02",
      "Messy_03",                  "Guest_Special_13_Story_00", "Guest_Special_13_Story_01", "Mai_00",
      "Mai_01",                    "Mai_02",                    "Guest_Special_16_Story_00", "Guest_Special_16_Story_01",
      "Tutorial_Image_09"};
  Story_sprites.clear();
  for (const char* name : kNames) {
    // The name's prefix decides the atlas, so a portrait whose name starts with "Tutorial_" has to
    // be in the tutorial atlas.
    const bool tutorial = std::string_view(name).starts_with("Tutorial_");
    Story_sprites.push_back({tutorial ? kTutorialAtlas : kStoryAtlas, name});
  }
}

void UI_Special_Story::Show_Story(int id) {
  if (auto* table = story_table(world())) {
    if (auto* list = table->list_starting_at(id)) {
      // Set together, because the pages come from the pointer while Story_Complete chooses the end
      // action by list_id_.
      Cur_SpecialStory = list;
      list_id_ = id;
    }
  }
  Story_num = 0;
  // A list without lines has nothing to show: its end comes at once.
  if (!Cur_SpecialStory || Cur_SpecialStory->empty()) {
    world().log().warning("UI_Special_Story: story " + std::to_string(id) + " has no lines; it ends at once");
    Story_Complete();
    return;
  }
  show_row();
}

// Expects a non-empty Cur_SpecialStory and a Story_num inside it; Show_Story and Next_Story check
// both before calling.
void UI_Special_Story::show_row() {
  engine::World& w = world();
  const Data_Special_Story& row = (*Cur_SpecialStory)[static_cast<std::size_t>(Story_num)];
  int image = row.Story_Image;
  if (image < 0 || image >= static_cast<int>(Story_sprites.size())) {
    w.log().warning("UI_Special_Story: row " + std::to_string(row.index) + " has no portrait " +
                    std::to_string(image) + "; portrait 0 is shown");
    image = 0;
  }
  if (Story_NPC && !Story_sprites.empty()) {
    Story_NPC->sprite_set = Story_sprites[static_cast<std::size_t>(image)].sprite_set;
    Story_NPC->set_sprite(Story_sprites[static_cast<std::size_t>(image)].sprite);
  }
  if (Story_Name) Story_Name->set_text(text_of(w, row.Story_Character_Name));
  if (Story_Message) {
    std::string line = text_of(w, row.Story_Content);
    // Only this row's text takes a number: the whole part of the player's honor times 20. Honor
    // 12.7 is cut to 12 and shown as 240.
    if (row.index == kQuizOfferRow) {
      const double honor = boot_layer(w).UserData_Honor();
      // Casting a non-finite or too large double to an integer is undefined, so the former becomes
      // 0 and the latter is held to 1e15 either way. Times 20 that is 2e16, well within a long
      // long.
      const long long whole = std::isfinite(honor) ? static_cast<long long>(std::trunc(std::clamp(honor, -1e15, 1e15))) : 0;
      line = engine::format(line, {whole * 20});
    }
    Story_Message->set_text(std::move(line));
  }
  if (Story_NPC) {
    auto& t = Story_NPC->object().transform();
    // Position 1 puts the portrait on the left and mirrors it with a negative x scale; 0 puts it
    // on the right. With any other value it keeps the side and mirroring it already had.
    if (row.Story_Image_Position == 1) {
      t.local_position.x = -kPortraitX;
      t.local_scale.x = -1;
      t.local_scale.y = 1;
    } else if (row.Story_Image_Position == 0) {
      t.local_position.x = kPortraitX;
      t.local_scale.x = 1;
      t.local_scale.y = 1;
    }
  }
  set_font(Story_Name);
  set_font(Story_Message);
}

void UI_Special_Story::Next_Story() {
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kTouchSound);
  if (!Cur_SpecialStory) return;
  Story_num += 1;
  // Story_num may run past the last row here; it is not used as an index again until Show_Story
  // has set it back to 0.
  if (Story_num >= static_cast<int>(Cur_SpecialStory->size())) {
    Story_Complete();
    return;
  }
  show_row();
}

void UI_Special_Story::Story_Skip() {
  if (auto* s = SoundManager::instance(world())) s->SFX_Sound(kTouchSound);
  // Skipping drops the remaining pages but not their consequence: skipping list 5000 on its first
  // showing still opens 5100.
  Story_Complete();
}

void UI_Special_Story::hide() { object().set_active(false); }

void UI_Special_Story::Story_Complete() {
  engine::World& w = world();
  auto* table = story_table(w);
  auto* pool = Pooling_Guest::instance(w);
  // Read once up front, since a chained Show_Story changes list_id_ during this call.
  const int first = shown_list();
  // Whether this first story is seen for the first time; then marked seen.
  const auto first_time = [&](std::vector<Data_Special_Story>& list, void (Json_Special_Story::*complete)()) {
    if (!Json_Special_Story::unseen(list)) return false;
    (table->*complete)();
    return true;
  };
  if (!table) {
    hide();
    return;
  }
  switch (first) {
    case 1000:
      if (first_time(table->List_Special_Humanbird_Story, &Json_Special_Story::Complete_Story_Humanbird)) {
        // The return skips the hide() at the end, which would close the window on the story just
        // opened.
        Show_Story(1100);
        return;
      }
      break;
    case 1100:
      hide();  // before the offer, which may send the promoter away at once
      if (auto* bird = Guest_Special_HumanBird::instance(w)) bird->Popup_Special_Promote();
      return;
    case 2000:
      // first_time stands first in the condition, so the story is marked as seen even when the
      // pool or the guest is absent. The hotdog and giraffe cases below rely on the same order.
      if (first_time(table->List_Special_Emperornyang_Story, &Json_Special_Story::Complete_Story_Emperornyang) && pool &&
          pool->Special_Guest_EmperorNyang)
        pool->Special_Guest_EmperorNyang->Emperor_Active();
      break;
    case 3000:
      if (first_time(table->List_Special_Hotdog_Story, &Json_Special_Story::Complete_Story_Hotdog) && pool &&
          pool->Special_Guest_Hotdog)
        pool->Special_Guest_Hotdog->Exit_Special_Guest();
      break;
    case 4000:
      if (first_time(table->List_Special_Giraffe_Story, &Json_Special_Story::Complete_Story_Giraffe) && pool &&
          pool->Special_Guest_Giraffe)
        pool->Special_Guest_Giraffe->Exit_Special_Guest();
      break;
    case 5000:
      if (first_time(table->List_Special_SpaceRabbit_Story, &Json_Special_Story::Complete_Story_SpaceRabbit)) {
        Show_Story(5100);
        return;
      }
      break;
    case 5100:
      // If the popup cannot be shown, the window stays open; another press on Next or Skip reaches
      // this case again and tries once more.
      if (!show_popup(w, "UI-Popup_Special_SpaceRabbit")) return;
      break;
    case 5200:
      if (!show_popup(w, "UI-Popup_Special_SpaceRabbitToAD")) return;
      break;
    case 5300:
      // Reached after the right picture: the rabbit returns and the reward is paid. List 5400
      // below sends it back without a reward.
      if (pool && pool->Special_Guest_SpaceRabbit) pool->Special_Guest_SpaceRabbit->Return_Spacerabbit();
      if (auto* r = ResourcesManager::instance(w)) r->Get_MinigameReward();
      break;
    case 5400:
      if (pool && pool->Special_Guest_SpaceRabbit) pool->Special_Guest_SpaceRabbit->Return_Spacerabbit();
      break;
    case 6000:
      if (first_time(table->List_Special_Polibear_Story, &Json_Special_Story::Complete_Story_Polibear)) {
        Show_Story(6100);
        return;
      }
      break;
    case 6100:
      if (pool && pool->Special_Guest_Polibear) pool->Special_Guest_Polibear->Popup_Special_Polibeaer();
      break;
    case 7000:
      if (first_time(table->List_Special_Cricket_Story, &Json_Special_Story::Complete_Story_Cricket)) {
        // Runs on the first showing only; a replay goes straight to closing the window.
        if (auto* manager = SpecialGuestManager::instance(w)) manager->GetDictionary_SpecialGuest(15);
      }
      break;
    default:
      return;  // any other list: the window stays
  }
  hide();
}

void register_story_components(engine::ComponentFactory& f) {
  f.add<UI_Special_Story>("UI_Special_Story", [](UI_Special_Story& c, engine::FieldReader& r) {
    // The portrait and both labels are fields that show_row tests for null, while the two buttons
    // are needed only here to attach their handlers.
    r.ref("Story_NPC", c.Story_NPC);
    r.ref("Story_Name", c.Story_Name);
    r.ref("Story_Message", c.Story_Message);
    engine::Button* next = nullptr;
    engine::Button* skip = nullptr;
    r.ref("Btn_Next", next, false);
    r.ref("Btn_Skip", skip, false);
    if (next) next->on_click.add([&c] { c.Next_Story(); });
    if (skip) skip->on_click.add([&c] { c.Story_Skip(); });
  });
}

}  // namespace pawspa
