#include "achievements/controller_achiever.h"

#include <algorithm>

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"

using namespace engine;

namespace {
// Screens whose end screens have their heading where the toast would stand ("CVIČENÍ
// DOKONČENO", "KONEC POHÁDKY", "Písmenkový turnaj DOKONČEN") and whose tasks it would
// cover: what is earned there is toasted on the screen the child goes to next.
constexpr const char* quiet_screens[] = {"procvicovani_playroom", "procvicovani_ctenar", "fighter_fight"};
bool quiet_here(const std::string& screen) {
  return std::find(std::begin(quiet_screens), std::end(quiet_screens), screen) != std::end(quiet_screens);
}
}  // namespace

void controller_achiever::on_create() {
  persistent = true;
  depth = depth_toast;
  achiev_phase = hidden;
  achiev_fade = 0;
  achiev_id = 0;
  const global_state& g = global();
  achiev_sprite = engine().assets().sprite(g.achiev[0].picture);
  achiev_text = g.achiev[0].title;
  global().achiev_buffer.clear();
  achiev_buffer_trust.clear();
  caption_font_ = engine().assets().font("H4");
  title_font_ = engine().assets().font("H3");
  set_timer(timer_poll, first_poll);
}

void controller_achiever::on_timer(int timer) {
  if (timer == timer_poll) poll();
  else if (timer == timer_shown) achiev_phase = fading_out;
}

// The flag and the save came with the push; what waits here is only the toast.
void controller_achiever::poll() {
  if (quiet_here(engine().screen())) {
    set_timer(timer_poll, poll_every);
    return;
  }
  std::vector<int>& buffer = global().achiev_buffer;
  for (int index : buffer) {
    if (index < 0 || index >= static_cast<int>(global().achiev.size())) continue;  // achiev_push logged it
    if (std::find(achiev_buffer_trust.begin(), achiev_buffer_trust.end(), index) != achiev_buffer_trust.end()) continue;
    achiev_buffer_trust.push_back(index);
    log_line("ACHIEV: add " + std::to_string(index));
  }
  buffer.clear();
  if (achiev_buffer_trust.empty()) {
    set_timer(timer_poll, poll_every);
    return;
  }
  show(achiev_buffer_trust.front());
  achiev_buffer_trust.erase(achiev_buffer_trust.begin());
  set_timer(timer_poll, toast_every);
}

void controller_achiever::show(int index) {
  const achiev_row& row = global().achiev[std::size_t(index)];
  achiev_id = index;
  achiev_sprite = engine().assets().sprite(row.picture);
  achiev_text = row.title;
  achiev_phase = fading_in;
  set_timer(timer_shown, -1);
  sound(engine(), "achiev");
}

void controller_achiever::on_update() {
  if (achiev_phase == fading_in) {
    achiev_fade = std::min(1.0, achiev_fade + fade_step);
    if (achiev_fade > 1 - 1e-9) {
      achiev_fade = 1;
      achiev_phase = shown;
      set_timer(timer_shown, shown_for);
    }
  } else if (achiev_phase == fading_out) {
    achiev_fade = std::max(0.0, achiev_fade - fade_step);
    if (achiev_fade < 1e-9) {
      achiev_fade = 0;
      achiev_phase = hidden;
    }
  }
}

// The toast keeps its place on the display on lists that scroll either way.
void controller_achiever::on_late_update() {
  x_offset = engine().camera().x;
  y_offset = engine().camera().y;
}

// In the end draw, after the particles: only the fader's cover comes over a toast.
void controller_achiever::on_end_draw() {
  if (achiev_fade <= 0) return;
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  const float a = static_cast<float>(achiev_fade);
  const float cx = g.display_width / 2 + x_offset;
  const float top = y_offset;
  gfx.rect(x_offset - 100, y_offset - 100, g.display_width + 200, g.display_height + 200, c_black, 0.3f * a);
  gfx.round_rect(cx - 560, top + 50, 1120, 200, 25, c_white, a);
  gfx.round_rect_outline(cx - 550, top + 60, 1100, 180, 15, 3, rgb(0xC0C0C0), a);
  gfx.sprite(achiev_sprite, 0, cx - 450, top + 140, SpriteStyle{picture_scale, picture_scale, 0, c_white, a});
  TextStyle style;
  style.valign = VAlign::middle;
  style.alpha = a;
  style.font = caption_font_;
  style.colour = rgb(0x404040);
  gfx.text(cx - 300, top + 100, "Nový záznam v žákovské knížce", style);
  style.font = title_font_;
  style.colour = rgb(0x001938);
  gfx.text(cx - 300, top + 170, achiev_text, style);
}
