/*
 * Adds script commands that drive Json_TextData. A command answers with a message when it cannot
 * run and with an empty string once it has called the text singleton.
 */
#include "game/text/text_commands.h"

#include "engine/text/text_parse.h"
#include "game/text/json_text_data.h"

namespace pawspa {

void register_text_commands(engine::World& world) {
  world.script_commands().add("language", "language ID", 1, 1, [](engine::World& w, const engine::ScriptLine& l) -> std::string {
    const auto id = engine::parse_int32(l.args[0]);
    // Just the number format is checked: 99 is accepted, and Json_TextData then treats it as an id
    // without an entry of its own.
    if (!id) return "not a language id: " + l.args[0];
    auto* t = Json_TextData::instance(w);
    if (!t) return "the texts are not loaded yet";
    t->Trans_Location(*id);
    return {};
  });
  world.script_commands().add("text", "text KEY", 1, 1, [](engine::World& w, const engine::ScriptLine& l) -> std::string {
    auto* t = Json_TextData::instance(w);
    if (!t) return "the texts are not loaded yet";
    w.log().info("text " + l.args[0] + ": " + t->GetTextData(l.args[0]));
    return {};
  });
  world.script_commands().add(
      "text-change", "text-change (the restart after a language change: every table but Aily's saved, 0.01 s apart)", 0,
      0, [](engine::World& w, const engine::ScriptLine&) -> std::string {
        auto* t = Json_TextData::instance(w);
        if (!t) return "the texts are not loaded yet";
        // Only starts the routine; the command returns while the saves are still to come.
        t->TextChange();
        return {};
      });
}

}  // namespace pawspa
