// The exercise list: the scrolling strip, its drift, and the tiles that open exercises.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/game_world.h"
#include "ui/controller_procvicovani_seznam.h"
#include "ui/procvicovani_parent.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct ListTest : ::testing::Test {
  GameWorld game;
  controller_procvicovani_seznam* list = nullptr;
  void SetUp() override { open(); }
  void open() {
    game.eng().goto_screen("procvicovani_seznam");
    game.world.step(1);
    list = game.eng().first<controller_procvicovani_seznam>();
    ASSERT_NE(list, nullptr);
  }
  float cam() { return game.eng().camera().x; }
  procvicovani_parent* tile(int id) {
    for (auto* t : game.eng().each<procvicovani_parent>())
      if (t->category_id == id) return t;
    return nullptr;
  }
};

TEST_F(ListTest, TheTilesStandInListOrderAndTheFirstVisitShowsTheBasicExercise) {
  std::vector<int> order;
  for (auto* tile : game.eng().each<procvicovani_parent>()) order.push_back(tile->category_id);
  EXPECT_EQ(order, (std::vector<int>{3, 5, 1, 10, 6, 11, 2, 7, 4, 8, 9}));
  EXPECT_FLOAT_EQ(tile(3)->x, 600);
  EXPECT_FLOAT_EQ(tile(6)->x, 4000);
  EXPECT_EQ(cam(), 0);
  EXPECT_FLOAT_EQ(list->list_length(), 9600);
}

TEST_F(ListTest, ADragBeyondEitherEndStopsThereAndEndsTheGlide) {
  game.world.drag(1500, 500, 100, 500, 10);  // pull the list left: the camera moves right
  game.world.drag(1800, 500, 100, 500, 5);
  game.world.drag(1800, 500, 100, 500, 5);
  game.world.drag(1800, 500, 100, 500, 5);
  game.world.drag(1800, 500, 100, 500, 5);
  game.world.drag(1800, 500, 100, 500, 5);
  game.world.drag(1800, 500, 100, 500, 5);
  game.world.step(30);
  EXPECT_EQ(cam(), list->list_length() - 1920);
  EXPECT_EQ(list->drag_speed, 0);
  game.world.drag(100, 500, 1900, 500, 3);
  for (int k = 0; k < 8; ++k) game.world.drag(100, 500, 1900, 500, 3);
  game.world.step(30);
  EXPECT_EQ(cam(), 0);
  EXPECT_EQ(list->drag_speed, 0);
}

TEST_F(ListTest, AFlickGlidesOnLosingEightPercentAFrame) {
  game.world.press(1200, 500);
  game.world.move(1100, 500);
  game.world.release(1100, 500);
  float before = list->drag_speed;
  ASSERT_GT(before, 0);
  game.world.step();
  EXPECT_NEAR(list->drag_speed, before * 0.92f, 0.001f);
  float at = cam();
  game.world.step(5);
  EXPECT_GT(cam(), at);  // still moving after the release
  EXPECT_EQ(cam(), std::round(cam()));
}

// A mouse wheel flicks the list a notch at a time: turned down it moves on, turned up it
// comes back and stops at the start, and like a touch it holds the drift off.
TEST_F(ListTest, TheMouseWheelScrollsTheListAndPausesTheDrift) {
  auto turn = [&](float notches) {
    game.eng().push_input({InputKind::wheel, 0, notches, true});
    game.world.step(60);
  };
  turn(-1);
  float one = cam();
  EXPECT_GT(one, 100);
  EXPECT_FALSE(list->shift_enable);
  turn(-2);
  EXPECT_GT(cam(), one + 100);
  for (int k = 0; k < 10; ++k) turn(3);
  EXPECT_EQ(cam(), 0);
  EXPECT_EQ(list->drag_speed, 0);
  game.world.step(120);
  EXPECT_TRUE(list->shift_enable);
}

