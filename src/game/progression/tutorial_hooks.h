#pragma once
// The tutorial's side of the hub (CoreHooks.tutorial): the world's TutorialManager opens the
// chapters, runs the steps and holds the gates; the chapter lists are marked done as their own
// ends do. Without a manager in the scene each call does nothing.
#include "game/core/core_hooks.h"

namespace pawspa {

class TutorialManagerHooks final : public TutorialHooks {
 public:
  void Show_Tutorial(engine::World& w, int id) override;
  void Run_Step(engine::World& w, std::string_view name) override;
  bool* Gate(engine::World& w, std::string_view name) override;
  void Hide_Spotlight(engine::World& w, bool guide) override;
  void Complete(engine::World& w, TutorialList list) override;
  // With the hire chapter open its second step; else, before the rest chapter is done, the rest
  // steps by whether the first cushion is bought.
  void Room_Reached(engine::World& w) override;
  // The first chapter, the promote chapter or its guest, the rest chapters, or the hand-over
  // to the guide quests, by the chapters done.
  void Resume(engine::World& w) override;
};

}  // namespace pawspa
