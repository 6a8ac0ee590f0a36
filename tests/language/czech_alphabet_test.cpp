// The one list of the 42 letters: its order, how a letter is found in either case, how a
// word splits into letters with CH as one, and which letters are twins.
#include <gtest/gtest.h>

#include "language/czech_alphabet.h"
#include "language/letters.h"

namespace {

TEST(CzechAlphabet, HoldsTheFortyTwoLettersInTheOrderAFirstGradeTeachesThem) {
  std::string order;
  for (const alphabet_letter& l : czech_alphabet()) order += std::string(l.small) + " ";
  EXPECT_EQ(order, "a á b c č d ď e é ě f g h ch i í j k l m n ň o ó p q r ř s š t ť u ú ů v w x y ý z ž ");
  // The 42 letters are 26 plain ones, 15 with an accent, and CH. The last two groups make up the
  // 16.
  EXPECT_EQ(marked_letters().size(), 16u);
  for (const alphabet_letter& l : czech_alphabet()) {
    SCOPED_TRACE(std::string(l.capital));
    EXPECT_EQ(czech_upper(l.small), l.capital);
    // Compares addresses, not contents: both lookups must return the list's own entry, so
    // czech_alphabet() has to hand out the same storage on each call.
    EXPECT_EQ(find_alphabet_letter(l.small), &l);
    EXPECT_EQ(find_alphabet_letter(l.capital), &l);
    if (l.capital != "CH") {
      EXPECT_EQ(l.mark == letter_mark::none, l.base == l.capital);
    }
  }
  // The loop above covers only "ch" and "CH"; the mixed form that starts a sentence must land on
  // the same entry.
  EXPECT_EQ(alphabet_position("Ch"), alphabet_position("CH"));
  for (const char* not_one : {"", "1", "AB", "ü", "Ä"}) EXPECT_EQ(find_alphabet_letter(not_one), nullptr) << not_one;
  EXPECT_TRUE(is_marked_letter("ř"));
  EXPECT_TRUE(is_marked_letter("CH"));
  EXPECT_FALSE(is_marked_letter("R"));
}

TEST(CzechAlphabet, AWordSplitsIntoTheLettersAChildReadsWithChAsOne) {
  EXPECT_EQ(letter_units("CHLEBA"), (std::vector<std::string>{"CH", "L", "E", "B", "A"}));
  EXPECT_EQ(letter_units("střecha"), (std::vector<std::string>{"s", "t", "ř", "e", "ch", "a"}));
  EXPECT_EQ(letter_units("KŮŇ"), (std::vector<std::string>{"K", "Ů", "Ň"}));
  // A final C has no H after it to join, so it stays a unit of its own.
  EXPECT_EQ(letter_units("C"), (std::vector<std::string>{"C"}));
  EXPECT_TRUE(letter_units("").empty());
}

TEST(CzechAlphabet, TwinsAreTheLettersWrittenOnTheSameBase) {
  EXPECT_EQ(marked_twins("C"), (std::vector<std::string>{"Č"}));
  EXPECT_EQ(marked_twins("č"), (std::vector<std::string>{"C"}));
  EXPECT_EQ(marked_twins("E"), (std::vector<std::string>{"É", "Ě"}));
  // The result leaves out the letter asked about, keeps its case and follows the alphabet's order:
  // Ů gives U, then Ú.
  EXPECT_EQ(marked_twins("Ů"), (std::vector<std::string>{"U", "Ú"}));
  EXPECT_TRUE(marked_twins("B").empty());
  EXPECT_TRUE(marked_twins("CH").empty());
}

}  // namespace
