// The exercises that pick single letters with "Písmena s háčky a čárkami" ticked: each
// exercise's own switch, the 42 letters and the parent's choice among them, marked
// twins mixed in only where both are in the set, and every new letter's content.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/items/task_prompt.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/pexeco/controller_pexeco.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "exercises/pismenkove_kosticky/controller_pismenkove_kosticky.h"
#include "exercises/pismenkove_kosticky/usp_interactiver_k.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "language/content_tables.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "tests/support/game_world.h"
#include "ui/button_nastaveni_hacky.h"
#include "ui/controller_procvicovani_pismenkar.h"
#include "ui/letter_sets.h"
#include "ui/pismenkar_pismenko.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// The letter exercises' set left with only these letters (capitals, CH as one).
void keep_only(const std::vector<std::string>& kept) {
  global_state& g = global();
  g.param_vp_nv = 0;
  // Both lists are emptied first because the loop only adds to them; a letter left out earlier
  // would otherwise stay out.
  g.letters_excluded_nw.clear();
  g.letters_excluded_nw_hacky.clear();
  for (const alphabet_letter& l : czech_alphabet()) {
    if (std::ranges::find(kept, l.capital) != kept.end()) continue;
    // The two lists are written differently. Marked letters, CH among them, go through the setter,
    // which parts them by spaces as in "Č CH"; the plain ones are simply strung together, as in
    // "ABD".
    if (is_marked_letter(l.capital)) set_marked_letter_excluded(l.capital, true);
    else g.letters_excluded_nw += std::string(l.capital);
  }
}

TEST(MarkedLetters, EachExerciseHasItsOwnSwitchWithTheCaptionAndOnlyTheLetterExercisesOfferIt) {
  GameWorld game;
  for (const exercise_entry& row : exercise_catalogue()) {
    bool offers = std::ranges::find(row.options, setting_option::marked_letters) != row.options.end();
    // Compared both ways: a listed exercise must offer the switch and an unlisted one must not.
    EXPECT_EQ(offers, std::set<int>({3, 5, 6, 7, 8, 10}).contains(row.id)) << row.id;
  }
  test_support::select_exercise(6);
  game.eng().goto_screen("procvicovani_nastaveni");
  game.settle();
  auto* box = game.eng().first<button_nastaveni_hacky>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->button_text, "Písmena s háčky a čárkami");
  EXPECT_EQ(global().param_hacky[6], 0);  // off at first
  game.world.tap(box->x + 100, box->y);
  EXPECT_EQ(global().param_hacky[6], 1);
  EXPECT_EQ(global().param_hacky[5], 0);  // the writing exercise keeps its own
  // The switch is looked up by the exercise's own id, so setting slot 6 leaves exercise 5 off.
  EXPECT_TRUE(marked_letters_on(catalogue_entry(6)));
  EXPECT_FALSE(marked_letters_on(catalogue_entry(5)));
  game.world.tap(box->x + 100, box->y);
  EXPECT_EQ(global().param_hacky[6], 0);
}

TEST(MarkedLetters, ThePoolIsTheFortyTwoInAlphabetOrderLessWhatTheParentLeftOut) {
  GameWorld game;
  global().param_hacky[6] = 1;
  keep_only({"C", "Č", "CH", "Ř"});
  // The order counts as well: CH comes after Č and before Ř, although it is spelt with a C.
  EXPECT_EQ(letters_in_use(catalogue_entry(6)), (std::vector<std::string>{"C", "Č", "CH", "Ř"}));
  global().param_vp_nv = 1;  // "all letters" ticked: the parent's choice rests
  EXPECT_EQ(letters_in_use(catalogue_entry(6)).size(), alphabet_size);
  // With the switch off the pool falls back to the plain letters, even though "all letters" is
  // still ticked.
  global().param_hacky[6] = 0;
  EXPECT_EQ(letters_in_use(catalogue_entry(6)).size(), base_letter_count);
}

