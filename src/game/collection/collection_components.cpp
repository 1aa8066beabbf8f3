// The collection book's design components: the window, its four entry kinds and the five
// detail popups.
#include "engine/ui/design.h"
#include "game/collection/ui_dictionary.h"
#include "game/collection/ui_dictionary_info.h"

namespace pawspa {

namespace {

// A template lets one binder serve the three staff entry classes: it only needs members with these
// names, which they inherit from UI_DictionaryData_Staff. The text is the field's name in the
// design and the second argument the member it fills, so a field renamed in the design has to be
// renamed here too.
template <class C>
void bind_staff_entry(C& c, engine::FieldReader& r) {
  r.ref("dictionary_icon", c.dictionary_icon, false);
  r.ref("dictionary_name", c.dictionary_name, false);
  r.ref("dictionary_notice", c.dictionary_notice, false);
}

// Takes the base class so that both guest popups share one binding. Guest_Story, which only the
// special popup binds, is added in that popup's own registration.
void bind_guest_info(GuestInfoBase& c, engine::FieldReader& r) {
  r.ref("Guest_Image", c.Guest_Image, false);
  r.read_optional("Sprite_Guest", c.Sprite_Guest);
  r.read_optional("Sprite_Special_Guest", c.Sprite_Special_Guest);
  r.ref("Guest_Name", c.Guest_Name, false);
  r.ref("Guest_Content", c.Guest_Content, false);
  r.ref("TextField_01", c.TextField_01, false);
  r.ref("TextField_02", c.TextField_02, false);
  r.ref("TextField_03", c.TextField_03, false);
  r.ref("TextField_04", c.TextField_04, false);
  r.ref("TextField_05", c.TextField_05, false);
  r.ref("TextField_06", c.TextField_06, false);
  r.ref("TextField_07", c.TextField_07, false);
  r.ref("Btn_Share", c.Btn_Share, false);
  r.ref("Btn_Close", c.Btn_Close, false);
}

// Binds by member name, as bind_staff_entry does, so the three staff popups need no common base
// for it.
template <class C>
void bind_staff_info(C& c, engine::FieldReader& r) {
  r.ref("Staff_Image", c.Staff_Image, false);
  r.ref("Staff_Name", c.Staff_Name, false);
  r.ref("Staff_Content", c.Staff_Content, false);
  r.ref("Btn_Share", c.Btn_Share, false);
  r.ref("Btn_Close", c.Btn_Close, false);
}

}  // namespace

void register_collection_components(engine::ComponentFactory& f) {
  f.add<UI_Dictionary>("UI_Dictionary", [](UI_Dictionary& c, engine::FieldReader& r) {
    r.ref("Dictionary_Title", c.Dictionary_Title, false);
    r.ref("Dictionary_Guest", c.Dictionary_Guest, false);
    r.ref("Guest_Template", c.Guest_Template, false);
    r.ref("Panel_Guest", c.Panel_Guest, false);
    // The order in the design matters: a guest entry uses its row's Guest_Sprite_Num as the
    // position in one of these two lists, chosen by Guest_Type.
    r.read_optional("Sprite_Guest", c.Sprite_Guest);
    r.read_optional("Sprite_Special_Guest", c.Sprite_Special_Guest);
    r.ref("Dictionary_Staff", c.Dictionary_Staff, false);
    // The three staff templates below share this panel; their entries follow one another in a
    // single grid.
    r.ref("Panel_Staff", c.Panel_Staff, false);
    r.ref("Business_Template", c.Business_Template, false);
    // Staff pictures are picked by the row's position in its table, not by a number stored in the
    // row, so this list has to keep the table's order. The same holds for the massage and hair
    // lists.
    r.read_optional("Sprite_Business", c.Sprite_Business);
    r.ref("Massage_Template", c.Massage_Template, false);
    r.read_optional("Sprite_Massage", c.Sprite_Massage);
    r.ref("Hair_Template", c.Hair_Template, false);
    r.read_optional("Sprite_Hair", c.Sprite_Hair);
    r.ref("Btn_Prev", c.Btn_Prev, false);
    r.ref("Btn_Next", c.Btn_Next, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  // Cannot use bind_staff_entry: the badge is spelled Dictionary_Notice here, with a capital D.
  f.add<UI_DictionaryData_Guest>("UI_DictionaryData_Guest", [](UI_DictionaryData_Guest& c, engine::FieldReader& r) {
    r.ref("dictionary_icon", c.dictionary_icon, false);
    r.ref("dictionary_name", c.dictionary_name, false);
    r.ref("Dictionary_Notice", c.Dictionary_Notice, false);
  });
  f.add<UI_DictionaryData_Staff_Business>("UI_DictionaryData_Staff_Business", bind_staff_entry<UI_DictionaryData_Staff_Business>);
  f.add<UI_DictionaryData_Staff_Massage>("UI_DictionaryData_Staff_Massage", bind_staff_entry<UI_DictionaryData_Staff_Massage>);
  f.add<UI_DictionaryData_Staff_Hair>("UI_DictionaryData_Staff_Hair", bind_staff_entry<UI_DictionaryData_Staff_Hair>);
  // The lambda receives the concrete popup and hands it on as its GuestInfoBase.
  f.add<UI_DictionaryInfo_Guest>("UI_DictionaryInfo_Guest", [](UI_DictionaryInfo_Guest& c, engine::FieldReader& r) { bind_guest_info(c, r); });
  f.add<UI_DictionaryInfo_Special>("UI_DictionaryInfo_Special", [](UI_DictionaryInfo_Special& c, engine::FieldReader& r) {
    bind_guest_info(c, r);
    r.ref("Guest_Story", c.Guest_Story, false);
  });
  f.add<UI_DictionaryInfo_Staff_Business>("UI_DictionaryInfo_Staff_Business", bind_staff_info<UI_DictionaryInfo_Staff_Business>);
  f.add<UI_DictionaryInfo_Staff_Massage>("UI_DictionaryInfo_Staff_Massage", bind_staff_info<UI_DictionaryInfo_Staff_Massage>);
  f.add<UI_DictionaryInfo_Staff_Hair>("UI_DictionaryInfo_Staff_Hair", bind_staff_info<UI_DictionaryInfo_Staff_Hair>);
}

}  // namespace pawspa
