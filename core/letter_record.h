#pragma once
// What the child has done with each letter, for the parent's letter map and for
// practice of the letters the child is unsure of. Kept in the save file under keys of
// its own; every count saturates and every letter keeps at most three letters it was
// taken for, so the record never grows past a few kilobytes however long the child plays.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage.h"

// The day numbers are days since 1 January 1970 of the local calendar; 0 means never.
struct letter_stats {
  enum count { met, traced, traced_strict, recognised, confused, count_kinds };
  static constexpr std::uint32_t cap = 65535;  // a count stops here
  static constexpr std::size_t taken_kept = 3;

  std::array<std::uint32_t, count_kinds> counts{};
  std::array<int, count_kinds> last_day{};  // the day of the last of each
  // The letters taken for this one when it was sought, the most frequent first.
  std::vector<std::pair<std::string, std::uint32_t>> taken_for;

  bool empty() const;
  int last_any() const;
  bool operator==(const letter_stats&) const = default;  // the last day anything happened, 0 for never
};

// How the map colours a letter: each step includes what the one before asks.
enum class letter_level { not_met, met, recognised, written, sure };

class letter_record {
 public:
  // A letter of the game's alphabet in its key form ("A", "Č", "CH"), or "" when the text
  // is not one; either case is taken.
  static std::string key_of(std::string_view letter);
  // Every letter in the alphabet's order (A Á B C Č D Ď ... CH ... Ž), keys as key_of.
  // Nothing to destroy: the save at a quit from inside exit() still reads it.
  static const std::array<std::string_view, 42>& alphabet();

  // The letter was shown and said, or named by a task.
  void met(std::string_view letter, int day);
  // A writing pass; strict when the stricter check was on.
  void traced(std::string_view letter, bool strict, int day);
  // A right answer where this letter was sought.
  void recognised(std::string_view letter, int day);
  // A wrong answer where `sought` was sought and `taken` was chosen instead.
  void confused(std::string_view sought, std::string_view taken, int day);

  // nullptr when nothing was recorded for the letter.
  const letter_stats* find(std::string_view letter) const;
  letter_level level(std::string_view letter) const;
  // Recognised only now and then, or confused more than one time in four.
  bool shaky(std::string_view letter) const;
  bool empty() const { return letters_.empty(); }
  void clear() { letters_.clear(); }

  // The letters recorded at all, in the alphabet's order.
  std::vector<std::string> letters() const;
  // Letters with anything recorded on one of the 7 days up to `today`.
  int letters_this_week(int today) const;
  std::vector<std::string> sure_letters() const;
  std::vector<std::string> shaky_letters() const;
  // The letters to practise: the shaky ones, then the most recently met ones, then the
  // first of the alphabet, until there are at least `at_least`; capitals A to Z only,
  // since the letter sets of the exercises hold those.
  std::string practice_letters(std::size_t at_least) const;

  // One entry per letter recorded ("pismeno_A" = "..."), in the alphabet's order.
  void encode(engine::StoredEntries& into) const;
  // The record from a loaded file; an entry that does not read is left out on its own.
  static letter_record decode(const engine::StoredEntries& from);

  static constexpr std::string_view key_prefix = "pismeno_";

 private:
  letter_stats& at(const std::string& key);
  void bump(letter_stats& s, letter_stats::count c, int day);
  std::map<std::string, letter_stats> letters_;
};
