// The letter record: what it counts and how far, the three mix-ups it keeps, how it
// reads the child (met, recognised, written, sure; shaky), what it offers to practise,
// and its place in the save file: old files load with an empty record, a damaged entry
// costs only its letter, and a long life of play stays far below the file's limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "about/letter_map_text.h"
#include "core/letter_practice.h"
#include "core/letter_record.h"
#include "core/save_file.h"
#include "engine/random.h"
#include "language/speller.h"
#include "tests/support/game_world.h"

using namespace engine;
using test_support::GameWorld;

namespace {

constexpr int today = 20000;

TEST(LetterRecord, TakesEveryLetterOfTheAlphabetInEitherCaseAndNothingElse) {
  letter_record r;
  for (const char* l : {"a", "Č", "ž", "ch", "Ch", "Ů", "Q"}) r.met(l, today);
  for (const char* l : {"", "1", "@", "AB", "ß", "-1", "c h"}) r.met(l, today);
  EXPECT_EQ(r.letters(), (std::vector<std::string>{"A", "Č", "CH", "Q", "Ů", "Ž"}));
  EXPECT_EQ(r.find("CH")->counts[letter_stats::met], 2u);
  EXPECT_EQ(letter_record::alphabet().size(), 42u);
}

TEST(LetterRecord, CountsStopAtTheirCapAndTheLastDayOfEachIsKept) {
  letter_record r;
  for (std::uint32_t k = 0; k < letter_stats::cap + 10; ++k) r.recognised("A", today);
  r.traced("A", true, today + 3);
  r.traced("A", false, today + 5);
  const letter_stats& a = *r.find("a");
  EXPECT_EQ(a.counts[letter_stats::recognised], letter_stats::cap);
  EXPECT_EQ(a.counts[letter_stats::traced], 2u);
  EXPECT_EQ(a.counts[letter_stats::traced_strict], 1u);
  EXPECT_EQ(a.last_day[letter_stats::traced], today + 5);
  EXPECT_EQ(a.last_day[letter_stats::traced_strict], today + 3);
  EXPECT_EQ(a.last_day[letter_stats::recognised], today);
  EXPECT_EQ(a.last_any(), today + 5);
}

// Three places for what a letter was taken for: the most frequent keep theirs, whatever
// order the mix-ups come in, and a wrong case of the letter itself names none.
TEST(LetterRecord, KeepsTheThreeLettersItIsMostOftenTakenFor) {
  struct Case {
    const char* name;
    std::string taken;  // one mix-up a character
    std::vector<std::pair<std::string, std::uint32_t>> kept_first;  // the leaders, most first
  };
  const Case cases[] = {
      {"fewer than three", "DDP", {{"D", 2}, {"P", 1}}},
      {"a frequent one after many rare ones", "PQRSTUVWXDDDDDDDDDD", {{"D", 10}}},
      {"two frequent ones interleaved with rare ones", "DDPDQDRPSDTPUDPVDPWP", {{"D", 7}, {"P", 6}}},
  };
  for (const Case& c : cases) {
    letter_record r;
    for (char t : c.taken) r.confused("B", std::string(1, t), today);
    const auto& kept = r.find("B")->taken_for;
    ASSERT_LE(kept.size(), 3u) << c.name;
    for (std::size_t k = 0; k < c.kept_first.size(); ++k) {
      EXPECT_EQ(kept[k].first, c.kept_first[k].first) << c.name;
      EXPECT_GE(kept[k].second, c.kept_first[k].second) << c.name;
    }
    EXPECT_EQ(r.find("B")->counts[letter_stats::confused], c.taken.size()) << c.name;
  }
  letter_record r;
  r.confused("B", "b", today);
  r.confused("B", "", today);
  EXPECT_TRUE(r.find("B")->taken_for.empty());
  EXPECT_EQ(r.find("B")->counts[letter_stats::confused], 2u);
}

TEST(LetterRecord, ReadsEachLetterAsTheMapColoursIt) {
  letter_record r;
  r.met("M", today);
  r.met("R", today), r.recognised("R", today);
  r.recognised("W", today), r.traced("W", false, today);
  for (int k = 0; k < 3; ++k) r.recognised("S", today);
  r.traced("S", false, today);
  for (int k = 0; k < 4; ++k) r.recognised("B", today);
  r.traced("B", false, today);
  r.confused("B", "D", today), r.confused("B", "D", today);  // 2 wrong in 6: shaky
  for (int k = 0; k < 8; ++k) r.recognised("O", today);
  r.traced("O", false, today);
  r.confused("O", "Q", today);  // 1 wrong in 9: still sure
  EXPECT_EQ(r.level("A"), letter_level::not_met);
  EXPECT_EQ(r.level("M"), letter_level::met);
  EXPECT_EQ(r.level("R"), letter_level::recognised);
  EXPECT_EQ(r.level("W"), letter_level::written);
  EXPECT_EQ(r.level("S"), letter_level::sure);
  EXPECT_EQ(r.level("B"), letter_level::written);
  EXPECT_EQ(r.level("O"), letter_level::sure);
  EXPECT_EQ(r.sure_letters(), (std::vector<std::string>{"O", "S"}));
  EXPECT_EQ(r.shaky_letters(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(letter_map_summary(r, today), "Tento týden: 6 písmen, jistá: O, S; nejistá: B");
  EXPECT_EQ(letter_map_summary(letter_record{}, today), "Tento týden: 0 písmen, jistá: zatím žádná; nejistá: žádná");
  EXPECT_EQ(letter_map_detail(r, "B", today + 1),
            (std::vector<std::string>{"B: viděno 0×, napsáno 1×, poznáno 4×, spleteno 2×",
                                      "Plete si: B ↔ D 2×. Naposledy včera, spleteno včera."}));
  EXPECT_EQ(letter_map_detail(r, "A", today), (std::vector<std::string>{"A: zatím jsme se nepotkali"}));
}

TEST(LetterRecord, TheWeekCountsTheLettersOfItsSevenDaysAndTheWordsAgree) {
  letter_record r;
  r.met("A", today - 7);
  r.met("B", today - 6);
  r.met("C", today);
  EXPECT_EQ(r.letters_this_week(today), 2);
  EXPECT_EQ(count_of_letters(1), "1 písmeno");
  EXPECT_EQ(count_of_letters(3), "3 písmena");
  EXPECT_EQ(count_of_letters(5), "5 písmen");
  EXPECT_EQ(days_ago(today, today), "dnes");
  EXPECT_EQ(days_ago(today - 4, today), "před 4 dny");
}

TEST(LetterRecord, PractiseTheShakyLettersToppedUpWithTheLatestMet) {
  letter_record r;
  r.met("Z", today - 3);
  r.met("K", today - 1);
  r.met("Č", today);  // accented: not in the exercises' letter sets
  r.met("M", today - 2);
  r.confused("B", "D", today - 5), r.confused("D", "B", today - 5);
  EXPECT_EQ(r.practice_letters(5), "BDKMZ");
  EXPECT_EQ(r.practice_letters(7), "BDKMZAC");
  EXPECT_EQ(letter_record{}.practice_letters(5), "ABCDE");
}

TEST(LetterRecord, RoundTripsThroughTheSaveAndAnOlderSaveLoadsWithAnEmptyRecord) {
  GameWorld game;
  global_state& g = global();
  g.pismena.confused("B", "D", today);
  g.pismena.confused("B", "P", today - 2);
  g.pismena.traced("Ř", true, today - 1);
  g.pismena.met("CH", today);
  g.letters_excluded = "QW";
  const letter_record kept = g.pismena;
  const StoredEntries entries = save_entries();
  g.pismena.clear();
  apply_save_entries(entries);
  for (const auto& key : letter_record::alphabet()) {
    ASSERT_EQ(kept.find(key) == nullptr, g.pismena.find(key) == nullptr) << key;
    if (kept.find(key)) {
      EXPECT_EQ(*kept.find(key), *g.pismena.find(key)) << key;
    }
  }
  // A file from before the record: every other key as it was, the record empty.
  StoredEntries older;
  for (const auto& entry : entries)
    if (!entry.first.starts_with(letter_record::key_prefix)) older.push_back(entry);
  apply_save_entries(older);
  EXPECT_TRUE(g.pismena.empty());
  EXPECT_EQ(g.letters_excluded, "QW");
}

TEST(LetterRecord, AnEntryThatDoesNotReadCostsOnlyItsLetter) {
  const std::string good = "1,0,0,2,1|20000,0,0,20000,20000|D:1";
  const std::pair<std::string, StoredValue> bad[] = {
      {"pismeno_X", 5.0},                                          // not a text
      {"pismeno_1", good},                                         // not a letter
      {"pismeno_c", good},                                         // not in its key form
      {"pismeno_E", std::string("1,0,0,2|20000,0,0,20000|")},     // a count short
      {"pismeno_F", std::string("1,0,0,2,1|20000,0,0,20000,20000")},  // no mix-ups part
      {"pismeno_G", std::string("1,0,0,99999999,1|0,0,0,0,0|")},  // over the cap
      {"pismeno_H", std::string("1,0,0,2,1|0,0,0,0,0|H:1")},      // taken for itself
      {"pismeno_I", std::string("1,0,0,2,1|0,0,0,0,0|D:1,D:2")},  // twice the same
      {"pismeno_J", std::string("1,0,0,2,1|0,0,0,0,0|A:1,B:1,C:1,D:1")},  // four kept
      {"pismeno_K", std::string("1,0,0,2,1|0,0,0,0,0|d:1")},      // not in key form
      {"pismeno_L", std::string("-1,0,0,2,1|0,0,0,0,0|")},        // negative
      {"pismeno_M", std::string("1,0,0,2,1|0,0,0,0,0|D:0")},      // a mix-up never made
  };
  StoredEntries entries = {{"pismeno_A", good}};
  for (const auto& b : bad) entries.push_back(b);
  entries.emplace_back("pismeno_A", std::string("9,9,9,9,9|0,0,0,0,0|"));  // a second A: the first stands
  const letter_record r = letter_record::decode(entries);
  EXPECT_EQ(r.letters(), (std::vector<std::string>{"A"}));
  EXPECT_EQ(r.find("A")->counts[letter_stats::recognised], 2u);
  EXPECT_EQ(r.find("A")->taken_for, (std::vector<std::pair<std::string, std::uint32_t>>{{"D", 1}}));
}

// A child's whole childhood of answers: the file stays a few kilobytes, far under both
// the 32 KB aimed at and the loader's 64 KB limit, and reads back the same.
TEST(LetterRecord, AHundredThousandRandomAnswersKeepTheSaveUnder32KB) {
  GameWorld game;
  global_state& g = global();
  Random random(7);
  const auto& all = letter_record::alphabet();
  auto any = [&] { return all[static_cast<std::size_t>(random.range(0, static_cast<int>(all.size()) - 1))]; };
  for (int k = 0; k < 100000; ++k) {
    const int day = today + k / 300;
    switch (random.range(0, 3)) {
      case 0: g.pismena.met(any(), day); break;
      case 1: g.pismena.traced(any(), random.range(0, 1) == 1, day); break;
      case 2: g.pismena.recognised(any(), day); break;
      default: g.pismena.confused(any(), any(), day); break;
    }
  }
  save(game.eng());
  const auto size = std::filesystem::file_size(game.dir.path() / save_file_name);
  EXPECT_LT(size, 32u * 1024) << size;
  const letter_record kept = g.pismena;
  g.pismena.clear();
  load(game.eng());
  EXPECT_EQ(g.pismena.letters().size(), all.size());
  for (const auto& key : all) EXPECT_EQ(*kept.find(key), *g.pismena.find(key)) << key;
}

TEST(LetterRecord, TheLoaderRefusesASaveOver64KBAndStartsWithAnEmptyRecord) {
  GameWorld game(Size{1920, 1080}, false);
  global().pismena.met("A", today);
  StoredEntries entries = save_entries();
  entries.emplace_back("padding", std::string(ProtectedStorage::max_file_bytes, 'x'));
  ASSERT_TRUE(ProtectedStorage(game.dir.path().string()).save(save_file_name, entries));
  ASSERT_GT(std::filesystem::file_size(game.dir.path() / save_file_name), ProtectedStorage::max_file_bytes);
  game.begin();
  game.world.step(10);
  EXPECT_TRUE(global().pismena.empty());
  EXPECT_FALSE(std::filesystem::exists(game.dir.path() / save_file_name));  // set aside, not read
}

// A practice lends the live sets and never reaches the file: what the parent chose is
// saved while it lasts and comes back when it ends.
TEST(LetterPractice, LendsTheLiveSetsAndTheFileKeepsTheParentsChoice) {
  GameWorld game;
  global_state& g = global();
  g.letters_excluded = "XY", g.letters_excluded_nw = "Q", g.param_vp = 1, g.param_vp_nv = 0;
  start_practice("BDKMZ");
  EXPECT_EQ(g.letters_excluded, "ACEFGHIJLNOPQRSTUVWXY");
  EXPECT_EQ(g.letters_excluded_nw, g.letters_excluded);
  EXPECT_EQ(g.param_vp, 0);
  EXPECT_EQ(g.param_vp_nv, 0);
  const StoredEntries saved = save_entries();
  EXPECT_EQ(std::get<std::string>(*find_entry(saved, "letters_excluded")), "XY");
  EXPECT_EQ(std::get<std::string>(*find_entry(saved, "letters_excluded_nw")), "Q");
  EXPECT_EQ(std::get<double>(*find_entry(saved, "param_vp")), 1);
  EXPECT_EQ(std::get<double>(*find_entry(saved, "param_vp_nv")), 0);
  end_practice();
  EXPECT_EQ(g.letters_excluded, "XY");
  EXPECT_EQ(g.letters_excluded_nw, "Q");
  EXPECT_EQ(g.param_vp, 1);
}

// Five letters that make fewer than five words of the list get more, until they do.
TEST(LetterPractice, TheLettersAlwaysMakeAtLeastFiveWords) {
  GameWorld game;
  global_state& g = global();
  letter_record r;
  r.confused("X", "Q", today), r.confused("Q", "X", today), r.confused("W", "Y", today), r.confused("Y", "W", today);
  const std::string letters = practice_letters_for(r);
  EXPECT_EQ(letters.substr(0, 4), "QWXY");
  EXPECT_GT(letters.size(), 5u);
  start_practice(letters);
  EXPECT_TRUE(check_poscomb(g, true));
  end_practice();
  EXPECT_TRUE(g.letters_excluded.empty());
}

}  // namespace
