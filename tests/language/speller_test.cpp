// The word list: loading, the word finder, and the letter-set checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "core/global_state.h"
#include "engine/text_layout.h"
#include "language/letters.h"
#include "language/speller.h"
#include "language/word_list.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"

using namespace engine;

namespace {

// Two ways to fill the list: words() puts it straight into the global state, for tests of the
// finder and the checks, while load_file() writes a real file and runs the loader on it.
struct SpellerTest : ::testing::Test {
  test_support::GameWorld game;
  void words(std::vector<std::string> list) {
    global().words = std::move(list);
    // The count is stored apart from the vector, so whoever replaces the list has to update both.
    global().words_count = static_cast<int>(global().words.size());
  }
  void load_file(const std::string& bytes) {
    // Binary mode keeps the bytes exactly as given. The stream is a temporary, so the file is
    // closed at the end of this statement, before the loader opens it.
    std::ofstream(game.dir.path() / "spell.dll", std::ios::binary) << bytes;
    std::ofstream(game.dir.path() / "manifest.txt") << "";
    game.world.assets.load(game.dir.path().string());
    speller_load(game.eng(), global());
  }
};

TEST_F(SpellerTest, LoadingCleansLinesAndStopsAtEnd) {
  // Control characters are dropped even inside a word, so "ko\vč\bka" becomes "kočka". Outer
  // blanks are trimmed, the empty line vanishes, and "nikdy" is not read because it follows END.
  load_file("pes\nko\vč\bka\n\n  les\t\nEND\nnikdy\n");
  EXPECT_EQ(global().words, (std::vector<std::string>{"pes", "kočka", "les"}));
  EXPECT_EQ(global().words_count, 3);
  // A second load replaces the first list, giving 2 words and not 5, and END counts even without a
  // line break after it.
  load_file("dva\ntri\nEND");
  EXPECT_EQ(global().words_count, 2);
}

TEST_F(SpellerTest, AnyBytesLoadAndLinesThatAreNotTextAreSkipped) {
  test_support::LogCapture log;
  // The three bad lines are bytes that never occur in UTF-8, a two-byte letter cut off after its
  // first byte, and an encoded surrogate. The "áha" between them is valid and must survive.
  load_file(std::string("pes\n\xff\xfe\nk\xc3\n\xc3\xa1ha\n\xed\xa0\x80x\nEND\n", 24));
  EXPECT_EQ(global().words, (std::vector<std::string>{"pes", "áha"}));
  EXPECT_EQ(log.count_containing({"skipped 3 line(s)", "not UTF-8"}), 1u);
}

// A blank line once became an empty word, and the picker counted it as a fitting one.
TEST_F(SpellerTest, BlankLinesAreNoWordsForThePicker) {
  // Four real words are one short of the five that check_poscomb() needs, so a single blank line
  // counted as a word would turn the answer below to true.
  load_file("pes\n\n   \n\t\nles\n\v\b\nkos\nmlok\n\nEND\n");
  EXPECT_EQ(global().words_count, 4);
  global().letters_excluded = "";
  EXPECT_FALSE(check_poscomb(global()));
}

TEST_F(SpellerTest, AnEndlessLineIsSkippedWithoutHoldingItAndTheRestLoads) {
  test_support::LogCapture log;
  load_file("pes\n" + std::string(3 * 1024 * 1024, 'a') + "\nles\nEND\n");
  EXPECT_EQ(global().words, (std::vector<std::string>{"pes", "les"}));
  EXPECT_EQ(log.count_containing({"skipped 1 line(s)"}), 1u);
}

TEST_F(SpellerTest, EveryUnreadableListTellsTheParent) {
  const auto list = game.dir.path() / "spell.dll";
  const struct {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"directory", [&] { std::filesystem::create_directory(list); }},
      {"too large",
       [&] {
         std::ofstream(list) << "pes\n";
         // Grows the file to one byte over the limit without writing that much text.
         std::filesystem::resize_file(list, word_list_max_bytes + 1);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The directory case leaves a folder under this name, and the next case could not open a file
    // there until it is gone.
    std::filesystem::remove_all(list);
    c.plant();
    std::ofstream(game.dir.path() / "manifest.txt") << "";
    game.world.assets.load(game.dir.path().string());
    // Cleared for each case so that the count of one below belongs to this load alone.
    game.world.backend.message_boxes.clear();
    test_support::LogCapture log;
    speller_load(game.eng(), global());
    EXPECT_EQ(global().words_count, 0);
    EXPECT_EQ(game.world.backend.message_boxes.size(), 1u);
    EXPECT_EQ(log.count_containing({"spell.dll nelze precist"}), 1u);
  }
}

TEST_F(SpellerTest, AMissingListTellsTheParentAndLeavesItEmpty) {
  std::ofstream(game.dir.path() / "manifest.txt") << "";
  game.world.assets.load(game.dir.path().string());
  game.world.backend.message_boxes.clear();
  speller_load(game.eng(), global());
  EXPECT_EQ(global().words_count, 0);
  ASSERT_EQ(game.world.backend.message_boxes.size(), 1u);
  EXPECT_NE(game.world.backend.message_boxes[0].find("Data aplikace byla poškozena. Přeinstalujte prosím aplikaci."),
            std::string::npos);
  // With no words the finder returns an empty string, so callers have to be ready for one.
  EXPECT_EQ(speller_find_word(game.eng(), global(), 4, 1, 0), "");
  EXPECT_FALSE(check_poscomb(global()));
}

TEST_F(SpellerTest, TheFinderHonoursLengthDiacriticsAndTheLetterSet) {
  words({"pes", "kůň", "mléko", "máma", "les", "auto", "strom", "kolo", "dům", "myš"});
  global().param_vp = 0;
  // The set is written in capitals but applies to the small letters of the words: M rules out
  // "máma", "dům" and "myš".
  global().letters_excluded = "M";
  for (int k = 0; k < 200; ++k) {
    std::string w = speller_find_word(game.eng(), global(), 4, 0, 0);
    ASSERT_FALSE(w.empty());
    EXPECT_EQ(w.find('m'), std::string::npos) << w;
    // Length means letters, not bytes: "kůň" has three letters in five bytes and must still fit a
    // limit of four.
    EXPECT_LE(count_code_points(w), 4) << w;
  }
  for (int k = 0; k < 100; ++k) EXPECT_EQ(speller_check_dia(speller_find_word(game.eng(), global(), 4, 1, 0)), 0);
  EXPECT_EQ(speller_find_word(game.eng(), global(), 5, 1, 1), "");  // "strom" is the only five and holds an m
  global().param_vp = 1;  // all letters: the set is ignored
  bool saw_m = false;
  // The pick is random, so a single draw may well miss an m; one hit in 200 is enough to show the
  // set is ignored.
  for (int k = 0; k < 200; ++k) saw_m = saw_m || speller_find_word(game.eng(), global(), 5, 0, 2).find('m') != std::string::npos;
  EXPECT_TRUE(saw_m);
}

TEST_F(SpellerTest, FailsafeWalksTheListInOrderFromTheStoredPosition) {
  words({"kůň", "pes", "auto", "les"});
  global().fails_safe_trigger = true;
  global().fails_safe_trigger_counter = 2;
  test_support::LogCapture log;
  // The stored position is a list index. The walk starts at 2, passes "auto" because it has four
  // letters, and finds "les" at 3, where the counter stays.
  EXPECT_EQ(speller_find_word(game.eng(), global(), 3, 1, 1), "les");
  EXPECT_EQ(global().fails_safe_trigger_counter, 3);
  EXPECT_EQ(log.count_containing({"Startuji od: 2"}), 1u);
  // No word has nine letters, so the walk runs off the end, returns an empty string and puts the
  // counter back to 0 for the next search to start from the top.
  EXPECT_EQ(speller_find_word(game.eng(), global(), 9, 1, 1), "");
  EXPECT_EQ(global().fails_safe_trigger_counter, 0);
  EXPECT_EQ(log.count_containing({"FAILSAFE COUNTER: 3"}), 1u);
}

TEST_F(SpellerTest, WholeListCheckNeedsFiveWordsAndMarksTheDiacriticsBlock) {
  // Exactly five of these have no accent: pes, les, auto, kolo and voda. That just meets the
  // minimum for the first check.
  words({"kůň", "pes", "máma", "les", "auto", "dům", "kolo", "voda"});
  global().letters_excluded = "";
  global().letters_dia_block = false;
  EXPECT_TRUE(check_poscomb(global(), true, "", true));  // an empty set fails nothing
  EXPECT_FALSE(global().letters_dia_block);

  global().letters_excluded = "K";
  EXPECT_TRUE(check_poscomb(global()));  // pes, máma, les, auto, dům
  EXPECT_FALSE(check_poscomb(global(), true, "", true));  // only pes, les, auto, voda have no accents
  EXPECT_TRUE(global().letters_dia_block);

  // Reset by hand, since the failed check above left it true and the last expectation needs to see
  // that the plain check does not set it.
  global().letters_dia_block = false;
  // Removes kůň, pes, les and kolo, leaving máma, auto, dům and voda: four words, one too few.
  global().letters_excluded = "KSL";
  test_support::LogCapture log;
  EXPECT_FALSE(check_poscomb(global()));
  EXPECT_EQ(log.count_containing({"Neni vhodne slovo"}), 1u);
  EXPECT_FALSE(global().letters_dia_block);  // only the diacritics check sets it
}

TEST_F(SpellerTest, SingleWordCheck) {
  global().param_vp = 0;
  global().letters_excluded = "BM";
  EXPECT_TRUE(check_poscomb(global(), false, "pes"));
  EXPECT_FALSE(check_poscomb(global(), false, "máma"));
  global().letters_dia_block = false;
  // The word holds neither B nor M, so it is refused for its accents alone, and that refusal
  // raises the flag for a single word too.
  EXPECT_FALSE(check_poscomb(global(), false, "kůň", true));
  EXPECT_TRUE(global().letters_dia_block);
  // With 1 the excluded set is ignored, so the word refused above now passes.
  global().param_vp = 1;
  EXPECT_TRUE(check_poscomb(global(), false, "máma"));
}

// The real list supplied with the game.
TEST(WordList, TheShippedListIsRichEnoughForEveryLevelAndLetterMix) {
  test_support::GameWorld game;
  const auto& words = global().words;
  ASSERT_GE(words.size(), 2000u);
  int short_words = 0, plain = 0;
  std::map<char, int> per_letter;
  for (const auto& w : words) {
    short_words += count_code_points(w) <= 4;
    plain += speller_check_dia(w) == 0;
    // A set, so a letter repeated within a word counts once: "máma" adds one to m and one to a.
    std::set<char> seen;
    // s2n() turns á into a, so accented letters count towards their base. Taking the first byte is
    // enough once the accent is gone.
    for (const auto& c : utf8_chars(w)) seen.insert(s2n(c)[0]);
    for (char c : seen) ++per_letter[c];
  }
  EXPECT_GE(short_words, 300);
  EXPECT_GE(plain, 300);
  // Letters q, w and x have no minimum here; each of the other 23 must occur in at least 20 words.
  for (char c = 'a'; c <= 'z'; ++c)
    if (c != 'q' && c != 'w' && c != 'x') {
      EXPECT_GE(per_letter[c], 20) << c;
    }
}

}  // namespace
