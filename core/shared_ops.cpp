/*
 * Small helpers that turn game state into engine calls. Effects pass the sound switch before they
 * reach the audio, the canvas size is worked out from the display and kept in the global state,
 * and fades and music requests go through the application controller, doing nothing when none
 * exists.
 */
#include "core/shared_ops.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/controller_MAIN.h"
#include "core/global_state.h"
#include "core/sound_switch.h"
#include "engine/log.h"
#include "language/letters.h"

using namespace engine;

namespace {
// Up to 16 significant digits without trailing zeros, so 1920 is logged as "1920" and not
// "1920.000000".
std::string number(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.16g", v);
  return buffer;
}
}  // namespace

void sound(Engine& e, std::string_view clip) {
  if (effects_may_play()) e.audio().play(clip, 20);
}

void sound_f(Engine& e, std::string_view clip) {
  // Drawn even when it is not heard: the sound switch must not change what a seed plays.
  float pitch = 0.8f + static_cast<float>(e.random().range(0, 4)) / 10.0f;
  if (!effects_may_play()) return;
  e.audio().play(clip, 20, false, 1, pitch);
}

std::vector<std::string> string_to_array(std::string_view text) {
  std::vector<std::string> chars = utf8_chars(text);
  std::string line = "Array chars: [";
  for (std::size_t k = 0; k < chars.size(); ++k) line += (k ? "," : "") + chars[k];
  log_line(line + "]");
  return chars;
}

int array_calculator(const std::vector<int>& items, int value) {
  return static_cast<int>(std::count(items.begin(), items.end(), value));
}

void display_set(Engine& e) {
  global_state& g = global();
  Size display = e.platform().display_size();
  // An unknown size falls back to 1920 x 1080, which also keeps the divisions below from zero.
  double w = display.w > 0 ? display.w : 1920, h = display.h > 0 ? display.h : 1080;
  // The layout is worked out at every screen, but said only when the display changed:
  // otherwise these lines would be most of a log a parent attaches to a report.
  const bool say = g.logged_display.w != static_cast<int>(w) || g.logged_display.h != static_cast<int>(h);
  g.logged_display = Size{static_cast<int>(w), static_cast<int>(h)};
  if (say) log_line("Display width: " + number(w));
  if (say) log_line("Display height: " + number(h));
  const double base = 16.0 / 9.0;
  double ratio = w / h, d = ratio / base;
  if (say) log_line("Base ratio: " + number(base));
  if (say) log_line("Target ratio: " + number(ratio));
  if (say) log_line("Ratio difference: " + number(d));
  if (say) log_line("Ratio percentage: " + std::to_string(std::lround(std::max(100.0, 100 * d))));
  g.display_width = static_cast<float>(1920 * std::max(1.0, d));
  g.display_height = 1080;
  if (d < 1) {
    // 0.5625 is 9/16, so dd is the inverse of d and above 1 here.
    double dd = (h / w) / 0.5625;
    g.display_width = 1920;
    g.display_height = static_cast<float>(1080 * std::max(1.0, dd));
    if (say) log_line("TABLET SPECIAL RES: " + number(g.display_height));
  }
  g.pos_jump = 450 + (g.display_width - 1920) / 5;
  if (say) log_line("Odskok od stredu je: " + number(g.pos_jump));
  e.set_canvas_size(g.display_width, g.display_height);
  if (say) log_line("Resolution set: " + number(g.display_width) + ":" + number(g.display_height));
}

void start_fade(Engine& e) {
  if (auto* main = e.first<controller_MAIN>()) main->effect_fader_enable = true;
}

// With no controller nothing counts as locked.
bool fader_locked(Engine& e) {
  auto* main = e.first<controller_MAIN>();
  return main && main->effect_fader_lock;
}

void request_music_fade_out(Engine& e) {
  if (auto* main = e.first<controller_MAIN>()) main->set_timer(controller_MAIN::timer_music_fade_out, 1);
}

void draw_title(Engine& e, float x, float y, std::string_view text) {
  TextStyle title;
  title.font = e.assets().font("H1");
  title.halign = HAlign::center;
  title.valign = VAlign::middle;
  title.colour = c_black;
  e.gfx().text(x, y, text, title);
}
