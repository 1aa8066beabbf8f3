/*
 * Gives scripts control of the tutorial and a snapshot of its state. The command goes through the
 * world's TutorialManager: steps and chapters are started on the manager, while the next and skip
 * words act on its dialogue box. The snapshot reads the same manager and box, and adds the done
 * marks and a preference that outlive them.
 */
#include "game/progression/tutorial_commands.h"

#include "engine/text/text_parse.h"
#include "engine/ui/ui.h"
#include "game/progression/json_tutorial.h"
#include "game/progression/progression_rows.h"
#include "game/progression/tutorial_manager.h"
#include "game/progression/ui_tutorial.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

constexpr const char* kUsage = "usage: tutorial next|skip|skip-all | tutorial show ID | tutorial step NAME";
// Each name must be one that TutorialManager::flag knows, because tutorial_section dereferences
// the result without a test.
constexpr const char* kFlags[] = {"Tutorial_Facility_Massage", "Tutorial_Promote",    "Tutorial_Employee_Staff",
                                  "Tutorial_BuyCushion",       "Tutorial_ScreenMove", "Tutorial_MassageSkill",
                                  "Tutorial_Business_Staff"};

ojson vec(engine::Vec2 v) { return ojson::array({v.x, v.y}); }

// A missing object gives only "shown": false; a hidden one still reports its geometry. Only the
// lower anchor is written, which is enough after a step that set the anchors, since steps set both
// to the same point.
ojson rect_of(engine::GameObject* o) {
  ojson d;
  d["shown"] = o && o->active_self();
  auto* r = o ? o->get_component<engine::RectTransform>() : nullptr;
  if (!r) return d;
  d["anchors"] = vec(r->anchor_min);
  d["pivot"] = vec(r->pivot);
  d["size"] = vec(r->size);
  d["position"] = vec(r->anchored_position());
  return d;
}

std::string cmd_tutorial(engine::World& w, const engine::ScriptLine& l) {
  auto* tm = TutorialManager::instance(w);
  if (!tm) return "no tutorial manager here (it lives in the main scene)";
  const std::string& what = l.args[0];
  // "step" and "show" need no open dialogue, so they are handled before the check of the box and
  // canvas.
  if (what == "step" && l.args.size() == 2) {
    if (!tm->run_step(l.args[1])) return "'" + l.args[1] + "' is no tutorial step";
    return {};
  }
  if (what == "show" && l.args.size() == 2) {
    const auto id = engine::parse_int32(l.args[1]);
    // Accepts 100, 110 and so on up to 270. For example, 275 fails on the remainder and 280 on the
    // range.
    if (!id || *id < 100 || *id >= 280 || *id % 10 != 0) return "'" + l.args[1] + "' is not a chapter id (100 to 270)";
    tm->Show_Tutorial(*id);
    return {};
  }
  // The remaining words stand alone, so "next 5" gets the usage text instead of advancing the
  // dialogue.
  if (l.args.size() != 1) return kUsage;
  UI_Tutorial* box = tm->box();
  if (!box || !tm->Tutorial_Canvas || !tm->Tutorial_Canvas->active_self()) return "no tutorial dialogue is shown";
  if (what == "next") box->Next_Tutorial();
  else if (what == "skip") box->Tutorial_Skip();
  else if (what == "skip-all") box->Tutorial_AllSkip();
  else return kUsage;
  return {};
}

}  // namespace

ojson tutorial_section(engine::World& w) {
  ojson d;
  auto* tm = TutorialManager::instance(w);
  d["present"] = tm != nullptr;
  if (!tm) return d;
  UI_Tutorial* box = tm->box();
  d["canvas"] = tm->Tutorial_Canvas && tm->Tutorial_Canvas->active_self();
  // 0 stands for no dialogue box here, as it does for the line and tutorial number below.
  d["chapter"] = box ? box->chapter() : 0;
  const Data_Tutorial* line = box ? box->line() : nullptr;
  d["line"] = line ? line->index : 0;
  d["tutorial_num"] = box ? box->tutorial_num : 0;
  d["all_skip_shown"] = box && box->Btn_AllSkip && box->Btn_AllSkip->active_self();
  ojson flags;
  for (const char* f : kFlags) flags[f] = *tm->flag(f);
  d["flags"] = flags;
  auto* canvas = tm->Tutorial_FadeCanvas ? tm->Tutorial_FadeCanvas->get_component<engine::Canvas>() : nullptr;
  d["match"] = canvas ? canvas->match : 0.0;
  d["hole"] = rect_of(tm->Tutorial_Alpha);
  d["pointer"] = rect_of(tm->Tutorial_Guide);
  d["last_step"] = tm->last_step();
  ojson done;
  // Walks the same ids that "tutorial show" accepts, so each chapter a script can open has its
  // mark in the dump.
  for (int id = 100; id < 280; id += 10) done[std::to_string(id)] = Json_Tutorial::done(w, id);
  d["done"] = done;
  d["TutorialFinish"] = w.prefs().get_int("TutorialFinish", 0);
  return d;
}

// Adds the command only; tutorial_section is public and is left for its callers to place in a
// dump.
void register_tutorial_commands(engine::World& world) {
  world.script_commands().add("tutorial",
                              "tutorial next|skip|skip-all (the dialogue box's controls) | tutorial show ID | "
                              "tutorial step NAME (runs a spotlight step, e.g. Tutorial_Facility_Step4)",
                              1, 2, cmd_tutorial);
}

}  // namespace pawspa
