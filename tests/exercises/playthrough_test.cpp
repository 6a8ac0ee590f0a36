// Every exercise played on the whole game from the main menu to the result panel and
// back, the way a child plays it, recorded as a driver script for the real binary: one
// row per play (its exercise, its script, the script's header and its solver). The
// recording must match the stored script (tests/scripts/); the binary test replays the
// scripts with screenshots. VRINDLA_REWRITE_SCRIPTS=1 ./test stores a changed play.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/exercises/exercise_plays.h"
#include "tests/exercises/play_recorder.h"

namespace {

using test_support::Recorder;

// One row of the play table. The texts are string literals and the solver a plain function, so
// rows can be copied freely and own nothing.
struct recorded_play {
  int exercise;
  // File name under tests/scripts/, and up to its first dot also the name of the test, so no two
  // rows may share it.
  const char* script;
  // Written ahead of the recorded lines and compared with them as one text. Changing a word here
  // therefore fails the test until the script is stored again. Each line carries its own newline,
  // the last one too, or the first gesture would run on into it.
  const char* header;
  // Plays from the game's start to the end of the play and records through the given recorder. It
  // does not write the closing "quit", which is added when the recording is stored or compared.
  void (*solve)(Recorder& r);
};

// An exercise may have several rows: 5 stands here three times and 6 twice, with different options
// ticked, so a play is told apart by its script and not by its exercise. A new row fails until its
// script has been stored, because an absent file reads as empty text.
const std::vector<recorded_play>& recorded_plays() {
  // Built on the first call and kept to the end of the run, so the returned reference stays valid.
  static const std::vector<recorded_play> plays = {
      {1, "composing_16x9.script",
          "# \"Skládání písmenek\" from the main menu through five words to the result panel and\n"
          "# back to the list, one letter tried too early: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/composing_16x9.script\n",
       play_skladani_pismenek},
      {2, "reading_16x9.script",
          "# \"Čtení písmenek a slov\" from the main menu through five words to the result panel and\n"
          "# back to the list, every letter tapped: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/reading_16x9.script\n",
       play_cteni_pismenek_a_slov},
      {3, "learning_16x9.script",
          "# \"Učíme se písmenka\" from the main menu through its five stages to the result panel\n"
          "# and back to the list: tests/exercises/playthrough_test.cpp recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/learning_16x9.script\n",
       play_ucime_se_pismenka},
      {4, "curtain_16x9.script",
          "# \"Písmenková opona\" from the main menu through five pictures to the result panel and\n"
          "# back to the list, one letter tried too early: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/curtain_16x9.script\n",
       play_skladani_pismenek_opona},
      {5, "writing_16x9.script",
          "# \"Psaní písmenek\" from the main menu through five letters to the result panel and back\n"
          "# to the list, the first letter once written beside the model: tests/exercises/\n"
          "# playthrough_test.cpp recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/writing_16x9.script\n",
       play_piseme_pismenka},
      {5, "writing_strict_16x9.script",
          "# \"Psaní písmenek\" with \"Přísnější kontrola\" ticked, from the main menu through five\n"
          "# letters to the result panel and back to the list; the first letter is written once\n"
          "# with a stroke left out, which fails and blinks that stroke: tests/exercises/\n"
          "# playthrough_test.cpp recorded it on seed 1. The tap ticks a saved option, so run it on a\n"
          "# fresh data folder: ./play --headless --display 1920x1080 --seed 1 --data-dir \"$(mktemp -d)\"\n"
          "#   --script tests/scripts/writing_strict_16x9.script\n",
       play_piseme_pismenka_strictly},
      {5, "writing_hacky_16x9.script",
       "# \"Psaní písmenek\" with \"Písmena s háčky a čárkami\" ticked, from the main menu through\n"
       "# five letters, capital and small by turns, one of them with a mark, to the result panel\n"
       "# and back: the play-through table of tests/exercises/playthrough_test.cpp recorded it on\n"
       "# seed 1. The tap ticks a saved option, so run it on a fresh data folder: ./play --headless\n"
       "#   --display 1920x1080 --seed 1 --data-dir \"$(mktemp -d)\" --script tests/scripts/writing_hacky_16x9.script\n",
       play_piseme_pismenka_hacky},
      {6, "balloons_hacky_16x9.script",
       "# \"Písmenkové balónky\" with \"Písmena s háčky a čárkami\" ticked, from the main menu\n"
       "# through five tasks, one of them a letter with a mark, to the result panel and back: the\n"
       "# play-through table of tests/exercises/playthrough_test.cpp recorded it on seed 1. The tap\n"
       "# ticks a saved option, so run it on a fresh data folder: ./play --headless --display\n"
       "#   1920x1080 --seed 1 --data-dir \"$(mktemp -d)\" --script tests/scripts/balloons_hacky_16x9.script\n",
       play_pismenkove_balonky_hacky},
      {6, "balloons_16x9.script",
          "# \"Písmenkové balónky\" from the main menu through five tasks to the result panel and\n"
          "# back to the list, one balloon missed on the way: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/balloons_16x9.script\n",
       play_pismenkove_balonky},
      {7, "search_16x9.script",
          "# \"Hledání písmenek\" from the main menu through five letters to the result panel and\n"
          "# back to the list, one wrong tile on the way: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/search_16x9.script\n",
       play_hledani_pismenek},
      {8, "cubes_16x9.script",
          "# \"Písmenkové kostičky\" from the main menu through five tasks to the result panel and\n"
          "# back to the list, one wrong pair first: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/cubes_16x9.script\n",
       play_pismenkove_kosticky},
      {9, "syllables_16x9.script",
          "# \"Písmenka a slabiky\" from the main menu through five syllables to the result panel\n"
          "# and back to the list, each part tapped: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/syllables_16x9.script\n",
       play_slabiky},
      {10, "memory_16x9.script",
          "# \"Písmenkové pexeso\" from the main menu through five tables to the result panel and\n"
          "# back to the list, one miss first: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/memory_16x9.script\n",
       play_pexeco},
      {11, "stray_16x9.script",
          "# \"Zatoulaná písmenka\" from the main menu through five words to the result panel and\n"
          "# back to the list, a stray letter tried first: tests/exercises/playthrough_test.cpp\n"
          "# recorded it on seed 1.\n"
          "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/stray_16x9.script\n",
       play_zatoulana_pismenka},
  };
  return plays;
}

// GoogleTest finds this through the namespace of the type, so it has to stay beside the struct.
// Without it a failing play would be shown as the raw bytes of its pointers instead of its script
// name.
void PrintTo(const recorded_play& play, std::ostream* os) { *os << play.script; }

// Holds no state: the game and the recording live in the test body, so no play sees what another
// left in them.
struct Playthrough : ::testing::TestWithParam<recorded_play> {};

// Checks inside the solver fail this test as well as the final comparison. A fatal one leaves just
// the function it stands in, so the recording made so far is still compared, or stored,
// afterwards.
TEST_P(Playthrough, FromTheMenuToTheResultPanelAndBackAsStored) {
  const recorded_play& play = GetParam();
  // Takes the default display; the headers name the 1920x1080 display and the seed that a replay
  // has to be given for the recorded points to meet the same screen.
  Recorder r;
  play.solve(r);
  // With VRINDLA_REWRITE_SCRIPTS set to any value, even 0, the file is overwritten and nothing is
  // compared. Frames waited after the last recorded line do not appear in the script, since a wait
  // is written out when the next line comes.
  r.write_or_compare(play.script, play.header);
}

// Names each test after its script, so one play can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(EveryPlay, Playthrough, ::testing::ValuesIn(recorded_plays()), [](const auto& info) {
  std::string name = info.param.script;
  // Cuts at the first dot, which a test name may not contain: "composing_16x9.script" becomes
  // "composing_16x9". What is left must still be unique and hold nothing but letters, digits and
  // underscores.
  return name.substr(0, name.find('.'));
});

}  // namespace
