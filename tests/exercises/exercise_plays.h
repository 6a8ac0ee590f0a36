#pragma once
// The solvers of the recorded plays, one per play, each beside its exercise's tests
// (tests/exercises/<folder>/<folder>_play.cpp): it plays the exercise from the main menu to
// the result panel and back the way a child does, asserting what it sees on the way.
#include "tests/exercises/play_recorder.h"

void play_ucime_se_pismenka(test_support::Recorder& r);
void play_piseme_pismenka(test_support::Recorder& r);
void play_piseme_pismenka_strictly(test_support::Recorder& r);
void play_piseme_pismenka_hacky(test_support::Recorder& r);
void play_pismenkove_balonky(test_support::Recorder& r);
void play_pismenkove_balonky_hacky(test_support::Recorder& r);
void play_skladani_pismenek(test_support::Recorder& r);
void play_skladani_pismenek_opona(test_support::Recorder& r);
void play_zatoulana_pismenka(test_support::Recorder& r);
void play_hledani_pismenek(test_support::Recorder& r);
void play_cteni_pismenek_a_slov(test_support::Recorder& r);
void play_slabiky(test_support::Recorder& r);
void play_pismenkove_kosticky(test_support::Recorder& r);
void play_pexeco(test_support::Recorder& r);
