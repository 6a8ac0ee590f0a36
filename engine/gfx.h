#pragma once
// Drawing for the draw callbacks: every call records one command, moved from room to
// screen coordinates by the current camera. Drawing changes no game state.
#include <string_view>

#include "engine/dot_layers.h"
#include "engine/draw_list.h"

namespace engine {

struct SpriteStyle {
  float scale_x = 1, scale_y = 1;  // negative mirrors
  float angle = 0;                 // degrees, counter-clockwise
  Colour tint = c_white;
  float alpha = 1;
};

struct TextStyle {
  FontId font = -1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  Colour colour = c_black;
  float alpha = 1;
  float line_sep = -1;     // distance between line tops; < 0: the font's line height
  float wrap_width = -1;   // break lines wider than this; < 0: only at "\n"
  float scale_x = 1, scale_y = 1;
};

class Gfx {
 public:
  explicit Gfx(const Assets& assets) : assets_(assets) {}

  // Camera offset subtracted from every position (room -> screen).
  void set_offset(float x, float y) { ox_ = x, oy_ = y; }
  void begin_frame() {
    list_.clear();
    TextRef::tick();
  }
  const DrawList& list() const { return list_; }
  DrawList take() { return std::move(list_); }

  void sprite(SpriteId sprite, int frame, float x, float y, const SpriteStyle& style = {});
  // Part of a frame: the source rectangle (left, top, w, h) in frame pixels, drawn with
  // its top-left corner at x, y (the picture's origin does not apply).
  void sprite_part(SpriteId sprite, int frame, float left, float top, float w, float h, float x, float y,
                   const SpriteStyle& style = {});
  // A sprite stretched to fill a box (its origin does not apply).
  void sprite_stretched(SpriteId sprite, int frame, float x, float y, float w, float h, Colour tint = c_white,
                        float alpha = 1);
  void builtin(BuiltinSprite sprite, float x, float y, float size, float angle, Colour tint, float alpha);

  void rect(float x, float y, float w, float h, Colour colour, float alpha = 1);
  void rect_outline(float x, float y, float w, float h, float width, Colour colour, float alpha = 1);
  void round_rect(float x, float y, float w, float h, float radius, Colour colour, float alpha = 1);
  void round_rect_outline(float x, float y, float w, float h, float radius, float width, Colour colour,
                          float alpha = 1);
  void circle(float x, float y, float radius, Colour colour, float alpha = 1, int segments = 48);
  void circle_outline(float x, float y, float radius, float width, Colour colour, float alpha = 1,
                      int segments = 48);
  void line(float x1, float y1, float x2, float y2, float width, Colour colour, float alpha = 1);
  void gradient_h(float x, float y, float w, float h, Colour left, Colour right, float alpha = 1);
  void text(float x, float y, std::string_view text, const TextStyle& style);

  // The dot layer as it stands (see dot_layers.h).
  void dots(int layer, float alpha = 1);
  // The dot layers: changed by the game's update, never while drawing.
  DotLayers& layers() { return layers_; }
  const DotLayers& layers() const { return layers_; }

  // Everything drawn so far in this frame is the screen's backdrop: it stays the same for
  // many frames (a page, a board), so a backend may draw it once into a layer and copy
  // that while it stays the same, instead of drawing its parts again wherever the frame
  // changes. Only the first call in a frame counts; what is drawn is the same either way.
  void backdrop();

  // Later drawing is cut to a box (screen lists, for example); nesting is not supported.
  void clip(float x, float y, float w, float h);
  void unclip();

  const Assets& assets() const { return assets_; }

 private:
  DrawCmd& push(DrawKind kind);
  const Assets& assets_;
  float ox_ = 0, oy_ = 0;
  DrawList list_;
  DotLayers layers_;
};

}  // namespace engine
