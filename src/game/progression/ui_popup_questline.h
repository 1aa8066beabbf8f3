#pragma once
// The three quest-line windows ("UI-Popup_GuideQuest", "UI-Popup_LunaQuest",
// "UI-Popup_AilyQuest"). A window shows its line's current quest (title, description, reward,
// progress) and one button: claim when the quest is complete, wait for the guide's promotion
// quest, else go (the camera turns to the room and a guide arrow bobs there). A claim marks the
// row and saves the table, flies the reward to the HUD, runs the line's check and 0.5 s later
// shows the next quest.
//
// The windows work alike: `QuestLineWindow` holds the one implementation, and each window class
// holds its own fields and operations under its line's names (`cur_Luna`, `LunaQest_Title`,
// `Show_LunaQuest_Content`...), which `QuestWindowFields` maps for the shared code.
#include <array>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/ui/ui.h"
#include "game/progression/progression_rows.h"
#include "game/progression/quest_line_checks.h"

namespace pawspa {

// The widgets, sprites and row fields of one window, by its own field names (specialised below).
template <class Window>
struct QuestWindowFields;

template <class Window>
class QuestLineWindow : public engine::Component {
 public:
  static constexpr int kButtonSound = 0;  // Touch

  // True once the last progress check found the shown quest complete; cleared at each refresh.
  bool isComplete = false;

  void Check_Progress();
  void Check_Complete();  // the button

 protected:
  void awake() override;
  void start() override;  // a finished line's window, filled while it was being built, closes now
  void on_destroy() override;

  void refresh();
  void get_current();
  void show_content();
  void get_reward();

 private:
  using Fields = QuestWindowFields<Window>;
  Window& self() { return static_cast<Window&>(*this); }
  QuestRowView shown() const;
  engine::Routine claim(int claimed);
  void go();
};

// The reward label's default icon sets by reward kind (apples, churu, wool), and the button's
// sprites: [0] waiting, [1] go, [2] claim. The designs may set their own.
using QuestSpriteSets = std::array<std::string, 3>;
inline const QuestSpriteSets kQuestRewardSets{"Sprites/Icons_Default", "Sprites/Icons_Default", "Sprites/Icons_Default"};
inline const QuestSpriteSets kQuestButtonSprites{"UI/Btn_Grey", "UI/Btn_Blue", "UI/Btn_Green"};

class UI_Popup_GuideQuest final : public QuestLineWindow<UI_Popup_GuideQuest> {
 public:
  // A copy of the shown row (a claim marks the table's own row by its id); index 0 once finished.
  Data_GuideQuest cur_Guide;
  engine::Label* GuideQest_Title = nullptr;
  engine::Label* GuideQest_Content = nullptr;
  engine::Label* GuideQuest_Reward = nullptr;
  QuestSpriteSets GuideQuest_Reward_SpriteSets = kQuestRewardSets;
  engine::GameObject* GuideQuest_RewardIcon = nullptr;  // a claimed reward's flyer starts here
  engine::Label* GuideQuest_Progress = nullptr;
  engine::GameObject* GuideQuest_Btn = nullptr;
  QuestSpriteSets GuideQuest_Btn_Sprites = kQuestButtonSprites;
  engine::Label* GuideQuest_Btn_Progress = nullptr;

  void Refresh_GuideQuest() { refresh(); }
  void GetCurrent_GuideQuest() { get_current(); }
  void Show_GuideQuest_Content() { show_content(); }
  void GetReward_GuideQuest() { get_reward(); }
  // Opens the facility shop on its massage tab and the massage category `id` in its detail panel.
  void Guide_MoveFacility_Massage(int id);
  // Opens the skill detail window on skill list position `id`.
  void Guide_MoveSkill_Massage(int id);
};

class UI_Popup_LunaQuest final : public QuestLineWindow<UI_Popup_LunaQuest> {
 public:
  Data_LunaQuest cur_Luna;
  engine::Label* LunaQest_Title = nullptr;
  engine::Label* LunaQest_Content = nullptr;
  engine::Label* LunaQuest_Reward = nullptr;
  QuestSpriteSets LunaQuest_Reward_SpriteSets = kQuestRewardSets;
  engine::GameObject* LunaQuest_RewardIcon = nullptr;
  engine::Label* LunaQuest_Progress = nullptr;
  engine::GameObject* LunaQuest_Btn = nullptr;
  QuestSpriteSets LunaQuest_Btn_Sprites = kQuestButtonSprites;
  engine::Label* LunaQuest_Btn_Progress = nullptr;

