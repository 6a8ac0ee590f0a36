// The letter model: indices, case and diacritic mappings, random letters, clip lookup.
#include <gtest/gtest.h>

#include "language/letters.h"
#include "language/syntetizator.h"
#include "tests/support/game_world.h"

using namespace engine;

namespace {

// Both strings keep one order, so the character at position k in one is the case partner of
// position k in the other. Insert a letter in both at the same place.
const char* lower_all = "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž";
const char* upper_all = "AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ";

TEST(Letters, IndicesBothWays) {
  // Plain letters map to 0 to 25 in either case, and only Á, Č and Ď have codes beyond that.
  // Anything else gives -1, including Ř, an empty string and two letters at once.
  struct Case {
    const char* letter;
    int index;
  } cases[] = {{"a", 0}, {"A", 0}, {"z", 25}, {"Z", 25}, {"Á", 100}, {"á", 100}, {"Č", 201}, {"č", 201},
               {"Ď", 301}, {"ď", 301}, {"Ř", -1}, {"1", -1}, {" ", -1}, {"", -1}, {"ab", -1}};
  for (auto& c : cases) EXPECT_EQ(syntetizator_char(c.letter), c.index) << c.letter;
  for (int i = 0; i < 26; ++i) EXPECT_EQ(syntetizator_char(syntetizator_char_rev(i)), i);
  for (int i : {100, 201, 301}) EXPECT_EQ(syntetizator_char(syntetizator_char_rev(i)), i);
  // The way back reports a bad index as the text "-1", not as an empty string. The codes are not
  // ranges: 99 and 101, on either side of Á's 100, are just as invalid.
  for (int i : {-1, 26, 99, 101, 200, 302}) EXPECT_EQ(syntetizator_char_rev(i), "-1");
  EXPECT_EQ(syntetizator_array("Aď1"), (std::vector<int>{0, 301, -1}));
}

TEST(Letters, CaseAndDiacriticMappings) {
  EXPECT_EQ(czech_upper(lower_all), upper_all);
  // Digits, punctuation and letters outside the Czech set pass through unchanged, so ö stays
  // small.
  EXPECT_EQ(czech_upper("kůň 12, ahoj! ö"), "KŮŇ 12, AHOJ! ö");
  auto lowers = utf8_chars(lower_all), uppers = utf8_chars(upper_all);
  // Counts characters, not bytes. Each accented letter takes two bytes in UTF-8, so splitting by
  // byte would give more than 41 pieces.
  ASSERT_EQ(lowers.size(), 41u);
  for (std::size_t k = 0; k < lowers.size(); ++k) {
    EXPECT_EQ(s2v(lowers[k]), uppers[k]);
    EXPECT_EQ(v2ss(uppers[k]), lowers[k]);
  }
  // s2m makes an accented capital small but leaves a plain "A" alone. s2n removes the accent from
  // small letters only: "č" becomes "c", while "Č" stays as it is.
  struct Case {
    const char* in;
    const char* s2m;
    const char* s2n;
  } cases[] = {{"Č", "č", "Č"}, {"č", "č", "c"}, {"Ů", "ů", "Ů"}, {"ů", "ů", "u"}, {"ě", "ě", "e"},
               {"A", "A", "A"}, {"ý", "ý", "y"}, {"7", "7", "7"}, {"ť", "ť", "t"}};
  for (auto& c : cases) {
    EXPECT_EQ(s2m(c.in), c.s2m) << c.in;
    EXPECT_EQ(s2n(c.in), c.s2n) << c.in;
  }
  EXPECT_EQ(speller_check_dia("pes"), 0);
  EXPECT_EQ(speller_check_dia("kůň"), 1);
  EXPECT_EQ(speller_check_dia("ŽÁBA"), 1);
  EXPECT_EQ(speller_check_dia("öäü"), 0);
}

TEST(Letters, CheckLetterNeverReturnsAnExcludedLetter) {
  test_support::GameWorld game;
  // With 25 letters excluded only one answer is left, which makes a random pick checkable exactly.
  EXPECT_EQ(check_letter(game.eng(), "ABCDEFGHIJKLMNOPQRSTUVWXY"), "Z");
  EXPECT_EQ(check_letter(game.eng(), "BCDEFGHIJKLMNOPQRSTUVWXYZ"), "A");
  // The pick is random, so one draw proves little; 200 draws make it very unlikely that an ignored
  // set goes unnoticed.
  for (int k = 0; k < 200; ++k) {
    std::string l = check_letter(game.eng(), "AEIOUY");
    EXPECT_EQ(std::string("AEIOUY").find(l), std::string::npos);
  }
  // Every letter excluded: still an answer, never a frozen game.
  EXPECT_EQ(check_letter(game.eng(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ").size(), 1u);
}

TEST(Letters, ClipLookup) {
  test_support::GameWorld game;
  Assets& assets = game.world.assets;
  // Registers only the clips that the loaded assets lack, so a name already known keeps its own
  // id.
  for (const char* name : {"ltr_u_kolecko", "ltr_u_carka", "ltr_e_hacek", "ltr_bi", "ltr_chi", "ltr_dy", "ltr_ma",
                           "ltr_a", "ltr_ch", "ltr_c_hacek"})
    if (assets.sound(name) < 0) assets.add_sound({name, "sounds/none.ogg", 400});
  struct Case {
    const char* input;
    const char* clip;
  } cases[] = {{"Ů", "ltr_u_kolecko"}, {"ů", "ltr_u_kolecko"}, {"Ú", "ltr_u_carka"}, {"Ě", "ltr_e_hacek"},
               {"BY", "ltr_bi"},       {"CHY", "ltr_chi"},      {"DY", "ltr_dy"},     {"MA", "ltr_ma"},
               {"a", "ltr_a"},         {"CH", "ltr_ch"},        {"č", "ltr_c_hacek"}};
  for (auto& c : cases) EXPECT_EQ(synth_alphabet(game.eng(), c.input), assets.sound(c.clip)) << c.input;
  EXPECT_EQ(synth_alphabet(game.eng(), "?!"), -1);
}

// Where a child reads, a letter says its sound and a syllable reads as a syllable: a
// tapped B must not say "bé" before "ba". Uses the built clips, so a sound that the
// build forgot fails here too.
TEST(Letters, SoundLookupGivesLetterSoundsAndSyllables) {
  test_support::GameWorld game;
  Assets& assets = game.world.assets;
  // Single letters, CH among them, go to the hlaska_ clips, while syllables still resolve to the
  // ltr_ clips, with CHY again read as ltr_chi.
  struct Case {
    const char* input;
    const char* clip;
  } cases[] = {{"B", "hlaska_b"},         {"b", "hlaska_b"},       {"Ů", "hlaska_u_kolecko"}, {"ú", "hlaska_u_carka"},
               {"Ě", "hlaska_e_hacek"},   {"ch", "hlaska_ch"},     {"CH", "hlaska_ch"},       {"Ř", "hlaska_r_hacek"},
               {"a", "hlaska_a"},         {"BA", "ltr_ba"},        {"CHY", "ltr_chi"},        {"DY", "ltr_dy"}};
  for (auto& c : cases) {
    // Has to stop the test: a clip that is missing has a negative id, which could equal the
    // lookup's own -1 and let the comparison below pass.
    ASSERT_GE(assets.sound(c.clip), 0) << c.clip;
    EXPECT_EQ(synth_hlaska(game.eng(), c.input), assets.sound(c.clip)) << c.input;
  }
  EXPECT_NE(synth_hlaska(game.eng(), "B"), synth_alphabet(game.eng(), "B"));
  EXPECT_EQ(synth_hlaska(game.eng(), "?"), -1);
  EXPECT_EQ(synth_hlaska(game.eng(), ""), -1);
  for (int i = 0; i < 26; ++i) EXPECT_GE(synth_hlaska(game.eng(), syntetizator_char_rev(i)), 0) << i;
  for (const char* accented : {"Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"})
    EXPECT_GE(synth_hlaska(game.eng(), accented), 0) << accented;
}

TEST(Letters, TheWordDisplayShowsAccentedLettersAsTheirBase) {
  EXPECT_EQ(letter_picture_frame(0), 0);
  EXPECT_EQ(letter_picture_frame(25), 25);
  EXPECT_EQ(letter_picture_frame(100), 0);  // Á shows A
  EXPECT_EQ(letter_picture_frame(201), 2);  // Č shows C
  EXPECT_EQ(letter_picture_frame(301), 3);  // Ď shows D
  EXPECT_EQ(letter_picture_frame(-1), -1);
  test_support::GameWorld game;
  auto* word = game.eng().create<syntetizator>(100, 100, 0);
  // Creating the object does not fill in its word; the indices appear during the first step, so
  // code that reads them earlier gets an empty list.
  EXPECT_TRUE(word->indices().empty());
  game.world.step();
  EXPECT_EQ(word->indices(), (std::vector<int>{18, 10, 14, 11, 0}));  // SKOLA
}

}  // namespace