// Balloons: the wrong balloons of a task carry the sought letter's twin often when the
// set holds it, never when the parent left it out.
TEST(MarkedLetters, BalloonsMixInTheMarkedTwinOnlyWhenTheSetHoldsIt) {
  for (bool twin_in_set : {true, false}) {
    GameWorld game;
    global().param_hacky[6] = 1;
    // The second set keeps B and D, so wrong balloons can still be made when the twin is out.
    keep_only(twin_in_set ? std::vector<std::string>{"C", "Č"} : std::vector<std::string>{"C", "B", "D"});
    std::map<std::string, int> wrong;
    for (int k = 0; k < 400; ++k) {
      // The remembered last letters are cleared so that no launch depends on those before it.
      global().exercise_last_exer.clear();
      auto* b = launch_letter_balloon(game.eng(), "C", letters_in_use(catalogue_entry(6)));
      if (!b->bl_true) ++wrong[b->bl_text];
      // Removed at once, or 400 balloons would pile up in a world that never steps.
      b->destroy();
    }
    // More than a quarter of the 400 launches must be a wrong Č. Reading with brackets adds a
    // missing letter as 0, which then fails; the other branch uses count and adds nothing.
    if (twin_in_set) EXPECT_GT(wrong["Č"], 100);
    else EXPECT_EQ(wrong.count("Č"), 0u);
    EXPECT_EQ(wrong.count("C"), 0u);
  }
}

TEST(MarkedLetters, ABalloonTaskOfAMarkedLetterNamesItByItsMark) {
  GameWorld game;
  global().param_hacky[6] = 1;
  // With one letter left in the set, the task can be no other.
  keep_only({"Ř"});
  global().exercise_last_exer.clear();
  game.open_exercise(6, {.frames = 400});
  auto* ex = game.eng().first<controller_pismenkove_balonky>();
  ASSERT_NE(ex, nullptr);
  EXPECT_EQ(ex->exercise_text, "Ř");
  EXPECT_EQ(named_letter_clip("Ř"), "ltr_r_hacek");
  // The small form is accepted too, and CH has one clip of its own rather than two.
  EXPECT_EQ(named_letter_clip("ch"), "ltr_ch");
  EXPECT_GE(test_support::plays(game.eng(), "ltr_r_hacek"), 1);
}

// Letter search: with its twin in the set one row is a word of the twin's; the sought
// letter's tiles are right and the twin's wrong, CH a tile of its own.
TEST(MarkedLetters, SearchShowsAWordOfTheTwinWhenTheSetHoldsItAndReadsChAsOneTile) {
  // The tiles are chosen at random, so the rule is tried on five fixed seeds; a failure can be
  // repeated from the seed it prints.
  for (std::uint64_t seed = 1; seed < 6; ++seed) {
    GameWorld game;
    game.eng().fix_seed(seed);
    global().param_hacky[7] = 1;
    keep_only({"Č", "C"});
    // Of the two letters the last one sought is passed over, which leaves Č.
    global().exercise_last_exer = "C";  // the task is Č
    game.open_exercise(7);
    auto* ex = game.eng().first<controller_hledani_pismenek>();
    ASSERT_NE(ex, nullptr);
    ASSERT_EQ(ex->exercise_text, "Č");
    int right = 0, twins = 0;
    for (auto* t : game.eng().each<usp_interactiver_p>()) {
      // Holds in both directions: no Č tile may be wrong and no other tile right, the twin C
      // included.
      EXPECT_EQ(t->int_true, t->int_text_main == "Č");
      right += t->int_true;
      twins += t->int_text_main == "C";
    }
    // The controller's own count must agree with the tiles on the screen.
    EXPECT_EQ(right, ex->right_tiles);
    EXPECT_GE(right, 1);
    EXPECT_GE(twins, 1) << seed;  // a C word stands among the Č words
  }
  GameWorld game;
  global().param_hacky[7] = 1;
  keep_only({"CH"});
  game.open_exercise(7);
  auto* ex = game.eng().first<controller_hledani_pismenek>();
  ASSERT_EQ(ex->exercise_text, "CH");
  int right = 0;
  // Were CH split into a C and an H tile, this would count 0.
  for (auto* t : game.eng().each<usp_interactiver_p>()) right += t->int_text_main == "CH";
  EXPECT_EQ(right, ex->right_tiles);
  EXPECT_GE(right, 3);
}

