#pragma once
// The ways the system ends a run, each turned into a clean quit that keeps the settings:
// SIGTERM (a logout, `kill`), SIGINT (Ctrl+C) and SIGHUP (the terminal the game was
// started from closed) only mark the run to end, and the event pump ends it; a lost
// display connection, which the display library answers with exit(), still runs the
// game's quit work from an exit hook.
#include <functional>

namespace engine {

// Instead of SDL's own handlers (which know no SIGHUP); SIGPIPE is ignored, so a log
// written to a closed pipe cannot kill the game before it saves.
void install_quit_signals();

// The signal that asked the run to end ("SIGTERM"), or nullptr.
const char* quit_signal();

// While set, an exit() from inside the display library (its connection lost) runs `work`
// once; set it to nullptr when the run ends by itself.
void on_unexpected_exit(std::function<void()> work);

}  // namespace engine
