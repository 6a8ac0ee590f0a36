// The content checkers refuse the slips a Czech teacher found, when one is put back: a
// paragraph that begins inside a sentence or a quotation, a "protože" clause on its own,
// a question of two choices without its comma, straight quotes, and the struck phrases.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// Puts slips back into the game's content and runs the Python checkers on it as separate
// processes. run() gathers the exit code and the output, and the tests expect 1 for a refusal and
// 0 for content in order. For stories and word tables the slip goes into a temporary copy, so the
// shipped files stay unchanged; single texts go on the command line. Where python3 or the Czech
// dictionary is missing, the tests that need it are skipped.
struct Checked {
  int code = -1;
  std::string output;
};

// Stderr is folded into stdout, so a Python traceback shows up in the failure message. The code
// stays -1 when no pipe can be opened and is -1 when a signal ends the command, which matches
// neither 0 nor 1.
Checked run(const std::string& command) {
  Checked r;
  if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) r.output.append(buffer, n);
    int status = pclose(p);
    // pclose gives a wait status, not the exit code: on Linux an exit with 1 arrives as 256.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return r;
}

// Hunspell lists its dictionaries on stderr, hence the redirect before grep. Without hunspell grep
// finds no cs_CZ either, so the answer is false.
bool hunspell_czech() { return std::system("hunspell -D 2>&1 | grep -q cs_CZ") == 0; }

// The page counts from 1 and is one line of the story's file. The present wording must match the
// shipped text byte for byte, stars included, so an edit of that passage in the story needs the
// same edit here.
struct StorySlip {
  int story, page;
  const char* now;
  const char* slip;
};

TEST(CheckerSlips, TheStoriesCheckerRefusesEverySlipPutBack) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const std::string root = VRINDLA_SOURCE_DIR;
  const StorySlip slips[] = {
      {3, 3, "„A tohle taky.*Všechno je moje!“", "„A tohle taky.**Všechno je moje!“"},
      {3, 8, "povzdechl si,*„ale", "povzdechl si,**„ale"},
      {3, 9, "hodně zrníček*a vyběhl", "hodně zrníček**a vyběhl"},
      {5, 4, "a tahali,*ale", "a tahali,**ale"},
      {6, 2, "Když ho ucítil,*hned", "Když ho ucítil,**hned"},
      {8, 2, "jablka*a nejvíc", "jablka**a nejvíc"},
      {8, 4, "narozeniny.*Pojď", "narozeniny.**Pojď"},
      {3, 13, "rád dělí, protože*s kamarády chutná*všechno lépe.", "rád dělí.**Protože s kamarády*chutná všechno lépe."},
      {3, 12, "že zásob ubylo,", "že se spíž zmenšila,"},
      {8, 9, "k louži", "u louže"},
      {2, 4, "svým tempem", "po svém"},
      {6, 9, "„Kdo se umí omluvit*a pomoct druhým,*tomu chutná med*ještě víc,“ zamručel.",
       "„Když se hezky poprosí*a pomůže,*je med ještě sladší,“*zamručel."},
  };
  for (const StorySlip& s : slips) {
    SCOPED_TRACE(s.slip);
    // A fresh copy for each slip, so that no earlier slip can cause the refusal.
    test_support::TempDir dir;
    std::filesystem::copy(root + "/assets/stories", dir.path(), std::filesystem::copy_options::recursive);
    const auto file = dir.path() / ("pohadka_" + std::to_string(s.story) + ".txt");
    std::ifstream in(file);
    std::vector<std::string> pages;
    for (std::string line; std::getline(in, line);) pages.push_back(line);
    in.close();
    std::string& page = pages.at(static_cast<std::size_t>(s.page - 1));
    const auto at = page.find(s.now);
    ASSERT_NE(at, std::string::npos) << "the story says it so now";
    page.replace(at, std::string(s.now).size(), s.slip);
    std::ofstream out(file);
    for (const std::string& p : pages) out << p << "\n";
    // Closed before the checker starts, or the last lines could still sit in the stream's buffer.
    out.close();
    Checked r = run("python3 '" + root + "/tools/check_stories.py' '" + dir.path().string() + "'");
    EXPECT_EQ(r.code, 1) << r.output;
    // The closing colon keeps page 1 from matching page 12. The place is checked besides the code
    // because Python also exits with 1 on an uncaught exception.
    const std::string where = "story " + std::to_string(s.story) + " page " + std::to_string(s.page) + ":";
    EXPECT_NE(r.output.find(where), std::string::npos) << r.output;
  }
}

