/*
 * Gathers the achievement facts spread over the activities into one table addressed by index, and
 * marks entries of the global copy as earned. An index is thus an achievement's identity: the
 * table, the push and the toast queue all use it.
 */
#include "achievements/achiev_table.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "core/save_file.h"
#include "engine/log.h"
#include "stories/story_catalogue.h"
#include "tournament/tournament_rounds.h"
#include "ui/exercise_catalogue.h"

std::vector<achiev_row> achiev_table() {
  std::vector<achievement_fact> facts;
  // A negative index marks an exercise without an achievement.
  for (const exercise_entry& e : exercise_catalogue())
    if (e.achievement.index >= 0) facts.push_back(e.achievement);
  facts.push_back(story_achievement);
  facts.insert(facts.end(), std::begin(tournament_achievements), std::end(tournament_achievements));

  std::size_t size = 0;
  // Sized by the highest index, not the number of facts: indices 0, 1 and 4 give five rows, with 2
  // and 3 left as default rows. Without a named picture, index 0 gets "spr_achiev_1".
  for (const achievement_fact& f : facts) size = std::max(size, std::size_t(f.index) + 1);
  std::vector<achiev_row> table(size);
  // Titles and descriptions are shown to the child exactly as their rows write them.
  for (const achievement_fact& f : facts)
    table[std::size_t(f.index)] =
        achiev_row{0, f.picture ? f.picture : "spr_achiev_" + std::to_string(f.index + 1), f.title, f.text};
  return table;
}

void achiev_push(engine::Engine& e, int index) {
  global_state& g = global();
  if (index < 0 || index >= static_cast<int>(g.achiev.size())) {
    engine::log_line("ACHIEV: no such achievement " + std::to_string(index));
    return;
  }
  achiev_row& row = g.achiev[std::size_t(index)];
  if (row.earned != 0) return;
  row.earned = 1;
  g.achiev_buffer.push_back(index);
  save(e);
}
