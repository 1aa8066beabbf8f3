/*
 * Declares the shop window, whose objects and sprite lists are public so that they can be filled
 * from outside; the code here only reads them. Tiles lead to the Go_Menu_Detail methods, and the
 * opened panel comes back through the singleton for its icon array and the arrow's state. The last
 * chosen tab is the only private state.
 */
#pragma once
// UI_Facility: the facility shop ("UI-Popup_Facility"). Three room tabs of category tiles, the
// icon arrays of all 32 categories, the openers of the three detail panels and the bobbing
// window arrow the quest lines point at a tile with.
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace pawspa {

class UI_Facility final : public engine::Singleton<UI_Facility> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Facility";
  // A pair of request codes: start() sends this one and on_destroy() sends the hide code.
  static constexpr int kNativeAd = 9001;
  static constexpr int kHideNativeAd = 9002;

  // Its active state doubles as a signal: a detail panel reads it on opening to learn whether a
  // quest was pointing here.
  engine::GameObject* GuideArrow = nullptr;
  engine::GameObject* Menu_Field = nullptr;
  std::vector<engine::GameObject*> Menu_Massage_Field;
  engine::GameObject* Menu_Massage = nullptr;
  engine::Image* Btn_Massage = nullptr;
  // Index 0 is the idle picture and 1 the chosen one, as in the other two tab lists.
  std::vector<std::string> Sprite_Massage;
  // Position k is the picture of the variant at position k, so the order must follow the
  // category's rows. The array's length also decides how many slots a panel shows.
  std::vector<std::string> Icon_Massage_Table, Icon_Massage_Counter, Icon_Massage_Window, Icon_Massage_Frame,
      Icon_Massage_Rug, Icon_Massage_Pond, Icon_Massage_Prop;
  std::vector<engine::GameObject*> Menu_Hair_Field;
  engine::GameObject* Menu_Hair = nullptr;
  // Open_Hair and Require_Hair are switched as opposites, by the saved flag that the hair room is
  // open.
  engine::GameObject* Open_Hair = nullptr;
  engine::GameObject* Require_Hair = nullptr;
  engine::Image* Btn_Hair = nullptr;
  std::vector<std::string> Sprite_Hair;
  std::vector<std::string> Icon_Hair_Salestand, Icon_Hair_Chair, Icon_Hair_Mirror, Icon_Hair_Prop, Icon_Hair_Lamp,
      Icon_Hair_Train;
  std::vector<engine::GameObject*> Menu_Restroom_Field;
  engine::GameObject* Menu_Restroom = nullptr;
  engine::Image* Btn_Restroom = nullptr;
  std::vector<std::string> Sprite_Restroom;
  std::vector<std::string> Icon_Restroom_Cushion, Icon_Restroom_Bookcase, Icon_Restroom_Snackbar, Icon_Restroom_Rug,
      Icon_Restroom_FaceRug;
  // Buttons of the layout (design wiring).
  engine::GameObject* Btn_Go_Hair = nullptr;
  engine::GameObject* Btn_Close = nullptr;

  void Select_Menu(int id);
  // id is a category's first id, such as 10100, not a variant's id.
  void Go_Menu_Detail_Massage(int id);
  void Go_Menu_Detail_Hair(int id);
  void Go_Menu_Detail_Restroom(int id);
  void Go_HairRoom();
  void Back_Menu_Field();
  void Update_Massage_Field_Icon();
  void Update_Hair_Field_Icon();
  void Update_Restroom_Field_Icon();

  void GuideQuest_MassageMat_02();
  void GuideQuest_MassageCounter();
  void GuideQuest_MassageWindow();
  void GuideQuest_RestBookCase();
  void GuideQuest_MassageMat_03();
  void GuideQuest_MassageFrame();
  void GuideQuest_RestSnackBar();
  void GuideQuest_RestSecondCushion();
  void LunaQuest_MassageMat_01_Bread();
  void LunaQuest_Cushion_01_Box();
  void LunaQuest_Rug_01_BodyScrub();
  void LunaQuest_MassageCounter_HighGrade();
  void LunaQuest_RestroomCarpet_01_PebbleGarden();
  void LunaQuest_MassageProp_01_CatBalloon();
  void AilyQuest_HairChiar_01();
  void AilyQuest_HairMirror_01();
  void AilyQuest_Salestand_01();
  void AilyQuest_Train_01();
  void UnActive_GuideQuest();

  // The tab chosen last (-1 before any); for the dump.
  int tab() const { return tab_; }

 protected:
  void on_awake() override;
  void start() override;
  void on_destroy() override;

 private:
  // Takes a row number of kArrows, 0 to 17.
  void point_arrow(int arrow);
  int tab_ = -1;
};

}  // namespace pawspa
