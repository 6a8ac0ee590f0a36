#pragma once
// The headless test backend: no window, no pixels. Frames are stepped by the test,
// pointer events injected, and what was drawn and played can be asked for afterwards.
// Text is measured with a fixed advance (half the font's pixel size per letter), so
// layouts in tests do not depend on font files.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

class TestBackend : public Platform, public Renderer {
 public:
  explicit TestBackend(const Assets& assets) : assets_(assets) {}

  void message_box(const std::string& title, const std::string& text) override;
  void review_prompt() override;
  void open_url(const std::string& url) override;
  void open_folder(const std::string& path) override;
  Size display_size() const override { return display; }
  Size window_size() const override { return display; }
  void leave_fullscreen() override { ++fullscreen_leaves; }

  void set_canvas_size(int w, int h) override { canvas = Size{w, h}; }
  void render(const DrawList& list) override { (void)list; ++rendered_frames; }
  float text_width(FontId font, std::string_view text) override;
  float line_height(FontId font) override;
  bool screenshot(const std::string&) override { return false; }

  Size display{1920, 1080};
  Size canvas{1920, 1080};
  std::vector<std::string> message_boxes;  // "title: text"
  std::vector<std::string> opened_urls;
  std::vector<std::string> opened_folders;
  int review_prompts = 0;
  int fullscreen_leaves = 0;
  int rendered_frames = 0;

 private:
  int pixel_size(FontId font) const;
  const Assets& assets_;
};

// An engine on the test backend, with the real asset manifest when it has been built.
struct TestWorld {
  explicit TestWorld(std::uint64_t seed = 1, bool with_assets = true);

  void step(int frames = 1);
  void press(float x, float y);    // one frame
  void move(float x, float y);     // one frame
  void release(float x, float y);  // one frame
  void tap(float x, float y);      // press, one frame held, release: three frames
  void drag(float x1, float y1, float x2, float y2, int steps);
  void back();                     // one frame

  // Texts of the last frame, in drawing order.
  std::vector<const DrawCmd*> texts() const;
  const DrawCmd* text(const std::string& exact) const;

  Assets assets;
  TestBackend backend;
  Engine engine;
};

}  // namespace engine
