#pragma once
// What a backend provides besides drawing and sound: system dialogs, the browser,
// display queries. The headless backends log instead of showing anything.
#include <string>
#include <string_view>

#include "engine/dot_layers.h"
#include "engine/draw_list.h"
#include "engine/types.h"

namespace engine {

class Platform {
 public:
  virtual ~Platform() = default;
  // A modal message box (logged in headless runs).
  virtual void message_box(const std::string& title, const std::string& text) = 0;
  // The store's in-app review prompt; there is no store on the desktop, so it is logged.
  virtual void review_prompt() = 0;
  // Opens a web address in the system browser (logged in headless runs).
  virtual void open_url(const std::string& url) = 0;
  // Shows a folder of ours in the system's file manager (logged in headless runs).
  virtual void open_folder(const std::string& path) = 0;
  // Size of the display the canvas adapts to, in pixels.
  virtual Size display_size() const = 0;
  // Size of the window (the display itself on phones), in pixels.
  virtual Size window_size() const = 0;
  // Leaves full screen for a window; nothing when already in a window or without one.
  virtual void leave_fullscreen() {}
};

class Renderer {
 public:
  virtual ~Renderer() = default;
  // The logical canvas that the window shows, scaled to fit.
  virtual void set_canvas_size(int w, int h) = 0;
  // Draws one frame's list and shows it.
  virtual void render(const DrawList& list) = 0;
  // Width of one line of text in canvas units at scale 1.
  virtual float text_width(FontId font, std::string_view text) = 0;
  // Distance between the tops of two lines of the font.
  virtual float line_height(FontId font) = 0;
  // Saves the last rendered frame; false when this backend has no pixels.
  virtual bool screenshot(const std::string& png_path) = 0;
  // Where the dots of DrawKind::dots commands are kept (the engine's, for its lifetime).
  virtual void use_layers(const DotLayers* layers) { (void)layers; }
  // A new screen starts: the caches of the one left may go.
  virtual void screen_changed() {}
};

}  // namespace engine
