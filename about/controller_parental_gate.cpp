/*
 * Asks an adult's sum over the current screen and runs a callback if the answer is right. Digits
 * collect in pgw_typed; a full answer starts a quiet wait, after which judge() compares it, while
 * a tap too many brings the verdict forward as a wrong one. The verdict is shown for a moment,
 * then the gate closes and either the callback runs or a lock-out begins. The keys, the gate's own
 * Back button and the locks on the screen's Back buttons are all undone in on_destroy().
 */
#include "about/controller_parental_gate.h"

#include <algorithm>

#include "about/parental_gate_button.h"
#include "core/global_state.h"
#include "core/shared_ops.h"
#include "ui/button_zpet.h"

using namespace engine;

// On nullptr the callback is dropped, not kept for later.
controller_parental_gate* controller_parental_gate::open(Engine& e, std::function<void()> on_pass) {
  if (e.exists<controller_parental_gate>() || locked_out(e)) return nullptr;
  auto* gate = e.create<controller_parental_gate>(0, 0, depth_gate);
  gate->on_pass_ = std::move(on_pass);
  return gate;
}

void controller_parental_gate::close(Engine& e) { e.destroy_all<controller_parental_gate>(); }

// The limit lives in the global state, so it outlasts the gate that set it. A wrong verdict
// closing at frame 1000 sets it to 1300, and from frame 1300 on a gate may open again.
bool controller_parental_gate::locked_out(const Engine& e) { return e.frame() < global().parental_gate_open_after; }

std::string controller_parental_gate::number_in_words(int n) {
  static const char* ones[] = {"nula", "jedna", "dva", "tři", "čtyři", "pět", "šest", "sedm", "osm", "devět",
                               "deset", "jedenáct", "dvanáct", "třináct", "čtrnáct", "patnáct", "šestnáct",
                               "sedmnáct", "osmnáct", "devatenáct"};
  static const char* tens[] = {"", "", "dvacet", "třicet", "čtyřicet", "padesát", "šedesát", "sedmdesát",
                               "osmdesát", "devadesát"};
  // Numbers outside the word tables are written as digits. Within them, 17 has a word of its own,
  // 40 needs only the tens, and 58 joins "padesát" and "osm".
  if (n < 0 || n > 99) return std::to_string(n);
  if (n < 20) return ones[n];
  return n % 10 == 0 ? std::string(tens[n / 10]) : std::string(tens[n / 10]) + " " + ones[n % 10];
}

// on_pass_ goes with the gate and is never run.
bool controller_parental_gate::take_back(Engine& e) {
  close(e);
  e.restart_screen();
  return true;
}

std::string controller_parental_gate::question(int a, int b) {
  return "Kolik je " + number_in_words(a) + " plus " + number_in_words(b) + "?";
}

void controller_parental_gate::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  // Two two-digit numbers that are not round and add up to three digits: an adult's sum in
  // the head, out of a first-grader's reach.
  auto addend = [&e] {
    // Starting from 0, itself a multiple of ten, makes the loop draw at least once; 30 or 80 is
    // drawn again.
    int n = 0;
    while (n % 10 == 0) n = e.random().range(smallest_addend, largest_addend);
    return n;
  };
  // 24 and 35 make 59, so both are drawn again; 58 and 67 make 125 and stay. The largest sum is
  // 178, so the answer has exactly three digits.
  do {
    pgw_number_1 = addend();
    pgw_number_2 = addend();
  } while (pgw_number_1 + pgw_number_2 < 100);
  pgw_number_final = pgw_number_1 + pgw_number_2;
  const std::string answer = std::to_string(pgw_number_final);
  // Lock the screen's Back buttons before creating the gate's own, or that one would be locked
  // with them.
  for (auto* back : e.each<button_zpet>()) back->button_lock = true;
  back_button = e.create<button_zpet>(g.display_width / 2, g.display_height - 80, depth_back)->id();
  e.audio().play("pup", 0);  // heard whatever the sound switch says
  for (int k = 0; k < 10; ++k) {
    float bx = g.display_width / 2 - 500 + 250 * static_cast<float>(k % 5);
    float by = g.display_height / 2 + (k < 5 ? 120 : 270);
    auto* b = e.create<parental_gate_button>(bx, by, depth_answers);
    b->gw_button = k;
    // Marks each digit that occurs in the answer, so 125 marks 1, 2 and 5; the verdict does not
    // depend on it.
    b->gw_true = answer.find(static_cast<char>('0' + k)) != std::string::npos;
  }
  big_ = e.assets().font("H1");
  middle_ = e.assets().font("H3");
  digits_ = e.assets().font("H2");
}

