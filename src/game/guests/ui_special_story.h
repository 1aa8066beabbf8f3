#pragma once
// UI_Special_Story: the story window on the special-guest manager's story canvas. A story is one
// of the story table's thirteen lists, opened by its first index; each row is a page with the
// speaker's portrait (left and mirrored, or right), name and line. Next turns the page and, past
// the last one, runs the list's end action; skip runs it at once. The end action belongs to the
// list's first index: a first story seen for the first time chains to its follow-up or starts the
// guest's own effect; a replayed first story only closes the window.
#include <string>
#include <vector>

#include "engine/core/world.h"

namespace engine {
class Image;
class Label;
class ComponentFactory;
}  // namespace engine

namespace pawspa {

struct Data_Special_Story;

// A portrait: its picture and the atlas it is taken from.
struct StoryPortrait {
  std::string sprite_set;
  std::string sprite;
};

class UI_Special_Story final : public engine::Component {
 public:
  static constexpr int kPortraits = 29;

  std::vector<Data_Special_Story>* Cur_SpecialStory = nullptr;
  engine::Image* Story_NPC = nullptr;
  engine::Label* Story_Name = nullptr;
  engine::Label* Story_Message = nullptr;
  int Story_num = 0;
  std::vector<StoryPortrait> Story_sprites;  // the 29 portraits

  void Show_Story(int id);
  void Next_Story();
  void Story_Skip();
  void Story_Complete();
  void ResourcesLoad();

  // The first index of the list shown (0 before any).
  int shown_list() const { return list_id_; }

 protected:
  void awake() override;

 private:
  void show_row();
  void hide();
  int list_id_ = 0;
};

// "UI_Special_Story" {Story_NPC, Story_Name, Story_Message, optional Btn_Next and Btn_Skip}.
void register_story_components(engine::ComponentFactory& factory);

}  // namespace pawspa
