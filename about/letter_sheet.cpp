/*
 * Lays out a PDF in one pass: the map page first, then tracing pages with up to four letters each.
 * The map page borrows its grid and colours from the map screen's controller and its wording from
 * the letter map text, so a change there changes the paper too. Positions are worked out by hand
 * in page units, and each helper draws at the place it is given. The path is handed back only
 * after the sheet has been finished successfully.
 */
#include "about/letter_sheet.h"

#include <filesystem>

#include "about/controller_mapa_pismen.h"
#include "about/letter_map_text.h"
#include "engine/log.h"
#include "engine/print_sheet.h"
#include "exercises/writing_kit/writing_strokes.h"
#include "language/content_tables.h"
#include "language/letters.h"

using namespace engine;

namespace {

const Colour ink = rgb(0x001938);
const Colour faint = rgb(0xB8B8B8);
const Colour order_mark = rgb(0xE76F51);
constexpr float margin = 40;
// Sets the page breaks, the row a letter lands in and how many letters are asked for when none are
// shaky. The row spacing of 175 is chosen apart from it, so change the two together.
constexpr std::size_t letters_a_page = 4;

void map_page(PrintSheet& sheet, const letter_record& record, int today) {
  const float w = PrintSheet::page_width;
  sheet.text(w / 2, 70, "Mapa písmen", 28, ink, true, true);
  const std::string summary = letter_map_summary(record, today);
  // The line shrinks by half points until it fits between the margins, but stops at 8 even if it
  // is still too wide.
  float size = 13;
  while (size > 8 && sheet.text_width(summary, size) > w - 2 * margin) size -= 0.5f;
  sheet.text(w / 2, 100, summary, size, ink, false, true);
  const auto letters = letter_map_letters(record);
  const auto grid = controller_mapa_pismen::grid_for(letters.size(), 1920, 0, 1080);
  // The screen's grid, scaled to the page's width.
  const float s = (w - 2 * margin) / (grid.pitch * static_cast<float>(grid.columns));
  for (std::size_t k = 0; k < letters.size(); ++k) {
    const Vec2 c = grid.centre(k);
    // Taking off grid.left brings the grid's left edge to the margin. The 130 keeps the tiles
    // below the title and summary, and the tile's half side shrinks by the same scale as the
    // positions.
    const float x = margin + (c.x - grid.left) * s, y = 130 + c.y * s, half = grid.size * s / 2;
    // Drawn before the tile and 3 larger on every side, so the tile covers its middle and only a
    // red rim is left.
    if (record.shaky(letters[k])) sheet.rect(x - half - 3, y - half - 3, 2 * half + 6, 2 * half + 6, rgb(0xD62828), 9);
    const letter_level level = record.level(letters[k]);
    sheet.rect(x - half, y - half, 2 * half, 2 * half, controller_mapa_pismen::fill_of(level), 7);
    sheet.text(x, y + half * 0.35f, letters[k], half, level == letter_level::sure ? c_white : ink, true, true);
  }
  // Division rounded up, so a part-filled last row still counts: 26 letters in 10 columns give (26
  // + 9) / 10 = 3 rows. The legend is placed below that.
  const std::size_t rows = (letters.size() + static_cast<std::size_t>(grid.columns) - 1) / static_cast<std::size_t>(grid.columns);
  float y = 130 + grid.pitch * static_cast<float>(rows) * s + 30;
  static const std::pair<letter_level, const char*> steps[] = {{letter_level::not_met, "ještě ne"},
                                                               {letter_level::met, "viděné"},
                                                               {letter_level::recognised, "poznává"},
                                                               {letter_level::written, "píše"},
                                                               {letter_level::sure, "jisté"}};
  float x = margin;
  for (const auto& [level, name] : steps) {
    sheet.rect(x, y - 10, 12, 12, controller_mapa_pismen::fill_of(level), 3);
    sheet.text(x + 17, y, name, 10, ink);
    // Each step moves past the 12 wide swatch with its gap of 5, then the measured name, then 20
    // more, so names of different lengths stay evenly spaced.
    x += 17 + sheet.text_width(name, 10) + 20;
  }
  sheet.rect(x, y - 10, 12, 12, rgb(0xD62828), 3);
  sheet.text(x + 17, y, "nejisté", 10, ink);
  y += 34;
  for (const auto& key : record.letters()) {
    // The list does not go on to another page: once the next entry would start inside the bottom
    // margin, the remaining letters are left out. The test is made once an entry, so the two lines
    // of a letter stay together.
    if (y > PrintSheet::page_height - margin) break;
    const auto lines = letter_map_detail(record, key, today);
    for (const auto& line : lines) {
      float fs = 10;
      while (fs > 6 && sheet.text_width(line, fs) > w - 2 * margin) fs -= 0.5f;
      sheet.text(margin, y, line, fs, ink);
      y += 14;
    }
    y += 4;
  }
}

// The letter's strokes in a box of `box` points at (x, y): a whole model with its strokes
// numbered, or only a dotted line to trace.
void draw_letter(PrintSheet& sheet, int letter, float x, float y, float box, bool model) {
  // Stroke points are scaled so that 700 of their units span the box: in a box of 130, a point at
  // 350 lands 65 from its edge.
  const float s = box / 700;
  const auto strokes = letter_strokes(letter);
  int number = 0;
  for (const auto& stroke : strokes) {
    std::vector<Vec2> at;
    for (const Vec2& p : stroke) at.push_back({x + p.x * s, y + p.y * s});
    // A stroke with fewer than two points makes no line. It is skipped before the counter moves,
    // so the printed numbers have no gaps.
    if (at.size() < 2) continue;
    if (!model) {
      sheet.line(at, faint, 3.2f, 7);
      continue;
    }
    // The order matters: the wide pale band goes down first, the thin ink line runs along its
    // middle, and the numbered dot covers the start of both. The band's width scales with the box,
    // about 18 in a box of 130.
    sheet.line(at, faint, 96 * s);
    sheet.line(at, ink, 4, 9);
    // Where a stroke starts, and which way it goes: its number in a dot.
    sheet.circle(at[0].x, at[0].y, 8, order_mark);
    sheet.text(at[0].x, at[0].y + 4, std::to_string(++number), 11, c_white, true, true);
  }
}

void tracing_row(Engine& e, PrintSheet& sheet, const std::string& key, float top) {
  // The number is used below as an index into the picture words without a check, so the key must
  // be one that maps to 0 or more.
  const int letter = syntetizator_char(key);
  constexpr float box = 130, copy = 105, step = 78;  // a letter fills the middle of its box, so copies stand closer
  draw_letter(sheet, letter, margin, top, box, true);
  // Copies start at 170, 248 and 326; their boxes of 105 overlap by 27. Half the difference in box
  // height, 12.5, centres them on the model.
  for (int k = 0; k < 3; ++k) draw_letter(sheet, letter, margin + box + step * static_cast<float>(k), top + (box - copy) / 2, copy, false);
  const float pic_x = PrintSheet::page_width - margin - 90;
  const auto& words = tables().picture_words[static_cast<std::size_t>(letter)];
  // Only the first picture word is used. Without one the row has just its strokes, and a word
  // whose picture has no sprite info still gets its caption.
  if (!words.empty()) {
    if (const SpriteInfo* info = e.assets().sprite_info(words[0].picture))
      sheet.picture(e.assets().path(info->file), pic_x + 5, top + 10, 80, 80);
    const std::string caption = key + " jako " + words[0].word;
    float size = 12;
    while (size > 7 && sheet.text_width(caption, size, true) > 110) size -= 0.5f;
    sheet.text(pic_x + 45, top + box - 15, caption, size, ink, true, true);
  }
  sheet.line({{margin, top + box + 12}, {PrintSheet::page_width - margin, top + box + 12}}, faint, 0.6f);
}

}  // namespace

