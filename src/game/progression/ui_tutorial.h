#pragma once
// UI_Tutorial: the dialogue box on the tutorial's dialogue canvas. It plays a chapter's lines one
// at a time (portrait, speaker and message); past the last line, or on skip, it runs the
// chapter's follow-up (its first spotlight step or its marking) and hides the canvas. Skip-all
// ends the whole opening tutorial at once with the purchases it would have made.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace pawspa {

struct Data_Tutorial;

// The Chinese welcome line that opens the first chapter; its showing is reported to the SDK.
inline constexpr const char* kTutorialWelcomePhrase = "欢迎来到Pawspa猫咪水疗馆";

class UI_Tutorial final : public engine::Singleton<UI_Tutorial> {
 public:
  static constexpr int kPortraits = 22;
  static constexpr double kPortraitX = 170;

  struct Portrait {
    std::string sprite_set;
    std::string sprite;
  };

  engine::GameObject* Tutorial_Canvas = nullptr;
  std::vector<Data_Tutorial>* Cur_Tutorial = nullptr;
  engine::Image* Tutorial_NPC = nullptr;
  engine::Label* Tutorial_Name = nullptr;
  engine::Label* Tutorial_Message = nullptr;
  int tutorial_num = 0;
  std::vector<Portrait> tutorial_sprites;
  // The skip-all control, shown only in the opening chapters while the last one is not done.
  engine::GameObject* Btn_AllSkip = nullptr;

  void Tutorial_Show(int id);
  void Next_Tutorial();
  void Tutorial_Skip();
  void Tutorial_AllSkip();
  void Temp_Trans(int id);
  void ResourcesLoad();

  // The chapter played (its first line's index; the id asked for when there is no table), and
  // the line shown.
  int chapter() const;
  const Data_Tutorial* line() const;

 protected:
  void on_awake() override;

 private:
  void show_line();
  void end_chapter(bool read_to_end);
  void hide_canvas();
  int asked_ = 0;
};

}  // namespace pawspa
