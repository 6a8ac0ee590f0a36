#pragma once
// How each capital A..Z is written: the stroke paths the demonstration pen follows and
// the model is drawn from, so what the child sees, what the pen shows and what the
// judge counts as the letter are one and the same line.
//
// A path is a list of points in a 700 x 700 box whose centre (350, 350) is the model's
// position. A stroke ends where the separator (-1, -1) follows; a sharp corner is a
// separator and the corner point again, so the pen starts the next stroke straight.
#include <array>
#include <vector>

#include "engine/types.h"

inline constexpr engine::Vec2 stroke_separator{-1, -1};
inline constexpr int stroke_letter_count = 26;

inline bool is_stroke_separator(engine::Vec2 p) { return p.x == stroke_separator.x && p.y == stroke_separator.y; }

using stroke_table = std::array<std::vector<engine::Vec2>, stroke_letter_count>;

// Every letter's path, A first.
const stroke_table& stroke_paths();

// The stored path of letter 0..25 (A..Z), separators included; an empty path for any
// other index.
const std::vector<engine::Vec2>& letter_path(int letter);

// The same path cut into its strokes.
std::vector<std::vector<engine::Vec2>> letter_strokes(int letter);
