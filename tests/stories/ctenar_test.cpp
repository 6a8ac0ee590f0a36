// The reader: the page layout, the line tabs, the page turns with their locks, and the
// end step that runs once.
#include <gtest/gtest.h>

#include "exercises/items/pismenko_cteni.h"
#include "stories/button_pohadka_dalsi.h"
#include "stories/button_pohadka_predchozi.h"
#include "stories/controller_procvicovani_ctenar.h"
#include "stories/liner.h"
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

TEST_F(ReaderTest, CapitalsOrTheStorysOwnCase) {
  open(1, 0);
  EXPECT_EQ(tiles().front()->exercise_text, "V");
  EXPECT_EQ(tiles()[1]->exercise_text, "l");
}

}  // namespace
