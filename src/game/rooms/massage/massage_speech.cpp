// A massage table's staff speech: the bubble that grows over 5 s with one of the serving
// look's three work lines, the quieter reaction speech that never replaces a bubble, and the
// draw of the line.
#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/ui.h"
#include "game/tables/saved_tables_of.h"
#include "game/core/sound_manager.h"
#include "game/rooms/massage/data_massage_table.h"
#include "game/rooms/massage/massage_manager.h"
#include "game/rooms/shared/seat_bubbles.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"

namespace pawspa {

void Data_MassageTable::Speech() {
  if (!InCharge_Staff) return;
  show_speech(true);
}

void Data_MassageTable::Reaction_Speech() {
  if (!InCharge_Staff || !Speech_Box || Speech_Box->active_self()) return;
  show_speech(false);
}

// counted: the room's speech flag is set now and cleared when the bubble ends.
void Data_MassageTable::show_speech(bool counted) {
  engine::World& w = world();
  auto* room = MassageManager::instance(w);
  if (counted && room) room->isSpeech = true;
  Show_Speech_Bubble(Speech_Box, Speech_Text, Speech_Box ? Rand_Speech() : std::nullopt, kSpeechSound, kSpeechScale,
                     kSpeechSeconds, [this, counted] {
                       if (counted) Speech_Off();
                       else Reaction_Speech_Off();
                     }, w);
}

void Data_MassageTable::Speech_Off() {
  if (auto* room = MassageManager::instance(world())) room->isSpeech = false;
  if (Speech_Box) Speech_Box->set_active(false);
}

void Data_MassageTable::Reaction_Speech_Off() {
  if (Speech_Box) Speech_Box->set_active(false);
}

std::optional<std::string> Data_MassageTable::Rand_Speech() {
  engine::World& w = world();
  const int line = w.random().range(0, 3);
  const Data_Staff_Massage* staff = serving_staff();
  auto* t = saved_tables_of(w);
  if (!staff || !t) return std::nullopt;
  const auto& book = t->dictionary_staff_massage.List_Dictionary_Staff_Massage;
  const int look = staff->Staff_Massage_type;
  if (look < 0 || static_cast<std::size_t>(look) >= book.size()) {
    w.log().warning(object().name() + ": no staff book row for look " + std::to_string(look) + ", the line stays");
    return std::nullopt;
  }
  const auto& row = book[static_cast<std::size_t>(look)];
  const std::string* keys[] = {&row.Dictionary_Staff_Massage_Work_00, &row.Dictionary_Staff_Massage_Work_01,
                               &row.Dictionary_Staff_Massage_Work_02};
  return *keys[line];
}

}  // namespace pawspa
