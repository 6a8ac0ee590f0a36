// The demonstration pen: when it appears, how it writes a letter stroke by stroke along
// the stored path, and how it fades away.
#include <cmath>

#include "exercises/writing_kit/ai_pen_hint.h"
#include "exercises/writing_kit/ai_shower.h"
#include "tests/exercises/writing_kit/writing_fixture.h"
#include "ui/exercise_catalogue.h"

using namespace engine;
using namespace writing_test;

namespace {

// What one demonstration did, frame by frame.
struct Demonstration {
  std::vector<std::vector<Vec2>> strokes;  // trail dots, a new list each time the pen is lifted
  int frames = 0;                          // from its creation until it was gone
  int fade_frames = 0;
  bool trail_on_model = true;
  int ink = 0;                             // the child's ink laid meanwhile
};

struct WritingShower : ::testing::Test, WritingWorld {
  // Opens the exercise with the hint on and watches the demonstration to its end.
  Demonstration watch(char letter) { return watch_model(letter - 'A'); }
  Demonstration watch_model(int model) {
    open_model(model, 1, false);
    Demonstration d;
    while (!eng().exists<ai_shower>() && d.frames < 200) game.world.step(1), ++d.frames;
    EXPECT_TRUE(eng().exists<ai_shower>());
    d.frames = 0;
    d.strokes.emplace_back();
    int dots = 0, last_reset = 0;
    while (ai_shower* watched = eng().first<ai_shower>()) {
      if (d.frames >= 5000) break;
      InstanceId id = watched->id();
      bool fading = watched->shower_status == ai_shower::status_finished;
      game.world.step(1);
      ++d.frames;
      auto* shower = dynamic_cast<ai_shower*>(eng().find(id));
      if (!shower) {
        d.fade_frames += fading;  // the last step of the fade removed it
        break;
      }
      if (shower->shower_status == ai_shower::status_finished) ++d.fade_frames;
      if (shower->dir_reset == 2 && last_reset != 2) d.strokes.emplace_back();
      last_reset = shower->dir_reset;
      auto hints = eng().each<ai_pen_hint>();
      for (std::size_t k = static_cast<std::size_t>(dots); k < hints.size(); ++k) {
        d.strokes.back().push_back({hints[k]->x, hints[k]->y});
        d.trail_on_model = d.trail_on_model && ghost().ai_covers(hints[k]->x, hints[k]->y);
      }
      dots = static_cast<int>(hints.size());
    }
    d.ink = ink();
    return d;
  }
  float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

TEST_F(WritingShower, IIsShownAsOneStrokeFromTopToBottom) {
  Demonstration d = watch('I');
  ASSERT_EQ(d.strokes.size(), 1u);
  const auto& dots = d.strokes[0];
  ASSERT_GT(dots.size(), 70u);  // 393 long, a dot every 5
  EXPECT_LT(distance(dots.front(), on_model({353, 150})), 11);
  EXPECT_LT(distance(dots.back(), on_model({356, 543})), 11);
  for (std::size_t k = 1; k < dots.size(); ++k) EXPECT_GT(dots[k].y, dots[k - 1].y);
  EXPECT_EQ(eng().count<ai_pen_hint>(), 0);
}

TEST_F(WritingShower, EIsShownAsFourStrokesInItsOrder) {
  Demonstration d = watch('E');
  ASSERT_EQ(d.strokes.size(), 4u);
  const Vec2 starts[] = {{209, 167}, {215, 162}, {207, 339}, {204, 544}};
  const Vec2 ends[] = {{205, 546}, {513, 164}, {451, 345}, {489, 536}};
  for (std::size_t s = 0; s < 4; ++s) {
    SCOPED_TRACE(s);
    ASSERT_FALSE(d.strokes[s].empty());
    EXPECT_LT(distance(d.strokes[s].front(), on_model(starts[s])), 11);
    EXPECT_LT(distance(d.strokes[s].back(), on_model(ends[s])), 11);
  }
}

TEST_F(WritingShower, EveryLetterIsWrittenOnItsModelStrokeByStrokeAndFadesInAHundredFrames) {
  for (int letter = 0; letter < stroke_letter_count; ++letter) {
    SCOPED_TRACE(testing::Message() << letter_of(letter));
    Demonstration d = watch_model(letter);
    EXPECT_EQ(d.strokes.size(), letter_strokes(letter).size());
    EXPECT_TRUE(d.trail_on_model);
    EXPECT_LT(d.frames, 1200);  // the pen never circles round a point it cannot reach
    EXPECT_EQ(d.fade_frames, 100);
    EXPECT_EQ(d.ink, 0);  // the trail is not ink
  }
}

TEST_F(WritingShower, ItWaitsForTheModelAndStartsAtThePathOrigin) {
  open('T', 1);
  // By now it has been writing; watch a fresh one from its creation instead.
  eng().destroy_all<ai_shower>();
  eng().destroy_all<ai_pen_hint>();
  auto* shower = eng().create<ai_shower>(0, 0, ai_painter::depth_demonstration);
  shower->shower_letter = 19;
  game.world.step(3);
  EXPECT_EQ(shower->shower_status, ai_shower::status_waiting);
  EXPECT_FLOAT_EQ(shower->x, ghost().x - 350);
  EXPECT_FLOAT_EQ(shower->y, ghost().y - 350);
  EXPECT_FALSE(shower->show_pen);
  game.world.step(1);
  EXPECT_EQ(shower->shower_status, ai_shower::status_writing);
  EXPECT_FLOAT_EQ(shower->shower_path_next_x, ghost().x - 350 + 535);
  EXPECT_FLOAT_EQ(shower->shower_path_next_y, ghost().y - 350 + 158);
  EXPECT_TRUE(shower->show_pen);
  EXPECT_NEAR(std::hypot(shower->x - (ghost().x - 350 + 159), shower->y - (ghost().y - 350 + 165)), 5, 1e-3);
}

TEST_F(WritingShower, TheHintOptionDecidesInExerciseFiveAndLearningAlwaysShowsIt) {
  open('A', 0);
  game.world.step(100);
  EXPECT_TRUE(eng().exists<ai_ghost>());
  EXPECT_FALSE(eng().exists<ai_shower>());

  // The learning exercise's judge, on its own: the demonstration comes regardless.
  global().exercise_select_id = 3;
  global().param_hnt = 0;
  eng().destroy_all<ai_painter>();
  eng().destroy_all<ai_ghost>();
  auto* judge = eng().create<ai_painter>(0, 0, 0);
  judge->ai_demonstrate = demonstration_wanted(selected_exercise());  // as the learning exercise creates it
  EXPECT_FLOAT_EQ(judge->ai_start_x, 960 + 50);
  EXPECT_FLOAT_EQ(judge->ai_start_y, 540 - 200);
  game.world.step(ai_painter::start_delay + ai_painter::demonstration_delay);
  ASSERT_TRUE(eng().exists<ai_shower>());
  EXPECT_EQ(eng().first<ai_shower>()->shower_letter, global().param_ltr);
}

TEST_F(WritingShower, ThePenIsDrawnInFrontOfEverythingAndTheChildMayWriteMeanwhile) {
  open('O', 1);
  ASSERT_TRUE(eng().exists<ai_shower>());
  Instance* particles = eng().find(global().p_system);
  ASSERT_NE(particles, nullptr);
  EXPECT_LT(eng().first<ai_shower>()->depth, particles->depth);
  game.world.drag(700, 400, 850, 400, 10);
  EXPECT_EQ(ink(), 11);
  const auto& frame = eng().last_frame();
  SpriteId pen = eng().assets().sprite("spr_pen");
  ASSERT_GE(pen, 0);
  // Only the screen's cover, drawn after every instance, comes after the pen.
  SpriteId cover = eng().assets().sprite("spr_overlay");
  std::size_t at = frame.size();
  for (std::size_t k = 0; k < frame.size(); ++k)
    if (frame[k].kind == DrawKind::sprite && frame[k].sprite == pen) at = k;
  ASSERT_LT(at, frame.size());
  EXPECT_FLOAT_EQ(frame[at].alpha, eng().first<ai_shower>()->shower_hider_al);
  EXPECT_FLOAT_EQ(frame[at].scale_x, -1);
  for (std::size_t k = at + 1; k < frame.size(); ++k)
    if (frame[k].kind == DrawKind::sprite) {
      EXPECT_EQ(frame[k].sprite, cover);
    }
}

}  // namespace
