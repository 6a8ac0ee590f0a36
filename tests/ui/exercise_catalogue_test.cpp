// The catalogue's rows fit together: a new row that repeats an id, a place or an
// achievement, names an option the settings screen does not have, or has no picture
// is caught here rather than on a child's screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets.h"
#include "core/save_file.h"
#include "tests/support/exercises.h"
#include "tests/support/game_world.h"
#include "ui/exercise_catalogue.h"
#include "ui/letter_sets.h"
#include "ui/setting_options.h"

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
    EXPECT_TRUE(achievements.insert(e.achievement.index).second);
    EXPECT_GE(e.achievement.index, 0);
    EXPECT_GE(assets.sprite(exercise_picture(e.id)), 0);
    EXPECT_GE(assets.sound(exercise_task_clip(e)), 0);
    EXPECT_FALSE(std::string(e.task).empty());
    for (setting_option option : e.options) EXPECT_NE(setting_option_row_of(option), nullptr) << static_cast<int>(option);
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

namespace {

// An option of the settings screen changes a value the save keeps: a new row whose
// value the save file does not know would be lost at the next start.
TEST(SettingOptions, EveryOptionsSavedKeyIsKeptByTheSave) {
  test_support::GameWorld game;
  std::set<std::string> saved;
  for (const auto& [key, value] : save_entries()) saved.insert(key);
  std::set<setting_option> seen;
  for (const setting_option_row& row : setting_option_rows()) {
    EXPECT_TRUE(seen.insert(row.option).second);
    EXPECT_NE(row.make, nullptr);
    if (row.saved_key) {
      EXPECT_TRUE(saved.count(row.saved_key)) << row.saved_key;
    }
  }
  EXPECT_TRUE(saved.count("param_vp_nv"));  // the letter exercises' own "all letters"
}

}  // namespace
