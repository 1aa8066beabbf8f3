#include "game/staff/staff_components.h"

#include "engine/ui/design.h"
#include "game/staff/ui_employee_staff_select.h"
#include "game/staff/ui_staff_employee.h"
#include "game/staff/ui_staff_employee_result.h"

namespace pawspa {

void register_staff_components(engine::ComponentFactory& f) {
  f.add<UI_Employee_Staff_Select>("UI_Employee_Staff_Select");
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
