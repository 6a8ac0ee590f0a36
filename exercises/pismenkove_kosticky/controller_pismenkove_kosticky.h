#pragma once
// Exercise 8, "Písmenkové kostičky": three capitals on the left, the same three small
// letters on the right in another order; the child drags from a cube to its partner
// (either way round) and a right pair vanishes. The last pair solves the task.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "exercises/exercise_controller.h"

class usp_interactiver_k;

class controller_pismenkove_kosticky : public exercise_controller {
 public:
  static constexpr int pairs = 3;
  static constexpr int report_delay = 1;

  bool interactive_press_1 = false;
  engine::InstanceId interactive_press_1_instance = 0;
  int interactive_press_1_id = -1;
  bool interactive_press_2 = false;
  engine::InstanceId interactive_press_2_instance = 0;
  int interactive_press_2_id = -1;

  void on_create() override;
  void on_press_anywhere() override;
  void on_release_anywhere() override;
  void on_draw() override;

  // Capital, small, capital, small, capital, small: three different base letters, from
  // all 26 when `all_letters`, else from those outside `excluded`. Too few left outside
  // it to make three pairs, and every letter is used rather than drawing for ever.
  static std::vector<std::string> pick_list(engine::Random& random, bool all_letters, const std::string& excluded);
  // The same from a pool of the 42 letters (the marked letters ticked): capital, small, …
  // with CH and ch a pair too; fewer than three in the pool takes all 42.
  static std::vector<std::string> pick_marked_list(engine::Random& random, const std::vector<std::string>& pool);

 private:
  // Input counts only while this task is running: not after its report, not while the
  // screen fades, not once the host has locked Back for a star or the panel is up.
  bool taking_input() const;
  usp_interactiver_k* cube_under_pointer() const;
  bool reported_ = false;
};
