/*
 * Registers the staff windows, their list entries and their dialogs with the component factory,
 * each under its type name. All but the hire desk come with a binder that copies named fields from
 * a FieldReader into the component's members. Massage and hair types mostly come in pairs with the
 * same member names, so function templates bind what a pair shares and small lambdas add what only
 * one of them has. Binders keep no state: they only fill the component they are given.
 */
#include "game/staff/staff_components.h"

#include "engine/ui/design.h"
#include "game/staff/ui_employee_staff_select.h"
#include "game/staff/ui_staff.h"
#include "game/staff/staff_training.h"
#include "game/staff/ui_staff_business_detail.h"
#include "game/staff/ui_staff_business_info.h"
#include "game/staff/ui_staff_detail.h"
#include "game/staff/ui_staff_info.h"
#include "game/staff/ui_staff_rest.h"
#include "game/staff/ui_staff_employee.h"
#include "game/staff/ui_staff_employee_result.h"

namespace pawspa {

namespace {

// Common part of four entry types: massage and hair, each in the staff list and in the rest
// window. A field added here must exist as a member in all four, or the template will not compile
// for the one that lacks it.
template <class Info>
void bind_entry(Info& c, engine::FieldReader& r) {
  // The key is plain text that the compiler cannot compare with the member beside it. Renaming a
  // member leaves the key as it was, and the key has to keep the spelling used in the data being
  // read, odd spellings included.
  r.ref("Staff_Info", c.Staff_Info, false);
  r.ref("Staff_Icon", c.Staff_Icon, false);
  r.ref("Staff_Name", c.Staff_Name, false);
  r.ref("Staff_Tired_Gauage", c.Staff_Tired_Gauage, false);
  // Colours, sprites and numbers go through read_optional, while links to other objects go through
  // ref, or refs for a list of them.
  r.read_optional("Staff_Tired_Color", c.Staff_Tired_Color);
  r.ref("Staff_MaxTired", c.Staff_MaxTired, false);
  r.ref("Staff_Feeling", c.Staff_Feeling, false);
  r.ref("Staff_Rest_Icon", c.Staff_Rest_Icon, false);
}

// Entries of the staff list. The text member is not bound here because the two kinds name it
// differently: TMP_Staff_Text for massage, TMP_Staff_Time for hair. Their lambdas add it.
template <class Info>
void bind_list_entry(Info& c, engine::FieldReader& r) {
  bind_entry(c, r);
  r.ref("Staff_Employee", c.Staff_Employee, false);
  r.ref("Staff_Working", c.Staff_Working, false);
}

// Entries of the rest window. Here both kinds call their text TMP_Staff_Text, so the template can
// bind it and no lambda is needed at registration.
template <class Info>
void bind_rest_entry(Info& c, engine::FieldReader& r) {
  bind_entry(c, r);
  r.ref("Staff_Null", c.Staff_Null, false);
  r.ref("TMP_Staff_Text", c.TMP_Staff_Text, false);
}

// Covers the massage detail window completely and the hair one but for TMP_Field_03. The numbering
// therefore jumps from TMP_Field_02 to Field_04_Text; the gap is the line that only hair has.
template <class Detail>
void bind_detail(Detail& c, engine::FieldReader& r) {
  r.ref("Field_Icon", c.Field_Icon, false);
  r.ref("Field_Tired", c.Field_Tired, false);
  r.ref("Staff_Feeling", c.Staff_Feeling, false);
  r.read_optional("Staff_Tired_Color", c.Staff_Tired_Color);
  r.ref("Field_Tired_Rest", c.Field_Tired_Rest, false);
  r.ref("Field_Name", c.Field_Name, false);
  r.ref("Field_Content", c.Field_Content, false);
  r.ref("TMP_Field_01", c.TMP_Field_01, false);
  r.ref("TMP_Field_02", c.TMP_Field_02, false);
  r.ref("Field_04_Text", c.Field_04_Text, false);
  r.ref("Traning_Price_Text", c.Traning_Price_Text, false);
  r.ref("Field_Fired", c.Field_Fired, false);
  r.ref("Field_Upgrade", c.Field_Upgrade, false);
  r.ref("Field_Rest", c.Field_Rest, false);
  r.ref("Btn_Rest", c.Btn_Rest, false);
  r.ref("TMP_Rest", c.TMP_Rest, false);
  r.ref("AD_Object", c.AD_Object, false);
  r.ref("AD_Text", c.AD_Text, false);
  r.ref("Btn_Rest_Decrease", c.Btn_Rest_Decrease, false);
  r.ref("Btn_Close", c.Btn_Close, false);
}

// Both training windows have just these three members to bind, so they use the template directly
// as their binder.
template <class C>
void bind_training(C& c, engine::FieldReader& r) {
  r.ref("toggle", c.toggle, false);
  r.ref("Btn_Confirm", c.Btn_Confirm, false);
  r.ref("Btn_Close", c.Btn_Close, false);
}

// Each numbered line is a pair, a Value text and a TrainingValue text. Two pairs are common to
// both kinds; the hair result adds a third in its own lambda.
template <class C>
void bind_result(C& c, engine::FieldReader& r) {
  r.ref("Field_01_Value_Text", c.Field_01_Value_Text, false);
  r.ref("Field_01_TrainingValue_Text", c.Field_01_TrainingValue_Text, false);
  r.ref("Field_02_Value_Text", c.Field_02_Value_Text, false);
  r.ref("Field_02_TrainingValue_Text", c.Field_02_TrainingValue_Text, false);
  r.ref("Btn_Confirm", c.Btn_Confirm, false);
}

// For the two windows that ask before a dismissal. The message window, UI_Staff_DismissMessage,
// has other members and is bound separately.
template <class C>
void bind_dismiss(C& c, engine::FieldReader& r) {
  r.ref("Btn_Confirm", c.Btn_Confirm, false);
  r.ref("Btn_Cancel", c.Btn_Cancel, false);
}

}  // namespace

// Each add ties a name to a type, and the same type has to appear in the template argument, the
// name and the binder's parameter. When copying an entry, change all of them: the compiler checks
// the binder's member names but cannot check the text of the name.
void register_staff_components(engine::ComponentFactory& f) {
  // The one type added without a binder, so no fields are read for it here.
  f.add<UI_Employee_Staff_Select>("UI_Employee_Staff_Select");
  // One window with three menus: business, massage and hair. Each has a menu object, a button,
  // sprites and a list of entries. The hair menu differs: it has no scroll reference, but adds
  // Opend_Hair, Require_Hair and Btn_Go_Hair.
  f.add<UI_Staff>("UI_Staff", [](UI_Staff& c, engine::FieldReader& r) {
    r.ref("GuideArrow", c.GuideArrow, false);
    r.ref("Menu_Business", c.Menu_Business, false);
    r.ref("Btn_Business", c.Btn_Business, false);
    r.read_optional("Sprite_Business", c.Sprite_Business);
    // Uses refs rather than ref because the member holds a list of entries; the massage and hair
    // lists below do the same.
    r.refs("List_Business_Staff", c.List_Business_Staff, false);
    r.ref("Scroll_Business", c.Scroll_Business, false);
    r.ref("Menu_Massage", c.Menu_Massage, false);
    r.ref("Btn_Massage", c.Btn_Massage, false);
    r.read_optional("Sprite_Massage", c.Sprite_Massage);
    r.refs("List_Massage_Staff", c.List_Massage_Staff, false);
    r.ref("Scroll_Massage", c.Scroll_Massage, false);
    r.ref("Menu_Hair", c.Menu_Hair, false);
    r.ref("Opend_Hair", c.Opend_Hair, false);
    r.ref("Require_Hair", c.Require_Hair, false);
    r.ref("Btn_Hair", c.Btn_Hair, false);
    r.read_optional("Sprite_Hair", c.Sprite_Hair);
    r.refs("List_Hair_Staff", c.List_Hair_Staff, false);
    r.ref("Btn_Go_Hair", c.Btn_Go_Hair, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  // Does not use bind_entry: it shares only Staff_Info, Staff_Icon and Staff_Name with the massage
  // and hair entries, and binds none of the tiredness, feeling or rest members that the template
  // requires.
  f.add<UI_Staff_Business_Info>("UI_Staff_Business_Info", [](UI_Staff_Business_Info& c, engine::FieldReader& r) {
    r.ref("Staff_Info", c.Staff_Info, false);
    r.ref("Staff_Locked", c.Staff_Locked, false);
    r.ref("Staff_Upgrade", c.Staff_Upgrade, false);
    r.ref("Staff_Icon", c.Staff_Icon, false);
    r.ref("Staff_Name", c.Staff_Name, false);
    r.ref("Work_Icon", c.Work_Icon, false);
    r.read_optional("Work_Sprites", c.Work_Sprites);
    r.read_optional("Work_time_sprite", c.Work_time_sprite);
    r.ref("Staff_Unique_Icon", c.Staff_Unique_Icon, false);
    // A plain value set in the data for each entry, not a link to another object.
    r.read_optional("current_num", c.current_num);
  });
  f.add<UI_Staff_Business_Detail>("UI_Staff_Business_Detail", [](UI_Staff_Business_Detail& c, engine::FieldReader& r) {
    r.ref("Field_Icon", c.Field_Icon, false);
    r.ref("Business_Icon", c.Business_Icon, false);
    r.read_optional("Sprite_Business_Icon", c.Sprite_Business_Icon);
    r.read_optional("Sprite_Working_Icon", c.Sprite_Working_Icon);
    r.ref("Field_Name", c.Field_Name, false);
    r.ref("Field_Content", c.Field_Content, false);
    r.read_optional("Sprite_Value_Icon", c.Sprite_Value_Icon);
    r.read_optional("TMP_Icons", c.TMP_Icons);
    r.ref("Field_01_Text", c.Field_01_Text, false);
    r.ref("TMP_Field_02", c.TMP_Field_02, false);
    r.ref("Next_Field_02", c.Next_Field_02, false);
    r.ref("Next_Field_02_Value_Text", c.Next_Field_02_Value_Text, false);
    r.ref("TMP_Field_03", c.TMP_Field_03, false);
    r.ref("Next_Field_03", c.Next_Field_03, false);
    r.ref("Next_Field_03_Value_Text", c.Next_Field_03_Value_Text, false);
    r.ref("Field_04", c.Field_04, false);
    r.ref("TMP_Field_04", c.TMP_Field_04, false);
    r.ref("Next_Field_04", c.Next_Field_04, false);
    r.ref("Next_Field_04_Value_Text", c.Next_Field_04_Value_Text, false);
    r.ref("Field_Employee", c.Field_Employee, false);
    r.ref("Field_Employee_Price", c.Field_Employee_Price, false);
    r.ref("Field_Upgrade", c.Field_Upgrade, false);
    r.ref("Field_Upgrade_Price", c.Field_Upgrade_Price, false);
    r.ref("Field_Upgrade_Gauge", c.Field_Upgrade_Gauge, false);
    r.ref("Field_Upgrade_RemainTime", c.Field_Upgrade_RemainTime, false);
    r.ref("SFX_Upgrade", c.SFX_Upgrade, false);
    r.ref("AD_Object", c.AD_Object, false);
    r.ref("Btn_Employee", c.Btn_Employee, false);
    r.ref("Btn_Upgrade", c.Btn_Upgrade, false);
    r.ref("Btn_AD", c.Btn_AD, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  // The template itself can be the binder when it reads everything the type needs. Its argument
  // must be written out here, while the calls inside the lambdas deduce it from c.
  f.add<UI_Staff_Massage_Training>("UI_Staff_Massage_Training", bind_training<UI_Staff_Massage_Training>);
  f.add<UI_Staff_Hair_Training>("UI_Staff_Hair_Training", bind_training<UI_Staff_Hair_Training>);
  f.add<UI_Staff_Massage_Training_Result>("UI_Staff_Massage_Training_Result", bind_result<UI_Staff_Massage_Training_Result>);
  // Shared pairs first, then the third pair that the massage result has no members for.
  f.add<UI_Staff_Hair_Training_Result>("UI_Staff_Hair_Training_Result", [](UI_Staff_Hair_Training_Result& c, engine::FieldReader& r) {
    bind_result(c, r);
    r.ref("Field_03_Value_Text", c.Field_03_Value_Text, false);
    r.ref("Field_03_TrainingValue_Text", c.Field_03_TrainingValue_Text, false);
  });
  f.add<UI_Staff_Massage_Confirm_Dismiss>("UI_Staff_Massage_Confirm_Dismiss", bind_dismiss<UI_Staff_Massage_Confirm_Dismiss>);
  f.add<UI_Staff_Hair_Confirm_Dismiss>("UI_Staff_Hair_Confirm_Dismiss", bind_dismiss<UI_Staff_Hair_Confirm_Dismiss>);
  // One message window with an icon value for each kind, massage_icon and hair_icon, beside a
  // single Icon reference.
  f.add<UI_Staff_DismissMessage>("UI_Staff_DismissMessage", [](UI_Staff_DismissMessage& c, engine::FieldReader& r) {
    r.ref("Icon", c.Icon, false);
    r.ref("Name", c.Name, false);
    r.ref("Content", c.Content, false);
    r.read_optional("massage_icon", c.massage_icon);
    r.read_optional("hair_icon", c.hair_icon);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  // The massage and hair entries differ only in the last member bound, the text that
  // bind_list_entry leaves out.
  f.add<UI_Staff_Massage_Info>("UI_Staff_Massage_Info", [](UI_Staff_Massage_Info& c, engine::FieldReader& r) {
    bind_list_entry(c, r);
    r.ref("TMP_Staff_Text", c.TMP_Staff_Text, false);
  });
  f.add<UI_Staff_Hair_Info>("UI_Staff_Hair_Info", [](UI_Staff_Hair_Info& c, engine::FieldReader& r) {
    bind_list_entry(c, r);
    r.ref("TMP_Staff_Time", c.TMP_Staff_Time, false);
  });
  // Massage needs nothing beyond the shared detail fields; the hair detail below wraps the same
  // template to add its extra line.
  f.add<UI_Staff_Massage_Detail>("UI_Staff_Massage_Detail", bind_detail<UI_Staff_Massage_Detail>);
  f.add<UI_Staff_Hair_Detail>("UI_Staff_Hair_Detail", [](UI_Staff_Hair_Detail& c, engine::FieldReader& r) {
    bind_detail(c, r);
    r.ref("TMP_Field_03", c.TMP_Field_03, false);
  });
  f.add<UI_Staff_Rest_Massage_Info>("UI_Staff_Rest_Massage_Info", bind_rest_entry<UI_Staff_Rest_Massage_Info>);
  f.add<UI_Staff_Rest_Hair_Info>("UI_Staff_Rest_Hair_Info", bind_rest_entry<UI_Staff_Rest_Hair_Info>);
  // Unlike UI_Staff, which binds lists of entries, this window binds one template and one panel
  // for each kind, along with a text named for the case of no resting staff.
  f.add<UI_Staff_Rest>("UI_Staff_Rest", [](UI_Staff_Rest& c, engine::FieldReader& r) {
    r.ref("popup", c.popup, false);
    r.ref("Menu_Massage", c.Menu_Massage, false);
    r.ref("Btn_Massage", c.Btn_Massage, false);
    r.read_optional("Sprite_Massage", c.Sprite_Massage);
    r.ref("Massage_Rest_Null_Text", c.Massage_Rest_Null_Text, false);
    r.ref("Massage_Template", c.Massage_Template, false);
    r.ref("panel_Massage_RestStaff", c.panel_Massage_RestStaff, false);
    r.ref("Menu_Hair", c.Menu_Hair, false);
    r.ref("Btn_Hair", c.Btn_Hair, false);
    r.read_optional("Sprite_Hair", c.Sprite_Hair);
    r.ref("Hair_Rest_Null_Text", c.Hair_Rest_Null_Text, false);
    r.ref("Hair_Template", c.Hair_Template, false);
    r.ref("panel_Hair_RestStaff", c.panel_Hair_RestStaff, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  // The hire window: a price text and a button for each kind, with one set of churu objects common
  // to both.
  f.add<UI_Staff_Employee>("UI_Staff_Employee", [](UI_Staff_Employee& c, engine::FieldReader& r) {
    r.ref("UI", c.UI, false);
    r.ref("GuideArrow", c.GuideArrow, false);
    r.ref("massage_price_txt", c.massage_price_txt, false);
    r.ref("hair_price_txt", c.hair_price_txt, false);
    r.ref("Churu_Icon", c.Churu_Icon, false);
    r.ref("Get_Churu", c.Get_Churu, false);
    r.ref("Video_Churu", c.Video_Churu, false);
    r.ref("Btn_Massage", c.Btn_Massage, false);
    r.ref("Btn_Hair", c.Btn_Hair, false);
    r.ref("Btn_Close", c.Btn_Close, false);
  });
  // The hire result window has a single set of texts for name, type and content, so massage and
  // hair candidates share it. Btn_Pick is the only button bound here by that prefix; UI_Repick and
  // UI_Share are bound as objects.
  f.add<UI_Staff_Employee_Result>("UI_Staff_Employee_Result", [](UI_Staff_Employee_Result& c, engine::FieldReader& r) {
    r.ref("UI", c.UI, false);
    r.ref("Employee_Staff", c.Employee_Staff, false);
    r.ref("UI_New", c.UI_New, false);
    r.ref("UI_Repick", c.UI_Repick, false);
    r.ref("UI_Share", c.UI_Share, false);
    r.ref("T_Name", c.T_Name, false);
    r.ref("T_Type", c.T_Type, false);
    r.ref("T_Content", c.T_Content, false);
    r.ref("Btn_Pick", c.Btn_Pick, false);
  });
}

}  // namespace pawspa
