// The ink of a tracing is one dot layer: drawn as one command, holding the dot of every
// live pen and nothing of a pen that went.
#include <algorithm>

#include "tests/exercises/writing_kit/writing_fixture.h"

using namespace engine;
using writing_test::WritingWorld;

namespace {

// Copies the dot positions in the order the layer holds them; a layer that doesn't exist gives an
// empty list, the same as one with no dots.
std::vector<Vec2> layer_dots(Engine& e) {
  std::vector<Vec2> out;
  if (const DotLayer* l = e.gfx().layers().find(ai_pen::ink_layer))
    for (const Dot& d : l->dots) out.push_back(Vec2{d.x, d.y});
  return out;
}

// Counts in the last drawn frame, so a change to the pens has to be followed by a step before it
// is asked.
int commands(Engine& e, DrawKind kind) {
  const DrawList& list = e.last_frame();
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const DrawCmd& c) { return c.kind == kind; }));
}

TEST(WritingInk, ATracingIsOneLayerCommandHoldingEveryDot) {
  WritingWorld w;
  w.open('L');
  // 400 px in 60 moves is under 7 px a move, less than the dot spacing, so there are fewer pens
  // than moves and the count is read back.
  w.game.world.drag(900, 300, 900, 700, 60);
  int pens = w.ink();
  ASSERT_GT(pens, 20);
  EXPECT_EQ(commands(w.eng(), DrawKind::dots), 1);
  const DrawList& list = w.eng().last_frame();
  EXPECT_EQ(std::count_if(list.begin(), list.end(),
                          [](const DrawCmd& c) { return c.kind == DrawKind::circle && c.colour == ai_pen::ink_colour; }),
            0) << "no dot is drawn on its own";
  auto dots = layer_dots(w.eng());
  ASSERT_EQ(static_cast<int>(dots.size()), pens);
  auto each = w.eng().each<ai_pen>();
  // Compared index by index: the layer has to keep the pens' own order, not just the same set of
  // dots.
  for (std::size_t k = 0; k < each.size(); ++k) EXPECT_EQ(dots[k], (Vec2{each[k]->x, each[k]->y}));
  auto it = std::find_if(list.begin(), list.end(), [](const DrawCmd& c) { return c.kind == DrawKind::dots; });
  // A dots command carries its number of dots in `frame`.
  EXPECT_EQ(it->frame, pens);
}

TEST(WritingInk, APenThatGoesTakesItsDotAndAWipeStartsTheLayerAnew) {
  WritingWorld w;
  w.open('L');
  w.game.world.drag(900, 300, 900, 700, 60);
  auto pens = w.eng().each<ai_pen>();
  ASSERT_GT(pens.size(), 3u);
  // The oldest pen keeps the layer; a middle one and then the keeper go.
  Vec2 gone{pens[2]->x, pens[2]->y};
  pens[2]->destroy();
  w.game.world.step(1);
  auto dots = layer_dots(w.eng());
  EXPECT_EQ(dots.size(), pens.size() - 1);
  EXPECT_EQ(std::find(dots.begin(), dots.end(), gone), dots.end());
  pens[0]->destroy();
  w.game.world.step(1);
  // `pens` still has its length from before both removals, hence two less; the single command
  // below shows that the ink is still drawn without its keeper.
  EXPECT_EQ(layer_dots(w.eng()).size(), pens.size() - 2);
  EXPECT_EQ(commands(w.eng(), DrawKind::dots), 1);

  std::uint32_t generation = w.eng().gfx().layers().find(ai_pen::ink_layer)->generation;
  w.eng().destroy_all<ai_pen>();
  w.game.world.step(1);
  EXPECT_EQ(commands(w.eng(), DrawKind::dots), 0) << "no pen, no ink";
  w.game.world.drag(1000, 300, 1000, 400, 10);
  EXPECT_EQ(static_cast<int>(layer_dots(w.eng()).size()), w.ink());
  // A higher generation tells a layer begun anew from the old one merely added to.
  EXPECT_GT(w.eng().gfx().layers().find(ai_pen::ink_layer)->generation, generation);
}

}  // namespace
