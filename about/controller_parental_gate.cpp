#include "about/controller_parental_gate.h"

#include "about/parental_gate_button.h"
#include "core/global_state.h"
#include "ui/button_zpet.h"

using namespace engine;

controller_parental_gate* controller_parental_gate::open(Engine& e) {
  return e.create<controller_parental_gate>(0, 0, depth_gate);
}

void controller_parental_gate::close(Engine& e) { e.destroy_all<controller_parental_gate>(); }

bool controller_parental_gate::take_back(Engine& e) {
  close(e);
  e.restart_screen();
  return true;
}

std::string controller_parental_gate::question(int a, int b) {
  static const char* words[] = {"nula", "jedna", "dvě", "tři", "čtyři"};
  auto word = [](int n) { return n >= 0 && n <= 4 ? std::string(words[n]) : std::to_string(n); };
  return "Kolik je " + word(a) + " a " + word(b) + "?";
}

void controller_parental_gate::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  pgw_number_1 = e.random().range(1, 4);
  pgw_number_2 = e.random().range(1, 4);
  pgw_number_final = pgw_number_1 + pgw_number_2;
  for (auto* back : e.each<button_zpet>()) back->button_lock = true;
  back_button = e.create<button_zpet>(g.display_width / 2, g.display_height - 80, depth_back)->id();
  e.audio().play("pup", 0);  // heard whatever the sound switch says
  for (int k = 0; k < 10; ++k) {
    float bx = g.display_width / 2 - 500 + 250 * static_cast<float>(k % 5);
    float by = g.display_height / 2 + (k < 5 ? 120 : 270);
    auto* b = e.create<parental_gate_button>(bx, by, depth_answers);
    b->gw_button = k;
    b->gw_true = k == pgw_number_final;
  }
  big_ = e.assets().font("H1");
  middle_ = e.assets().font("H3");
}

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
  gfx.text(cx, cam.y + 150, "Otevírat odkazy mohou pouze dospěláci :)", style);
  style.font = middle_;
  gfx.text(cx, cam.y + 310, "Spočítejte příklad", style);
  style.font = big_;
  gfx.text(cx, cam.y + 450, question(pgw_number_1, pgw_number_2), style);
}
