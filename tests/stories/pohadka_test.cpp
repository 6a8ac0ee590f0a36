// The story texts: every story splits into its page count, no page empty or untrimmed,
// each within the limits the reader's layout relies on.
#include <gtest/gtest.h>

#include <set>

#include "language/letters.h"
#include "stories/pohadka.h"
#include "stories/story_catalogue.h"
#include "engine/headless/test_backend.h"

using namespace engine;

namespace {

// Pages are cut at line feeds, whitespace around a piece is dropped, and a piece with nothing left
// makes no page. So a blank line or a closing line feed adds nothing, and an empty text gives no
// pages.
TEST(Pohadka, SplittingNeverGivesAnEmptyOrUntrimmedPage) {
  struct Case {
    const char* text;
    std::vector<std::string> pages;
  } cases[] = {
      {"Jedna.\r\n\t\t\t\t\tDvě.\r\n\t\t\t\t\tTři.", {"Jedna.", "Dvě.", "Tři."}},  // the stored form
      {"Jedna.\nDvě.\n", {"Jedna.", "Dvě."}},                                    // a trailing line feed
      {"Jedna.\n\n \t\r\nDvě.", {"Jedna.", "Dvě."}},                             // blank lines
      {"  Máma*má**mísu  ", {"Máma*má**mísu"}},                                  // markers kept
      {"", {}},
      {"\n\r\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(pohadka_pages(c.text), c.pages) << c.text;
}

// Letters, the space, the marker and the few punctuation marks; nothing else.
bool allowed(const std::string& c) {
  // Whole UTF-8 characters are compared as strings because the Czech quotation marks and accented
  // letters take more than one byte.
  static const std::set<std::string> marks{" ", "*", ".", ",", "!", "?", ":", "„", "“"};
  static const std::vector<std::string> letters = utf8_chars("AÁBCČDĎEÉĚFGHIÍJKLMNŇOÓPQRŘSŠTŤUÚŮVWXYÝZŽ");
  static const std::set<std::string> capitals(letters.begin(), letters.end());
  return marks.count(c) || capitals.count(s2v(c));
}

TEST(Pohadka, EveryStoryHasItsPagesWithinTheLayoutsLimits) {
  Assets assets;
  ASSERT_TRUE(assets.load(Assets::default_dir()));
  // Checked first, since an empty catalogue would let the loop below pass without testing a story.
  ASSERT_EQ(story_catalogue().size(), 8u);
  for (const story_entry& story : story_catalogue()) {
    SCOPED_TRACE(story.title);
    std::vector<std::string> pages = pohadka(assets, story.number);
    EXPECT_EQ(static_cast<int>(pages.size()), story.pages);
    for (const std::string& page : pages) {
      SCOPED_TRACE(page);
      // This must stop the test, because front() and back() on an empty vector below are
      // undefined.
      ASSERT_FALSE(page.empty());
      std::vector<std::string> chars = utf8_chars(page);
      EXPECT_LE(chars.size(), 186u);
      EXPECT_NE(chars.front(), "*");
      EXPECT_NE(chars.back(), "*");
      EXPECT_NE(chars.front(), " ");
      EXPECT_NE(chars.back(), " ");
      EXPECT_EQ(page.find("***"), std::string::npos);
      EXPECT_EQ(page.find("  "), std::string::npos);
      EXPECT_EQ(page.find(" *"), std::string::npos);
      EXPECT_EQ(page.find("* "), std::string::npos);
      int lines = 1, line = 0;
      for (std::size_t i = 0; i < chars.size(); ++i) {
        EXPECT_TRUE(allowed(chars[i])) << chars[i];
        // A marker starts a line only when the next character is not a marker, so a double one
        // counts once: "Máma*má**mísu" gives 3 lines of 4, 2 and 4 characters. Spaces count
        // towards the 35.
        if (chars[i] != "*") {
          EXPECT_LE(++line, 35);
        } else if (i + 1 < chars.size() && chars[i + 1] != "*") {
          ++lines;
          line = 0;
        }
      }
      EXPECT_LE(lines, 7);
    }
  }
  EXPECT_TRUE(pohadka(assets, 0).empty());
  EXPECT_TRUE(pohadka(assets, 9).empty());
}

}  // namespace
