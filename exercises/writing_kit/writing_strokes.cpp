/*
 * Builds the path of each model number and converts between numbers and letters. Capitals come
 * from a fixed table, small letters are assembled from arcs and lines, and marked letters and CH
 * are composed from those by model_path. paths() runs model_path once for each number and keeps
 * the table, which stroke_paths, letter_path and letter_strokes then read. model_path,
 * writing_model and model_letter share the same three number ranges and the same orders of
 * marked_letters and czech_alphabet, so a change to either has to reach all three.
 */
#include "exercises/writing_kit/writing_strokes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "language/czech_alphabet.h"

using engine::Vec2;

namespace {

// Cannot clash with a drawn point, since the coordinates in the tables here are all positive.
constexpr Vec2 cut = stroke_separator;
using path = std::vector<Vec2>;

// clang-format off
const std::array<path, 26> capitals = {{
  // A
  {{190, 522}, {362, 169}, cut, {362, 169}, {508, 531}, cut, {230, 418}, {484, 411}},
  // B
  {{191, 183}, {182, 528}, cut,
   {180, 177}, {377, 169}, {428, 174}, {463, 204}, {460, 257}, {423, 305}, {365, 335}, {182, 344}, cut,
   {182, 344}, {366, 329}, {437, 328}, {489, 358}, {511, 400}, {501, 443}, {451, 491}, {365, 523}, {186, 533}},
  // C
  {{501, 235}, {466, 198}, {423, 179}, {372, 174}, {308, 177}, {255, 204}, {220, 255}, {211, 323}, {206, 387},
   {212, 446}, {251, 495}, {307, 514}, {363, 523}, {425, 514}, {467, 498}, {506, 450}},
  // D
  {{203, 162}, {204, 540}, cut,
   {196, 156}, {236, 153}, {297, 156}, {363, 168}, {432, 205}, {474, 267}, {491, 318}, {483, 372}, {454, 432},
   {400, 475}, {319, 516}, {205, 538}},
  // E
  {{209, 167}, {205, 546}, cut, {215, 162}, {513, 164}, cut, {207, 339}, {451, 345}, cut, {204, 544}, {489, 536}},
  // F
  {{195, 156}, {201, 561}, cut, {199, 160}, {530, 154}, cut, {202, 343}, {488, 338}},
  // G
  {{520, 219}, {488, 180}, {449, 157}, {382, 150}, {316, 170}, {257, 207}, {217, 249}, {191, 310}, {175, 374},
   {167, 435}, {198, 497}, {253, 535}, {333, 544}, {424, 537}, {494, 495}, {535, 441}, {532, 390}, cut,
   {527, 384}, {463, 390}, {409, 384}, {303, 389}},
  // H
  {{191, 168}, {197, 540}, cut, {518, 144}, {499, 556}, cut, {191, 350}, {507, 329}},
  // I
  {{353, 150}, {356, 543}},
  // J
  {{453, 153}, {461, 201}, {466, 250}, {470, 303}, {469, 375}, {470, 431}, {452, 484}, {418, 522}, {365, 539},
   {319, 539}, {279, 515}, {235, 483}, {213, 431}},
  // K
  {{197, 156}, {193, 532}, cut, {521, 183}, {197, 396}, cut, {202, 392}, {502, 520}},
  // L
  {{277, 153}, {239, 524}, cut, {239, 524}, {475, 520}},
  // M
  {{140, 188}, {121, 515}, cut, {154, 183}, {332, 465}, cut, {332, 465}, {539, 194}, cut, {539, 194}, {560, 515}},
  // N
  {{165, 183}, {147, 518}, cut, {173, 190}, {529, 494}, cut, {529, 494}, {539, 174}},
  // O
  {{313, 158}, {276, 180}, {239, 210}, {207, 252}, {188, 312}, {172, 391}, {179, 454}, {214, 495}, {260, 524},
   {301, 537}, {346, 533}, {395, 520}, {444, 496}, {484, 438}, {507, 375}, {511, 312}, {503, 248}, {469, 193},
   {410, 157}, {364, 151}, {313, 158}},
  // P
  {{234, 167}, {226, 543}, cut,
   {223, 156}, {337, 152}, {395, 162}, {471, 187}, {497, 232}, {487, 296}, {444, 346}, {375, 375}, {289, 385},
   {227, 389}},
  // Q
  {{307, 136}, {263, 168}, {221, 211}, {185, 272}, {174, 343}, {192, 405}, {229, 450}, {306, 481}, {374, 478},
   {431, 454}, {484, 405}, {518, 344}, {525, 272}, {499, 202}, {448, 163}, {382, 134}, {318, 133}, cut,
   {388, 388}, {546, 580}},
  // R
  {{198, 176}, {180, 554}, cut,
   {202, 178}, {286, 171}, {354, 159}, {418, 158}, {486, 189}, {513, 237}, {493, 288}, {431, 343}, {377, 388},
   {312, 407}, {235, 410}, {190, 410}, cut,
   {190, 410}, {248, 406}, {312, 407}, {388, 429}, {446, 473}, {486, 509}, {510, 541}},
  // S
  {{463, 196}, {426, 169}, {355, 158}, {289, 165}, {240, 196}, {208, 236}, {207, 297}, {219, 354}, {287, 367},
   {376, 371}, {446, 369}, {497, 408}, {494, 471}, {443, 504}, {369, 534}, {285, 537}, {218, 525}, {177, 501}},
  // T
  {{159, 165}, {535, 158}, cut, {349, 164}, {339, 551}},
  // U
  {{215, 165}, {207, 217}, {207, 257}, {203, 303}, {203, 354}, {199, 410}, {219, 454}, {247, 490}, {287, 519},
   {324, 529}, {365, 520}, {405, 496}, {451, 468}, {475, 418}, {484, 367}, {487, 306}, {485, 248}, {487, 197},
   {482, 152}},
  // V
  {{180, 180}, {356, 507}, cut, {356, 507}, {517, 168}},
  // W
  {{96, 177}, {234, 507}, cut, {234, 513}, {352, 180}, cut, {352, 180}, {465, 495}, cut, {465, 495}, {604, 164}},
  // X
  {{508, 140}, {191, 550}, cut, {196, 166}, {486, 544}},
  // Y
  {{197, 161}, {328, 347}, cut, {328, 347}, {499, 167}, cut, {330, 344}, {320, 533}},
  // Z
  {{166, 170}, {502, 157}, cut, {502, 157}, {192, 525}, cut, {192, 525}, {495, 537}},
}};
// clang-format on

// ---- Building blocks of the other letters.

// An arc of the ellipse round (cx, cy), from angle a0 to a1 in degrees (0 to the right,
// 90 down, as on the screen), a point every 15 degrees or so.
path arc(float cx, float cy, float rx, float ry, float a0, float a1) {
  // The sign of a1 - a0 sets the direction: a rising angle runs clockwise on the screen, a falling
  // one anticlockwise. The step count is cut to a whole number and is at least 2, so -25 to -335
  // gives 310 / 15 = 20 steps and 21 points.
  path p;
  int steps = std::max(2, static_cast<int>(std::fabs(a1 - a0) / 15));
  // Both ends are included, so a neighbouring line can start exactly where the arc stops.
  for (int k = 0; k <= steps; ++k) {
    float a = (a0 + (a1 - a0) * static_cast<float>(k) / static_cast<float>(steps)) * std::numbers::pi_v<float> / 180;
    // Rounding to whole pixels lets joints be compared exactly in then().
    p.push_back({std::round(cx + rx * std::cos(a)), std::round(cy + ry * std::sin(a))});
  }
  return p;
}

// Strokes joined into one path: each a stroke of its own, with its separator.
path strokes(std::initializer_list<path> parts) {
  // The separator goes in before each part but the first, so a path neither starts with one nor,
  // as long as its last part has points, ends with one.
  path p;
  for (const path& part : parts) {
    if (!p.empty()) p.push_back(cut);
    p.insert(p.end(), part.begin(), part.end());
  }
  return p;
}

// Points appended to a stroke without a break: a curve running on into a line.
path then(path a, const path& b) {
  // A point equal to the current end is skipped, so a joint is not stored twice. In 'h' the arc
  // ends at (345 + 95, 425) = (440, 425), just where the line down begins. The first path is taken
  // by value, so the caller's copy stays as it was.
  for (Vec2 q : b)
    if (a.empty() || a.back().x != q.x || a.back().y != q.y) a.push_back(q);
  return a;
}

path line(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

// Every point of a path moved and scaled about (ax, ay); separators stay.
path placed(const path& p, float scale, float ax, float ay, float dx = 0, float dy = 0) {
  // Scales about (ax, ay) first and shifts by (dx, dy) after, so the shift is in final pixels.
  // Separators have to pass through untouched: is_stroke_separator compares exactly, and a moved
  // one would turn into an ordinary point.
  path out;
  for (Vec2 q : p)
    out.push_back(is_stroke_separator(q) ? q : Vec2{std::round(ax + (q.x - ax) * scale + dx), std::round(ay + (q.y - ay) * scale + dy)});
  return out;
}

// The small letters stand between the x-height 330 and the baseline 540; ascenders reach
// 150, descenders 630.
// clang-format off
path small_base(char c) {
  // Expects a lowercase letter a to z; anything else gives an empty path. The parts stand in
  // writing order, because the pen follows them as they are stored.
  switch (c) {
    case 'a': return strokes({arc(330, 435, 100, 105, -25, -335), line(440, 330, 440, 540)});
    // The bowl starts and ends at x = 345 - 94 = 251, practically on the stem at 250, and runs
    // clockwise over the top.
    case 'b': return strokes({line(250, 150, 250, 540), arc(345, 435, 100, 105, -160, 160)});
    case 'c': return arc(350, 435, 105, 105, -40, -320);
    case 'd': return strokes({arc(345, 435, 100, 105, -25, -335), line(445, 150, 445, 540)});
    // The bar ends at (455, 435), where the arc starts at angle 0. They are separate strokes
    // because the pen turns a sharp corner there.
    case 'e': return strokes({line(250, 435, 455, 435), arc(350, 435, 105, 105, 0, -320)});
    case 'f': return strokes({then(arc(380, 230, 70, 70, -20, -180), line(310, 230, 310, 540)), line(235, 340, 405, 340)});
    case 'g': return strokes({arc(340, 430, 95, 100, -25, -335), then(line(440, 330, 440, 565), arc(355, 565, 85, 65, 0, 160))});
    case 'h': return strokes({line(250, 150, 250, 540), then(arc(345, 425, 95, 90, -180, 0), line(440, 425, 440, 540))});
    // The dot comes last and is a short line of 24 pixels, not a single point.
    case 'i': return strokes({line(350, 330, 350, 540), line(350, 212, 350, 236)});
    case 'j': return strokes({then(line(390, 330, 390, 570), arc(320, 570, 70, 60, 0, 160)), line(390, 212, 390, 236)});
    case 'k': return strokes({line(260, 150, 260, 540), line(440, 330, 265, 450), line(300, 425, 450, 540)});
    case 'l': return line(350, 150, 350, 540);
    case 'm': return strokes({line(200, 330, 200, 540), then(arc(270, 410, 70, 75, -180, 0), line(340, 410, 340, 540)),
                              then(arc(410, 410, 70, 75, -180, 0), line(480, 410, 480, 540))});
    case 'n': return strokes({line(250, 330, 250, 540), then(arc(345, 425, 95, 90, -180, 0), line(440, 425, 440, 540))});
    // A full turn anticlockwise from the top, so the first and last points are both (350, 330).
    case 'o': return arc(350, 435, 105, 105, -90, -450);
    case 'p': return strokes({line(250, 330, 250, 630), arc(345, 435, 100, 105, -160, 160)});
    case 'q': return strokes({arc(345, 435, 100, 105, -25, -335), line(445, 330, 445, 630)});
    case 'r': return strokes({line(270, 330, 270, 540), arc(355, 425, 85, 85, -180, -45)});
    // The two arcs meet at (350, 439), as 384 + 55 = 492 - 53, and bend opposite ways, so the
    // letter is one unbroken stroke.
    case 's': return then(arc(350, 384, 80, 55, -30, -270), arc(350, 492, 82, 53, -90, 150));
    case 't': return strokes({then(line(330, 200, 330, 490), arc(390, 490, 60, 50, 180, 60)), line(250, 330, 430, 330)});
    case 'u': return strokes({then(line(250, 330, 250, 445), arc(345, 445, 95, 95, 180, 0)), line(440, 330, 440, 540)});
    case 'v': return strokes({line(240, 330, 350, 540), line(350, 540, 460, 330)});
    case 'w': return strokes({line(170, 330, 255, 540), line(255, 540, 350, 370), line(350, 370, 445, 540), line(445, 540, 530, 330)});
    case 'x': return strokes({line(250, 330, 450, 540), line(450, 330, 250, 540)});
    case 'y': return strokes({line(240, 330, 350, 540), line(460, 330, 300, 630)});
    case 'z': return strokes({line(250, 335, 450, 335), line(450, 335, 250, 535), line(250, 535, 455, 535)});
    default: return {};
  }
}
// clang-format on

// The marks, over a small letter (above the x-height) or a capital (above its top once it
// is drawn a quarter smaller).
path mark_stroke(letter_mark mark, bool capital) {
  // No mark reaches below this y. Over a small letter the háček spans 170 to 225 and the kroužek
  // 140 to 220, clear of the x-height at 330.
  float bottom = capital ? 140 : 225;
  switch (mark) {
    case letter_mark::hacek: return strokes({line(295, bottom - 55, 350, bottom), line(350, bottom, 405, bottom - 55)});
    case letter_mark::carka: return line(400, bottom - 72, 330, bottom);
    case letter_mark::krouzek: return arc(350, bottom - 45, 40, 40, -90, -450);
    default: return {};
  }
}

// Ď and Ť in small print carry the háček as a little stroke beside their tall stem.
path apostrophe(float x) { return line(x + 20, 150, x, 225); }

// Numbers outside the table give an empty path. Below 26 the table entry is returned as it is; 26
// is the first entry of marked_letters and 42 the first of czech_alphabet.
path model_path(int model) {
  if (model < 0 || model >= stroke_letter_count) return {};
  if (model < 26) return capitals[static_cast<std::size_t>(model)];
  const bool capital = model < capital_model_count;
  const alphabet_letter& l = capital ? *marked_letters()[static_cast<std::size_t>(model - 26)]
                                     : czech_alphabet()[static_cast<std::size_t>(model - capital_model_count)];
  // An empty base is how CH is recognised, and it has to be handled before base[0] is read below.
  // In capitals, C ends up at about x 48 to 303 and H at about 406 to 684, so the pair fits the
  // 700 box with a gap between.
  if (l.base.empty()) {  // CH: C then H, side by side
    if (capital)
      return strokes({placed(capitals[2], 0.85f, 356, 350, -181, 0), placed(capitals[7], 0.85f, 355, 350, 190, 0)});
    return strokes({placed(small_base('c'), 0.9f, 350, 435, -140, 0), placed(small_base('h'), 0.9f, 345, 435, 160, 0)});
  }
  // The base is a capital even for a small model, hence the offsets from 'A' below.
  const char base = l.base[0];
  if (capital) {
    // A quarter smaller and standing on the baseline, so the mark fits above it.
    path body = placed(capitals[static_cast<std::size_t>(base - 'A')], 0.75f, 350, 550);
    // A point at y = 150 moves to 550 - 400 * 0.75 = 250, which leaves 110 pixels up to the lowest
    // y of a mark, 140. The mark is added last, so it is also written last.
    return strokes({body, mark_stroke(l.mark, true)});
  }
  path body = small_base(static_cast<char>(base - 'A' + 'a'));
  // Plain letters leave here, so i keeps its dot and d and t keep their place; the cases below
  // concern marked letters only.
  if (l.mark == letter_mark::none) return body;
  if (base == 'I') body = line(350, 330, 350, 540);  // the čárka takes the dot's place
  // With scale 1 the anchor has no effect and this is a pure shift: the stem moves from x = 445 to
  // 375, making room for the little stroke between 495 and 515.
  if (base == 'D') return strokes({placed(body, 1, 0, 0, -70, 0), apostrophe(495)});
  // The crossbar's right end moves from 430 to 390, short of the little stroke at 420 to 440.
  if (base == 'T') return strokes({placed(body, 1, 0, 0, -40, 0), apostrophe(420)});
  return strokes({body, mark_stroke(l.mark, false)});
}

// Filled on the first call and kept until the program ends, so references into it can be held, as
// ai_shower does.
const stroke_table& paths() {
  static const stroke_table table = [] {
    stroke_table t;
    for (int k = 0; k < stroke_letter_count; ++k) t[static_cast<std::size_t>(k)] = model_path(k);
    return t;
  }();
  return table;
}

}  // namespace

const stroke_table& stroke_paths() { return paths(); }

// Returns a reference, so an unknown number needs the static empty path to refer to. A caller that
// uses up the points, like ai_shower, must work on its own copy.
const std::vector<Vec2>& letter_path(int letter) {
  static const std::vector<Vec2> none;
  return letter >= 0 && letter < stroke_letter_count ? paths()[static_cast<std::size_t>(letter)] : none;
}

// One stroke is open from the start and each separator opens the next. L gives two strokes of two
// points, with the corner (239, 524) in both.
std::vector<std::vector<Vec2>> letter_strokes(int letter) {
  std::vector<std::vector<Vec2>> strokes(1);
  for (Vec2 p : letter_path(letter)) {
    if (is_stroke_separator(p)) strokes.emplace_back();
    else strokes.back().push_back(p);
  }
  // Without this an empty path would yield one stroke of no points instead of no strokes.
  std::erase_if(strokes, [](const std::vector<Vec2>& s) { return s.empty(); });
  return strokes;
}

// The inverse of model_letter. Small letters are told apart first, then plain capitals, and what
// is left is a marked capital.
int writing_model(std::string_view letter) {
  const alphabet_letter* l = find_alphabet_letter(letter);
  if (!l) return -1;
  // alphabet_position has to agree with the index in czech_alphabet, by which model_path and
  // model_letter look the letter up again.
  if (letter == l->small && letter != l->capital) return capital_model_count + alphabet_position(letter);
  // "C" gives 'C' - 'A' = 2. CH has to count as marked here, as its first character alone would
  // also give 2.
  if (!is_marked_letter(l->capital)) return l->capital[0] - 'A';
  const auto& marked = marked_letters();
  // The search compares pointers, so marked_letters must point at the very records
  // find_alphabet_letter returns.
  return 26 + static_cast<int>(std::find(marked.begin(), marked.end(), l) - marked.begin());
}

// Uses the same ranges as model_path: 2 gives "C", 28 the capital at index 2 of marked_letters, 44
// the small letter at index 2 of czech_alphabet. Other numbers give an empty string.
std::string model_letter(int model) {
  if (model < 0 || model >= stroke_letter_count) return {};
  if (model < 26) return std::string(1, static_cast<char>('A' + model));
  if (model < capital_model_count) return std::string(marked_letters()[static_cast<std::size_t>(model - 26)]->capital);
  return std::string(czech_alphabet()[static_cast<std::size_t>(model - capital_model_count)].small);
}

// Goes through the letter itself, so both cases of a letter lead to the same record and the same
// capital.
std::string model_capital(int model) {
  const alphabet_letter* l = find_alphabet_letter(model_letter(model));
  return l ? std::string(l->capital) : std::string();
}
