/*
 * Carries a tap on an app's link through the parental gate to the system browser. The release
 * opens the gate with a callback; a right answer marks this button as active and starts its timer,
 * and action() then opens the address if the link check accepts it.
 */
#include "about/button_external.h"

#include "about/controller_parental_gate.h"
#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"

using namespace engine;

void button_external::on_create() {
  button_parent::on_create();
  button_text = "Otevřít";
}

void button_external::on_press() {
  if (engine().exists<controller_parental_gate>()) return;  // the gate covers the page
  button_parent::on_press();
}

void button_external::on_release() {
  Engine& e = engine();
  if (button_lock || fader_locked(e) || e.exists<controller_parental_gate>()) return;
  alpha = 1;
  if (!button_activated || !global().mouse_archer) return;
  button_activated = false;
  // Shortly after a wrong answer the links stay shut (and out of sight: the page is at its top).
  if (controller_parental_gate::locked_out(e)) return;
  for (auto* other : e.each<button_external>()) other->activate = false;
  possave = e.camera().y;
  sound_f(e, "click");
  // The callback keeps the id and looks the button up again, because the button may be gone by the
  // time the gate is answered.
  const InstanceId me = id();
  controller_parental_gate::open(e, [&e, me] {
    auto* link = dynamic_cast<button_external*>(e.find(me));
    if (!link) return;
    link->activate = true;
    link->set_timer(timer_open, 1);
  });
}

void button_external::action() {
  if (!activate) return;
  Engine& e = engine();
  open_external(e, external_url);
  for (auto* link : e.each<button_external>()) link->activate = false;
  // controller_plus holds the camera at the top while the gate is up, so the reader's place has to
  // be put back here.
  e.camera().y = possave;
}

bool is_safe_link(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.substr(0, scheme.size()) != scheme) return false;
  std::string_view rest = url.substr(scheme.size());
  if (rest.empty() || rest[0] == '/' || rest[0] == '.') return false;
  // Read as unsigned, bytes from 0x80 up pass; as negative signed values they would fail the test
  // against 0x20.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F || c == '\\' || c == '"' || c == '<' || c == '>') return false;
  return true;
}

void open_external(Engine& e, const std::string& url) {
  if (!is_safe_link(url)) {
    log_line("Link refused, not a safe https address: " + url);
    return;
  }
  log_line("Link: " + url);
  e.platform().open_url(url);
}
