#pragma once
// The parental gate: what stands in front of anything a child must not open alone (the
// about page's links; a parent's screens). It asks a sum of two two-digit numbers written
// in words, whose answer has three digits, and its ten buttons are the digits of a keypad.
// An adult reads the sum, types the answer and waits a moment; the gate then opens and
// runs its `on_pass`. A child who cannot read or add such numbers gets nowhere by tapping:
//   - the answer is judged only when as many digits as it has were typed and the gate was
//     then left alone for a second: a tap anywhere before the verdict is a tap too many,
//     which a tapper who goes on tapping always makes;
//   - any wrong answer closes the gate, and no gate opens again for a few seconds;
//   - the screen under it must keep nothing that opens the gate where a key just was (the
//     about page stays at its top, far above its links).
// The screen's own Back buttons are locked while it is up and the gate brings its own.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/engine.h"
#include "ui/back_taker.h"

class controller_parental_gate : public engine::Instance, public back_taker {
 public:
  static constexpr int depth_gate = -1000;
  static constexpr int depth_answers = -1001;
  static constexpr int depth_back = -1002;
  static constexpr int timer_judge = 0;
  static constexpr int timer_verdict_shown = 1;
  static constexpr int judge_after = 60;        // frames of a quiet gate before the answer is judged
  static constexpr int verdict_shown_for = 30;  // frames of green or red before the gate goes
  static constexpr int locked_for = 300;        // frames after a wrong answer without a gate
  static constexpr int smallest_addend = 21, largest_addend = 89;

  int pgw_number_1 = 0;
  int pgw_number_2 = 0;
  int pgw_number_final = 0;
  std::string pgw_typed;  // the digits typed so far
  engine::InstanceId back_button = 0;  // its own Back button
  std::string heading = "Otevírat odkazy mohou pouze dospělí.";  // what only an adult may do here

  // Opens the gate on the current screen; `on_pass` runs once, after the right answer, when
  // the gate has gone. Nothing opens (nullptr) while a gate is up or shortly after a wrong
  // answer.
  static controller_parental_gate* open(engine::Engine& e, std::function<void()> on_pass);
  // Removes the gate with its keys and Back button; the screen's Backs unlock. Nothing passes.
  static void close(engine::Engine& e);
  // A wrong answer a moment ago: no gate may open yet.
  static bool locked_out(const engine::Engine& e);
  // The sum as it is asked: "Kolik je padesát osm plus šedesát sedm?"
  static std::string question(int a, int b);
  // A number from 0 to 99 in words: "padesát osm".
  static std::string number_in_words(int n);

  // A key was pressed (ignored once the answer is being shown).
  void type_digit(int digit);

  // Back on an open gate only closes it; the page opens afresh from its top.
  bool take_back(engine::Engine& e) override;

  void on_create() override;
  void on_press_anywhere() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_draw() override;

 private:
  void judge();
  void judge_too_many();
  bool verdict_ = false;  // the answer is in: the keys take nothing more
  bool passed_ = false;
  bool too_many_ = false;
  std::int64_t typed_at_ = -1;  // the frame of the last digit  // a tap came after the last digit, before the verdict
  std::function<void()> on_pass_;
  engine::FontId big_ = -1, middle_ = -1, digits_ = -1;
};
