/*
 * Runs the engine without a window or a real renderer. TestBackend logs what the game asks of the
 * platform, keeps it for later checks, and measures text by formula. TestWorld plays the user:
 * each gesture queues a pointer event and steps a frame, and the texts drawn can then be looked up
 * in the last frame.
 */
#include "engine/headless/test_backend.h"

#include "engine/log.h"
#include "engine/text_layout.h"

namespace engine {

void TestBackend::message_box(const std::string& title, const std::string& text) {
  log_line("Message box: " + title + ": " + text);
  message_boxes.push_back(title + ": " + text);
}

void TestBackend::review_prompt() {
  log_line("Review prompt requested");
  ++review_prompts;
}

void TestBackend::open_url(const std::string& url) {
  log_line("Open URL: " + url);
  opened_urls.push_back(url);
}

void TestBackend::open_folder(const std::string& path) {
  log_line("Open folder: " + path);
  opened_folders.push_back(path);
}

// An unknown font counts as 32 pixels, so text can be measured without loaded assets.
int TestBackend::pixel_size(FontId font) const {
  const FontInfo* info = assets_.font_info(font);
  return info ? info->pixel_size : 32;
}

float TestBackend::text_width(FontId font, std::string_view text) {
  // Each code point is half the pixel size wide: four at size 32 give 64, with a line height of
  // 40.
  return 0.5f * static_cast<float>(pixel_size(font)) * static_cast<float>(count_code_points(text));
}

float TestBackend::line_height(FontId font) { return 1.25f * static_cast<float>(pixel_size(font)); }

namespace {
// Returns its argument so that loading can happen inside the initialiser list, before the backend
// is built on the assets.
Assets& loaded(Assets& assets, bool with_assets) {
  if (with_assets) assets.load(Assets::default_dir());
  return assets;
}
}  // namespace

TestWorld::TestWorld(std::uint64_t seed, bool with_assets)
    : backend(loaded(assets, with_assets)), engine(assets, backend, backend, seed) {}

void TestWorld::step(int frames) {
  for (int k = 0; k < frames; ++k) engine.step();
}

void TestWorld::press(float x, float y) {
  engine.push_input({InputKind::press, x, y});
  step();
}

void TestWorld::move(float x, float y) {
  engine.push_input({InputKind::move, x, y});
  step();
}

void TestWorld::release(float x, float y) {
  engine.push_input({InputKind::release, x, y});
  step();
}

void TestWorld::tap(float x, float y) {
  press(x, y);
  // One frame passes with the pointer held, so a tap takes three frames.
  step();
  release(x, y);
}

void TestWorld::drag(float x1, float y1, float x2, float y2, int steps) {
  press(x1, y1);
  for (int k = 1; k <= steps; ++k) {
    // From 0 to 100 in 4 steps the moves go to 25, 50, 75 and 100, so the release happens where
    // the last move ended.
    float t = static_cast<float>(k) / static_cast<float>(steps);
    move(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
  }
  release(x2, y2);
}

void TestWorld::back() {
  engine.push_input({InputKind::back, engine.pointer().x, engine.pointer().y});
  step();
}

// The pointers lead into the engine's last frame; use them before stepping again.
std::vector<const DrawCmd*> TestWorld::texts() const {
  std::vector<const DrawCmd*> out;
  for (const auto& c : engine.last_frame())
    if (c.kind == DrawKind::text) out.push_back(&c);
  return out;
}

const DrawCmd* TestWorld::text(const std::string& exact) const {
  for (const auto* c : texts())
    if (c->text == exact) return c;
  return nullptr;
}

}  // namespace engine
