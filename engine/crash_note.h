#pragma once
// A fatal signal (a segmentation fault, an abort) ends the program before any handler of
// the game can run, so the window just closes. This leaves a short note in the data
// folder and the log (signal, frame, screen); the next start finds it and apologises.
#include <cstdint>
#include <optional>
#include <string>

namespace engine {

inline constexpr const char* crash_note_name = "crash_note.txt";

// Installs the handlers of the fatal signals; the note goes to data_dir/crash_note_name
// (none while data_dir is empty: a run installs them first thing, before it knows its
// folder, and names the folder later with set_crash_note_folder).
void install_crash_note(const std::string& data_dir);
void set_crash_note_folder(const std::string& data_dir);

// Where the run is, for the note; called once a frame. Cheap and allocation-free.
void crash_note_where(std::int64_t frame, const std::string& screen);

// The apology has been shown in this run already (the note says so, and the next start
// does not show it again).
void crash_note_apology_shown();

struct CrashNote {
  std::string text;            // the note's line, e.g. "signal 11 (SIGSEGV) at frame 42 on screen menu"
  bool apology_shown = false;  // shown before the run ended
};

// The note of a previous run, removed from data_dir; nullopt when there is none.
std::optional<CrashNote> take_crash_note(const std::string& data_dir);

}  // namespace engine
