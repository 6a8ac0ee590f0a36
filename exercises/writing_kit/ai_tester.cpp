/*
 * Sorts the point (x, y) into one of four result codes from two independent lookups, one in the
 * ink index, one in the model.
 */
#include "exercises/writing_kit/ai_tester.h"

#include "exercises/writing_kit/ai_ghost.h"

using namespace engine;

void ai_tester::on_create() {
  shape = Shape::point();
  visible = false;
}

int ai_tester::ai_test(const ShapeIndex& ink, const ai_ghost* model) const {
  bool inked = ink.first_at(x, y) >= 0;
  bool on_model = model && model->ai_covers(x, y);
  if (inked) return on_model ? result_hit : result_stray;
  return on_model ? result_missed : result_nothing;
}