// Nothing is compared while digits are missing. For 125, the third digit starts the wait of
// judge_after frames, and a fourth one before it ends is judged at once.
void controller_parental_gate::type_digit(int digit) {
  if (verdict_ || digit < 0 || digit > 9) return;
  pgw_typed += static_cast<char>('0' + digit);
  typed_at_ = engine().frame();
  const std::size_t wanted = std::to_string(pgw_number_final).size();
  // One digit too many is a wrong answer at once; the last one waits for a quiet keypad.
  if (pgw_typed.size() > wanted) judge_too_many();
  else if (pgw_typed.size() == wanted) set_timer(timer_judge, judge_after);
}

// Keys type on their own press, which comes first: this one hears every other tap once the
// answer is complete and judges it a tap too many. Its own Back button still leaves.
void controller_parental_gate::on_press_anywhere() {
  if (verdict_ || pgw_typed.size() < std::to_string(pgw_number_final).size()) return;
  // The press that types the last digit arrives here too; without this test it would count as a
  // tap too many.
  if (engine().frame() == typed_at_) return;  // the press that typed the last digit
  if (Instance* own = engine().find(back_button); own && own->world_shape().contains(engine().pointer().room_x,
                                                                                    engine().pointer().room_y))
    return;
  judge_too_many();
}

void controller_parental_gate::judge_too_many() {
  too_many_ = true;
  judge();
}

void controller_parental_gate::judge() {
  Engine& e = engine();
  // Set first, since type_digit and on_press_anywhere both ignore input once it is true.
  verdict_ = true;
  // A tap too many can come while the quiet wait is still running; if that timer fired as well,
  // the answer would be judged twice.
  set_timer(timer_judge, -1);
  // A stray tap beside the keys leaves a correct pgw_typed as it is, so the comparison alone would
  // let it pass.
  passed_ = !too_many_ && pgw_typed == std::to_string(pgw_number_final);
  for (auto* key : e.each<parental_gate_button>()) {
    key->gw_lock = true;
    // Only the key of the last typed digit takes the verdict's colour.
    if (!pgw_typed.empty() && key->gw_button == pgw_typed.back() - '0')
      key->gw_color = passed_ ? parental_gate_button::right_colour : parental_gate_button::wrong_colour;
  }
  e.audio().play(passed_ ? "true" : "false", 0);  // heard whatever the sound switch says
  set_timer(timer_verdict_shown, verdict_shown_for);
}

void controller_parental_gate::on_timer(int timer) {
  Engine& e = engine();
  if (timer == timer_judge) {
    judge();
  } else if (timer == timer_verdict_shown) {
    if (!passed_) global().parental_gate_open_after = e.frame() + locked_for;
    // The callback is moved into a local because close() destroys this gate. It runs last, when
    // the gate is gone, and no member may be touched after close().
    std::function<void()> pass = passed_ ? std::move(on_pass_) : nullptr;
    on_pass_ = nullptr;
    close(e);
    if (pass) pass();
  }
}

// The verdict and the Back button both close the gate through here, so the clean-up belongs in
// this method and not with the callers.
void controller_parental_gate::on_destroy() {
  Engine& e = engine();
  e.destroy_all<parental_gate_button>();
  if (Instance* own = e.find(back_button)) own->destroy();
  for (auto* back : e.each<button_zpet>()) back->button_lock = false;
}

void controller_parental_gate::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  const Camera& cam = engine().camera();
  gfx.rect(cam.x - 100, cam.y - 100, g.display_width + 200, g.display_height + 200, rgb(0xF8EDE3));
  TextStyle style;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = rgb(0x001938);
  const float cx = cam.x + g.display_width / 2;
  style.font = big_;
  gfx.text(cx, cam.y + 150, heading, style);
  style.font = middle_;
  gfx.text(cx, cam.y + 310, "Spočítejte příklad a napište výsledek", style);
  style.font = big_;
  gfx.text(cx, cam.y + 430, question(pgw_number_1, pgw_number_2), style);

  // The answer as typed, with a place for each digit still to come.
  const std::size_t wanted = std::to_string(pgw_number_final).size();
  std::string shown;
  // After 1 and 2 of a three-digit answer this gives "1 2 _"; a digit too many lengthens the row
  // instead of being cut off.
  for (std::size_t k = 0; k < std::max(wanted, pgw_typed.size()); ++k) {
    if (k) shown += ' ';
    shown += k < pgw_typed.size() ? pgw_typed[k] : '_';
  }
  const float box_y = cam.y + g.display_height / 2 + 10;  // between the sum and the keys
  const Colour frame = !verdict_ ? rgb(0x001938) : passed_ ? parental_gate_button::right_colour
                                                           : parental_gate_button::wrong_colour;
  // The coloured shape is 6 pixels larger on every side than the white one over it, which leaves a
  // frame that turns green or red with the verdict.
  gfx.round_rect(cx - 150, box_y - 34, 300, 68, 18, frame);
  gfx.round_rect(cx - 144, box_y - 28, 288, 56, 14, c_white);
  style.font = digits_;
  gfx.text(cx, box_y, shown, style);
}
