#include "game/text/text_commands.h"

#include "engine/text/datetime_format.h"
#include "engine/text/text_parse.h"
#include "game/text/json_text_data.h"
#include "game/core/server_time.h"

namespace pawspa {

namespace {

nlohmann::ordered_json server_time_section(engine::World& w) {
  const auto& st = ServerTime::of(w);
  nlohmann::ordered_json d;
  d["isInitialized"] = st.isInitialized;
  d["failNum"] = st.failNum;
  d["cachedTime"] = engine::format_general(st.cachedTime);
  d["Now"] = engine::format_general(st.Now());
  return d;
}

}  // namespace

void register_text_commands(engine::World& world) {
  world.dump_sections().add("server_time", server_time_section);
  world.script_commands().add("language", "language ID", 1, 1, [](engine::World& w, const engine::ScriptLine& l) -> std::string {
    const auto id = engine::parse_int32(l.args[0]);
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
}

}  // namespace pawspa
