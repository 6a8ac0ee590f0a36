// Buttons fire only on a clean tap, once, and act 50 frames later under the fader.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/game_world.h"
#include "ui/button_goto.h"
#include "ui/button_restart.h"
#include "ui/button_volume_controll.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct counting_button : button_parent {
  int actions = 0;
  void on_create() override {
    button_parent::on_create();
    shape = Shape::rect(-100, -50, 100, 50);  // the tests do not depend on the picture's size
  }

 protected:
  void action() override { ++actions; }
};

struct ButtonTest : ::testing::Test {
  GameWorld game;
  counting_button* a = nullptr;
  counting_button* b = nullptr;
  void SetUp() override {
    game.settle();
    game.settle();  // intro over, menu shown, fader gone
    a = game.eng().create<counting_button>(400, 500, 0);
    b = game.eng().create<counting_button>(800, 500, 0);
  }
};

TEST_F(ButtonTest, ATapFiresOnceFiftyFramesLaterAndLocksTheButton) {
  game.world.press(400, 500);
  EXPECT_FLOAT_EQ(a->alpha, 0.5f);
  EXPECT_TRUE(a->button_activated);
  game.world.release(400, 500);
  EXPECT_TRUE(a->button_lock);
  EXPECT_TRUE(a->button_select);
  EXPECT_TRUE(game.main().effect_fader_enable);
  game.world.step(49);
  EXPECT_EQ(a->actions, 0);
  game.world.step(1);
  EXPECT_EQ(a->actions, 1);
  // A second tap on any button during the fade does nothing.
  game.world.tap(800, 500);
  game.world.tap(400, 500);
  game.world.step(60);
  EXPECT_EQ(a->actions, 1);
  EXPECT_EQ(b->actions, 0);
}

TEST_F(ButtonTest, TwoQuickReleasesOnTwoButtonsFireOnlyTheFirst) {
  game.world.tap(400, 500);
  game.world.tap(800, 500);
  game.world.step(60);
  EXPECT_EQ(a->actions, 1);
  EXPECT_EQ(b->actions, 0);
  EXPECT_FALSE(b->button_lock);
}

TEST_F(ButtonTest, PressOnOneAndReleaseOnAnotherFiresNeither) {
  game.world.press(400, 500);
  game.world.move(600, 500);
  game.world.move(800, 500);
  game.world.release(800, 500);
  game.world.step(60);
  EXPECT_EQ(a->actions + b->actions, 0);
  EXPECT_FLOAT_EQ(a->alpha, 1);
}

TEST_F(ButtonTest, APressThatBecameADragNeverFiresEvenBackOnTheButton) {
  game.world.press(400, 500);
  for (float x : {420.f, 440.f, 460.f})  // each move stays under 15 a frame... 
    game.world.move(x, 500);
  for (float x : {440.f, 420.f, 400.f})  // ...but it went more than 50 from the start and back
    game.world.move(x, 500);
  EXPECT_FALSE(a->button_activated);
  game.world.release(400, 500);
  game.world.step(60);
  EXPECT_EQ(a->actions, 0);
  EXPECT_FALSE(a->button_lock);
}

TEST_F(ButtonTest, LeavingAndComingBackShowsThePressAgain) {
  game.world.press(400, 500);
  game.world.move(410, 500);
  EXPECT_FLOAT_EQ(a->alpha, 0.5f);
  a->shape = Shape::rect(-5, -5, 5, 5);  // the finger is now outside the button, without moving
  game.world.step();
  EXPECT_FLOAT_EQ(a->alpha, 1);
  a->shape = Shape::rect(-100, -50, 100, 50);
  game.world.step();
  EXPECT_FLOAT_EQ(a->alpha, 0.5f);
  game.world.release(410, 500);
  game.world.step(50);
  EXPECT_EQ(a->actions, 1);
}

