/*
 * Upkeep of a guest object between the steps of its visit: sorting of the promotion marker, the
 * tap collider, and the end of its walks when it is switched off.
 */
#include "game/guests/guest_behaviour_tree.h"

#include "engine/tween/tween_actions.h"
#include "engine/ui/input.h"
#include "engine/ui/render.h"

namespace pawspa {

void Guest_BehaviourTree::fixed_update(double) {
  // The lookup is repeated when the marker object changes, and on each step while no sprite has
  // been found.
  if (marker_of_ != promote_Luna || !marker_sprite_) {
    marker_of_ = promote_Luna;
    marker_sprite_ = promote_Luna ? promote_Luna->get_component<engine::SpriteRenderer>() : nullptr;
  }
  auto* marker = marker_sprite_;
  if (!marker || !guest_sprite) return;
  marker->sorting_layer = guest_sprite->sorting_layer;
  // A body at order 2 puts the marker at 1.
  marker->sorting_order = guest_sprite->sorting_order - 1;
}

void Guest_BehaviourTree::start() {
  staff_tired = 1.0;
  nowStaffAble = false;
  tap_collider();
}

engine::Collider2D* Guest_BehaviourTree::tap_collider() {
  if (!tap_area) tap_area = object().get_component<engine::BoxCollider2D>();
  return tap_area;
}

void Guest_BehaviourTree::on_disable() {
  // Routines end with the object's activity; its walks are tweens, which would run on.
  engine::kill_tweens(object());
}

}  // namespace pawspa
