/*
 * Runs the scrolling about page. On creation it loads the texts once and makes a link button for
 * each app, and on_draw() paints the letter, the thanks and the app entries from the same content
 * at fixed page positions. While a parental gate exists the page is held still at its top;
 * otherwise the scrolling comes from scroll_list_controller.
 */
#include "about/controller_plus.h"

#include "about/button_external.h"
#include "about/button_mapa_pismen.h"
#include "about/controller_parental_gate.h"
#include "core/global_state.h"
#include "core/sound_switch.h"
#include "engine/log.h"
#include "ui/button_zpet.h"
#include "ui/text_colour.h"

using namespace engine;

namespace {
const Colour link_tint = rgb(0xF4743B);
constexpr float letter_wrap = 930;  // the letter keeps clear of the portrait beside it
constexpr float letter_line = 60;   // the letter ends above the thanks
}  // namespace

void controller_plus::on_create() {
  log_line("Controller: plus");
  Engine& e = engine();
  const global_state& g = global();
  setup_scroll(page_height, false, 0, nullptr, true);
  drift_turns_back = false;
  e.create<button_zpet>(250, 80, 0);
  e.create<button_mapa_pismen>(g.display_width - 230, 80, 0);
  e.audio().stop_all();
  if (music_may_play()) e.audio().play("thanks", thanks_priority);  // a welcome, not a task

  // Must come before the loop, which makes its buttons from the loaded apps. Without about.txt the
  // list is empty and no link appears.
  content_ = load_about_content(e);
  for (std::size_t k = 0; k < content_.apps.size(); ++k) {
    // The height repeats the entry formula of on_draw() with 500 added, so the button stays under
    // its app's picture and text; change both together.
    auto* link = e.create<button_external>(g.display_width / 2, first_entry_y + 500 + entry_step * float(k), link_depth);
    link->external_url = content_.apps[k].url;
    link->scale_x = link->scale_y = 0.5f;
    link->tint = link_tint;
  }
  h1_ = e.assets().font("H1"), h2_ = e.assets().font("H2"), h3_ = e.assets().font("H3");
  h4_ = e.assets().font("H4"), h5_ = e.assets().font("H5");
  author_ = e.assets().sprite("spr_about_author");
  voice_ = e.assets().sprite("spr_about_voice");
}

// While the gate is up the base update is skipped and the drag speed cleared, so a scroll under
// way does not carry on beneath it. button_external remembers the old position and restores it
// once its link has been handled.
void controller_plus::on_update() {
  if (engine().exists<controller_parental_gate>()) {
    engine().camera().y = 0;
    drag_speed = 0;
    shift_enable = false;
    return;
  }
  scroll_list_controller::on_update();
}

// on_update() does not scroll under a gate, so the page counts as resting whatever the base class
// would say.
bool controller_plus::at_rest() const {
  return engine().exists<controller_parental_gate>() || scroll_list_controller::at_rest();
}

void controller_plus::draw_text(float x, float y, const std::string& text, FontId font, HAlign halign) {
  TextStyle style;
  style.font = font;
  style.halign = halign;
  // Centred text is placed by its middle and other text by its top edge, so y means something
  // different for the two.
  style.valign = halign == HAlign::center ? VAlign::middle : VAlign::top;
  style.colour = dark_blue;
  engine().gfx().text(x, y, text, style);
}

void controller_plus::on_draw() {
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  const float cx = g.display_width / 2;
  // Below the Back button, which stays at the top-left corner of the screen.
  draw_text(cx, 205, "DĚKUJI ZA VYZKOUŠENÍ APLIKACE", h2_, HAlign::center);
  draw_text(cx, 295, "VRINDLA", h1_, HAlign::center);

  std::string letter;
  // The lines are joined before drawing, so wrapping works on the whole letter and an empty line
  // stays as a gap between paragraphs.
  for (const std::string& line : content_.letter) letter += line + "\n";
  TextStyle body;
  body.font = h4_;
  body.colour = dark_blue;
  body.wrap_width = letter_wrap;
  body.line_sep = letter_line;
  gfx.text(cx - 770, 400, letter, body);
  gfx.sprite(author_, 0, cx + 320, 920);

  std::string thanks;
  for (const std::string& line : content_.thanks) thanks += line + "\n";
  // The style is used again for the thanks; only the wrap width changes, while font, colour and
  // line distance stay those of the letter.
  body.wrap_width = 900;
  gfx.text(cx - 200, 1850, thanks, body);
  gfx.sprite(voice_, 0, cx - 490, 1900);

  draw_text(cx, 2400, "RÁD BYCH VÁM PŘEDSTAVIL DALŠÍ APLIKACE PRO DĚTI", h3_, HAlign::center);
  for (std::size_t k = 0; k < content_.apps.size(); ++k) {
    const about_app& app = content_.apps[k];
    const float top = first_entry_y + entry_step * float(k);
    gfx.sprite(engine().assets().sprite(app.picture), 0, cx, top, SpriteStyle{0.5f, 0.5f});
    draw_text(cx, top + 200, app.name, h3_, HAlign::center);
    // A description may contain a line break put in by description_lines, so this one call can
    // draw two lines.
    draw_text(cx, top + 300, app.description, h4_, HAlign::center);
  }
  // The addresses stand at fixed heights that do not follow the number of apps, so a change to the
  // list or to entry_step has to be checked against them. An empty address draws nothing.
  if (!content_.web.empty()) draw_text(cx, 6300, content_.web, h4_, HAlign::center);
  if (!content_.mail.empty()) draw_text(cx, 6360, content_.mail, h5_, HAlign::center);
}
