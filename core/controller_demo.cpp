/*
 * Draws a test screen of shapes, Czech text and pictures, and throws star bursts over it.
 * on_create looks up fonts and sprites and sets up the star particle that on_draw and burst use
 * later. Bursts come from the timer set at creation and from each press, which also raises the
 * counter on_draw shows.
 */
#include "core/controller_demo.h"

#include <string>

#include "engine/log.h"

using namespace engine;

namespace {
constexpr Colour cream = rgb(0xF8EDE3);
constexpr Colour dark_blue = rgb(0x001938);
}  // namespace

void controller_demo::on_create() {
  log_line("Controller: demo");
  Engine& e = engine();
  title_font_ = e.assets().font("H0");
  text_font_ = e.assets().font("H3");
  fox_ = e.assets().sprite("spr_emoji_fox");
  sun_ = e.assets().sprite("spr_test");

  star_.shape = BuiltinSprite::star;
  star_.size_min = 0.3f, star_.size_max = 1, star_.size_change = -0.01f;
  star_.colour_birth = rgb(0xFFFF00), star_.colour_mid = rgb(0xFFA040), star_.colour_death = rgb(0xFFFF00);
  star_.alpha_birth = 1, star_.alpha_mid = 0.5f, star_.alpha_death = 0;
  star_.speed_min = 0.1f, star_.speed_max = 5, star_.speed_change = -0.1f;
  star_.direction_min = 0, star_.direction_max = 359, star_.direction_wiggle = 20;
  star_.gravity = 0.1f, star_.gravity_direction = 270;
  star_.life_min = 50, star_.life_max = 100;
  // A particle system that already exists is shared; one is made only when there is none.
  if (!e.first<ParticleSystem>()) e.create<ParticleSystem>(0, 0, -1000);
  // This gives one burst without a tap: on_timer does not set the timer again.
  set_timer(timer_burst, 20);
}

void controller_demo::burst(float bx, float by) {
  // Without a particle system the burst is only its sound.
  if (auto* ps = engine().first<ParticleSystem>()) ps->emit(star_, bx, by, 50);
  engine().audio().play("snd_test", 20, false, 1, 0.8f + 0.1f * static_cast<float>(engine().random().range(0, 4)));
}

void controller_demo::on_timer(int timer) {
  // The same coordinates at which on_draw puts sun_.
  if (timer == timer_burst) burst(engine().canvas_width() * 0.75f, 560);
}

void controller_demo::on_press_anywhere() {
  ++taps_;
  burst(engine().pointer().room_x, engine().pointer().room_y);
}

void controller_demo::on_draw() {
  Engine& e = engine();
  Gfx& g = e.gfx();
  float w = e.canvas_width(), h = e.canvas_height();
  g.rect(0, 0, w, h, cream);
  g.gradient_h(0, h - 120, w, 120, rgb(0xFFD6A5), rgb(0xA0C4FF));
  // The shadow must be drawn before the card, 8 to the right and 10 lower, so that only its edge
  // shows. On a canvas 1920 wide the card is 1600 wide, with 160 free on either side.
  g.round_rect(160 + 8, 200 + 10, w - 320, 620, 48, rgb(0x808080), 0.35f);
  g.round_rect(160, 200, w - 320, 620, 48, c_white);
  g.round_rect_outline(160, 200, w - 320, 620, 48, 6, rgb(0xFFB703));
  g.text(w / 2, 110, "Vrindla", TextStyle{title_font_, HAlign::center, VAlign::middle, dark_blue});
  g.text(260, 280, "Příliš žluťoučký kůň úpěl ďábelské ódy.",
         TextStyle{text_font_, HAlign::left, VAlign::top, dark_blue, 1, -1, w * 0.45f});
  g.text(260, 520, "ÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ áčďéěíňóřšťúůýž",
         TextStyle{e.assets().font("H4"), HAlign::left, VAlign::top, rgb(0xD62828)});
  g.sprite(fox_, 0, 420, 700, SpriteStyle{1, 1, 0, c_white, 1});
  // The negative horizontal scale mirrors the fox.
  g.sprite(fox_, 0, 620, 700, SpriteStyle{-0.8f, 0.8f, 15, c_white, 0.8f});
  g.sprite(sun_, 0, w * 0.75f, 560, SpriteStyle{1, 1, 0, c_white, 1});
  g.circle(w * 0.75f - 250, 340, 40, rgb(0x06D6A0), 1, 6);
  g.line(260, 640, 900, 640, 10, rgb(0x118AB2));
  if (taps_ > 0)
    g.text(w / 2, h - 60, "Klepnutí: " + std::to_string(taps_),
           TextStyle{e.assets().font("H5"), HAlign::center, VAlign::middle, dark_blue});
}
