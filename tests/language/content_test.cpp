// The content the game ships: the two letter tables, and a clip for everything the game
// says. The build writes the asset folder these tests read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <vector>

#include "engine/text_layout.h"
#include "language/content_tables.h"
#include "language/letters.h"
#include "tests/support/game_world.h"

using namespace engine;

namespace {

TEST(ContentTables, PictureWordsHoldTheMixTheGamesRelyOn) {
  test_support::GameWorld game;
  int accented = 0, three_letters = 0, two_words = 0;
  for (int letter = 0; letter < 26; ++letter) {
    // Two words each; Q one, since a child knows no second word that holds it.
    EXPECT_EQ(tables().picture_words[std::size_t(letter)].size(), letter == 'Q' - 'A' ? 1u : 2u) << letter;
    for (const picture_word& w : tables().picture_words[std::size_t(letter)]) {
      ASSERT_FALSE(w.word.empty()) << syntetizator_char_rev(letter);
      // Q, W, X and Y begin no word a young child knows: their words hold the letter ("X jako taxi").
      const std::string capital = syntetizator_char_rev(letter);
      if (std::string("QWXY").find(capital) != std::string::npos) {
        EXPECT_TRUE(w.word.find(capital) != std::string::npos || w.word.find(v2ss(capital)) != std::string::npos) << w.word;
      } else {
        EXPECT_EQ(utf8_chars(w.word)[0], capital) << w.word;
      }
      int n = count_code_points(w.word);
      EXPECT_GE(n, 3) << w.word;
      EXPECT_LE(n, 10) << w.word;
      accented += speller_check_dia(w.word);
      three_letters += n == 3;
      two_words += w.word.find(' ') != std::string::npos;
      EXPECT_GE(w.picture, 0) << w.word;
      EXPECT_GE(w.clip, 0) << w.word;
    }
  }
  EXPECT_EQ(accented, 21);
  EXPECT_EQ(three_letters, 6);
  EXPECT_EQ(two_words, 1);
}

TEST(ContentTables, LetterWordsContainTheirLetter) {
  test_support::GameWorld game;
  std::size_t total = 0;
  for (int letter = 0; letter < 26; ++letter) {
    const auto& words = tables().letter_words[std::size_t(letter)];
    std::string l = syntetizator_char_rev(letter);
    EXPECT_GE(words.size(), l == "Q" ? 2u : 3u) << l;
    EXPECT_LE(words.size(), 7u) << l;
    for (const auto& w : words) {
      EXPECT_NE(w.find(l), std::string::npos) << w;
      EXPECT_EQ(speller_check_dia(w), 0) << w;
      EXPECT_EQ(czech_upper(w), w) << w;
      EXPECT_LE(w.size(), 10u) << w;
      EXPECT_GE(letter_word_clip(game.eng(), w), 0) << w;
    }
    total += words.size();
  }
  EXPECT_EQ(total, 145u);
  // Words a five-year-old knows that hold the letter; Q is met in "aquapark" alone, so
  // its second row is the letter by itself, said by its name.
  EXPECT_EQ(tables().letter_words['Q' - 'A'], (std::vector<std::string>{"AQUAPARK", "Q"}));
  EXPECT_EQ(tables().letter_words['W' - 'A'], (std::vector<std::string>{"KIWI", "WC", "BOWLING"}));
}

TEST(Clips, EveryLetterAndSyllableCanBeSpoken) {
  test_support::GameWorld game;
  for (int i = 0; i < 26; ++i) EXPECT_GE(synth_alphabet(game.eng(), syntetizator_char_rev(i)), 0) << i;
  for (const char* accented : {"Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"})
    EXPECT_GE(synth_alphabet(game.eng(), accented), 0) << accented;
  EXPECT_GE(synth_alphabet(game.eng(), "CH"), 0);
  for (const char* consonant : {"B", "C", "D", "F", "G", "H", "CH", "J", "K", "L", "M", "N", "P", "R", "S", "T", "V", "Z"})
    for (const char* vowel : {"A", "E", "I", "O", "U", "Y"}) {
      std::string syllable = std::string(consonant) + vowel;
      EXPECT_GE(synth_alphabet(game.eng(), syllable), 0) << syllable;
    }
}

// Every clip named in a call that plays, stops or queues one must exist: a misspelt
// name would be silent, never a crash, so only this catches it.
TEST(Clips, EveryClipNamedInTheCodeIsBuilt) {
  test_support::GameWorld game;
  std::regex call(R"re((?:play|stop|is_playing|set_gain|sound_f|sound|speak)\((?:[^"()]*,\s*)?"([a-z0-9_]+)")re");
  std::set<std::string> names;
  for (const char* folder : {"core", "language", "ui", "exercises", "tournament", "stories", "achievements", "about"}) {
    std::filesystem::path dir = std::filesystem::path(VRINDLA_SOURCE_DIR) / folder;
    if (!std::filesystem::exists(dir)) continue;
    for (auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      std::ifstream in(entry.path());
      std::string text((std::istreambuf_iterator<char>(in)), {});
      for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) names.insert((*m)[1]);
    }
  }
  for (const char* also : {"main_acustic", "click", "bt_music", "winner", "thanks", "spark_open"}) names.insert(also);
  EXPECT_GE(names.size(), 6u);
  for (const auto& name : names) EXPECT_GE(game.world.assets.sound(name), 0) << name;
  for (const char* prompt : {"toto_je_pismenko", "nakresli_pismenko", "najdi_pismenko", "hledej_pismenko",
                             "najdi_vsechna_pismenka", "vyborne", "zkus_to_jeste_jednou", "dopln_spravne_pismenko",
                             "dokresli_tuhle_caru", "drz_se_sede_cary", "pup", "true", "false", "star", "ding_s", "achiev", "winner_short", "waiting", "start",
                             "nextr", "s_c"})
    EXPECT_GE(game.world.assets.sound(prompt), 0) << prompt;
}

// Every word of the list is a real Czech word: the spelling dictionary accepts it.
TEST(WordList, HunspellAcceptsEveryWord) {
  if (std::system("command -v hunspell >/dev/null 2>&1") != 0 || !std::filesystem::exists("/usr/share/hunspell/cs_CZ.dic"))
    GTEST_SKIP() << "hunspell with its Czech dictionary is not installed";
  std::string list = (std::filesystem::path(VRINDLA_SOURCE_DIR) / "assets" / "spell.dll").string();
  std::string command = "grep -v '^END$' '" + list + "' | hunspell -d cs_CZ -l";
  std::string rejected;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, p)) rejected.append(buffer, n);
    pclose(p);
  }
  EXPECT_EQ(rejected, "");
}

// The content checkers of tools/ also pass: the tables' rules, the spelling dictionary
// (foreign-letter words listed as exceptions in the tables themselves), every text the
// game shows or speaks (so a misspelt caption fails here), the stories' format and words,
// and the built clips against what the voice said (no eaten opening consonant, no clip that stops dead).
TEST(ContentTables, TheToolsCheckersAccept) {
  if (std::system("command -v python3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  std::string root = VRINDLA_SOURCE_DIR;
  std::string assets = std::filesystem::absolute(Assets::default_dir()).string();
  std::vector<std::string> checkers{"check_tables.py", "check_wordlist.py", "check_texts.py", "check_stories.py",
                                    "check_speech.py --assets '" + assets + "'"};
  for (const std::string& checker : checkers) {
    std::string command = "cd '" + root + "' && python3 tools/" + checker + " >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << checker;
  }
}

}  // namespace
