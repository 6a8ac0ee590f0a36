// What the draw callbacks record: camera offsets, missing pictures, texts, sequences
// and particles, as the headless test backend sees them.
#include <gtest/gtest.h>

#include "engine/headless/test_backend.h"
#include "engine/particles.h"
#include "engine/sequence.h"
#include "engine/text_layout.h"

using namespace engine;

namespace {

// Steps a headless world and checks the draw commands recorded for its last frame, not pixels. The
// fixture registers one font and one picture and starts an empty screen, so a frame holds just
// what a test creates. Tests place instances, call world.step() to have them drawn, then read
// last_frame(), which the next step replaces. The label here draws its caption and a picture
// nobody registered, so it should add exactly one command. Line breaking is tested apart from the
// world, with a made-up letter width.
struct Label : Instance {
  std::string caption;
  void on_draw() override {
    TextStyle style;
    style.font = engine().assets().font("H1");
    style.halign = HAlign::center;
    style.colour = rgb(0x001938);
    style.alpha = 0.7f;
    engine().gfx().text(x, y, caption, style);
    engine().gfx().sprite(engine().assets().sprite("no_such_picture"), 0, x, y);
  }
};

struct DrawingTest : ::testing::Test {
  TestWorld world{1, false};
  // Refers into world, so it must stay declared after it: members are initialised in order of
  // declaration.
  Engine& eng = world.engine;
  void SetUp() override {
    world.assets.add_font({"H1", "fonts/none.ttf", 80});
    world.assets.add_sprite({"spr_card", "pictures/card.png", 2, 200, 100, 100, 50});
    eng.define_screen("s", [](Engine&) {});
    eng.start("s");
  }
};

TEST_F(DrawingTest, TextsAreRecordedInScreenCoordinatesWithTheirLook) {
  auto* label = eng.create<Label>(500, 300, 0);
  label->caption = "Příliš žluťoučký kůň";
  // Set before the step because positions are turned into screen coordinates as the frame is
  // recorded: 500 - 200 = 300 across and 300 - 50 = 250 down.
  eng.camera().x = 200, eng.camera().y = 50;
  world.step();
  const DrawCmd* t = world.text("Příliš žluťoučký kůň");
  ASSERT_NE(t, nullptr);
  EXPECT_FLOAT_EQ(t->x, 300);
  EXPECT_FLOAT_EQ(t->y, 250);
  EXPECT_EQ(t->colour, rgb(0x001938));
  EXPECT_FLOAT_EQ(t->alpha, 0.7f);
  EXPECT_EQ(t->halign, HAlign::center);
  // The missing picture drew nothing.
  EXPECT_EQ(eng.last_frame().size(), 1u);
  EXPECT_FLOAT_EQ(eng.text_width(eng.assets().font("H1"), "kůň"), 120);  // 3 letters of half 80
}

TEST_F(DrawingTest, DrawSelfUsesThePictureAndItsFrameRectIsTheDefaultShape) {
  auto* card = eng.create<Instance>(400, 400, 0);
  card->sprite = eng.assets().sprite("spr_card");
  // The origin is the picture's middle, so flipping it with scale_x -1 still covers 300 to 500
  // across and 350 to 450 down. The two points tested below lie one pixel inside and one pixel
  // outside the left edge.
  card->frame = 1, card->scale_x = -1, card->alpha = 0.5f;
  world.step();
  ASSERT_EQ(eng.last_frame().size(), 1u);
  const DrawCmd& c = eng.last_frame()[0];
  EXPECT_EQ(c.kind, DrawKind::sprite);
  EXPECT_EQ(c.frame, 1);
  EXPECT_FLOAT_EQ(c.scale_x, -1);
  EXPECT_FLOAT_EQ(c.alpha, 0.5f);
  EXPECT_EQ(eng.at_point(301, 351), card);  // 200 x 100 around the origin (100, 50)
  EXPECT_EQ(eng.at_point(299, 351), nullptr);
}

TEST_F(DrawingTest, UnchangedFramesRecordEqualLists) {
  auto* label = eng.create<Label>(500, 300, 0);
  label->caption = "A";
  world.step();
  // Kept by value, since the next step records a new frame.
  DrawList first = eng.last_frame();
  world.step();
  EXPECT_EQ(first, eng.last_frame());
  label->x += 1;
  world.step();
  EXPECT_NE(first, eng.last_frame());
}

TEST_F(DrawingTest, ASequencePlaysOnItsLayerHoldsItsLastFrameAndCanBeRemoved) {
  SequenceLibrary& library = eng.sequences();
  SequenceDef tick;
  tick.length = 20;
  SequenceTrack stroke;
  stroke.kind = SequenceTrack::Kind::line;
  stroke.colour = rgb(0x2A9D3F);
  stroke.x2 = 40, stroke.y2 = -60, stroke.width = 12;
  // Alpha goes from 0.2 at frame 0 to 1 at frame 20. A straight line would give 0.6 at frame 10;
  // the check there only asks for something between 0.2 and 0.8.
  stroke.keys = {{0, 0, 0, 0.2f, 0, 0}, {20, 0, 0, 1, 0, 1}};
  tick.tracks.push_back(stroke);
  library.define("sq_tick", tick);

  // An unknown name gives null, so callers have to check before using the result.
  EXPECT_EQ(place_sequence(eng, library, "sq_missing", 0, 0), nullptr);
  Sequence* seq = place_sequence(eng, "sq_tick", 300, 300, 2);
  ASSERT_NE(seq, nullptr);
  EXPECT_EQ(seq->depth, eng.layer_depth("Sequences"));
  world.step(10);
  EXPECT_FALSE(seq->finished());
  const DrawCmd& mid = eng.last_frame().at(0);
  EXPECT_GT(mid.alpha, 0.2f);
  EXPECT_LT(mid.alpha, 0.8f);
  // 25 steps in all, past the length of 20: the sequence is finished but its last frame is still
  // drawn.
  world.step(15);
  EXPECT_TRUE(seq->finished());
  const DrawCmd& end = eng.last_frame().at(0);
  EXPECT_FLOAT_EQ(end.alpha, 1);
  // For a line, w holds the x of its far end, so the difference is its extent across: 40 * 2 = 80.
  EXPECT_FLOAT_EQ(end.w - end.x, 80);  // the line's end, scaled by the sequence's 2
  seq->destroy();
  world.step();
  EXPECT_TRUE(eng.last_frame().empty());
}

TEST_F(DrawingTest, ParticlesLiveTheirLifeAndDrawAtTheSystemsDepth) {
  // The lower depth is drawn later and so lies in front: -1000 covers the button at -100.
  auto* ps = eng.create<ParticleSystem>(0, 0, -1000);
  auto* button = eng.create<Label>(0, 0, -100);
  button->caption = "button";
  ParticleType star;
  star.shape = BuiltinSprite::star;
  star.size_min = 0.3f, star.size_max = 1, star.size_change = -0.01f;
  star.colour_birth = rgb(0xFFFF00), star.colour_mid = rgb(0xFFA040), star.colour_death = rgb(0xFFFF00);
  star.alpha_birth = 1, star.alpha_mid = 0.5f, star.alpha_death = 0;
  star.speed_min = 0.1f, star.speed_max = 5, star.speed_change = -0.1f;
  star.direction_max = 359, star.direction_wiggle = 20;
  star.gravity = 0.1f;
  star.life_min = 50, star.life_max = 100;
  ps->emit(star, 500, 500, 50);
  EXPECT_EQ(ps->particle_count(), 50u);
  world.step();
  // The button's text comes first: the particles are drawn in front of it.
  ASSERT_EQ(eng.last_frame().front().kind, DrawKind::text);
  // 50 particles and one caption; the label's missing picture adds nothing.
  EXPECT_EQ(eng.last_frame().size(), 51u);
  // y grows downwards, so the largest y is the lowest particle. The text command is left out of
  // the search.
  float lowest = 0;
  for (auto& c : eng.last_frame())
    if (c.kind == DrawKind::sprite) lowest = std::max(lowest, c.y);
  // 41 steps so far, still under the shortest life of 50, so both searches cover the same 50
  // particles.
  world.step(40);
  float later = 0;
  for (auto& c : eng.last_frame())
    if (c.kind == DrawKind::sprite) later = std::max(later, c.y);
  EXPECT_GT(later, lowest);  // gravity pulls them down
  // 101 steps in all, one more than the longest life.
  world.step(60);
  EXPECT_EQ(ps->particle_count(), 0u);  // nobody outlives 100 frames
}

TEST(TextLayout, LinesBreakAtNewlinesAndBetweenWords) {
  // Ten units a letter, counted in code points and not bytes, so accented letters are no wider
  // than others.
  auto measure = [](std::string_view s) { return static_cast<float>(count_code_points(s)) * 10; };
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"PÍSMENKOVÝ\nTURNAJ", -1, {"PÍSMENKOVÝ", "TURNAJ"}},
      {"jedna dva tři", 80, {"jedna", "dva tři"}},
      {"jedna dva tři", 1000, {"jedna dva tři"}},
      {"dlouhatánské slovo", 50, {"dlouhatánské", "slovo"}},
      {"a\n\nb", 100, {"a", "", "b"}},
      {"", -1, {""}},
  };
  // At width 80, "jedna dva" would need 90, so the line breaks after "jedna", while "dva tři" fits
  // with 70. A word wider than the limit stays whole, as "dlouhatánské" does with 120 against 50.
  // Empty lines are kept, and an empty text gives one empty line, not none.
  for (auto& c : cases) EXPECT_EQ(break_lines(c.text, c.width, measure), c.lines) << c.text;
  // Nine letters but 13 bytes in UTF-8, as four of them take two bytes each.
  EXPECT_EQ(count_code_points("Žluťoučký"), 9);
}

}  // namespace
