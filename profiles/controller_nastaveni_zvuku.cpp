/*
 * Builds the sound screen, with a back button and one row for each kind of sound, and draws its
 * title and note. sample_music starts the music if it is silent, and on_timer stops it again when
 * the menu's switch is off.
 */
#include "profiles/controller_nastaveni_zvuku.h"

#include "core/global_state.h"
#include "core/profily.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "ui/button_zpet.h"
#include "profiles/zvuk_radek.h"

using namespace engine;

namespace {
constexpr const char* sampled_music = "main_acustic";
}

void controller_nastaveni_zvuku::on_create() {
  log_line("Controller: nastaveni_zvuku");
  Engine& e = engine();
  const global_state& g = global();
  e.create<button_zpet>(250, 80, 0);
  int k = 0;
  for (zvuk_cast c : {zvuk_cast::hlas, zvuk_cast::efekty, zvuk_cast::hudba}) {
    // k puts the rows 210 apart: 200 above the middle, then 10 and 220 below it.
    auto* row = e.create<zvuk_radek>(g.display_width / 2, g.display_height / 2 - 200 + 210 * static_cast<float>(k++), -100);
    row->cast = c;
  }
  note_ = e.assets().font("H4");
}

void controller_nastaveni_zvuku::sample_music() {
  Audio& audio = engine().audio();
  if (!audio.is_playing(sampled_music)) {
    audio.play(sampled_music, 50);
    audio.set_gain(sampled_music, 1, 0);
  }
  // Set again on each call, so repeated samples put the stop off to 180 frames after the last one.
  if (global().set_volume == 0) set_timer(timer_sample_end, sample_frames);
}

void controller_nastaveni_zvuku::on_timer(int timer) {
  // The switch is read again, as it may have been turned on since the timer was set.
  if (timer == timer_sample_end && global().set_volume == 0) engine().audio().stop(sampled_music);
}

void controller_nastaveni_zvuku::on_draw() {
  const global_state& g = global();
  const std::string& jmeno = aktivni_profil()->jmeno;
  draw_title(engine(), g.display_width / 2, 110, jmeno.empty() ? std::string("Zvuk") : "Zvuk: " + jmeno);
  TextStyle style;
  style.font = note_;
  style.halign = HAlign::center;
  style.valign = VAlign::middle;
  style.colour = rgb(0x404040);
  engine().gfx().text(g.display_width / 2, g.display_height - 90,
                      "Tlačítko zvuku v hlavní nabídce vypíná hudbu a zvuky, hlas zůstává.", style);
}