TEST_F(ButtonTest, ALockedButtonIgnoresEverything) {
  a->button_lock = true;
  a->alpha = 0.3f;
  game.world.tap(400, 500);
  game.world.step(60);
  EXPECT_EQ(a->actions, 0);
  EXPECT_FLOAT_EQ(a->alpha, 0.3f);
}

TEST_F(ButtonTest, TheCaptionIsDrawnTwiceAtSevenTenthsOfTheOpacity) {
  a->button_text = "Ahoj";
  game.world.step();
  std::vector<const DrawCmd*> captions;
  for (auto* t : game.world.texts())
    if (t->text == "Ahoj") captions.push_back(t);
  ASSERT_EQ(captions.size(), 2u);
  EXPECT_FLOAT_EQ(captions[0]->alpha, 0.7f);
  EXPECT_FLOAT_EQ(captions[1]->x - captions[0]->x, 2);
  EXPECT_FLOAT_EQ(captions[1]->y - captions[0]->y, 1);
  EXPECT_EQ(captions[0]->colour, rgb(0x001938));
}

TEST(RestartButton, ClearsTheStarsAndRestartsTheScreen) {
  GameWorld game;
  game.go("procvicovani_seznam");
  global().stars = {1, 1, 2};
  auto* r = game.eng().create<button_restart>(500, 500, 0);
  EXPECT_EQ(r->button_text, "OPAKOVAT");
  r->fire();
  game.world.step(51);
  EXPECT_EQ(global().stars, (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(game.eng().screen(), "procvicovani_seznam");
  EXPECT_EQ(game.eng().count<button_restart>(), 0);  // the screen was built afresh
}

TEST(SoundSwitch, ActsOnThePressStopsTheMusicSavesAndShowsTheStoredSetting) {
  GameWorld game;
  game.settle();
  game.settle();
  ASSERT_EQ(game.eng().screen(), "menu");
  auto* sw = game.eng().first<button_volume_controll>();
  ASSERT_NE(sw, nullptr);
  EXPECT_EQ(sw->frame, 1);
  game.eng().audio().play("main_acustic", 50);
  game.world.press(sw->x, sw->y);
  EXPECT_EQ(global().set_volume, 0);
  EXPECT_EQ(sw->frame, 0);
  EXPECT_FALSE(game.eng().audio().is_playing("main_acustic"));
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll"));
  game.world.release(sw->x, sw->y);
  game.world.press(sw->x, sw->y);
  EXPECT_EQ(global().set_volume, 1);
  EXPECT_FALSE(game.eng().audio().is_playing("main_acustic"));  // the music loop starts it, not the switch

  // A setting changed behind its back shows on the next frame, and the switch alone
  // keeps no still menu awake.
  global().set_volume = 0;
  game.world.step(1);
  EXPECT_EQ(sw->frame, 0);
  EXPECT_TRUE(sw->at_rest());
}

// A mouse resting on a button lights a glow behind it; a finger at the same place, a
// held mouse and a mouse elsewhere do not.
TEST_F(ButtonTest, OnlyAHoveringMouseLightsTheGlow) {
  auto glows = [&] {
    int n = 0;
    for (const DrawCmd& c : game.eng().last_frame())
      if (c.kind == DrawKind::sprite && c.colour == button_parent::hover_glow) ++n;
    return n;
  };
  auto pointer_at = [&](float x, float y, bool mouse) {
    game.eng().push_input({InputKind::move, x, y, mouse});
    game.world.step();
  };
  pointer_at(400, 500, false);
  EXPECT_EQ(glows(), 0);
  pointer_at(400, 500, true);
  EXPECT_EQ(glows(), 1);
  pointer_at(600, 500, true);  // between the two
  EXPECT_EQ(glows(), 0);
  pointer_at(800, 500, true);
  EXPECT_EQ(glows(), 1);
  game.eng().push_input({InputKind::press, 800, 500, true});
  game.world.step();
  EXPECT_EQ(glows(), 0);
}

}  // namespace
