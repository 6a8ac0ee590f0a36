// The reader: the page layout, the line tabs, the page turns with their locks, and the
// end step that runs once.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/shared_ops.h"
#include "exercises/items/pismenko_cteni.h"
#include "stories/button_pohadka_dalsi.h"
#include "stories/button_pohadka_predchozi.h"
#include "stories/controller_procvicovani_ctenar.h"
#include "stories/liner.h"
#include "stories/pohadky_parrent.h"
#include "stories/story_catalogue.h"
#include "tests/support/game_world.h"
#include "ui/button_restart.h"
#include "ui/button_zpet.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct ReaderTest : ::testing::Test {
  GameWorld game;
  void SetUp() override { game.world.step(20); }  // past the first load of the save file
  // The reader opened on story `number`, with pages of its own when given.
  controller_procvicovani_ctenar& open(int number, int capitals = 1, std::vector<std::string> pages = {}) {
    global_state& g = global();
    const story_entry* story = story_by_id(100 + number);
    g.exercise_select_id = 100 + number;
    g.exercise_select_name = story->title;
    g.setup_mode = 1;
    g.param_only_big_letters = capitals;
    game.eng().goto_screen("procvicovani_ctenar");
    game.world.step(1);
    auto& reader = *game.eng().first<controller_procvicovani_ctenar>();
    if (!pages.empty()) reader.pohadka = pages;
    game.settle();
    return reader;
  }
  std::vector<pismenko_cteni*> tiles() { return game.eng().each<pismenko_cteni>(); }
  std::string texts() {
    std::string out;
    for (auto* t : tiles()) out += t->exercise_text + "|";
    return out;
  }
};

TEST_F(ReaderTest, APageIsLaidOutWithItsGapsMarkersAndDigraphs) {
  struct Case {
    int capitals;
    std::vector<std::string> texts;
  } cases[] = {
      {1, {"A", "B", "C", "D", "CH", "Y", ",", "Ě", "Š", "."}},
      {0, {"A", "b", "c", "d", "Ch", "y", ",", "ě", "š", "."}},
  };
  using R = controller_procvicovani_ctenar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.capitals);
    auto& reader = open(1, c.capitals, {"Ab*cd**Chy, ěš.", "Další"});
    float x0 = reader.origin_x(), y0 = reader.origin_y();
    EXPECT_FLOAT_EQ(x0, 960 - 860);
    EXPECT_FLOAT_EQ(y0, 540 - 250);
    auto placed = tiles();
    ASSERT_EQ(placed.size(), c.texts.size());
    auto right = [](const pismenko_cteni* t) { return t->x + t->box_width(); };
    // Lines start at the page's left edge: "*" drops 100, "**" 150.
    const std::size_t line_starts[] = {0, 2, 4};
    const float line_tops[] = {0, 100, 250};
    for (int k = 0; k < 3; ++k) {
      EXPECT_FLOAT_EQ(placed[line_starts[k]]->x, x0);
      EXPECT_FLOAT_EQ(placed[line_starts[k]]->y, y0 + line_tops[k]);
    }
    for (std::size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i]->exercise_text, c.texts[i]) << i;
      EXPECT_EQ(placed[i]->depth, -110);
    }
    // Letters of a word a letter gap apart, "ch" one tile as wide as its two letters, the
    // comma and the full stop snug against their word, and a space wider.
    EXPECT_FLOAT_EQ(placed[1]->x - right(placed[0]), R::letter_gap);
    EXPECT_FLOAT_EQ(placed[5]->x - right(placed[4]), R::letter_gap);
    EXPECT_FLOAT_EQ(placed[6]->x - right(placed[5]), R::snug_gap);
    EXPECT_FLOAT_EQ(placed[7]->x - right(placed[6]), R::letter_gap + R::space_advance);
    EXPECT_FLOAT_EQ(placed[9]->x - right(placed[8]), R::snug_gap);
    // One marker for each line of text, none for the paragraph's extra half line.
    auto markers = game.eng().each<liner>();
    ASSERT_EQ(markers.size(), 3u);
    for (std::size_t i = 0; i < markers.size(); ++i) {
      EXPECT_FLOAT_EQ(markers[i]->x, 960 - 900);
      EXPECT_FLOAT_EQ(markers[i]->y, y0 + line_tops[i] + 45);
    }
  }
}

