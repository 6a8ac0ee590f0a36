// The catalogue's rows fit together: a new row that repeats an id, a place or an
// achievement, names an option the settings screen does not have, or has no picture
// is caught here rather than on a child's screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets.h"
#include "tests/support/exercises.h"
#include "ui/exercise_catalogue.h"
#include "ui/letter_sets.h"

namespace {

TEST(Catalogue, EveryRowHasItsOwnIdPlaceAchievementAndPictureAndOnlyKnownOptions) {
  engine::Assets assets;
  ASSERT_TRUE(assets.load(engine::Assets::default_dir()));
  const auto& rows = exercise_catalogue();
  std::set<int> ids, places, achievements;
  int basic = 0;
  for (const exercise_entry& e : rows) {
    SCOPED_TRACE(e.id);
    EXPECT_TRUE(ids.insert(e.id).second);
    EXPECT_TRUE(places.insert(e.place).second);
    EXPECT_TRUE(achievements.insert(e.achievement).second);
    EXPECT_GE(e.achievement, 0);
    EXPECT_GE(assets.sprite(e.picture), 0);
    EXPECT_FALSE(std::string(e.task).empty());
    for (int option : e.options) EXPECT_TRUE(std::set<int>({1, 2, 3, 4, 5, 6, 7, 8, marked_letters_option, 10}).count(option)) << option;
    basic += e.basic;
  }
  EXPECT_EQ(*places.begin(), 1);
  EXPECT_EQ(*places.rbegin(), static_cast<int>(rows.size()));  // 1..n, no gap
  EXPECT_EQ(basic, 1);
  EXPECT_TRUE(std::ranges::is_sorted(rows, {}, &exercise_entry::id));
  EXPECT_EQ(catalogue_entry(99), nullptr);
}

TEST(Catalogue, TheLetterExercisesAvoidTheirOwnSetAndEveryOtherSelectionTheWordsSet) {
  global() = global_state{};
  for (int id : {1, 2, 3, 4, 9, 10, 11, 104, -1}) {
    test_support::select_exercise(id);
    EXPECT_EQ(&edited_letter_set(), &global().letters_excluded) << id;
  }
  for (int id : {5, 6, 7, 8}) {
    test_support::select_exercise(id);
    EXPECT_EQ(&edited_letter_set(), &global().letters_excluded_nw) << id;
    EXPECT_EQ(&all_letters_flag(selected_letter_set()), &global().param_vp_nv) << id;
  }
}

}  // namespace
