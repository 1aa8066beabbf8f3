/*
 * Uploads the saved tables as one JSON record and reads that record back, either to show it in the
 * cloud popup or to decide on an automatic upload. CloudUpdate fills and dates the copy, and
 * BackendUpdateCloudData sends it. OnGetCloudData_forAutoUpdate fetches the record and passes on
 * to CompareTime, which may call CloudUpdate in turn. Both readers use ReadCopy to cut a record
 * down to its honor and date, and stored holds the facts last read or confirmed by an upload.
 */
#include "game/boot/backend_cloud_save.h"

#include "engine/text/datetime_format.h"
#include "engine/text/text_parse.h"
#include "game/boot/ui_popup_clouddata.h"
#include "game/core/game_manager.h"
#include "game/core/server_time.h"
#include "game/core/time_manager.h"
#include "game/player/json_user_data.h"
#include "game/save/json_manager.h"
#include "game/tables/save_cloud_fill.h"
#include "game/tables/saved_tables.h"
#include "game/text/json_text_data.h"
#include "platform/game_backend.h"

namespace pawspa {

namespace {

platform::GameBackend* backend_of(engine::World& w) { return w.service<platform::GameBackend>(); }

// The "CloudData" value of a read reply, or nullopt when the reply holds no record.
std::optional<std::string> record_of(const platform::BackendData& data) {
  auto it = data.find(BackendCloudSave::kKey);
  // Only a missing key counts as no record; a value that is present but unusable is passed on for
  // ReadCopy to refuse.
  if (it == data.end()) return std::nullopt;
  return it->second;
}

}  // namespace

void BackendCloudSave::on_awake() {
  // Only an object without a parent asks to be kept; a child is left to whatever happens to its
  // parent.
  if (!object().parent()) object().keep_across_scenes();
}

std::optional<BackendCloudSave::CopyFacts> BackendCloudSave::ReadCopy(const std::string& text, std::string& why) {
  // The code below takes the first Cloud_User row and a string Cloud_Date without testing for
  // them, so it relies on read_cloud_copy accepting only copies that have both.
  const std::optional<nlohmann::json> copy = read_cloud_copy(text, why);
  if (!copy) return std::nullopt;
  const nlohmann::json& user = copy->at("Cloud_User");
  const auto honor_field = user[0].find("UserData_Honor");
  // A missing honor field and one that is not a number both end as nullopt here and share one
  // message.
  const std::optional<double> honor =
      honor_field == user[0].end() ? std::nullopt : engine::json_to_double(*honor_field);
  if (!honor) {
    why = "the stored cloud honor is not a number";
    return std::nullopt;
  }
  // The date is handed on as text, unparsed, so callers must parse it and deal with a failure.
  return CopyFacts{*honor, copy->at("Cloud_Date").get<std::string>()};
}

void BackendCloudSave::CloudUpdate() {
  engine::World& w = world();
  auto* jm = JsonManager::instance(w);
  if (!jm || !jm->tables()) {
    w.log().error("cloud copy not built: the tables are not loaded");
    return;
  }
  SaveCloudData data;
  Fill_CloudData(data, *jm->tables());
  // A blocking network time query; the device clock when it fails.
  engine::DateTime now;
  if (auto* tm = TimeManager::instance(w)) {
    // The call leaves its result in current_ServerTime, so it has to come before the read.
    tm->GetServerTime(TimeType::None);
    now = tm->current_ServerTime;
  } else {
    ServerTime::of(w).Init();
    now = ServerTime::of(w).Now();
  }
  // CompareTime and OnGetCloudData read this text back with parse_general, so the format written
  // here must stay one that it understands.
  data.Cloud_Date = engine::format_iso(now);
  BackendUpdateCloudData(data);
}

void BackendCloudSave::BackendUpdateCloudData(const SaveCloudData& data) {
  engine::World& w = world();
  auto* backend = backend_of(w);
  if (!backend) {
    w.log().error("Got error setting user data Ancestor to UserData");
    w.log().error("no game backend");
    // This failure was never counted as sent, so uploads_failed can exceed uploads_sent.
    ++uploads_failed;
    return;
  }
  ++uploads_sent;
  const nlohmann::ordered_json copy = data.ToJson();
  // Honor is taken from the JSON being sent, or 0 when it has no user row. The callback holds its
  // own copy of the facts, so stored describes what was uploaded even if the tables change before
  // the reply.
  CopyFacts facts{copy["Cloud_User"].empty() ? 0.0 : copy["Cloud_User"][0].value("UserData_Honor", 0.0), data.Cloud_Date};
  backend->update_user_data(
      kKey, copy.dump(),
      [&w, facts] {
        w.log().info("Successfully updated Cloud data");
        if (auto* self = instance(w)) {
          ++self->uploads_done;
          self->stored = facts;
        }
        auto* popup = UI_Popup_CloudData::instance(w);
        // With no popup instance the success is only logged and counted, and the player gets no
        // message.
        if (!popup) return;
        popup->Complete_CloudDate();
        auto* gm = GameManager::instance(w);
        auto* texts = Json_TextData::instance(w);
        if (gm) gm->Send_System_Message(texts ? texts->GetTextData("Popup_Cloud_Message_00") : "Popup_Cloud_Message_00");
      },
      [&w](const platform::BackendError& e) {
        w.log().error("Got error setting user data Ancestor to UserData");
        w.log().error(e.report());
        if (auto* self = instance(w)) ++self->uploads_failed;
      });
}

void BackendCloudSave::OnGetCloudData_forAutoUpdate() {
  engine::World& w = world();
  // Cleared before the request, so a failed or empty read doesn't leave the values of an earlier
  // one behind.
  auto_honor = 0;
  auto_date.clear();
  auto* backend = backend_of(w);
  if (!backend) return OnError("no game backend");
  backend->get_user_data(
      {kKey},
      [&w](const platform::BackendData& data) {
        auto* self = instance(w);
        if (!self) return;
        const auto record = record_of(data);
        // Nothing is compared without a record, so this path does not create the first cloud copy.
        if (!record) {
          w.log().info("Null Cloud Data");
          return;
        }
        w.log().info("Get Cloud Data Success");
        std::string why;
        const auto facts = ReadCopy(*record, why);
        if (!facts) {
          w.log().error(why);
          return;
        }
        self->stored = facts;
        // CompareTime takes no arguments and reads these two fields, so they must be set before
        // the call.
        self->auto_honor = facts->honor;
        self->auto_date = facts->date;
        self->CompareTime();
      },
      [&w](const platform::BackendError& e) {
        if (auto* self = instance(w)) self->OnError(e.report());
      });
}

void BackendCloudSave::CompareTime() {
  engine::World& w = world();
  const auto date = engine::parse_general(auto_date);
  if (!date) {
    w.log().error("the stored cloud date is not a date: " + auto_date);
    return;
  }
  // A cloud date ahead of the current time gives a negative age, which holds the upload back.
  const double age = ServerTime::of(w).Now().seconds_since(*date);
  auto* jm = JsonManager::instance(w);
  const double honor = jm && jm->tables() ? jm->tables()->user_data.UserData.UserData_Honor : 0;
  // Both conditions must hold, and honor must be strictly higher. With an old enough copy at honor
  // 100, a local 120 uploads, while a local 100 or 80 leaves the cloud copy alone.
  if (age >= kAutoUpdateSeconds && honor > auto_honor) CloudUpdate();
}

void BackendCloudSave::OnGetCloudData() {
  engine::World& w = world();
  auto* backend = backend_of(w);
  if (!backend) return OnError("no game backend");
  backend->get_user_data(
      {kKey},
      [&w](const platform::BackendData& data) {
        const auto record = record_of(data);
        if (!record) {
          w.log().info("Null Cloud Data");
          if (auto* popup = UI_Popup_CloudData::instance(w)) popup->SetValue_CloudData(0, "Not Cloud Data");
          return;
        }
        w.log().info("Get Cloud Data Success");
        std::string why;
        const auto facts = ReadCopy(*record, why);
        const auto date = facts ? engine::parse_general(facts->date) : std::nullopt;
        if (!facts || !date) {
          w.log().error(facts ? "the stored cloud date is not a date: " + facts->date : why);
          return;
        }
        // Reached only once the date has parsed too, so a record refused above leaves stored as it
        // was.
        if (auto* self = instance(w)) self->stored = facts;
        if (auto* popup = UI_Popup_CloudData::instance(w))
          popup->SetValue_CloudData(facts->honor, engine::format_general(*date));
      },
      [&w](const platform::BackendError& e) {
        if (auto* self = instance(w)) self->OnError(e.report());
      });
}

// Serves the read requests only; the upload counters don't move.
void BackendCloudSave::OnError(const std::string& error) { world().log().error("cloud data not read: " + error); }

}  // namespace pawspa
