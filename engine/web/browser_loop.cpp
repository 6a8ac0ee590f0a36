#include "engine/web/browser_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/stack.h>

#include <utility>

namespace engine {
namespace {

std::function<bool(double)> frame_step;
std::function<void()> back_handler;
std::function<void()> leave_handler;
double last_now = 0;
std::string told_screen;

void one_frame() {
  double now = emscripten_get_now();
  double elapsed = last_now == 0 ? 1000.0 / 60.0 : now - last_now;
  last_now = now;
  // A tab in the background gets no frames; coming back is not one long frame.
  if (elapsed > 250) elapsed = 1000.0 / 60.0;
  bool going = frame_step(elapsed);
  // What a frame costs the page (update, drawing, rendering), for measuring it in a browser.
  EM_ASM({ const c = Module.vrindlaFrameCost; c.frames += 1; c.ms += $0; }, emscripten_get_now() - now);
  if (!going) emscripten_cancel_main_loop();
}

}  // namespace

void run_browser_loop(std::function<bool(double)> frame) {
  frame_step = std::move(frame);
  // Leaving main to the browser gives its stack back down to main's own frame (the
  // exception wrappers restore it on the way out), and the game's run lives in the frames
  // below. The page keeps the stack pointer under them from then on (page.js).
  EM_ASM({ Module.vrindlaStackTop = $0; }, emscripten_stack_get_current());
  // 0: the browser's own frame rate (requestAnimationFrame); true: never come back here.
  emscripten_set_main_loop(one_frame, 0, true);
}

void on_browser_back(std::function<void()> handler) { back_handler = std::move(handler); }
void on_page_leave(std::function<void()> handler) { leave_handler = std::move(handler); }

void tell_page_where(std::int64_t frame, const std::string& screen) {
  // Numbers are cheap to hand over each frame; the name only when it changes.
  EM_ASM({ Module.vrindlaWhere.frame = $0; }, static_cast<double>(frame));
  if (screen == told_screen) return;
  told_screen = screen;
  EM_ASM({ Module.vrindlaWhere.screen = UTF8ToString($0); }, screen.c_str());
}

}  // namespace engine

// Called by the page's script (engine/web/page.js).
extern "C" {
EMSCRIPTEN_KEEPALIVE void vrindla_back() {
  if (engine::back_handler) engine::back_handler();
}
EMSCRIPTEN_KEEPALIVE void vrindla_page_leave() {
  if (engine::leave_handler) engine::leave_handler();
}
}
