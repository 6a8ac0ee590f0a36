/*
 * Reads four tab-separated files into one set of tables shared by the whole process, and answers
 * lookups from it. Base letters go into arrays by index, marked letters and CH into maps by their
 * capital; each lookup finds the letter's alphabet row first and then picks the side with
 * is_marked_letter. Before load_content_tables has run, lookups find nothing. Loading again
 * replaces the tables, so pointers and references taken from them must not be kept across a load.
 */
#include "language/content_tables.h"

#include <sstream>

#include "engine/log.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"

namespace {

content_tables& loaded() {
  static content_tables t;
  return t;
}

// Empty fields in the middle are kept, but a tab at the very end adds no field: "A", tab, "AUTO",
// tab gives two parts, not three. The column checks in the loaders count fields this way.
std::vector<std::string> split(const std::string& line, char by) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, by)) parts.push_back(part);
  return parts;
}

// Takes a single capital only: "C" gives 2, while "c", "Č" and "CH" give -1 and their rows are
// skipped by the caller.
int letter_of(const std::string& field) {
  return field.size() == 1 && field[0] >= 'A' && field[0] <= 'Z' ? field[0] - 'A' : -1;
}

bool is_comment(const std::string& line) { return line.empty() || line[0] == '#'; }

}  // namespace

const content_tables& tables() { return loaded(); }

// Lower case comes first because s2n knows only the small accented letters: Č becomes č, then c.
// Other characters stay as they are, so "HOT DOG" looks for "word_hot dog".
engine::SoundId letter_word_clip(engine::Engine& e, std::string_view word) {
  std::string name = "word_";
  for (const std::string& c : utf8_chars(word)) {
    std::string plain = s2n(v2ss(c));
    for (char b : plain) name += b >= 'A' && b <= 'Z' ? char(b - 'A' + 'a') : b;
  }
  return e.audio().find(name);
}

const picture_word* first_picture_word(std::string_view letter) {
  const alphabet_letter* l = find_alphabet_letter(letter);
  if (!l) return nullptr;
  const content_tables& t = loaded();
  // CH has to take the map branch: its first byte is C, so the array index would give C's row
  // instead.
  if (!is_marked_letter(l->capital)) {
    const auto& row = t.picture_words[std::size_t(l->capital[0] - 'A')];
    return row.empty() ? nullptr : &row.front();
  }
  auto it = t.marked_picture_words.find(l->capital);
  return it == t.marked_picture_words.end() ? nullptr : &it->second;
}

const std::vector<std::string>& letter_words_of(std::string_view letter) {
  // Outlives the call, so a reference to "no words" stays valid for the caller.
  static const std::vector<std::string> none;
  const alphabet_letter* l = find_alphabet_letter(letter);
  if (!l) return none;
  const content_tables& t = loaded();
  if (!is_marked_letter(l->capital)) return t.letter_words[std::size_t(l->capital[0] - 'A')];
  auto it = t.marked_letter_words.find(l->capital);
  return it == t.marked_letter_words.end() ? none : it->second;
}

namespace {

// The marked letters' two tables: the same columns, keyed by the letter's capital.
void load_marked_tables(engine::Engine& e, content_tables& t) {
  // Accepts the capital spelling only, since lookups search the maps by capital; a row keyed "č"
  // or "Ch" would never be found. The first test also guarantees that the row pointer is not null.
  auto marked = [](const std::string& field) { return is_marked_letter(field) && find_alphabet_letter(field)->capital == field; };
  if (auto lines = e.assets().read_lines("picture_words_hacky.txt")) {
    for (const std::string& line : *lines) {
      if (is_comment(line)) continue;
      auto f = split(line, '\t');
      // The field count is tested before f[0] is read. A second row for the same letter is
      // skipped, so the first one wins.
      if ((f.size() != 4 && f.size() != 5) || !marked(f[0]) || t.marked_picture_words.contains(f[0])) {
        engine::log_line("Picture words: skipping a bad row: " + line);
        continue;
      }
      // The fourth field names both files: with "spr_" in front the picture, on its own the clip.
      picture_word& w = t.marked_picture_words[f[0]];
      w.word = f[1];
      w.picture = e.assets().sprite("spr_" + f[3]);
      w.clip = e.audio().find(f[3]);
    }
  } else {
    engine::log_line("Picture words: picture_words_hacky.txt not found");
  }
  if (auto lines = e.assets().read_lines("letter_words_hacky.txt")) {
    for (const std::string& line : *lines) {
      if (is_comment(line)) continue;
      auto f = split(line, '\t');
      if ((f.size() != 2 && f.size() != 3) || !marked(f[0]) || f[1].empty()) {
        engine::log_line("Letter words: skipping a bad row: " + line);
        continue;
      }
      t.marked_letter_words[f[0]].push_back(f[1]);
    }
  } else {
    engine::log_line("Letter words: letter_words_hacky.txt not found");
  }
}

}  // namespace

void load_content_tables(engine::Engine& e) {
  content_tables& t = loaded();
  // Starting from empty tables keeps a repeated load from adding the same words twice.
  t = content_tables{};
  if (auto lines = e.assets().read_lines("picture_words.txt")) {
    for (const std::string& line : *lines) {
      if (is_comment(line)) continue;
      auto f = split(line, '\t');
      // A fifth field is the spoken form, which only the clip's making reads.
      int letter = f.size() == 4 || f.size() == 5 ? letter_of(f[0]) : -1;
      // The -1 must be caught before it is used as an index. A letter's third valid row is
      // reported and skipped, which keeps the limit of two.
      if (letter < 0 || t.picture_words[std::size_t(letter)].size() >= 2) {
        engine::log_line("Picture words: skipping a bad row: " + line);
        continue;
      }
      picture_word& w = t.picture_words[std::size_t(letter)].emplace_back();
      w.word = f[1];
      w.picture = e.assets().sprite("spr_" + f[3]);
      w.clip = e.audio().find(f[3]);
    }
  } else {
    engine::log_line("Picture words: picture_words.txt not found");
  }
  if (auto lines = e.assets().read_lines("letter_words.txt")) {
    for (const std::string& line : *lines) {
      if (is_comment(line)) continue;
      auto f = split(line, '\t');
      int letter = f.size() == 2 || f.size() == 3 ? letter_of(f[0]) : -1;
      // A letter of 0 or more implies at least two fields, so f[1] exists when it is read.
      if (letter < 0 || f[1].empty()) {
        engine::log_line("Letter words: skipping a bad row: " + line);
        continue;
      }
      t.letter_words[std::size_t(letter)].push_back(f[1]);
    }
  } else {
    engine::log_line("Letter words: letter_words.txt not found");
  }
  load_marked_tables(e, t);
}
