/*
 * Polls the first task_prompt on every update and shows a speaker at 1.1 size while that prompt is
 * being said; a tap reaches the same prompt through say().
 */
#include "exercises/items/button_zopakovat.h"

#include "core/shared_ops.h"
#include "exercises/items/task_prompt.h"

using namespace engine;

void button_zopakovat::on_create() {
  if (depth == 0) depth = -100;  // level with the title bar's buttons
  sprite = engine().assets().sprite("spr_say_again");
  shape = Shape::circle(touch_radius);
}

void button_zopakovat::on_update() {
  // Cleared before the lookup, so with no prompt present the speaker stands at normal size.
  speaking_ = false;
  if (const auto* prompt = engine().first<task_prompt>()) speaking_ = prompt->being_said();
}

void button_zopakovat::on_tap() {
  Engine& e = engine();
  if (zopakovat_lock || task_over(e) || fader_locked(e)) return;
  if (auto* prompt = e.first<task_prompt>()) prompt->say();
}

void button_zopakovat::on_draw() {
  const float grow = speaking_ ? 1.1f : 1.0f;
  // A lock or a finished task dims the speaker to 0.4; a fade refuses the tap as well but leaves
  // the picture undimmed.
  const float dim = zopakovat_lock || task_over(engine()) ? 0.4f : 1.0f;
  engine().gfx().sprite(sprite, 0, x, y, SpriteStyle{grow, grow, 0, c_white, dim});
}

button_zopakovat* create_say_again(Engine& e) {
  e.destroy_all<button_zopakovat>();
  return e.create<button_zopakovat>(button_zopakovat::place_x, button_zopakovat::place_y, 0);
}
