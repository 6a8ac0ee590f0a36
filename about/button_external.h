#pragma once
// A presented app's button "Otevřít": a clean tap on it (pressed and released on it, not
// a scroll that began there) opens the parental gate; only after the gate's right
// answer does this button's own address open in the system browser.
#include <string>
#include <string_view>

#include "ui/button_parent.h"

class button_external : public button_parent {
 public:
  static constexpr int timer_open = timer_action;  // armed by the gate's right answer

  std::string external_url;
  bool activate = false;  // this button's link waits for the gate's answer
  float possave = 0;      // the page's scroll position when it was tapped

  void on_create() override;
  void on_press() override;
  void on_release() override;

 protected:
  void action() override;
  const char* font_name() const override { return "H4"; }
};

// Only an https address with a host and nothing unprintable in it may leave the game.
bool is_safe_link(std::string_view url);
// Opens the address in the system browser when it is safe; otherwise logs and refuses it.
void open_external(engine::Engine& e, const std::string& url);