TEST(MarkedLetters, MemoryDealsNineLettersTwiceAndPutsTwinsSideBySide) {
  engine::Random random(7);
  int with_twins = 0;
  for (int deal = 0; deal < 50; ++deal) {
    std::vector<std::string> cards = controller_pexeco::deal_marked(random);
    // Nine letters, two cards of each.
    ASSERT_EQ(cards.size(), 18u);
    std::map<std::string, int> count;
    for (const auto& c : cards) ++count[c];
    EXPECT_EQ(count.size(), 9u);
    for (const auto& [letter, n] : count) {
      EXPECT_EQ(n, 2) << letter;
      EXPECT_NE(find_alphabet_letter(letter), nullptr) << letter;
    }
    bool twins = false;
    // Set as soon as a dealt letter has one of its twins in the same deal.
    for (const auto& [letter, n] : count)
      for (const auto& t : marked_twins(letter)) twins = twins || count.contains(t);
    with_twins += twins;
  }
  // Twins are asked for in more than 40 of the 50 deals, not in all of them; the fixed seed keeps
  // the outcome the same from run to run.
  EXPECT_GT(with_twins, 40);
}

TEST(MarkedLetters, CubesPairEachCapitalWithItsOwnSmallLetterChIncluded) {
  engine::Random random(3);
  for (int k = 0; k < 100; ++k) {
    auto list = controller_pismenkove_kosticky::pick_marked_list(random, {"C", "Č", "CH"});
    ASSERT_EQ(list.size(), 6u);
    std::set<std::string> capitals;
    // The list is flat, a capital at each even place and its small letter right after it, as in Č,
    // č, CH, ch, C, c.
    for (std::size_t i = 0; i < 6; i += 2) {
      EXPECT_EQ(find_alphabet_letter(list[i])->small, list[i + 1]);
      capitals.insert(list[i]);
    }
    // Compared as a set, because the order in which the letters are picked is free.
    EXPECT_EQ(capitals, (std::set<std::string>{"C", "Č", "CH"}));
  }
  // Fewer than three letters left: the 42.
  auto list = controller_pismenkove_kosticky::pick_marked_list(random, {"Č"});
  EXPECT_EQ(list.size(), 6u);
  // On the screen, Č joins only č.
  GameWorld game;
  global().param_hacky[8] = 1;
  keep_only({"C", "Č", "CH"});
  game.open_exercise(8);
  std::map<std::string, int> ids;
  for (auto* cube : game.eng().each<usp_interactiver_k>()) ids[cube->int_cube_text] = cube->int_cube_id;
  // The map is keyed by the text, so six entries also show that no two cubes carry the same one.
  ASSERT_EQ(ids.size(), 6u);
  // Cubes join by id, so a shared id means a pair and a different one keeps Č apart from c.
  EXPECT_EQ(ids["Č"], ids["č"]);
  EXPECT_NE(ids["Č"], ids["c"]);
  EXPECT_EQ(ids["CH"], ids["ch"]);
}

TEST(MarkedLetters, ThePickerOffersTheFortyTwoInAlphabetOrderAndKeepsThreeLetters) {
  GameWorld game;
  global().param_hacky[6] = 1;
  global().param_vp_nv = 0;
  test_support::select_exercise(6);
  game.go("procvicovani_pismenkar");
  std::vector<pismenkar_pismenko*> tiles = game.eng().each<pismenkar_pismenko>();
  ASSERT_EQ(tiles.size(), alphabet_size);
  // Sorted row by row and then from left to right, since the engine's order need not be the one
  // seen on the screen; place k can then be held against the alphabet.
  std::ranges::sort(tiles, [](auto* a, auto* b) { return a->y != b->y ? a->y < b->y : a->x < b->x; });
  for (std::size_t k = 0; k < tiles.size(); ++k) EXPECT_EQ(tiles[k]->letter_text, czech_alphabet()[k].capital) << k;
  // Every tile on the canvas, clear of the check button.
  for (auto* t : tiles) EXPECT_LT(t->y + 70, global().display_height / 2 + 400 - 75) << t->letter_text;
  auto tile = [&](std::string_view l) { return *std::ranges::find_if(tiles, [&](auto* t) { return t->letter_text == l; }); };
  game.world.tap(tile("Č")->x, tile("Č")->y);
  game.world.tap(tile("CH")->x, tile("CH")->y);
  game.world.tap(tile("C")->x, tile("C")->y);
  // The tap on C goes to the plain list, the other two to the marked one.
  EXPECT_EQ(global().letters_excluded_nw_hacky, "Č CH");
  EXPECT_EQ(global().letters_excluded_nw, "C");
  game.world.tap(tile("Č")->x, tile("Č")->y);  // on again
  // Taking out the first entry must take its space along, or the list would start with one.
  EXPECT_EQ(global().letters_excluded_nw_hacky, "CH");
  EXPECT_FALSE(marked_letter_excluded("Č"));
  // C and CH are still out, so two letters are missing from the full alphabet.
  EXPECT_EQ(letters_in_use(catalogue_entry(6)).size(), alphabet_size - 2);
}

