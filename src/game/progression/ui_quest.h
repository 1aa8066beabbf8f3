#pragma once
// The quest window ("UI-Popup_Quest"), built anew at every opening: the daily page (the day's
// accepted quests, claimable first, then running, then claimed, and the bonus panel whose count
// is the number of claimed quests) and the achievement page (the same three groups, one row every
// 0.01 s). A claim marks and saves the row, then flies its reward from the claim button. An
// achievement that offers an ad opens "UI-Popup_Confirm_AchievementBonus" before paying. The tab
// dots follow the two tables' claimable flags on every fixed step.
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace engine {
class ComponentFactory;
}

namespace pawspa {

struct Data_DailtyQuest;
struct Data_Achievement;

// How a row is shown, from its count, goal and claimed flag.
enum class QuestRowState { claimable, in_progress, claimed };
QuestRowState quest_row_state(int count, int goal, int complete);
// A count written short for the apples-earned achievements: 999, 2K, 1000K, 3M.
std::string ConvertValue(double value);

// What the rows and the bonus panel share: the parts drawn by the display state.
struct QuestRowParts {
  engine::Label* Content = nullptr;
  engine::Image* Progress = nullptr;
  engine::Label* Progress_Text = nullptr;
  engine::Label* Reward_Value_Text = nullptr;
  engine::Label* Reward_Text = nullptr;
  std::vector<std::string> Reward_Btn_Sprite;  // in progress, claimable or claimed
  engine::GameObject* Reward_Complete = nullptr;
  engine::GameObject* Quest_Complete = nullptr;
};

class UI_Daily_Quest final : public engine::Component {
 public:
  int Daily_num = 0;
  engine::Image* Daily_Icon = nullptr;
  QuestRowParts parts;
  int Reward_Value = 0;

  void Init_Data();
  void Daily_Complete();
  void Get_Quest_Honor();
  void Get_Quest_Apple();
  void Get_Quest_Wool();

 protected:
  void awake() override;

 private:
  Data_DailtyQuest* row() const;
};

class UI_Daily_Quest_Complete final : public engine::Component {
 public:
  QuestRowParts parts;

  void Init_Data();
  void Daily_Complete();
  void Get_Quest_Honor();

 protected:
  void awake() override;
};

class UI_Achievement_Quest final : public engine::Component {
 public:
  int Achievement_num = 0;
  engine::Image* Achievement_Icon = nullptr;
  QuestRowParts parts;
  int Reward_Value = 0;

  void Init_Data();
  void Check_Ad_Complete();
  // Pays `ad` times the reward; only an unclaimed row pays.
  void Achievement_Complete(int ad);
  void Get_Quest_Honor(int ad);
  void Get_Quest_Apple(int ad);
  void Get_Quest_Wool(int ad);
  Data_Achievement* row() const;

 protected:
  void awake() override;
  void on_destroy() override;
};

class UI_Quest final : public engine::Singleton<UI_Quest> {
 public:
  static constexpr const char* kPopup = "UI-Popup_Quest";
  static constexpr double kRowWait = 0.01;
  static constexpr int kTouch = 0;

  engine::Image* Btn_Achievement = nullptr;
  engine::Image* Btn_Daily = nullptr;
  std::vector<std::string> Sprite_Menu_Achievement;  // selected, other
  std::vector<std::string> Sprite_Menu_Daily;
  engine::GameObject* Quest_Achievement = nullptr;
  engine::GameObject* Quest_Daily = nullptr;
  engine::GameObject* Quest_Achievement_Point = nullptr;
  engine::GameObject* Quest_Daily_Point = nullptr;
  std::vector<std::string> Reward_SpriteAsset;  // by reward code: honor, apples, wool
  std::vector<std::string> Daily_Icons;         // by daily quest type
  std::vector<std::string> Achievement_Icons;   // by achievement type
  engine::GameObject* daily_template = nullptr;
  engine::GameObject* panel_Daily = nullptr;
  std::vector<engine::GameObject*> List_Daily;
  engine::GameObject* Daily_Complete = nullptr;
  engine::GameObject* achievement_template = nullptr;
  engine::GameObject* panel_Achievemnt = nullptr;
  std::vector<engine::GameObject*> List_Achievemnt;
  engine::GameObject* Btn_Close = nullptr;

  void Open_Quest();
  void SelectMenu(int id);
  void HidePopup();
  UI_Daily_Quest_Complete* bonus() const;
  // The shown tab: 0 daily, 1 achievements.
  int selected() const { return selected_; }

 protected:
  void on_awake() override;
  void on_destroy() override;
  void fixed_update(double dt) override;

 private:
  engine::Routine Create_DailyQuest();
  engine::Routine Create_Achievment();
  int selected_ = 0;
};

// The window, its rows and the ad bonus offer.
void register_quest_window_components(engine::ComponentFactory& factory);

}  // namespace pawspa
