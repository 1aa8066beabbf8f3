#include "game/boot/boot_popups.h"

#include "engine/design.h"
#include "engine/popup.h"
#include "engine/ui.h"
#include "game/boot/boot_popup_windows.h"
#include "game/boot/json_text_data.h"
#include "game/boot/loading_scene.h"
#include "game/boot/title_scene.h"

namespace pawspa {

namespace {

// A label's text by key, for builds whose text components are not known to designs.
class KeyedText final : public engine::Component {
 public:
  std::string text_id;
  bool isAwake = false;
  engine::Label* cur_text = nullptr;

 protected:
  void start() override {
    engine::Label* label = cur_text ? cur_text : object().get_component<engine::Label>();
    if (!label) return;
    auto* texts = Json_TextData::instance(world());
    label->set_text(texts ? texts->GetTextData(text_id) : text_id);
  }
};

}  // namespace

bool show_popup(engine::World& world, const std::string& name) { return engine::popups(world).show(name) != nullptr; }

void hide_popup(engine::World& world, const std::string& name) { engine::popups(world).hide(name); }

bool popup_visible(engine::World& world, const std::string& name) { return engine::popups(world).is_visible(name); }

std::vector<std::string> visible_popups(engine::World& world) {
  std::vector<std::string> out;
  for (const auto* p : engine::popups(world).visible()) out.push_back(p->name());
  return out;
}

bool press_popup_button(engine::World& world, const std::string& path) {
  const auto slash = path.find('/');
  if (slash == std::string::npos) return false;
  engine::Popup* popup = engine::popups(world).find(path.substr(0, slash));
  if (!popup || !popup->visible()) return false;
  engine::GameObject* o = popup->object().find(path.substr(slash + 1));
  auto* button = o ? o->get_component<engine::Button>() : nullptr;
  return button && button->click();
}

void register_boot_components(engine::World& world) {
  auto& f = engine::designs(world).factory();
  f.add<TitleScene>("TitleScene");
  f.add<LoadingScene>("LoadingScene", [](LoadingScene& c, engine::FieldReader& r) {
    r.ref("Loading_Object", c.Loading_Object, false);
    r.ref("loading_char", c.loading_char, false);
    r.ref("progressbar", c.progressbar, false);
    r.read_optional("loading_anim", c.loading_anim);
  });
  f.add<Popup_Hide>("Popup_Hide", [](Popup_Hide& c, engine::FieldReader& r) { r.read("popup_name", c.popup_name); });
  f.add<UI_Popup_GDPR>("UI_Popup_GDPR", [](UI_Popup_GDPR& c, engine::FieldReader& r) {
    r.ref("Btn_Confirm", c.Btn_Confirm);
    r.ref("Btn_Privacy", c.Btn_Privacy);
  });
  f.add<TitlePopup_GuestLogin>("TitlePopup_GuestLogin", [](TitlePopup_GuestLogin& c, engine::FieldReader& r) {
    r.ref("Btn_Guest", c.Btn_Guest);
    r.ref("Btn_Close", c.Btn_Close);
  });
  f.add<UI_Popup_Update>("UI_Popup_Update", [](UI_Popup_Update& c, engine::FieldReader& r) {
    r.ref("Btn_Update", c.Btn_Update);
    r.ref("Btn_Cancel", c.Btn_Cancel);
  });
  f.add<UI_Popup_FB_Login>("UI_Popup_FB_Login", [](UI_Popup_FB_Login& c, engine::FieldReader& r) {
    r.read("popup", c.popup);
    r.ref("Btn_Connect", c.Btn_Connect);
  });
  if (!f.has("GetText"))
    f.add<KeyedText>("GetText", [](KeyedText& c, engine::FieldReader& r) {
      r.read("text_id", c.text_id);
      r.read_optional("isAwake", c.isAwake);
      r.ref("cur_text", c.cur_text, false);
    });
}

}  // namespace pawspa