std::string write_letter_sheet(Engine& e, const letter_record& record, int today) {
  const std::string path = (std::filesystem::path(e.data_dir()) / letter_sheet_name).string();
  // A font without info gives an empty path instead of a null access.
  auto font_file = [&e](const char* name) {
    const FontInfo* info = e.assets().font_info(e.assets().font(name));
    return info ? e.assets().path(info->file) : std::string{};
  };
  PrintSheet sheet(path, font_file("H4"), font_file("H0"));
  if (!sheet.ok()) {
    log_line("Letter sheet: could not be started at " + path);
    return {};
  }
  map_page(sheet, record, today);
  std::vector<std::string> trace;
  for (const auto& key : record.shaky_letters())
    if (syntetizator_char(key) >= 0 && syntetizator_char(key) <= 25) trace.push_back(key);
  // Shaky letters outside 0 to 25 were passed over above, so this also applies when only such
  // letters are shaky. Each character becomes a key of one letter.
  if (trace.empty())
    for (char c : record.practice_letters(letters_a_page)) trace.emplace_back(1, c);
  for (std::size_t k = 0; k < trace.size(); ++k) {
    // True for the first letter too, which keeps the tracing rows off the map page. Five letters
    // make two tracing pages, with rows starting at 110, 285, 460 and 635.
    if (k % letters_a_page == 0) {
      sheet.new_page();
      sheet.text(PrintSheet::page_width / 2, 60, "Obtahuj písmenka", 24, ink, true, true);
      sheet.text(PrintSheet::page_width / 2, 84, "Čísla ukazují, kde která čára začíná a v jakém pořadí.", 11, ink, false, true);
    }
    tracing_row(e, sheet, trace[k], 110 + 175 * static_cast<float>(k % letters_a_page));
  }
  // A failure here also returns the empty string, so a caller never gets the path of a sheet that
  // was not completed.
  if (!sheet.finish()) {
    log_line("Letter sheet: could not be written to " + path);
    return {};
  }
  log_line("Letter sheet: " + path);
  return path;
}
