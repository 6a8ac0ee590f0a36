#pragma once
// What an activity says about the achievement it earns: its card in the record book. The
// activities' rows carry these (an exercise's row, the stories', the tournament's), and
// the record book is all of them together, so a new activity brings its own card.

struct achievement_fact {
  int index = -1;               // the card's place in the book and its saved flag; -1: none
  const char* title = nullptr;  // one line
  const char* text = nullptr;   // two lines; the second names where it is earned
  const char* picture = nullptr;  // nullptr: spr_achiev_ and index + 1 (assets/pictures.txt)
};