TEST(MarkedLetters, LearningAMarkedLetterShowsItsCardAndFindsItInItsWords) {
  for (const char* letter : {"Ř", "CH", "Ň"}) {
    SCOPED_TRACE(letter);
    GameWorld game;
    global().param_hacky[3] = 1;
    // The setting holds the letter's place in the alphabet, not its text, and so picks the letter
    // directly.
    global().param_ltr_hacky = alphabet_position(letter);
    game.open_exercise(3, {.frames = 300});
    auto* ex = game.eng().first<controller_ucime_se_pismenka>();
    ASSERT_NE(ex, nullptr);
    EXPECT_EQ(ex->exercise_letter, letter);
    auto* card = game.eng().first<usp_interactiver>();
    ASSERT_NE(card, nullptr);
    const picture_word* word = first_picture_word(letter);
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(card->int_text, "jako " + word->word);
    EXPECT_GE(card->sprite, 0);
    // Stage 4: its letter words, CH one tile.
    GameWorld last;
    // Written again once the second world is made, so that nothing rests on the settings carrying
    // over from the first.
    global().param_hacky[3] = 1;
    global().param_ltr_hacky = alphabet_position(letter);
    last.open_exercise(3, {.stars = {1, 1, 1, 1, 0}, .frames = 30});
    int right = 0;
    // The whole condition is added as 0 or 1: a tile counts only if it is marked right and shows
    // the letter.
    for (auto* t : last.eng().each<usp_interactiver_p>()) right += t->int_true && t->int_text_main == letter;
    EXPECT_GE(right, 3);
  }
}

// Every marked letter has its picture word, drawn, with a clip, and 3 to 7 letter words
// that hold it, each with a clip.
TEST(MarkedLetters, EveryNewLetterHasItsPictureWordAndLetterWordsWithTheirClips) {
  GameWorld game;
  for (const alphabet_letter* l : marked_letters()) {
    SCOPED_TRACE(std::string(l->capital));
    const picture_word* w = first_picture_word(l->capital);
    ASSERT_NE(w, nullptr);
    EXPECT_GE(w->picture, 0);
    EXPECT_GE(w->clip, 0);
    // The word is raised to capitals and split into letters with CH kept whole, so CH is found as
    // one letter and not as C followed by H.
    auto units = letter_units(czech_upper(w->word));
    EXPECT_NE(std::ranges::find(units, std::string(l->capital)), units.end()) << w->word;
    const auto& words = letter_words_of(l->capital);
    EXPECT_GE(words.size(), 3u);
    EXPECT_LE(words.size(), 7u);
    for (const std::string& word : words) {
      // These words are split as they stand, so they have to be stored in capitals already.
      auto u = letter_units(word);
      EXPECT_NE(std::ranges::find(u, std::string(l->capital)), u.end()) << word;
      // A negative number would mean that the word has no clip.
      EXPECT_GE(letter_word_clip(game.eng(), word), 0) << word;
    }
    EXPECT_GE(synth_alphabet(game.eng(), l->capital), 0);
  }
}

}  // namespace
