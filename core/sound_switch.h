#pragma once
// What the main menu's sound switch governs, in one place. It silences the music and the
// effects (clicks, right and wrong, fanfares). It never silences speech: a task's prompt,
// a letter, the writing check's reasons. A child who cannot read yet has no other way to
// know what a task wants, so turning the sound off must never leave them without it.
//
// Every clip the game starts asks one of these first; a finer control (a volume for each
// part) belongs here too.

// The background music loops (menus, the tournament's rounds) and the about page's welcome.
bool music_may_play();
// The effects: clicks, right and wrong, stars on the result panel, fanfares.
bool effects_may_play();
// Speech: task prompts and letters. Always, whatever the switch says.
bool speech_may_play();
