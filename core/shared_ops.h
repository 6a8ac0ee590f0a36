#pragma once
// Small operations every screen uses: sound effects that follow the sound switch, the
// canvas adaptation, and two array helpers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

// Plays an effect once at priority 20 when the sound switch lets effects play.
void sound(engine::Engine& e, std::string_view clip);
// The same from its start at gain 1, with a random pitch of 0.8, 0.9, 1.0, 1.1 or 1.2:
// the click of buttons and taps, never twice quite the same.
void sound_f(engine::Engine& e, std::string_view clip);

// The characters of a text in order, each a one-character string (a Czech letter is one).
std::vector<std::string> string_to_array(std::string_view text);
// How many elements equal the value (earned stars of a row: value 1).
int array_calculator(const std::vector<int>& items, int value);

// Adapts the canvas to the display's aspect ratio on a 1920 x 1080 basis and sets
// display_width, display_height and pos_jump.
void display_set(engine::Engine& e);

// A screen's title: font H1, black, centred on (x, y) both ways.
void draw_title(engine::Engine& e, float x, float y, std::string_view text);

// Starts the screen fader of the application controller.
void start_fade(engine::Engine& e);
// The fader's input lock: buttons ignore input while it is set.
bool fader_locked(engine::Engine& e);
// Asks the application controller to fade the background music out.
void request_music_fade_out(engine::Engine& e);
