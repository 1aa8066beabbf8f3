/*
 * Lets a script press the space rabbit's quiz buttons and adds the quiz, rabbit and ship state to
 * the dump. The command goes through the real button's click rather than setting a result, so a
 * press follows the same route as a player's. A command returns an empty string on success and
 * otherwise the reason it failed.
 */
#include "game/guests/spacerabbit_commands.h"

#include <nlohmann/json.hpp>

#include "engine/text/text_parse.h"
#include "engine/ui/ui.h"
#include "game/core/game_manager.h"
#include "game/guests/guest_special_spacerabbit.h"
#include "game/guests/ui_minigame_spacerabbit.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

// quiz answer K: presses the button bound to answer K; quiz cancel: the cancel button.
std::string cmd_quiz(engine::World& w, const engine::ScriptLine& l) {
  auto* quiz = UI_Minigame_SpaceRabbit::instance(w);
  if (!quiz) return "no quiz is shown";
  if (l.args[0] == "cancel") {
    quiz->Cancle_Game();
    return {};
  }
  if (l.args[0] != "answer" || l.args.size() < 2) return "quiz takes answer K or cancel";
  // The parse result is tested first, since text that is no number has no value to compare with 0
  // and 2.
  const auto k = engine::parse_int32(l.args[1]);
  if (!k || *k < 0 || *k > 2) return "'" + l.args[1] + "' is not an answer of 0 to 2";
  // Wrapping the phase in a string_view compares its characters; two plain C strings would be
  // compared by address.
  if (!quiz->isGame || std::string_view(quiz->phase()) != "answer") return "the answer buttons are not shown yet";
  // The button bound to answer K, wherever the shuffle put it.
  for (std::size_t i = 0; i < quiz->Btn_Answer.size(); ++i) {
    // With Btn_Answer holding 2, 0, 1, answer 0 is found at position 1, so the second button is
    // pressed.
    if (quiz->Btn_Answer[i] != *k) continue;
    auto* button = quiz->Answer_Btn[i] ? quiz->Answer_Btn[i]->get_component<engine::Button>() : nullptr;
    // A refused click is reported as an error, so a script does not go on as if the answer had
    // been given.
    if (!button || !button->click()) return "the button of answer " + l.args[1] + " cannot be pressed";
    return {};
  }
  return "no button is bound to answer " + l.args[1];
}

// The same keys are written with or without a quiz, rabbit or ship, so a reader of the dump need
// not test for them.
ojson quiz_section(engine::World& w) {
  ojson d;
  auto* quiz = UI_Minigame_SpaceRabbit::instance(w);
  d["shown"] = quiz != nullptr;
  d["phase"] = quiz ? ojson(quiz->phase()) : ojson(nullptr);
  d["count"] = quiz ? quiz->countTime : 0.0f;
  d["answer"] = quiz ? ojson(quiz->Quiz_Answer) : ojson(nullptr);
  ojson order = ojson::array();
  if (quiz)
    for (int a : quiz->Btn_Answer) order.push_back(a);
  d["buttons"] = std::move(order);
  auto* rabbit = Guest_Special_Spacerabbit::instance(w);
  d["replay_game"] = rabbit ? rabbit->replay_game : 0;
  d["rabbit_on"] = rabbit && rabbit->object().active_self();
  d["rabbit_y"] = rabbit ? rabbit->object().position().y : 0.0;
  auto* ship = Guest_Special_Spaceship::instance(w);
  d["ufo_on"] = ship && ship->object().active_self();
  // Minus 1 stands for no ship in the scene.
  d["ufo_flight"] = ship ? ship->flight() : -1;
  return d;
}

}  // namespace

void register_spacerabbit_commands(engine::World& world) {
  world.dump_sections().add("quiz", quiz_section);
  world.script_commands().add("quiz", "quiz answer K|cancel (the space rabbit's quiz buttons)", 1, 2, cmd_quiz);
}

}  // namespace pawspa
