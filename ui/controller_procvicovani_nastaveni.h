#pragma once
// The settings screen of the chosen exercise or story: its name, task, picture, the
// column of its options, and the start button.
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/storage.h"
#include "ui/setting_options.h"

// What a list's tile does: writes the selection this screen reads (id, name, picture, its
// option buttons, and setup mode 0 for an exercise or 1 for a story) and opens it.
void open_settings(engine::Engine& e, int id, const std::string& name, engine::SpriteId picture,
                   std::vector<setting_option> options, int setup_mode);

class controller_procvicovani_nastaveni : public engine::Instance {
 public:
  static constexpr int timer_options = 0;

  std::string exercise_name;
  std::vector<setting_option> setup_buttons;
  float setup_buttons_start_y = 500;
  std::string setup_task;
  engine::StoredEntries entered_with;  // the saved globals when the screen opened

  void on_create() override;
  void on_destroy() override;
  void on_timer(int timer) override;
  void on_draw() override;
};