  void Refresh_LunaQuest() { refresh(); }
  void GetCurrent_LunaQuest() { get_current(); }
  void Show_LunaQuest_Content() { show_content(); }
  void GetReward_LunaQuest() { get_reward(); }
};

class UI_Popup_AilyQuest final : public QuestLineWindow<UI_Popup_AilyQuest> {
 public:
  Data_AilyQuest cur_Aily;
  engine::Label* AilyQest_Title = nullptr;
  engine::Label* AilyQest_Content = nullptr;
  engine::Label* AilyQuest_Reward = nullptr;
  QuestSpriteSets AilyQuest_Reward_SpriteSets = kQuestRewardSets;
  engine::GameObject* AilyQuest_RewardIcon = nullptr;
  engine::Label* AilyQuest_Progress = nullptr;
  engine::GameObject* AilyQuest_Btn = nullptr;
  QuestSpriteSets AilyQuest_Btn_Sprites = kQuestButtonSprites;
  engine::Label* AilyQuest_Btn_Progress = nullptr;

  void Refresh_AilyQuest() { refresh(); }
  void GetCurrent_AilyQuest() { get_current(); }
  void Show_AilyQuest_Content() { show_content(); }
  void GetReward_AilyQuest() { get_reward(); }
};

// The fields of each window; the design names them the same way (title_prefix + "_Title",
// prefix + "_Btn"...). The row's text keys come from its own fields.
#define PAWSPA_QUEST_WINDOW_FIELDS(Window, LineKind, Row, Cur, P, Q)                    \
  template <>                                                                            \
  struct QuestWindowFields<Window> {                                                     \
    static constexpr QuestLineKind line = QuestLineKind::LineKind;                       \
    static constexpr auto cur = &Window::Cur;                                            \
    static constexpr auto name_key = &Row::P##_Name;                                     \
    static constexpr auto content_key = &Row::P##_Content;                               \
    static constexpr auto title = &Window::P##Qest_Title;                                \
    static constexpr auto content = &Window::P##Qest_Content;                            \
    static constexpr auto reward = &Window::Q##_Reward;                                  \
    static constexpr auto reward_sets = &Window::Q##_Reward_SpriteSets;                  \
    static constexpr auto reward_icon = &Window::Q##_RewardIcon;                         \
    static constexpr auto progress = &Window::Q##_Progress;                              \
    static constexpr auto btn = &Window::Q##_Btn;                                        \
    static constexpr auto btn_sprites = &Window::Q##_Btn_Sprites;                        \
    static constexpr auto btn_progress = &Window::Q##_Btn_Progress;                      \
    static constexpr const char* title_prefix = #P "Qest";                               \
    static constexpr const char* prefix = #Q;                                            \
  };
PAWSPA_QUEST_WINDOW_FIELDS(UI_Popup_GuideQuest, guide, Data_GuideQuest, cur_Guide, Guide, GuideQuest)
PAWSPA_QUEST_WINDOW_FIELDS(UI_Popup_LunaQuest, luna, Data_LunaQuest, cur_Luna, Luna, LunaQuest)
PAWSPA_QUEST_WINDOW_FIELDS(UI_Popup_AilyQuest, aily, Data_AilyQuest, cur_Aily, Aily, AilyQuest)
#undef PAWSPA_QUEST_WINDOW_FIELDS

// The popup name of a line's window.
const char* quest_line_popup(QuestLineKind line);

}  // namespace pawspa
