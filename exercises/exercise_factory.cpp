/*
 * Turns an exercise's id into its controller through one table. Creating and asking whether an
 * exercise is playable read the same table, so an id is playable exactly when a controller would
 * be made for it. A new exercise needs its include and its line here, under the same id as its
 * catalogue row.
 */
#include "exercises/exercise_factory.h"

#include <functional>
#include <map>

#include "engine/log.h"
#include "exercises/cteni_pismenek_a_slov/controller_cteni_pismenek_a_slov.h"
#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"
#include "exercises/pexeco/controller_pexeco.h"
#include "exercises/piseme_pismenka/controller_piseme_pismenka.h"
#include "exercises/pismenkove_kosticky/controller_pismenkove_kosticky.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "exercises/slabiky/controller_slabiky.h"
#include "exercises/skladani_pismenek/controller_skladani_pismenek.h"
#include "exercises/skladani_pismenek_opona/controller_skladani_pismenek_opona.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "exercises/zatoulana_pismenka/controller_zatoulana_pismenka.h"

namespace {

using maker = std::function<void(engine::Engine&, float, float)>;

template <class Controller>
maker make() {
  // The lambda captures nothing and creates the controller only when called, so the table can hold
  // unrelated controller types as one kind of value.
  return [](engine::Engine& e, float x, float y) { e.create<Controller>(x, y, 0); };
}

// One line per exercise: its id and its controller's kind.
const std::map<int, maker>& factory() {
  // Built on the first call and shared afterwards. Two lines with the same id would leave only one
  // of them in the map, without any error.
  static const std::map<int, maker> makers = {
      {1, make<controller_skladani_pismenek>()},
      {2, make<controller_cteni_pismenek_a_slov>()},
      {3, make<controller_ucime_se_pismenka>()},
      {4, make<controller_skladani_pismenek_opona>()},
      {5, make<controller_piseme_pismenka>()},
      {6, make<controller_pismenkove_balonky>()},
      {7, make<controller_hledani_pismenek>()},
      {8, make<controller_pismenkove_kosticky>()},
      {9, make<controller_slabiky>()},
      {10, make<controller_pexeco>()},
      {11, make<controller_zatoulana_pismenka>()},
  };
  return makers;
}

}  // namespace

void create_exercise_controller(engine::Engine& e, int id, float x, float y) {
  // Comparing with end() from a second call is valid only because factory returns a reference to
  // the same map each time.
  auto it = factory().find(id);
  if (it == factory().end()) {
    engine::log_line("Exercise " + std::to_string(id) + " has no controller yet");
    return;
  }
  it->second(e, x, y);
}

bool exercise_playable(int id) { return factory().contains(id); }
