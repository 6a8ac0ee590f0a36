#pragma once
// How each letter is written: the stroke paths the demonstration pen follows and the
// model is drawn from, so what the child sees, what the pen shows and what the judge
// counts as the letter are one and the same line.
//
// A model is one of the 42 letters (CH one of them) in one case: 0..25 are the capitals
// A..Z (their letter index), 26..41 the other capitals (Á Č Ď É Ě CH Í Ň Ó Ř Š Ť Ú Ů Ý Ž),
// 42..83 the small letters in alphabet order. A marked letter is its base letter's
// strokes with the mark as a separate last stroke (háček, čárka, kroužek); CH is C then H.
//
// A path is a list of points in a 700 x 700 box whose centre (350, 350) is the model's
// position. A stroke ends where the separator (-1, -1) follows; a sharp corner is a
// separator and the corner point again, so the pen starts the next stroke straight.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

inline constexpr engine::Vec2 stroke_separator{-1, -1};
inline constexpr int stroke_letter_count = 84;
inline constexpr int capital_model_count = 42;

inline bool is_stroke_separator(engine::Vec2 p) { return p.x == stroke_separator.x && p.y == stroke_separator.y; }

using stroke_table = std::array<std::vector<engine::Vec2>, stroke_letter_count>;

// Every model's path, A first.
const stroke_table& stroke_paths();

// The stored path of a model, separators included; an empty path for any other number.
const std::vector<engine::Vec2>& letter_path(int letter);

// The same path cut into its strokes.
std::vector<std::vector<engine::Vec2>> letter_strokes(int letter);

// The model of a letter in the case it is given ("Č", "č", "CH", "ch"), or -1.
int writing_model(std::string_view letter);
// The letter a model writes, in its case ("Č", "ch").
std::string model_letter(int model);
// The capital a model writes: the task's letter ("Č" for č).
std::string model_capital(int model);
