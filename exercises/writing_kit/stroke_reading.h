#pragma once
// What a tracing says stroke by stroke, read from the same ink and the letter's stroke
// paths the judge uses: how much of each stroke's line has ink on it, and how much of the
// ink strays far from every stroke. The grid judgement sees ink and model as two clouds
// of points, so a filled box or a letter with a bar left out can score like a good one;
// this reading tells which stroke is missing, and the stricter check is made of it.
#include <vector>

#include "engine/types.h"

struct stroke_reading {
  // The line of a stroke is looked at every few pixels; a point of it counts as written
  // when an ink dot's middle lies within cover_radius of it. That is a little inside the
  // model's band (48): another letter whose lines run within the band beside this one's,
  // as S does inside B, still leaves a part of some stroke unwritten.
  static constexpr float sample_step = 8;
  static constexpr float cover_radius = 42;
  // A dot whose middle is farther than this from every stroke lies outside the grey
  // band: the finger has left the letter.
  static constexpr float off_distance = 48;  // the model's pen radius
  // The stricter check: every stroke written over this share of its line, and no more
  // than this share of the dots off the letter. A careful tracing, swaying 20 either way
  // or kept 20 to one side, writes all of every stroke with no dot off; a stroke left
  // out keeps at most 56 % of its line, what its neighbours' ink reaches at the joints;
  // S over B writes 80 % of two of B's strokes; a coloured-in box puts a quarter of its
  // dots or more off the letter.
  static constexpr float strict_covered = 0.9f;
  static constexpr float strict_off = 0.15f;
  // Why a failed tracing failed, as the child is told.
  enum class reason_kind { stroke_missing, off_the_letter };

  std::vector<float> covered;  // one share 0..1 a stroke, in the letter's stroke order
  int ink = 0;                 // dots read
  int ink_off = 0;             // dots far from every stroke

  // The share of the dots off the letter; 0 with no ink.
  float off_share() const;
  // The stroke with the least of its line written, the first of equals; -1 for no stroke.
  int least_covered() const;
  // Every stroke written and little ink off the letter.
  bool strict_pass() const;
  // Ink far off outweighs a missing stroke: the whole letter is then what to keep to.
  reason_kind reason() const;
};

// Reads ink dots (their middles) against a letter's strokes, both in the same
// coordinates. A stroke of one point is a dot to touch.
stroke_reading read_strokes(const std::vector<std::vector<engine::Vec2>>& strokes, const std::vector<engine::Vec2>& ink);
