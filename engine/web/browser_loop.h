#pragma once
// The page drives the game: the browser calls back once an animation frame, and the
// game must return to it each time (a loop that waits would freeze the tab). The page
// also reports what a desktop window never sees: its own Back, and being left.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Runs frame(elapsed_ms) once an animation frame until it returns false. Does not return
// to its caller: main's stack, and everything on it, stays alive for the callbacks.
void run_browser_loop(std::function<bool(double elapsed_ms)> frame);

// The browser's Back button (the page keeps one history entry of its own to catch it).
void on_browser_back(std::function<void()> handler);

// The page is being left or put away: the last chance to save.
void on_page_leave(std::function<void()> handler);

// Frame and screen for the page's crash note, as crash_note_where is for the desktop's.
void tell_page_where(std::int64_t frame, const std::string& screen);

}  // namespace engine