TEST_F(ListTest, TheDriftStartsAt180TurnsBackNearTheFarEndAndForwardBelow100) {
  game.world.step(178);
  EXPECT_EQ(cam(), 0);
  game.world.step(2);
  EXPECT_EQ(cam(), 1);
  game.world.step(30);
  EXPECT_EQ(cam(), 11);  // one every three frames
  float far = list->list_length() - 1920 - 100;  // the view's right edge 100 from the end
  game.eng().camera().x = far + 1;
  game.world.step(1);
  EXPECT_EQ(list->shift_direction, 1);
  game.eng().camera().x = 99;
  game.world.step(1);
  EXPECT_EQ(list->shift_direction, 0);
}

// Whatever the window and the display's shape, the drift shows the last tile and comes
// back: it never parks at the far end.
TEST(ListDrift, TurnsBackNearTheFarEndAtEveryShapeAndWindowSize) {
  for (Size display : {Size{1920, 1080}, Size{1280, 720}, Size{2160, 1080}, Size{1440, 1080}, Size{800, 600}}) {
    SCOPED_TRACE(testing::Message() << display.w << "x" << display.h);
    GameWorld game(display);
    game.go("procvicovani_seznam");
    auto* list = game.eng().first<controller_procvicovani_seznam>();
    const float end = list->list_length() - global().display_width;  // the camera's far end
    game.eng().camera().x = end - 300;
    float furthest = 0;
    int frames = 0;
    for (; frames < 3000 && list->shift_direction == 0; ++frames) {
      game.world.step(1);
      furthest = std::max(furthest, game.eng().camera().x);
    }
    ASSERT_EQ(list->shift_direction, 1);
    EXPECT_GE(furthest, end - 110);  // the last tile was shown whole
    game.world.step(300);
    EXPECT_LT(game.eng().camera().x, furthest - 90);  // and the list went back
  }
}

TEST_F(ListTest, ATouchStopsTheDriftAndItResumes120FramesAfterTheRelease) {
  game.world.step(200);
  game.world.press(50, 1000);  // not on a tile
  float held_at = cam();
  game.world.step(30);
  EXPECT_EQ(cam(), held_at);
  game.world.release(50, 1000);
  game.world.step(118);
  EXPECT_FALSE(list->shift_enable);
  game.world.step(2);
  EXPECT_TRUE(list->shift_enable);
  game.world.step(6);
  EXPECT_GT(cam(), held_at);
}

TEST_F(ListTest, TheListReopensWhereItWasLeft) {
  game.eng().camera().x = 3210;
  game.world.step();
  EXPECT_FLOAT_EQ(global().position_seznam, 3210);
  game.go("submenu");
  open();
  EXPECT_EQ(cam(), 3210);
}

TEST_F(ListTest, ATapOnATileWritesTheSelectionAndOpensItsSettings) {
  game.settle();
  game.eng().camera().x = 3000;  // the balloon tile (x 4000) is at screen x 1000
  game.world.step();
  game.world.tap(1000, 540);
  auto* balloons = tile(6);
  ASSERT_TRUE(balloons->button_select);
  float y0 = balloons->y;
  game.world.step(10);
  EXPECT_FLOAT_EQ(balloons->y, y0 - 10);  // the chosen tile lifts during the fade
  game.world.step(40);
  const global_state& g = global();
  EXPECT_EQ(g.exercise_select_id, 6);
  EXPECT_EQ(g.exercise_select_name, "Písmenkové balónky");
  EXPECT_EQ(g.exercise_select_setup_buttons, (std::vector<setting_option>{setting_option::all_letters, setting_option::marked_letters}));
  EXPECT_EQ(g.exercise_select_sprite, game.world.assets.sprite("spr_ex_6"));
  EXPECT_EQ(g.setup_mode, 0);
  game.world.step(1);
  EXPECT_EQ(game.eng().screen(), "procvicovani_nastaveni");
}

TEST_F(ListTest, ADragThatStartsOnATileNeverOpensIt) {
  game.settle();
  game.world.drag(600, 540, 200, 540, 8);
  game.world.step(80);
  EXPECT_EQ(game.eng().screen(), "procvicovani_seznam");
  for (auto* tile : game.eng().each<procvicovani_parent>()) EXPECT_FALSE(tile->button_lock);
}

}  // namespace
