/*
 * Builds the tick and the cross from thick line tracks and places one of them for an answered
 * item. The two definitions are registered on the first placement and reused after that. The
 * caller keeps the id of the placed animation in its slot, which is how the next call finds the
 * one to remove.
 */
#include "exercises/items/feedback.h"

using namespace engine;

namespace {

SequenceTrack stroke(Colour colour, float x, float y, float x2, float y2, float width, std::vector<SequenceKey> keys) {
  SequenceTrack t;
  t.kind = SequenceTrack::Kind::line;
  t.colour = colour;
  t.x2 = x2, t.y2 = y2, t.width = width;
  // Keys arrive as offsets from the stroke's start: the cross's stroke at -60 with a key at -14
  // lies at -74.
  for (auto& k : keys) k.x += x, k.y += y;
  t.keys = std::move(keys);
  return t;
}

void define(Engine& e) {
  // Finding the right-answer sequence stands for both, so the two must stay registered together.
  if (e.sequences().find(sequence_right)) return;
  const Colour green = rgb(0x2BB673), red = rgb(0xE63946);
  SequenceDef right;
  right.length = 40;
  right.tracks.push_back(stroke(green, -60, 0, 40, 45, 26, {{0, 0, 0, 0.2f, 0, 0}, {12, 0, 0, 1.1f, 0, 1}, {20, 0, 0, 1, 0, 1}}));
  // Starts where the short stroke ends: -60 + 40 = -20 and 0 + 45 = 45.
  right.tracks.push_back(stroke(green, -20, 45, 90, -110, 26, {{0, 0, 0, 0.2f, 0, 0}, {14, 0, 0, 1.1f, 0, 1}, {22, 0, 0, 1, 0, 1}}));
  e.sequences().define(sequence_right, right);

  SequenceDef wrong;
  wrong.length = 40;
  std::vector<SequenceKey> shake = {{0, 0, 0, 1, 0, 0}, {5, -14, 0, 1, 0, 1}, {10, 14, 0, 1, 0, 1}, {15, -10, 0, 1, 0, 1},
                                    {20, 10, 0, 1, 0, 1}, {25, -4, 0, 1, 0, 1}, {30, 0, 0, 1, 0, 1}};
  wrong.tracks.push_back(stroke(red, -60, -60, 120, 120, 24, shake));
  wrong.tracks.push_back(stroke(red, 60, -60, -120, 120, 24, shake));
  e.sequences().define(sequence_wrong, wrong);
}

}  // namespace

void place_feedback(Engine& e, bool right, float x, float y, float scale, InstanceId& slot) {
  define(e);
  if (Instance* old = e.find(slot)) old->destroy();
  Sequence* s = place_sequence(e, right ? sequence_right : sequence_wrong, x, y, scale);
  // The slot falls to 0 when nothing was placed, so it does not keep the destroyed animation's id.
  slot = s ? s->id() : 0;
}
