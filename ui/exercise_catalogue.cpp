/*
 * Gathers the exercise rows into one table, built on first use and unchanged afterwards, and
 * answers questions about an exercise from it. The folder list is included twice with different
 * meanings of VRINDLA_EXERCISE: first to declare the row functions, then to call them. Lookups by
 * id go through catalogue_entry(), and the row pointers handed out stay valid because the table is
 * never resized.
 */
#include "ui/exercise_catalogue.h"

#include <algorithm>

#include "core/global_state.h"

#include "engine/log.h"

// Each folder's row: VRINDLA_EXERCISE(folder) declares folder_exercise().
#define VRINDLA_EXERCISE(folder) const exercise_entry& folder##_exercise();
#include "exercises/exercise_list.inc"
#undef VRINDLA_EXERCISE

namespace {

// The rows in list order, each with its place.
std::vector<exercise_entry> listed_rows() {
  // The vector holds copies, so numbering them leaves the folders' own rows untouched.
  std::vector<exercise_entry> rows = {
#define VRINDLA_EXERCISE(folder) folder##_exercise(),
#include "exercises/exercise_list.inc"
#undef VRINDLA_EXERCISE
  };
  // Places must be given before exercise_catalogue() sorts by id, since that sort loses the list
  // order.
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k].place = static_cast<int>(k) + 1;
  return rows;
}

}  // namespace

const std::vector<exercise_entry>& exercise_catalogue() {
  static const std::vector<exercise_entry> catalogue = [] {
    std::vector<exercise_entry> rows = listed_rows();
    std::sort(rows.begin(), rows.end(), [](const exercise_entry& a, const exercise_entry& b) { return a.id < b.id; });
    return rows;
  }();
  return catalogue;
}

const exercise_entry* catalogue_entry(int id) {
  for (const auto& e : exercise_catalogue())
    if (e.id == id) return &e;
  return nullptr;
}

std::vector<const exercise_entry*> exercises_in_list_order() {
  std::vector<const exercise_entry*> order;
  for (const auto& e : exercise_catalogue()) order.push_back(&e);
  // Only the pointers are sorted; the table itself stays in id order.
  std::sort(order.begin(), order.end(), [](const exercise_entry* a, const exercise_entry* b) { return a->place < b->place; });
  return order;
}

const exercise_entry* selected_exercise() { return catalogue_entry(global().exercise_select_id); }

std::string exercise_picture(int id) {
  const exercise_entry* entry = catalogue_entry(id);
  return "spr_ex_" + std::to_string(entry ? entry->id : 1);
}

void create_exercise_controller(engine::Engine& e, int id, float x, float y) {
  const exercise_entry* entry = catalogue_entry(id);
  // An unknown id and a row without a maker both end here, with a log line and no controller.
  if (!entry || !entry->make) {
    engine::log_line("Exercise " + std::to_string(id) + " has no controller yet");
    return;
  }
  entry->make(e, x, y);
}

bool exercise_playable(int id) {
  const exercise_entry* entry = catalogue_entry(id);
  return entry && entry->make;
}

bool demonstration_wanted(const exercise_entry* entry) {
  if (!entry) return false;
  switch (entry->demonstration) {
    case demonstration_kind::always: return true;
    case demonstration_kind::by_setting: return global().param_hnt == 1;
    default: return false;
  }
}

// Both the row and the setting must ask for it; a null entry gives false.
bool strict_check_wanted(const exercise_entry* entry) {
  return entry && entry->strict_check == strict_check_kind::by_setting && global().param_prisna_kontrola == 1;
}

std::string exercise_task_clip(const exercise_entry& entry) { return "ukol_" + std::to_string(entry.id); }

std::string task_text(int id) {
  if (const exercise_entry* entry = catalogue_entry(id)) return entry->task;
  // Both bounds are exclusive: 101 to 149 get this text, while 100 and 150 get an empty one unless
  // a row has that id.
  if (id > 100 && id < 150) return "Stisknutím písmenka se písmenko přečte.\nZáložky vlevo podtrhnou řádek pro lehčí orientaci.";
  return {};
}
