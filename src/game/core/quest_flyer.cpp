/*
 * Flies quest rewards to their HUD icons and credits them on landing, or directly when no flyer is
 * free. fly_quest_reward looks for an inactive flyer of the kind, activates it and starts the
 * move. Get_Complete is the one landing path, reached from the tween, from a missing icon or from
 * land_quest_flyers. It ends by hiding the object, which is what marks the flyer as free again.
 */
#include "game/core/quest_flyer.h"

#include "engine/tween/tween.h"
#include "engine/tween/tween_actions.h"
#include "engine/ui/popup.h"
#include "game/core/game_manager.h"
#include "game/core/item_manager.h"
#include "game/core/object_pools.h"
#include "game/core/resources_manager.h"
#include "game/core/sound_manager.h"
#include "game/core/ui_get_item_text.h"

namespace pawspa {

namespace {

// Holds member pointers, not objects, so one static table serves whichever manager instances a
// world has.
struct KindFacts {
  engine::GameObject* ItemManager::*icon;
  engine::GameObject* Pooling_Item::*panel;
  const Pooling_Item::List Pooling_Item::*list;
  double punch;
  bool closes_attendance;
};

const KindFacts& facts(QuestFlyerKind kind) {
  // Rows must follow the order of QuestFlyerKind, whose value is the index.
  static const KindFacts kFacts[] = {
      {&ItemManager::UI_Apple_Icon, &Pooling_Item::Panel_Quest_Apple, &Pooling_Item::List_Item_Quest_Apple, 0.8, true},
      {&ItemManager::UI_Churu_Icon, &Pooling_Item::Panel_Quest_Churu, &Pooling_Item::List_Item_Quest_Churu, 1.0, true},
      {&ItemManager::UI_Honor_Icon, &Pooling_Item::Panel_Quest_Honor, &Pooling_Item::List_Item_Quest_Honor, 0.8, false},
      {&ItemManager::UI_Wool_Icon, &Pooling_Item::Panel_Quest_Wool, &Pooling_Item::List_Item_Quest_Wool, 0.8, false},
  };
  return kFacts[static_cast<int>(kind)];
}

}  // namespace

void credit_quest_reward(engine::World& w, QuestFlyerKind kind, int value) {
  auto* r = ResourcesManager::instance(w);
  if (!r) return;
  switch (kind) {
    case QuestFlyerKind::apple: r->Update_Apple("+", value, 1); break;
    case QuestFlyerKind::churu: r->Update_Churu("+", value, 1); break;
    case QuestFlyerKind::honor: r->Update_Honor("+", value, 0); break;
    case QuestFlyerKind::wool: r->Update_Wool("+", value); break;
  }
}

void QuestFlyer::Get_Quest_Reward(float pos_x, float pos_y) {
  engine::World& w = world();
  place({pos_x, pos_y, 0}, "Tutorial");
  auto* items = ItemManager::instance(w);
  engine::GameObject* icon = items ? items->*facts(kind_).icon : nullptr;
  // With no icon to fly to, the reward lands at once and is still credited.
  if (!icon) {
    Get_Complete();
    return;
  }
  in_flight_ = true;
  engine::move(object(), icon->position(), kFlySeconds).set_ease(engine::Ease::linear).on_complete([this] { Get_Complete(); });
}

void QuestFlyer::Get_Complete() {
  engine::World& w = world();
  in_flight_ = false;
  // An early landing from land_quest_flyers stops the move here, so its on_complete cannot credit
  // the value a second time.
  engine::kill_tweens(object());
  const KindFacts& f = facts(kind_);
  auto* items = ItemManager::instance(w);
  engine::GameObject* icon = items ? items->*f.icon : nullptr;
  if (auto* s = SoundManager::instance(w)) s->SFX_Sound(kLandingSound);
  if (auto* gm = GameManager::instance(w); gm && icon) gm->Punch_Scale_Size(*icon, f.punch);
  credit_quest_reward(w, kind_, quest_value);
  auto* texts = Pooling_UI_Item::instance(w);
  if (auto* text_object = texts ? texts->GetPooled_UI_Item_Text() : nullptr) {
    if (auto* text = text_object->get_component<UI_GetItemText>()) {
      text->Place_At(icon ? icon->position() : object().position());
      text->GetText(quest_value);
      text_object->set_active(true);
    }
  }
  sort_on("Tutorial");
  if (f.closes_attendance) engine::popups(w).hide("UI-Popup_Attendance");
  object().set_active(false);
}

bool fly_quest_reward(engine::World& w, QuestFlyerKind kind, int value, float pos_x, float pos_y) {
  auto* pool = Pooling_Item::instance(w);
  // Without a pool the list is empty, and the value is credited directly below the loop.
  const auto& list = pool ? pool->*facts(kind).list : Pooling_Item::List{};
  for (engine::GameObject* o : list) {
    if (!o || o->active_self()) continue;
    auto* flyer = o->get_component<QuestFlyer>();
    if (!flyer) continue;
    // Activation and quest_value come before the call because a missing icon makes
    // Get_Quest_Reward land immediately: activating afterwards would leave a spent flyer shown,
    // and a late value would credit the old amount.
    o->set_active(true);
    flyer->quest_value = value;
    flyer->Get_Quest_Reward(pos_x, pos_y);
    return true;
  }
  // Every flyer of the kind is in the air: the claim is already saved, so pay it now.
  credit_quest_reward(w, kind, value);
  return false;
}

void land_quest_flyers(engine::World& w) {
  auto* pool = Pooling_Item::instance(w);
  if (!pool) return;
  // The in_flight test passes over free flyers, whose quest_value may still hold an amount already
  // paid.
  for (auto list : {&Pooling_Item::List_Item_Quest_Apple, &Pooling_Item::List_Item_Quest_Churu,
                    &Pooling_Item::List_Item_Quest_Honor, &Pooling_Item::List_Item_Quest_Wool})
    for (engine::GameObject* o : pool->*list)
      if (auto* flyer = o ? o->get_component<QuestFlyer>() : nullptr; flyer && flyer->in_flight()) flyer->Get_Complete();
}

}  // namespace pawspa
