/*
 * Fills the cloud-copy popup and decides whether its upload button is live. Reads are requested
 * through BackendCloudSave; SetValue_CloudData takes the resulting honor and date, compares them
 * with the honor in ResourcesManager and the device clock, and ends in set_upload, which keeps
 * button, picture and label in step. Pressing the button hands over to CloudUpdate, and
 * Complete_CloudDate starts another read.
 */
#include "game/boot/ui_popup_clouddata.h"

#include "engine/text/datetime_format.h"
#include "engine/text/text_parse.h"
#include "engine/ui/design.h"
#include "game/boot/backend_cloud_save.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/text/json_text_data.h"

namespace pawspa {

namespace {

// Without a text table the key itself is shown.
std::string text_of(engine::World& w, const std::string& key) {
  auto* t = Json_TextData::instance(w);
  return t ? t->GetTextData(key) : key;
}

}  // namespace

void UI_Popup_CloudData::on_awake() {
  if (Btn_Upload) Btn_Upload->on_click.add([this] { Upload_CloudData(); });
}

void UI_Popup_CloudData::GetCloudData() {
  // Counted before the backend is looked up, so the count rises even when there is none to ask.
  ++reads_;
  if (auto* cloud = BackendCloudSave::instance(world())) cloud->OnGetCloudData();
}

void UI_Popup_CloudData::Complete_CloudDate() { GetCloudData(); }

void UI_Popup_CloudData::set_upload(bool enabled, const char* key) {
  upload_key_ = key;
  if (Btn_Upload) Btn_Upload->interactable = enabled;
  if (Btn_Upload_Image) Btn_Upload_Image->set_sprite(sprite_Upload[enabled ? 0 : 1]);
  if (T_Upload) T_Upload->set_text(text_of(world(), key));
}

void UI_Popup_CloudData::SetValue_CloudData(double honor, const std::string& date) {
  engine::World& w = world();
  Value_Cloud_Honor = honor;
  if (TMP_Cloud_Honor)
    TMP_Cloud_Honor->set_text(text_of(w, "Popup_Cloud_Message_03") + kHonorIconTag + engine::double_to_text(honor));
  if (T_Cloud_Date) T_Cloud_Date->set_text(text_of(w, "Popup_Cloud_Message_02") + " " + date);
  const auto* res = ResourcesManager::instance(w);
  const double device_honor = res ? res->Value_Honor : 0;
  // Equal honor needs no upload: 500 on both sides disables the button, while 499 in the copy goes
  // on to the date test.
  if (honor >= device_honor) return set_upload(false, "Popup_Upload_Button_02");
  // "Not Cloud Data" is no date: with honor on the device an upload is offered.
  const auto stored = engine::parse_general(date);
  if (!stored) return set_upload(true, "Popup_Upload_Button_00");
  const double age = w.device_clock().local_now().seconds_since(*stored);
  // At exactly 300 seconds the upload is still refused, at 301 it is offered. A copy dated ahead
  // of the device clock has a negative age and is refused too.
  if (age > kUploadAfterSeconds) set_upload(true, "Popup_Upload_Button_00");
  else set_upload(false, "Popup_Upload_Button_01");
}

void UI_Popup_CloudData::Upload_CloudData() {
  engine::World& w = world();
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(0);
  if (Btn_Upload) Btn_Upload->interactable = false;
  if (auto* cloud = BackendCloudSave::instance(w)) cloud->CloudUpdate();
}

void register_cloud_popup_components(engine::ComponentFactory& factory) {
  factory.add<UI_Popup_CloudData>("UI_Popup_CloudData", [](UI_Popup_CloudData& c, engine::FieldReader& r) {
    r.ref("Btn_Upload", c.Btn_Upload);
    r.ref("Btn_Upload_Image", c.Btn_Upload_Image);
    r.ref("T_Upload", c.T_Upload);
    r.ref("T_Cloud_Date", c.T_Cloud_Date);
    r.ref("TMP_Cloud_Honor", c.TMP_Cloud_Honor);
  });
}

}  // namespace pawspa
