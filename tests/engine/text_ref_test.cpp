// Draw commands carry texts as numbers: equal texts, equal numbers; a forgotten text's
// number is never another text's.
#include "engine/text_ref.h"

#include <gtest/gtest.h>

#include <string>

using engine::TextRef;

namespace {

TEST(TextRef, EqualTextsShareANumberAndReadBack) {
  TextRef a = TextRef::of("Písmenkové balónky"), b = TextRef::of(std::string("Písmenkové ") + "balónky");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.view(), "Písmenkové balónky");
  EXPECT_FALSE(a == TextRef::of("Písmenkové balónky!"));
  EXPECT_TRUE(TextRef::of("").empty());
  EXPECT_TRUE(TextRef().view().empty());
}

TEST(TextRef, TextsNotDrawnForLongAreForgottenAndTheirNumbersNeverComeBack) {
  TextRef old = TextRef::of("once, long ago");
  // A counter changing every frame for long enough to outgrow the pool many times.
  for (int frame = 0; frame < 20000; ++frame) {
    TextRef::tick();
    TextRef now = TextRef::of("score " + std::to_string(frame));
    ASSERT_FALSE(now == old);
  }
  EXPECT_LT(TextRef::kept(), 10000u) << "the pool stays bounded";
  EXPECT_TRUE(old.view().empty()) << "forgotten";
  TextRef again = TextRef::of("once, long ago");
  EXPECT_FALSE(again == old) << "a new number: an old list never looks unchanged by mistake";
  EXPECT_EQ(again.view(), "once, long ago");
}

}  // namespace
