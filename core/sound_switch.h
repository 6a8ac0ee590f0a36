#pragma once
#include "engine/engine.h"

// What the main menu's sound switch governs, in one place. It silences the music and the
// effects (clicks, right and wrong, fanfares). It never silences speech: a task's prompt,
// a letter, the writing check's reasons. A child who cannot read yet has no other way to
// know what a task wants, so turning the sound off must never leave them without it.
//
// Every clip the game starts asks one of these first; a finer control (a volume for each
// part) belongs here too.

// The background music loops (menus, the tournament's rounds) and the about page's welcome;
// never while the window is in the background.
bool music_may_play();
// The effects: clicks, right and wrong, stars on the result panel, fanfares.
bool effects_may_play();
// Speech: task prompts and letters. Always, whatever the switch says.
bool speech_may_play();

// The window went to the background or came back: the music rests (and is heard again
// after) and speech being said is cut, as nobody is there to hear it.
void rest_sound_in_background(engine::Engine& e, bool away);
