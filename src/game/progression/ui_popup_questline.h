#pragma once
// The three quest-line windows ("UI-Popup_GuideQuest", "UI-Popup_LunaQuest",
// "UI-Popup_AilyQuest"): one template over the line. A window shows its line's current quest
// (title, description, reward, progress) and one button: claim when the quest is complete, wait
// for the guide's promotion quest, else go (the camera turns to the room and a guide arrow
// bobs there). A claim marks the row and saves the table, flies the reward to the HUD, runs the
// line's check and 0.5 s later shows the next quest.
#include <array>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/progression/progression_rows.h"
#include "game/progression/quest_line_checks.h"

namespace pawspa {

template <QuestLineKind Line>
class UI_Popup_QuestLine : public engine::Component {
 public:
  static constexpr int kButtonSound = 0;  // Touch

  engine::Label* Title = nullptr;
  engine::Label* Content = nullptr;
  engine::Label* Reward = nullptr;
  // The reward label's icon sets by reward kind (apples, churu, wool).
  std::array<std::string, 3> Reward_Sprite_Sets{"Sprites/Icons_Default", "Sprites/Icons_Default", "Sprites/Icons_Default"};
  engine::GameObject* RewardIcon = nullptr;
  engine::Label* Progress = nullptr;
  engine::GameObject* Btn = nullptr;
  std::array<std::string, 3> Btn_Sprites{"UI/Btn_Grey", "UI/Btn_Blue", "UI/Btn_Green"};  // waiting, go, claim
  engine::Label* Btn_Progress = nullptr;
  bool isComplete = false;

  // The shown quest's id (0: the line is finished).
  int shown_index() const { return shown_.index; }

  void Refresh();
  void GetCurrent();
  void Show_Content();
  void Check_Progress();
  void Check_Complete();
  void GetReward();

 protected:
  void awake() override;
  void start() override;  // a finished line's window, filled while it was being built, closes now
  void on_destroy() override;

 private:
  QuestRowView shown_;
  engine::Routine claim(int claimed);
  void go();
};

using UI_Popup_GuideQuest = UI_Popup_QuestLine<QuestLineKind::guide>;
using UI_Popup_LunaQuest = UI_Popup_QuestLine<QuestLineKind::luna>;
using UI_Popup_AilyQuest = UI_Popup_QuestLine<QuestLineKind::aily>;

// The popup name of a line's window.
const char* quest_line_popup(QuestLineKind line);

}  // namespace pawspa