// Words look like words on every page of every story, in capitals and not: the gap between
// words, measured between the drawn tiles, is at least 1.5 times the widest gap between
// letters; punctuation and the Czech quotation marks sit snug against their word; every
// letter is still a tile of its own, and no line runs off the page.
TEST_F(ReaderTest, OnEveryPageWordGapsAreClearlyWiderThanLetterGapsAndPunctuationIsSnug) {
  for (int capitals : {1, 0}) {
    for (const story_entry& story : story_catalogue()) {
      auto& reader = open(story.id() - 100, capitals);
      for (std::size_t page = 0; page < reader.pohadka.size(); ++page) {
        SCOPED_TRACE(testing::Message() << story.title << " page " << page + 1 << " capitals " << capitals);
        if (page > 0) {
          reader.next_page();
          game.world.step(controller_procvicovani_ctenar::turn_frames + 5);
        }
        auto placed = tiles();
        ASSERT_FALSE(placed.empty());
        float widest_letter_gap = 0, narrowest_word_gap = 1e9f;
        for (std::size_t i = 1; i < placed.size(); ++i) {
          const pismenko_cteni *a = placed[i - 1], *b = placed[i];
          EXPECT_LE(b->x + b->box_width(), global().display_width / 2 + 880) << b->exercise_text;
          if (b->y != a->y) continue;  // a new line
          const float gap = b->x - (a->x + a->box_width());
          const bool mark = controller_procvicovani_ctenar::leans_back(b->exercise_text) ||
                            controller_procvicovani_ctenar::leans_forward(a->exercise_text);
          if (mark) {
            EXPECT_LE(gap, controller_procvicovani_ctenar::snug_gap + 0.01f) << a->exercise_text << b->exercise_text;
          } else if (gap > controller_procvicovani_ctenar::letter_gap + 0.01f) {
            narrowest_word_gap = std::min(narrowest_word_gap, gap);
          } else {
            widest_letter_gap = std::max(widest_letter_gap, gap);
          }
        }
        EXPECT_GE(narrowest_word_gap, 1.5f * widest_letter_gap);
        for (auto* t : placed) EXPECT_LE(string_to_array(t->exercise_text).size(), 2u);
      }
    }
  }
}

TEST_F(ReaderTest, ATallPageWithParagraphsStaysOnTheCanvas) {
  for (engine::Size display : {engine::Size{1920, 1080}, engine::Size{2160, 1080}, engine::Size{1440, 1080}}) {
    GameWorld wide(display);
    wide.world.step(20);
    global().exercise_select_id = 101;
    global().exercise_select_name = "Veverka Zvědavka";
    wide.eng().goto_screen("procvicovani_ctenar");
    wide.world.step(1);
    wide.eng().first<controller_procvicovani_ctenar>()->pohadka = {"A**b**c**d**e**f**g"};
    wide.settle();
    float bottom = global().display_height;
    auto markers = wide.eng().each<liner>();
    ASSERT_EQ(markers.size(), 7u);
    for (liner* m : markers) EXPECT_LE(m->y + 44 + 7, bottom);
    for (auto* t : wide.eng().each<pismenko_cteni>()) EXPECT_LE(t->y + t->box_height(), bottom);
    // The lines keep their order and their even steps.
    float step = markers[1]->y - markers[0]->y;
    EXPECT_GT(step, 60);
    for (std::size_t i = 1; i < markers.size(); ++i) EXPECT_NEAR(markers[i]->y - markers[i - 1]->y, step, 0.01f);
  }
}

