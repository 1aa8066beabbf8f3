// The shipped windows show what a figure counts: every price the code writes as a bare number
// stands beside its currency's picture, and the business detail's work-time line shows the clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

const std::filesystem::path kDesigns = std::filesystem::path(PAWSPA_SOURCE_DATA_DIR) / "designs/popups";

json read_design(const std::string& name) {
  std::ifstream in(kDesigns / (name + ".json"));
  return json::parse(in);
}

// A node's list by reference (`value` would hand back a copy).
const json& list(const json& node, const char* key) {
  static const json empty = json::array();
  const auto it = node.find(key);
  return it != node.end() && it->is_array() ? *it : empty;
}

const json* component(const json& node, const std::string& type) {
  for (const auto& c : list(node, "components"))
    if (c.value("type", "") == type) return &c;
  return nullptr;
}

// The node at "Panel/Btn/Price" below the design's root.
const json* at(const json& design, const std::string& path) {
  const json* n = &design;
  std::size_t from = 0;
  while (n && from <= path.size()) {
    const std::size_t to = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, to - from);
    const json* next = nullptr;
    for (const auto& c : list(*n, "children"))
      if (c.value("name", "") == name) next = &c;
    n = next;
    from = to + 1;
  }
  return n;
}

TEST(DesignPrices, EveryBarePriceStandsBesideItsCurrencysPicture) {
  struct Case {
    const char* design;
    const char* price;  // the label the code fills with a bare number
    const char* icon;   // the picture beside it
  } cases[] = {
      {"UI-Popup_Employee_Staff_Select", "Panel/Btn_Massage/Price", "UI/Icon_Churu"},
      {"UI-Popup_Employee_Staff_Select", "Panel/Btn_Hair/Price", "UI/Icon_Churu"},
      {"UI-Popup_Staff_Massage_Detail", "Panel/Field_Upgrade/Traning_Price_Text", "UI/Icon_Churu"},
      {"UI-Popup_Staff_Hair_Detail", "Panel/Field_Upgrade/Traning_Price_Text", "UI/Icon_Churu"},
      {"UI-Popup_Staff_Business_Detail", "Panel/Field_Employee/Btn_Employee/Field_Employee_Price", "UI/Icon_Apple"},
      {"UI-Popup_Staff_Business_Detail", "Panel/Field_Upgrade/Btn_Upgrade/Field_Upgrade_Price", "UI/Icon_Apple"},
      {"UI-Popup_Facility_Info_Massage", "Panel/Button_Buy/Text_Price", "UI/Icon_Apple"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.design) + " " + c.price);
    const json design = read_design(c.design);
    const json* price = at(design, c.price);
    ASSERT_NE(price, nullptr);
    const std::string parent_path = std::string(c.price).substr(0, std::string(c.price).rfind('/'));
    const json* parent = at(design, parent_path);
    ASSERT_NE(parent, nullptr);
    const json* icon = nullptr;
    for (const auto& sibling : list(*parent, "children"))
      if (const json* img = component(sibling, "Image"); img && img->value("sprite", "") == c.icon) icon = &sibling;
    ASSERT_NE(icon, nullptr) << "no " << c.icon << " beside the price";
    // The picture stands left of the figure, clear of it.
    const double icon_right =
        (*icon)["position"][0].get<double>() + (*component(*icon, "RectTransform"))["size"][0].get<double>() / 2;
    const double text_left =
        (*price)["position"][0].get<double>() - (*component(*price, "RectTransform"))["size"][0].get<double>() / 2;
    EXPECT_LE(icon_right, text_left);
  }
}

// The line "Work time" + business icon + seconds: the icon tag takes the label's own picture set,
// whose first picture is the clock.
TEST(DesignPrices, TheWorkTimeLineShowsTheClock) {
  const json design = read_design("UI-Popup_Staff_Business_Detail");
  const json* line = at(design, "Panel/Line_Field_02/TMP_Field_02");
  ASSERT_NE(line, nullptr);
  const std::string set = component(*line, "Label")->value("sprite_set", "");
  ASSERT_EQ(set, "Sprites/Icons_Time");
  std::ifstream in(std::filesystem::path(PAWSPA_SOURCE_DATA_DIR) / (set + ".json"));
  const json sprites = json::parse(in);
  EXPECT_EQ(sprites["sprites"][0]["name"], "Icon_Time");
}

}  // namespace
