/*
 * Lets the driver open the options and cloud popups, restore a cloud copy and make backend calls
 * fail, and reports the state of both screens in its dump. A command checks what it needs before
 * it acts and returns a message when it refuses, or an empty string when it went through. The dump
 * functions look up each manager and window afresh, so they work in any scene and report whatever
 * exists at that moment.
 */
#include "game/boot/option_commands.h"

#include "engine/storage/files.h"
#include "engine/storage/json_read.h"
#include "engine/ui/popup.h"
#include "game/boot/backend_cloud_save.h"
#include "game/boot/boot_popups.h"
#include "game/player/json_option_data.h"
#include "game/boot/option_mail_log.h"
#include "game/boot/ui_option.h"
#include "game/boot/ui_popup_clouddata.h"
#include "game/boot/ui_popup_storename.h"
#include "game/core/game_manager.h"
#include "game/save/json_manager.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"
#include "platform/fake_game_backend.h"
#include "platform/scripted_failure_backend.h"

namespace pawspa {

namespace {

using ojson = nlohmann::ordered_json;

std::string cmd_options(engine::World& w, const engine::ScriptLine&) {
  // As the main menu does: show the popup, then fill it.
  if (!show_popup(w, UI_Option::kPopup)) return "no options popup here";
  if (auto* o = UI_Option::instance(w)) o->Open_Option();
  return {};
}

std::string cmd_cloud_popup(engine::World& w, const engine::ScriptLine&) {
  // Checked before the popup is shown, so a refused command leaves no popup open.
  if (!BackendCloudSave::instance(w)) return "no cloud copy keeper here (it lives from the main scene on)";
  if (!show_popup(w, UI_Popup_CloudData::kPopup)) return "no cloud popup here";
  return {};
}

// "cloud restore [FILE]": back through the title and the loading scene as a start does, where
// the restore runs over FILE's copy (or the backend's) in place of the saved game's load.
std::string cmd_cloud(engine::World& w, const engine::ScriptLine& l) {
  if (l.args[0] != "restore") return "'" + l.args[0] + "' is not restore";
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) return "no table manager here (it lives from the loading scene on)";
  // Covers a running table load, a running cloud load and a restore that was asked for but has not
  // started, so requests do not pile up.
  if (jm->loading() || jm->cloud_loading() || jm->CloudLoad_Requested()) return "a table load is running or asked for";
  // Stays unset without FILE, which is how the request tells the backend's copy from a file's
  // text.
  std::optional<std::string> text;
  if (l.args.size() == 2) {
    // Read no further than the copy may be long: a longer file is refused as the game reads it.
    text = engine::read_file_at_most(l.args[1], engine::JsonLimits::cloud_copy().max_bytes);
    if (!text) return "cannot read the cloud copy " + l.args[1] + " (a readable file)";
  }
  // The request has to be in place before the restart, because the load that follows in the
  // loading scene is what acts on it.
  jm->Request_CloudLoad(std::move(text));
  // The game manager comes with the main scene. Without one, the command loads scene 0, the title,
  // itself, so the start still runs from the beginning.
  if (auto* gm = GameManager::instance(w))
    gm->GameRestart();
  else
    w.scenes().load_async(0);
  return {};
}

std::string cmd_backend(engine::World& w, const engine::ScriptLine& l) {
  if (l.args[0] != "fail") return "'" + l.args[0] + "' is not fail";
  const std::string& what = l.args[1];
  // Past this check the word can only be one of the three, so both conditionals below treat their
  // last branch as "script". A new word needs a branch in each of them.
  if (what != "update" && what != "read" && what != "script") return "'" + what + "' is not update, read or script";
  auto* backend = w.service<platform::GameBackend>();
  // The fake backend is told which operation to fail, while the scripted one has a counter raised,
  // so two "fail read" commands take fail_reads from 0 to 2. With no backend at all both casts
  // give null and the refusal at the end is returned.
  if (auto* fake = dynamic_cast<platform::FakeGameBackend*>(backend)) {
    fake->fail_next(what == "update" ? platform::BackendOp::update_user_data
                    : what == "read" ? platform::BackendOp::get_user_data
                                     : platform::BackendOp::execute_script);
    return {};
  }
  if (auto* scripted = dynamic_cast<platform::ScriptedFailureBackend*>(backend)) {
    // The conditional yields the counter itself, not a copy, which is why ++ can change it. This
    // holds only while the three counters share one type.
    ++(what == "update" ? scripted->fail_updates : what == "read" ? scripted->fail_reads : scripted->fail_scripts);
    return {};
  }
  return "this backend cannot be told to fail";
}

// Absent state shows in two ways: the settings, text and popup keys are left out when their object
// does not exist, while single values such as spa_name turn null. Whoever reads the dump must
// expect both.
ojson options_section(engine::World& w) {
  ojson d;
  if (const auto* o = Json_OptionData::instance(w)) {
    d["Option_BGM"] = o->OptionData.Option_BGM;
    d["Option_SFX"] = o->OptionData.Option_SFX;
    d["Option_Notification"] = o->OptionData.Option_Notification;
    d["Option_Language"] = o->OptionData.Option_Language;
  }
  if (const auto* t = Json_TextData::instance(w)) {
    d["text_language"] = t->CurrentLanguage();
    const FontAsset* font = t->CurrentFont();
    d["font"] = font ? ojson(font->resource) : ojson(nullptr);
  }
  const auto* jm = JsonManager::instance(w);
  d["spa_name"] = jm && jm->tables() ? ojson(jm->tables()->user_data.UserData.UserData_StoreName) : ojson(nullptr);
  d["last_mail_link"] = OptionMailLog::of(w).last_link;
  if (const auto* o = UI_Option::instance(w)) {
    ojson p;
    // Reads the image on the button's own object; a missing button or a button without an image
    // gives null.
    const auto sprite = [](engine::Button* b) {
      auto* i = b ? b->object().get_component<engine::Image>() : nullptr;
      return i ? ojson(i->sprite) : ojson(nullptr);
    };
    p["Text_GameVer"] = o->Text_GameVer ? ojson(o->Text_GameVer->text()) : ojson(nullptr);
    p["Text_Name"] = o->Text_Name ? ojson(o->Text_Name->text()) : ojson(nullptr);
    p["Sprite_BGM"] = sprite(o->Btn_BGM);
    p["Sprite_SFX"] = sprite(o->Btn_SFX);
    // A missing toggle reads as false, the same as one that is switched off. The _cheat entry
    // below keeps the two apart by writing null.
    p["Notification_Toggle"] = o->Notification_Toggle && o->Notification_Toggle->active_self();
    p["FB_Status"] = o->FB_Status ? ojson(o->FB_Status->text()) : ojson(nullptr);
    p["FB_Btn"] = o->FB_Btn && o->FB_Btn->interactable;
    p["_cheat"] = o->_cheat ? ojson(o->_cheat->active_self()) : ojson(nullptr);
    d["popup"] = p;
  }
  // This window is reached through the popup list, so its key appears only when the popup is found
  // there and carries its window.
  if (auto* popup = engine::popups(w).find(UI_Popup_Storename::kPopup))
    if (auto* s = popup->window<UI_Popup_Storename>()) {
      d["store_name_popup"] = {{"store_name", s->store_name},
                               {"name_length", s->name_length},
                               {"isKorean", s->isKorean},
                               {"isDecision", s->isDecision},
                               {"refusal", s->refusal()},
                               {"field", s->name_field ? ojson(s->name_field->text()) : ojson(nullptr)}};
    }
  return d;
}

ojson cloud_section(engine::World& w) {
  ojson d;
  const auto* cloud = BackendCloudSave::instance(w);
  // Written in every dump, so a reader can tell a missing keeper from one whose upload counters
  // are still zero.
  d["keeper"] = cloud != nullptr;
  if (cloud) {
    d["auto_honor"] = cloud->auto_honor;
    d["auto_date"] = cloud->auto_date;
    d["uploads_sent"] = cloud->uploads_sent;
    d["uploads_done"] = cloud->uploads_done;
    d["uploads_failed"] = cloud->uploads_failed;
  }
  // The stored copy as this run last knew it: the last upload that succeeded, or the last read.
  d["stored"] = cloud && cloud->stored ? ojson{{"honor", cloud->stored->honor}, {"date", cloud->stored->date}}
                                       : ojson(nullptr);
  if (const auto* p = UI_Popup_CloudData::instance(w)) {
    // An existing window does not prove that its popup is showing, so visibility is asked for
    // separately.
    d["popup"] = {{"visible", popup_visible(w, UI_Popup_CloudData::kPopup)},
                  {"reads", p->reads()},
                  {"Value_Cloud_Honor", p->Value_Cloud_Honor},
                  {"TMP_Cloud_Honor", p->TMP_Cloud_Honor ? ojson(p->TMP_Cloud_Honor->text()) : ojson(nullptr)},
                  {"T_Cloud_Date", p->T_Cloud_Date ? ojson(p->T_Cloud_Date->text()) : ojson(nullptr)},
                  {"T_Upload", p->T_Upload ? ojson(p->T_Upload->text()) : ojson(nullptr)},
                  {"upload_key", p->upload_key()},
                  {"upload_enabled", p->Btn_Upload && p->Btn_Upload->interactable},
                  {"upload_sprite", p->Btn_Upload_Image ? ojson(p->Btn_Upload_Image->sprite) : ojson(nullptr)}};
  } else {
    // Here a missing window is written as null, whereas the options section leaves its popup key
    // out.
    d["popup"] = nullptr;
  }
  return d;
}

}  // namespace

// The two numbers after each help text are the least and the most arguments: none for the popups,
// one or two for cloud, exactly two for backend. The handlers index l.args without checking its
// size, so these limits must change together with what they read.
void register_option_commands(engine::World& world) {
  auto& c = world.script_commands();
  c.add("options", "options (opens the options popup as the main menu does)", 0, 0, cmd_options);
  c.add("cloud_popup", "cloud_popup (shows the cloud-save popup)", 0, 0, cmd_cloud_popup);
  c.add("cloud", "cloud restore [FILE] (restores the game from FILE's cloud copy or the backend's)", 1, 2, cmd_cloud);
  c.add("backend",
        "backend fail update|read|script (the next per-player data write or read, or server script call, fails)", 2, 2,
        cmd_backend);
  world.dump_sections().add("options", options_section);
  world.dump_sections().add("cloud", cloud_section);
}

}  // namespace pawspa