TEST_F(ReaderTest, PageTurnsAreLockedForTheirFiftyFramesAndThePreviousButtonRestsOnPageOne) {
  auto& reader = open(2);
  auto* next = game.eng().first<button_pohadka_dalsi>();
  auto* previous = game.eng().first<button_pohadka_predchozi>();
  EXPECT_EQ(next->button_text, "Další strana");
  EXPECT_EQ(previous->button_text, "Předchozí strana");
  game.world.tap(previous->x, previous->y);  // on page 1: nothing
  game.world.step(60);
  EXPECT_EQ(reader.pohadka_cast, 0);
  std::string first_page = texts();
  start_fade(game.eng());  // while the screen fader runs, the page buttons stay still
  game.world.step(2);
  game.world.tap(next->x, next->y);
  game.world.step(60);
  EXPECT_EQ(reader.pohadka_cast, 0);
  EXPECT_FALSE(next->button_lock);
  game.settle();

  game.world.tap(next->x, next->y);
  EXPECT_TRUE(next->button_lock);
  EXPECT_TRUE(previous->button_lock);
  EXPECT_FLOAT_EQ(previous->alpha, 0.5f);
  for (auto* t : tiles()) EXPECT_EQ(t->fade_state, 1);
  game.world.step(10);
  game.world.tap(next->x, next->y);  // within the turn: nothing more
  game.world.tap(previous->x, previous->y);
  game.world.step(40);
  EXPECT_EQ(reader.pohadka_cast, 1);
  EXPECT_FALSE(next->button_lock);
  EXPECT_FALSE(previous->button_lock);
  game.world.step(40);
  EXPECT_EQ(reader.pohadka_cast, 1);
  EXPECT_NE(texts(), first_page);

  game.world.tap(previous->x, previous->y);
  game.world.step(60);
  EXPECT_EQ(reader.pohadka_cast, 0);
  EXPECT_EQ(texts(), first_page);

  // Page by page to the last of the nine, where the button ends the story.
  for (int page = 1; page < 9; ++page) {
    game.world.tap(next->x, next->y);
    game.world.step(60);
    EXPECT_EQ(reader.pohadka_cast, page);
  }
  game.world.step(1);
  EXPECT_EQ(next->button_text, "Konec");
}

TEST_F(ReaderTest, APageWithoutLettersCanStillBeTurnedAndAStoryWithoutPagesEnds) {
  auto& reader = open(1, 1, {"*", "Ab"});
  EXPECT_TRUE(tiles().empty());
  auto* next = game.eng().first<button_pohadka_dalsi>();
  game.world.tap(next->x, next->y);
  game.world.step(60);
  EXPECT_EQ(reader.pohadka_cast, 1);
  EXPECT_EQ(tiles().size(), 2u);

  auto& empty = open(1, 1, {});
  empty.pohadka.clear();  // its file could not be read
  game.world.step(2);
  next = game.eng().first<button_pohadka_dalsi>();
  EXPECT_EQ(next->button_text, "Konec");
  game.world.tap(next->x, next->y);
  game.world.step(60);
  EXPECT_TRUE(empty.playroom_win);
}

TEST_F(ReaderTest, OneLineIsUnderlinedAtATimeAndAPageTurnTakesTheUnderlineAway) {
  open(1);
  auto markers = game.eng().each<liner>();
  ASSERT_GE(markers.size(), 3u);
  auto shown = [&] {
    int n = 0;
    for (liner* m : game.eng().each<liner>()) n += m->liner_show;
    return n;
  };
  game.world.tap(markers[0]->x + 15, markers[0]->y);
  EXPECT_TRUE(markers[0]->liner_show);
  EXPECT_FLOAT_EQ(markers[0]->x_offset, 10);
  game.world.tap(markers[2]->x + 15, markers[2]->y);
  EXPECT_FALSE(markers[0]->liner_show);
  EXPECT_FLOAT_EQ(markers[0]->x_offset, 0);
  EXPECT_TRUE(markers[2]->liner_show);
  EXPECT_EQ(shown(), 1);
  game.world.tap(markers[2]->x + 15, markers[2]->y);  // the same tab again
  EXPECT_EQ(shown(), 0);
  game.world.tap(markers[1]->x + 15, markers[1]->y);
  EXPECT_EQ(shown(), 1);
  auto* next = game.eng().first<button_pohadka_dalsi>();
  game.world.tap(next->x, next->y);
  EXPECT_EQ(shown(), 0);
  for (liner* m : game.eng().each<liner>()) EXPECT_EQ(m->fader_state, 2);
  game.world.step(60);
  EXPECT_EQ(shown(), 0);
  EXPECT_GE(game.eng().count<liner>(), 1);  // the new page's, fading in
  for (liner* m : game.eng().each<liner>()) EXPECT_NE(m->fader_state, 2);
}

