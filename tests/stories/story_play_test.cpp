// A story read from the main menu to its end screen and back to the library, the way a
// child reads it: a few letters tapped, a line underlined, every page turned. Recorded as
// a driver script for the real binary (tests/scripts/story_16x9.script).
#include <gtest/gtest.h>

#include "exercises/items/pismenko_cteni.h"
#include "stories/button_pohadka_dalsi.h"
#include "stories/controller_procvicovani_ctenar.h"
#include "stories/liner.h"
#include "tests/exercises/play_recorder.h"

using namespace engine;
using test_support::Recorder;

namespace {

// Taps the middle of the page's k-th letter tile.
void tap_letter(Recorder& r, std::size_t k) {
  auto tiles = r.eng().each<pismenko_cteni>();
  ASSERT_LT(k, tiles.size());
  pismenko_cteni* t = tiles[k];
  r.tap({t->x + t->box_width() / 2, t->y + t->box_height() / 2});
}

TEST(StoryPlay, AStoryReadFromTheMenuToItsEndScreenAndBackToTheLibrary) {
  Recorder r;
  r.open_activity(540, "procvicovani_seznam_pohadkar");
  r.shot("story/library");
  r.tap({1600, 540});  // "Šnek Štěpán"
  r.wait(110);
  r.expect_screen("procvicovani_nastaveni");
  r.shot("story/settings");
  r.tap({1460, 940});
  r.wait(110);
  r.expect_screen("procvicovani_ctenar");
  auto* reader = r.eng().first<controller_procvicovani_ctenar>();
  ASSERT_NE(reader, nullptr);
  ASSERT_EQ(reader->pohadka.size(), 9u);
  r.wait(20);
  r.shot("story/page_1");
  tap_letter(r, 0);
  r.wait(20);
  r.shot("story/letter_spoken");
  r.wait(60);
  tap_letter(r, 3);
  r.wait(30);
  auto markers = r.eng().each<liner>();
  ASSERT_GE(markers.size(), 2u);
  r.tap({markers[1]->x + 15, markers[1]->y});
  r.wait(10);
  EXPECT_TRUE(markers[1]->liner_show);
  r.shot("story/underlined");
  auto* next = r.eng().first<button_pohadka_dalsi>();
  for (int page = 1; page < 9; ++page) {
    r.tap({next->x, next->y});
    r.wait(90);
    EXPECT_EQ(reader->pohadka_cast, page);
    if (page == 4) {
      tap_letter(r, 5);
      r.wait(20);
      r.shot("story/page_5");
    }
  }
  EXPECT_EQ(next->button_text, "Konec");
  r.shot("story/last_page");
  r.tap({next->x, next->y});
  r.wait(100);
  EXPECT_TRUE(reader->playroom_win);
  EXPECT_NE(r.game.world.text("KONEC POHÁDKY"), nullptr);
  EXPECT_EQ(global().achiev[11].earned, 1);  // earned and saved at the end step
  ASSERT_TRUE(r.wait_until([&] { return !fader_locked(r.eng()); }, 300));
  r.wait(20);
  r.shot("story/end");
  auto* back = r.eng().first<button_zpet>();
  ASSERT_NE(back, nullptr);
  r.tap({back->x, back->y});
  r.wait(110);
  r.expect_screen("procvicovani_seznam_pohadkar");
  r.write_or_compare("story_16x9.script",
                     "# \"Šnek Štěpán\" read from the main menu to its end screen and back to the library,\n"
                     "# letters tapped and a line underlined on the way: tests/stories/story_play_test.cpp\n"
                     "# recorded it on seed 1.\n"
                     "# Run: ./play --headless --display 1920x1080 --seed 1 --script tests/scripts/story_16x9.script\n");
}

}  // namespace
