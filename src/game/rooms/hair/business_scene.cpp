// The business staff's scene objects: the design designs/scenes/Main_Business (the five staff
// figures, the promotion and cleaning effects and the cleaning staff's spot lists), built after
// the rooms and handed to the manager the core made.
#include "engine/ui/design.h"
#include "game/rooms/hair/business_manager.h"

namespace pawspa {

namespace {

// Used for the existence test, the build and the error text, so all three name the same design.
constexpr const char* kBusinessDesign = "designs/scenes/Main_Business";

// The design's root component: what the manager takes over once the design is built.
class BusinessStaffFigures final : public engine::Component {
 public:
  engine::GameObject* Business_Staff_Counter = nullptr;
  engine::GameObject* Business_Staff_Promote = nullptr;
  engine::GameObject* Business_Staff_Promote_Effect = nullptr;
  engine::GameObject* Business_Staff_Service = nullptr;
  engine::GameObject* Business_Staff_Cleaning = nullptr;
  engine::GameObject* Business_Staff_Cleaning_Effect = nullptr;
  std::vector<engine::Vec3> Business_Staff_Cleaning_RandomPosition;
  std::vector<engine::Vec3> Business_Staff_Cleaning_Rest_RandomPosition;
  engine::GameObject* Business_Staff_Wig = nullptr;

  // Copies the object pointers and the two spot lists into the manager, replacing what it held. A
  // new figure needs a field above, a line here and a line in the reader below; without the line
  // here the manager never sees it.
  void hand_to(BusinessManager& m) const {
    m.Business_Staff_Counter = Business_Staff_Counter;
    m.Business_Staff_Promote = Business_Staff_Promote;
    m.Business_Staff_Promote_Effect = Business_Staff_Promote_Effect;
    m.Business_Staff_Service = Business_Staff_Service;
    m.Business_Staff_Cleaning = Business_Staff_Cleaning;
    m.Business_Staff_Cleaning_Effect = Business_Staff_Cleaning_Effect;
    m.Business_Staff_Cleaning_RandomPosition = Business_Staff_Cleaning_RandomPosition;
    m.Business_Staff_Cleaning_Rest_RandomPosition = Business_Staff_Cleaning_Rest_RandomPosition;
    m.Business_Staff_Wig = Business_Staff_Wig;
  }
};

}  // namespace

void register_business_components(engine::ComponentFactory& f) {
  // The strings are the field names looked up in the design's data, so renaming one means changing
  // the design as well. This has to run before `build_business_scene`, which searches the built
  // root for this component.
  f.add<BusinessStaffFigures>("BusinessStaffFigures", [](BusinessStaffFigures& m, engine::FieldReader& r) {
    r.ref("Business_Staff_Counter", m.Business_Staff_Counter);
    r.ref("Business_Staff_Promote", m.Business_Staff_Promote);
    r.ref("Business_Staff_Promote_Effect", m.Business_Staff_Promote_Effect);
    r.ref("Business_Staff_Service", m.Business_Staff_Service);
    r.ref("Business_Staff_Cleaning", m.Business_Staff_Cleaning);
    r.ref("Business_Staff_Cleaning_Effect", m.Business_Staff_Cleaning_Effect);
    // The spot lists may be absent from the design, in which case the vectors stay empty.
    r.read_optional("Business_Staff_Cleaning_RandomPosition", m.Business_Staff_Cleaning_RandomPosition);
    r.read_optional("Business_Staff_Cleaning_Rest_RandomPosition", m.Business_Staff_Cleaning_Rest_RandomPosition);
    r.ref("Business_Staff_Wig", m.Business_Staff_Wig);
  });
}

void build_business_scene(engine::World& w) {
  const auto managers = w.find_components<BusinessManager>(true);
  auto& designs = engine::designs(w);
  // A design that does not exist, one that fails to build and a root without the component all end
  // in a null `figures`, and so in the single error below.
  engine::GameObject* root = designs.exists(kBusinessDesign) ? designs.try_instantiate(kBusinessDesign) : nullptr;
  auto* figures = root ? root->get_component<BusinessStaffFigures>() : nullptr;
  // Returning here leaves the manager's figures as they were, null by default; `show` and
  // `set_working_flag` accept that.
  if (!figures) {
    w.log().error(std::string("scene design ") + kBusinessDesign + " not built; the business staff have no figures");
    return;
  }
  // Without a manager the design is still built but nobody takes its figures. If there are
  // several, only the first one found gets them.
  if (!managers.empty()) figures->hand_to(*managers.front());
}

}  // namespace pawspa
