#include "exercises/exercise_factory.h"

#include <functional>
#include <map>

#include "engine/log.h"
#include "exercises/piseme_pismenka/controller_piseme_pismenka.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"

namespace {

using maker = std::function<void(engine::Engine&, float, float)>;

template <class Controller>
maker make() {
  return [](engine::Engine& e, float x, float y) { e.create<Controller>(x, y, 0); };
}

// One line per exercise: its id and its controller's kind.
const std::map<int, maker>& factory() {
  static const std::map<int, maker> makers = {
      {3, make<controller_ucime_se_pismenka>()},
      {5, make<controller_piseme_pismenka>()},
      {6, make<controller_pismenkove_balonky>()},
  };
  return makers;
}

}  // namespace

void create_exercise_controller(engine::Engine& e, int id, float x, float y) {
  auto it = factory().find(id);
  if (it == factory().end()) {
    engine::log_line("Exercise " + std::to_string(id) + " has no controller yet");
    return;
  }
  it->second(e, x, y);
}

bool exercise_playable(int id) { return factory().contains(id); }