TEST_F(ReaderTest, TheEndStepRunsOnceAndNothingOfThePageOutlivesIt) {
  auto& reader = open(4);  // eight pages
  auto* next = game.eng().first<button_pohadka_dalsi>();
  for (int page = 1; page < 8; ++page) {
    game.world.tap(next->x, next->y);
    game.world.step(60);
  }
  ASSERT_EQ(reader.pohadka_cast, 7);
  auto* previous = game.eng().first<button_pohadka_predchozi>();
  pismenko_cteni* letter = tiles().front();
  float lx = letter->x + letter->box_width() / 2, ly = letter->y + letter->box_height() / 2;
  global().achiev_buffer.clear();
  game.eng().audio().clear_started();

  game.world.tap(next->x, next->y);  // "Konec", twice, then "Předchozí" and a letter in the fade
  game.world.tap(next->x, next->y);
  game.world.tap(previous->x, previous->y);
  game.world.tap(lx, ly);
  game.world.step(60);
  EXPECT_TRUE(reader.playroom_win);
  EXPECT_EQ(reader.pohadka_cast, 7);
  EXPECT_EQ(global().achiev[11].earned, 1);  // earned and saved at the end step
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll"));
  int stars = 0, letters = 0;
  for (auto& p : game.eng().audio().started()) {
    stars += p.name == "star";
    letters += p.name.rfind("hlaska_", 0) == 0;
  }
  EXPECT_EQ(stars, 1);
  EXPECT_EQ(letters, 0);
  EXPECT_EQ(game.eng().count<pismenko_cteni>(), 0);
  EXPECT_EQ(game.eng().count<liner>(), 0);
  EXPECT_EQ(game.eng().count<button_pohadka>(), 0);
  game.world.step(200);
  EXPECT_EQ(game.eng().count<pismenko_cteni>(), 0);
  EXPECT_EQ(global().achiev[11].earned, 1);  // earned and saved at the end step
  EXPECT_NE(game.world.text("KONEC POHÁDKY"), nullptr);
  EXPECT_NE(game.world.text("Králíček Čumáček"), nullptr);
  auto* back = game.eng().first<button_zpet>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->button_text, "UKONČIT");
  EXPECT_FLOAT_EQ(back->y, 540 + 360);

  // "OPAKOVAT" opens the story again at its first page; the next end queues it again.
  auto* again = game.eng().first<button_restart>();
  ASSERT_NE(again, nullptr);
  game.world.tap(again->x, again->y);
  game.world.step(120);
  auto* fresh = game.eng().first<controller_procvicovani_ctenar>();
  EXPECT_FALSE(fresh->playroom_win);
  EXPECT_EQ(fresh->pohadka_cast, 0);
  EXPECT_GT(game.eng().count<pismenko_cteni>(), 0);
}

TEST_F(ReaderTest, TheLibraryWritesTheStoryAsTheSelectionAndReopensWhereItWasLeft) {
  game.go("procvicovani_seznam_pohadkar");
  auto tiles = game.eng().each<pohadky_parrent>();
  ASSERT_EQ(tiles.size(), 8u);
  EXPECT_FLOAT_EQ(tiles[0]->x, 800);
  EXPECT_FLOAT_EQ(tiles[7]->x, 800 * 8);
  game.world.drag(1500, 540, 900, 540, 20);
  game.world.step(60);
  float left_at = game.eng().camera().x;
  EXPECT_GT(left_at, 0);
  auto* second = tiles[1];
  game.world.tap(second->x - game.eng().camera().x, second->y);
  game.world.step(60);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
  const global_state& g = global();
  EXPECT_EQ(g.exercise_select_id, 102);
  EXPECT_EQ(g.exercise_select_name, "Šnek Štěpán");
  EXPECT_EQ(g.exercise_select_sprite, game.world.assets.sprite("spr_cover_2"));
  EXPECT_EQ(g.exercise_select_setup_buttons, std::vector<setting_option>{setting_option::only_capitals});
  EXPECT_EQ(g.setup_mode, 1);
  game.settle();
  auto* back = game.eng().first<button_zpet>();
  game.world.tap(back->x, back->y);
  game.world.step(60);
  EXPECT_EQ(game.eng().screen(), "procvicovani_seznam_pohadkar");
  EXPECT_NEAR(game.eng().camera().x, left_at, 1);
}

}  // namespace