TEST(CheckerSlips, TheTextsCheckerRefusesEverySlipPutBackAndTakesItsMend) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  if (!hunspell_czech()) GTEST_SKIP() << "no Czech dictionary";
  const std::string root = VRINDLA_SOURCE_DIR;
  // The shell gets these texts inside single quotes, so none may hold an apostrophe; the
  // backslashes before the straight quotes reach the checker as they are.
  const std::pair<const char*, const char*> slips[] = {
      {"Je to i nebo l?", "Je to i, nebo l?"},
      {"\\\"A\\\" jako domeček", "„A“ jako domeček"},
      {"Připravit, pozor, ...", "Připravit, pozor…"},
      {"Stisknutím se písmenko i slabika přečte.", "Stisknutím se písmenko i slabika přečtou."},
      {"Otevírat odkazy mohou pouze dospěláci :)", "Otevírat odkazy mohou pouze dospělí."},
      {"Díky slovům příběh poznám Teď vím, že s draky se utkal Honza",
       "Díky slovům příběh poznám. Teď vím, že se s draky utkal Honza."},
      {"Písmenka jsou kamarádi ty jen tak něco nenahradí", "Písmenka jsou kamarádi, ty jen tak něco nenahradí."},
      {"Tatínku a maminko už umím každé písmenko", "Tatínku a maminko, už umím každé písmenko."},
  };
  for (auto [slip, mend] : slips) {
    Checked refused = run("python3 '" + root + "/tools/check_texts.py' --text '" + slip + "'");
    EXPECT_EQ(refused.code, 1) << slip << "\n" << refused.output;
    // The mend goes through the same command, which shows that the refusal came from the text and
    // not from a failure to run.
    Checked taken = run("python3 '" + root + "/tools/check_texts.py' --text '" + mend + "'");
    EXPECT_EQ(taken.code, 0) << mend << "\n" << taken.output;
  }
}

// The words that were under Q, W, X, Y and I and are no words for a five-year-old (or
// frighten one): put back into a table, each is refused by name.
TEST(CheckerSlips, TheTablesCheckerRefusesEveryWordNoChildKnowsPutBack) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  const std::string root = VRINDLA_SOURCE_DIR;
  struct Row {
    const char* table;
    const char* now;
    const char* slip;
  };
  const Row slips[] = {
      {"letter_words.txt", "Q\tQ\tkvé", "Q\tQUESADILLA\tkesadyja"},
      {"letter_words.txt", "Q\tQ\tkvé", "Q\tQUINOA\tkínoa"},
      {"letter_words.txt", "Q\tQ\tkvé", "Q\tSQUASH\tskvoš"},
      {"letter_words.txt", "W\tWC\tvécé", "W\tWIFI\tvajfaj"},
      {"letter_words.txt", "W\tWC\tvécé", "W\tWAPITI\tvapity"},
      {"picture_words.txt", "W\tBowling\t1F3B3\tword_bowling\tbouling", "W\tWifi\t1F6DC\tword_wifi\tvajfaj"},
      {"picture_words.txt", "X\tTaxi\t1F695\tword_taxi\ttaksi", "X\tXerox\t1F5A8\tword_xerox\tkseroks"},
      {"picture_words.txt", "I\tInkoust\tsvg:pictures/words/inkoust.svg\tword_inkoust", "I\tInjekce\t1F489\tword_injekce"},
  };
  for (const Row& r : slips) {
    SCOPED_TRACE(r.slip);
    test_support::TempDir dir;
    for (const char* table : {"picture_words.txt", "letter_words.txt"})
      std::filesystem::copy_file(root + "/assets/" + table, dir.path() / table);
    // Rows name pictures by paths such as pictures/words/inkoust.svg, so the folder stands beside
    // the copied tables under the same name.
    std::filesystem::create_directory_symlink(root + "/assets/pictures", dir.path() / "pictures");
    const auto file = dir.path() / r.table;
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string now = r.now;
    // A newline on both sides makes the search take a whole row, not a piece of a longer one.
    std::string needle = "\n";
    needle += now;
    needle += '\n';
    const auto at = text.find(needle);
    ASSERT_NE(at, std::string::npos) << "the table says it so now";
    // The match starts at the newline before the row, which is kept, and the rest resumes at the
    // row's own newline. With a match at 100 and the 8 bytes of the first row, the copy keeps
    // bytes 0 to 100 and goes on from 109. The unnamed stream closes at the end of the statement,
    // so the file is complete before the checker reads it.
    std::ofstream(file) << text.substr(0, at + 1) << r.slip << text.substr(at + 1 + now.size());
    Checked c = run("python3 '" + root + "/tools/check_tables.py' '" + (dir.path() / "picture_words.txt").string() + "' '" +
                    (dir.path() / "letter_words.txt").string() + "'");
    EXPECT_EQ(c.code, 1) << c.output;
    EXPECT_NE(c.output.find("is no word a five-year-old knows"), std::string::npos) << c.output;
  }
  // The tables as they are pass.
  Checked clean = run("cd '" + root + "' && python3 tools/check_tables.py");
  EXPECT_EQ(clean.code, 0) << clean.output;
}

}  // namespace
