#pragma once
// The judge's probe: a point set on one grid point after another during a judgement,
// asking whether ink, the model, both or neither are there.
#include "engine/engine.h"
#include "exercises/exercise_items.h"

class ai_ghost;

class ai_tester : public exercise_item {
 public:
  // What a probe finds, as the judge records it.
  static constexpr int result_hit = 1;      // ink on the model
  static constexpr int result_stray = 2;    // ink off the model
  static constexpr int result_missed = 0;   // the model without ink
  static constexpr int result_nothing = -1; // neither: not recorded

  void on_create() override;
  // The finding at the probe's position. `ink` holds the ink dots' shapes; `model` may be
  // absent (no model covers anything).
  int ai_test(const engine::ShapeIndex& ink, const ai_ghost* model) const;
};
