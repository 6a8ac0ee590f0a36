#pragma once
// The options a settings screen can offer, by name, with one table (setting_options.inc)
// saying for each its saved key, its caption and what puts it on the screen.
#include <vector>

#include "engine/engine.h"

enum class setting_option {
#define VRINDLA_OPTION(name, saved_key, caption, maker) name,
#include "ui/setting_options.inc"
#undef VRINDLA_OPTION
};

struct setting_option_row {
  setting_option option;
  const char* saved_key;  // nullptr: the option changes nothing saved
  const char* caption;
  // Puts the option's row at y, in the left or the middle column.
  void (*make)(engine::Engine& e, const setting_option_row& row, float left, float middle, float y);
};

// Every option, in the table's order.
const std::vector<setting_option_row>& setting_option_rows();
// The row of an option; nullptr for a value no row has.
const setting_option_row* setting_option_row_of(setting_option option);
// Puts an option on the settings screen at row y.
void make_setting_option(engine::Engine& e, setting_option option, float left, float middle, float y);
