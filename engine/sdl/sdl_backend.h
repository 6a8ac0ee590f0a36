#pragma once
// The SDL2 backend: a real resizable window, or an offscreen surface drawn by the
// software renderer (no display needed) for headless runs and screenshots. Pictures,
// texts and shapes are cached as textures at the size they are drawn.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/assets.h"
#include "engine/damage.h"
#include "engine/draw_list.h"
#include "engine/platform.h"
#include "engine/sdl/early_pictures.h"
#include "engine/sdl/flat_rows.h"
#include "engine/sdl/png_file.h"
#include "engine/sdl/renderer_choice.h"

namespace engine {

// An opacity of 0..1 as SDL's byte.
inline Uint8 alpha_byte(float a) { return static_cast<Uint8>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255)); }
inline SDL_Rect sdl_rect(const PixelRect& r) { return SDL_Rect{r.x, r.y, r.w, r.h}; }

class SdlBackend : public Platform, public Renderer {
 public:
  enum class Mode { window, offscreen };
  // display: the display size to adapt to (0x0: the real display; offscreen: 1920x1080).
  // window: the window's size (0x0: the largest 16:9 that fits the desktop comfortably);
  // pick: the window's renderer (see renderer_choice.h); offscreen is always software.
  SdlBackend(const Assets& assets, Mode mode, Size display, bool fullscreen, Size window = {},
             RendererPick pick = RendererPick::automatic);
  ~SdlBackend() override;
  bool ok() const { return renderer_ != nullptr; }
  bool software() const { return software_; }
  // Which renderer draws, and why ("software (llvmpipe is a software rasteriser)"), for the log.
  const std::string& renderer_note() const { return renderer_note_; }

  void message_box(const std::string& title, const std::string& text) override;
  void review_prompt() override;
  void open_url(const std::string& url) override;
  void open_folder(const std::string& path) override;
  Size display_size() const override { return display_; }
  Size window_size() const override;

  void set_canvas_size(int w, int h) override;
  void render(const DrawList& list) override;
  float text_width(FontId font, std::string_view text) override;
  float line_height(FontId font) override;
  bool screenshot(const std::string& png_path) override;
  void use_layers(const DotLayers* layers) override { layers_ = layers; }
  void screen_changed() override { screen_left_ = true; }

  // Presents the last rendered frame (window mode); separate so an unchanged frame is skipped.
  void present();
  // Pictures being decoded already (the first screen's): taken from there when first
  // drawn, and let go once the first frame is shown.
  void use_early_pictures(std::unique_ptr<EarlyPictures> early) { early_ = std::move(early); }
  void toggle_fullscreen();
  void leave_fullscreen() override;
  bool fullscreen() const;
  // The window's size when it is not full screen, kept up to date by note_resized.
  Size windowed_size() const { return windowed_size_; }
  void note_resized();
  // A window position (mouse or finger) in canvas units.
  Vec2 window_to_canvas(int x, int y) const;
  // Frames rendered and skipped as unchanged (for benchmarks and the idle-CPU figure).
  long rendered = 0;
  // Times a backdrop layer was drawn (Gfx::backdrop; for tests).
  long backdrops_drawn = 0;
  // Frames drawn by moving a scrolled list's pixels (see render_layered), and variants
  // made (for tests and benchmarks).
  long scrolled_frames = 0, variants_made = 0;
  // The canvas rows the scrolling layer holds now (0: there is none).
  int layer_rows() const { return under_valid_ ? layer_rows_ : 0; }
  // Frames of a fade drawn from the fade layer (see render_faded; for tests).
  long faded_frames = 0;
  // The next frame is drawn and shown whole (the window was exposed or resized).
  void redraw_all() { canvas_valid_ = false; }
  // A script's start-over: the game begins again on `display`, finding the caches and
  // fonts gone as a new process would (the window and its renderer stay).
  void start_over(Size display);
  // Off: every frame is drawn whole (for comparing; VRINDLA_DAMAGE=0 at start-up).
  void set_damage_tracking(bool on) { damage_tracking_ = on, canvas_valid_ = false; }
  // The canvas rectangles the last render drew again.
  const std::vector<PixelRect>& last_damage() const { return damage_; }
  // Fonts open now, one for each font and size asked for lately (for tests).
  std::size_t fonts_open() const { return fonts_.size(); }
  // Bytes of pixels the caches hold: pictures, variants, texts, shapes, layers (for
  // tests and benchmarks; the canvas itself not counted).
  long cached_bytes() const;
  // The same by cache, in MiB ("decoded 3.1, pictures 9.0, variants 4.0, ..."), with the
  // layers and the canvas, for the memory log.
  std::string cache_summary() const;
  // The bounds damage tracking gives a command (for tests).
  PixelRect command_bounds(const struct DrawCmd& c) {
    bool whole = false;
    DrawCmd own = c;
    frame_apart(own);
    return bounds_of(own, whole);
  }
  SDL_Window* window() const { return window_; }
  // Shows the window over the others, restored if it was minimised.
  void come_forward();

  // A picture's opaque parts and the parts to blend (neither: the picture is blended whole).
  struct Pieces {
    std::vector<SDL_Rect> opaque, blended;
  };

 private:
  struct Cached {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    long used = 0;  // last frame it was drawn in
    long shown = 0;  // variants: last frame it was on the canvas (in a list or not)
    // Pictures drawn as they are (variants, unscaled ones): copied where opaque, blended
    // where not, left out where clear (the overlay's clear middle, a tile's corners).
    Pieces pieces;
    // The texture's own pixels, readable on the software renderer (a streaming texture's
    // stay in place while it lives: variants, pictures), so the backend blends from them itself.
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    // A text's inked part: the rest of its box is clear, and drawing a clear pixel leaves
    // what is under it as it was (empty: nothing inked).
    SDL_Rect ink{0, 0, 0, 0};
    // Those pixels' flat runs, found when first needed (flat_rows_of); they go with the pixels.
    std::shared_ptr<const FlatRows> flat;
    // A large variant that is mostly clear (the overlay) keeps only its pieces, a texture
    // each (the opaque pieces', then the blended'), and no texture of the whole.
    std::vector<SDL_Texture*> parts;
    // Those textures' own pixels and pitches (in pixels), readable as `pixels` is.
    std::vector<std::pair<const std::uint32_t*, int>> part_pixels;
    bool drawable() const { return texture || !parts.empty(); }
    long bytes() const;
    void release();
  };
  const FlatRows* flat_rows_of(Cached& c);
  // Keeps only the pieces of a variant made in `out` (see Cached::parts), where that
  // is worth it; false where the whole is kept.
  bool keep_pieces_only(SDL_Surface* out, Cached& c);
  // The picture one to one with its top left at x, y, unmodulated.
  void copy_whole(const Cached& t, int x, int y);
  // Its largest opaque piece, placed with its top left at x, y (empty: none).
  static PixelRect largest_opaque(const Cached& t, int x, int y);
  void set_window_icon();
  TTF_Font* font_at(FontId font, int pixel_size);
  // The picture's size (and texture, when need_texture); nullptr when it cannot be drawn.
  Cached* sprite_texture(int sprite, bool need_texture);
  // The software renderer's fast path: a frame already scaled, mirrored, tinted and
  // faded (alpha_level of 64). Without make, only one already made (marked as in use).
  Cached* sprite_variant(const struct DrawCmd& c, int w, int h, bool make);
  // A variant's place in the cache: the picture, its frame, size, flips, alpha level
  // (0..64) and tint.
  using VariantKey = std::tuple<int, int, int, int, int, std::uint32_t>;
  VariantKey variant_key(const struct DrawCmd& c, int w, int h, int alpha_level) const;
  static int alpha_level_of(const struct DrawCmd& c);
  Cached* text_texture(FontId font, int pixel_size, const std::string& line, Colour colour);
  Cached* shape_texture(int radius, int outline, Colour colour);
  std::uint32_t colour_key(Colour c) const { return software_ ? (0x1000000u | (c.r << 16) | (c.g << 8) | c.b) : 0; }
  // Colour and alpha modulation for a cached texture: only what the texture lacks.
  void modulate(SDL_Texture* t, Colour c, float alpha);
  struct SpritePlace {
    Cached* t = nullptr;  // nullptr: nothing to draw
    SDL_Rect src{};
    SDL_FRect dst{};
    float ox = 0, oy = 0;  // the turning point within dst
    int flip = 0;
    bool variant = false;   // drawn from a ready-made variant, unscaled
    bool unscaled = false;  // copied one to one
  };
  SpritePlace place_sprite(const struct DrawCmd& c);
  // Drawn as the picture is, one to one on whole units (copy_whole).
  bool plain_whole(const struct DrawCmd& c, const SpritePlace& p) const;
  // The command in `area` where no later opaque command covers it (cores_).
  void draw_uncovered(const struct DrawCmd& c, std::size_t k, const PixelRect& area);
  // Has this variant been in the lists long enough to be made (see variant_streaks_), or
  // is it as cheap as one that has (made already, or the fade of one made)?
  bool variant_settled(const struct DrawCmd& c, int w, int h);
  // A picture drawn as it is counts its frames in the lists too, so its first fade is
  // known to follow a still look (variant_settled).
  void note_plain(const struct DrawCmd& c, int w, int h);
  // How many renders in a row the key was in the lists, this one counted.
  int note_streak(const VariantKey& key);
  // A copy already made that a variant differs from in alpha only, so the variant is made
  // in one pass: the same picture, frame, size, mirroring and tint at a higher level whose
  // alpha scales down exactly, or the picture itself where the variant is the picture
  // unscaled and untinted (pixels nullptr: none).
  struct FadeBase {
    const std::uint32_t* pixels = nullptr;
    int pitch = 0;   // in pixels
    int level = 64;  // its alpha level
  };
  FadeBase fade_base(const struct DrawCmd& c, int w, int h, int alpha_level);
  void draw_sprite(const struct DrawCmd& c);
  // Pixels blended onto the canvas by the backend itself, exactly as the software
  // renderer blends an unscaled texture of them there with this colour and alpha
  // modulation (white and 255: none), within its clip: the renderer's blend of pixels
  // that are neither clear nor opaque, and above all its modulated one, is several times
  // slower. False where the renderer draws them (another target, a small part).
  // Without pixels, `solid` is blended over every pixel there (a translucent box).
  bool blend_onto_canvas(const std::uint32_t* pixels, int pitch, const SDL_Rect& at, Colour mod, Uint8 alpha,
                         std::uint32_t solid = 0);
  // A picture drawn scaled, tinted or faded but not from a variant (one whose size or
  // opacity changes every few frames: a balloon fading as it shrinks), the same way: its
  // stretched pixels as the renderer stretches them on the way, blended as it then
  // blends them. False where the renderer draws it.
  bool blend_sprite(const struct DrawCmd& c, const SpritePlace& p);
  // The picture's part `src` stretched to w x h as the renderer stretches it, kept while
  // it is drawn so (nullptr: not made).
  const std::uint32_t* stretched(int sprite, const Cached& t, const SDL_Rect& src, int w, int h);
  struct TextLine {
    Cached* texture;
    SDL_FRect at;
    bool scaled;
  };
  // Where each line of a text lands (kept in text_lines_ until the next call).
  const std::vector<TextLine>& text_lines(const struct DrawCmd& c);
  void draw_text(const struct DrawCmd& c);
  void draw(const struct DrawCmd& c);
  // A dot layer's picture, with the dots added since it was last drawn. It is held in
  // tiles made where ink lands, so a letter traced on a part of the canvas costs that
  // part's pixels, not the canvas's.
  static constexpr int ink_tile = 128;
  struct LayerPicture {
    std::map<std::pair<int, int>, SDL_Texture*> tiles;  // by column and row of ink_tile
    std::uint32_t generation = 0;
    std::size_t drawn = 0;
    PixelRect inked;  // room pixels holding any dot
    long used = 0;
    void drop_tiles();
  };
  void update_layer(const struct DrawCmd& c);
  void draw_dots(const struct DrawCmd& c);
  // Room pixels the dots [from, to) of a layer cover.
  PixelRect dots_bounds(int layer, std::size_t from, std::size_t to) const;
  bool layer_growth(const struct DrawCmd& before, const struct DrawCmd& after, PixelRect& part) const;
  void drop_layer_pictures();
  // The backdrop layer (Gfx::backdrop): the commands before the mark, drawn once over the
  // black a frame starts from. It holds what the canvas shows after them, so a damaged
  // rectangle copies its part instead of drawing them again: the same pixels, copied.
  struct Backdrop {
    SDL_Texture* texture = nullptr;
    bool composed = false;            // a streaming texture the backend blends into itself
    DrawList list;                    // the commands it was drawn from
    std::vector<std::uint8_t> paths;  // and how each was drawn (FrameBounds::path)
    long used = 0;
  };
  // The first command to draw over the layer, with the layer brought up to date; 0 when
  // this frame has no backdrop to copy (bounds_ already measured).
  std::size_t prepare_backdrop(const DrawList& list);
  // A backdrop of opaque boxes and pictures drawn as they are (the tournament's water) is
  // composed by the backend itself, with the renderer's own arithmetic (soft_blend.h):
  // the pieces of its first `count` commands, false when one is drawn another way.
  struct ComposedPiece {
    const std::uint32_t* pixels = nullptr;  // nullptr: a box of `colour`
    int pitch = 0;
    std::uint32_t colour = 0;
    PixelRect at;       // on the canvas
    int src_x = 0, src_y = 0;
    const FlatRows* flat = nullptr;  // the pixels' flat runs
  };
  bool composed_pieces(const DrawList& list, std::size_t count);
  // A picture drawn as it is, one to one and unmodulated: its pixels and where they land.
  enum class Copied { nothing, copied, otherwise };
  Copied copied_piece(const struct DrawCmd& c, bool variant_path, bool make, ComposedPiece& out);
  // The part of the canvas a picture drawn as it is changes when it only slid sideways:
  // where it covers the same columns before and after, the rows it shows flat across
  // them stay as they were. False: it did more than slide, or is drawn another way.
  bool slid_part(const struct DrawCmd& before, bool before_variant, const struct DrawCmd& after, bool after_variant,
                 PixelRect& part);
  // The part of a command that changed in place (layer_growth, slid_part), for frame_damage.
  bool changed_part(const DrawList& before, const FrameBounds& before_bounds, const DrawList& after,
                    const FrameBounds& after_bounds, const struct DrawCmd& b, const struct DrawCmd& a, PixelRect& part);
  void compose_backdrop(const std::vector<PixelRect>& areas);
  std::vector<ComposedPiece> composed_;
  void drop_backdrop();
  // Each command's bounds on the canvas, and whether a cut would change its pixels.
  void measure(const DrawList& list, FrameBounds& out);
  // The damaged area cleared, and the commands [from, to) drawn in it.
  void clear_area(const PixelRect& d);
  bool opaque_first(const PixelRect& d) const;
  void draw_area(const DrawList& list, std::size_t from, std::size_t to, const PixelRect& d);
  // After a frame is drawn: it becomes the kept one and is shown.
  void finish_render(const DrawList& list);
  // A list that scrolls under still pictures (a list under the title, the Back button
  // and the vignette): what scrolls is kept in its own layer (under_), whose pixels are
  // moved with it, so only the strip that came into view and what changed is drawn;
  // the still pictures are drawn over it. False: drawn the ordinary way.
  bool render_layered(const DrawList& list);
  // The canvas's rectangle d, drawn already (the commands under the split), taken into the layer.
  void read_into_layer(const PixelRect& d);
  // The layer's rectangle d written onto the canvas, with `over` (a ready-made variant
  // whose top left is at over_x, over_y) blended over it as copy_whole would, when given.
  void layer_to_canvas(const PixelRect& d, const Cached* over, int over_x, int over_y);
  // The last command, when the backend can blend it itself over the scrolling layer or
  // the fade layer: a ready variant whose pixels (or its pieces') it can read (the
  // vignette over every screen), with where it lands.
  const Cached* blendable_last(const DrawList& list, int& x, int& y);
  // Each part of a variant that copy_whole draws (all of it where it has no pieces), in
  // its order, with that part's pixels and their pitch in pixels.
  template <typename Each>
  static void each_piece(const Cached& v, const Each& each) {
    if (v.pieces.opaque.empty() && v.pieces.blended.empty()) {
      each(SDL_Rect{0, 0, v.w, v.h}, v.pixels, v.pitch);
      return;
    }
    std::size_t k = 0;
    for (const auto* pieces : {&v.pieces.opaque, &v.pieces.blended})
      for (const SDL_Rect& part : *pieces) {
        if (!v.part_pixels.empty()) each(part, v.part_pixels[k].first, v.part_pixels[k].second);
        else each(part, v.pixels + static_cast<std::size_t>(part.y) * static_cast<std::size_t>(v.pitch) + part.x, v.pitch);
        ++k;
      }
  }
  // A translucent box over the whole canvas (a fade), and the pixel its tile blends
  // with; the list's size where there is none the fade layer can take.
  std::size_t fade_box(const DrawList& list, std::uint32_t& pixel) const;
  // A frame of a fade drawn from the fade layer (see sdl_backend_fade.cpp); false: drawn
  // the ordinary way, and then drop_faded gives the layer up.
  bool render_faded(const DrawList& list);
  void drop_faded();
  // Where the layer, its pixels moved by dx, dy, differs from the commands [0, n) of
  // `list` (false: they did not move as one).
  bool scroll_damage(const DrawList& before, const FrameBounds& before_bounds, const DrawList& list, std::size_t n,
                     int& dx, int& dy, std::vector<PixelRect>& damage);
  // Does the command, moved by dx, dy, land on exactly its old pixels moved so?
  bool moves_exactly(const struct DrawCmd& before, const struct DrawCmd& after, bool variant, int dx, int dy);
  void drop_under();
  // Which rows of the canvas the layer holds: those the first `count` commands cover
  // (every row when the list moves up and down, or when few would be left out).
  void hold_rows(const DrawList& list, const FrameBounds& bounds, std::size_t count, bool every_row);
  bool rows_held(const PixelRect& r) const;
  // The layer's row holding the canvas's row y, or -1 where it is not held.
  int storage_row(int y) const { return slot_[static_cast<std::size_t>((y + ring_y_) % canvas_h_)]; }
  PixelRect bounds_of(const struct DrawCmd& c, bool& whole);
  // The canvas shown on the output: whole after a change of size or a redraw_all, else
  // only the rectangles drawn since the last present (software renderer in a window).
  void show_canvas();
  void draw_round_rect(const struct DrawCmd& c);
  void draw_circle(const struct DrawCmd& c);
  void draw_line(const struct DrawCmd& c);
  void draw_gradient(const struct DrawCmd& c);
  // Drops what was not drawn since kept_since (< 0: for a while).
  void evict_unused(long kept_since = -1);
  // Gives the memory freed inside the heap back to the system (after a screen is left).
  static void give_back_freed();
  // The same while a screen lasts, once enough of the heap is free to be worth it.
  static void give_back_if_much_freed();
  // A picture's decoded pixels, read from its file when they are not kept.
  SDL_Surface* source_pixels(int sprite);
  // A filled rectangle on whole units. The software renderer copies from a solid tile,
  // which is several times faster than its own fill.
  void fill_rect(int x, int y, int w, int h, Colour colour, float alpha);

  // A long strip of large frames (the letters: 26 of 300x300) is held a frame at a time:
  // each frame drawn is a picture of its own, decoded from its columns of the strip's
  // file, so a screen showing three letters holds three frames' pixels, not the strip's.
  // Those pictures' ids start here; a list's commands are given them as they come in.
  static constexpr int first_frame_picture = 1 << 28;
  struct FramePicture {
    SpriteInfo info;  // the strip's, with one frame
    int x = 0;        // the frame's first column in the strip
  };
  std::deque<FramePicture> frame_pictures_;  // by id from first_frame_picture
  std::map<std::pair<int, int>, int> frame_ids_;  // by strip and frame
  std::unordered_map<int, bool> strips_;  // pictures looked at: whether each is such a strip
  DrawList own_list_;
  void frame_apart(struct DrawCmd& c);
  // The list with its strips' frames as pictures of their own (the list itself when it has none).
  const DrawList& frames_apart(const DrawList& list);
  const SpriteInfo* sprite_info(int sprite) const;
  // The columns of the strip's file a frame's picture is decoded from (none: the whole file).
  PngColumns frame_columns(int sprite) const;

  const Assets& assets_;
  Mode mode_;
  Size display_;
  SDL_Window* window_ = nullptr;
  Size windowed_size_{};
  SDL_Surface* surface_ = nullptr;  // offscreen target
  SDL_Renderer* renderer_ = nullptr;
  // Every frame is drawn one to one into the canvas, then shown scaled to the output in
  // one copy: no seams between pieces, and the software renderer's fast paths apply.
  SDL_Texture* canvas_ = nullptr;
  SDL_Rect shown_at_{};  // where the canvas lands on the output
  bool software_ = false;
  bool icon_pending_ = false;  // the window's icon is set once its first frame is shown
  std::unique_ptr<EarlyPictures> early_;
  std::string renderer_note_ = "software (offscreen)";
  int canvas_w_ = 1920, canvas_h_ = 1080;
  long frame_ = 0;

  struct OpenFont {
    TTF_Font* font = nullptr;  // nullptr: it failed to open
    long used = 0;             // the last frame it was asked for
  };
  std::map<std::pair<FontId, int>, OpenFont> fonts_;
  // Closes the fonts not asked for since that frame.
  void close_fonts(long unused_since);
  std::unordered_map<int, Cached> sprites_;
  struct Source {
    SDL_Surface* pixels = nullptr;
    long used = 0;
    // The pixels are the picture's texture's own (software renderer), lent while it lives.
    bool lent = false;
  };
  std::unordered_map<int, Source> sprite_pixels_;  // sources of variants and textures
  // The picture's texture from its decoded pixels, which are then given up: on the
  // software renderer the texture's pixels become the source of its variants.
  SDL_Texture* make_picture_texture(int sprite, SDL_Surface* pixels, Cached& slot);
  // The same decoded from the picture's file straight into the texture (software
  // renderer, a PNG read_png_argb decodes), so no decoded copy is ever held beside it;
  // nullptr where it cannot be.
  SDL_Texture* decode_picture_texture(int sprite, Cached& slot);
  // Destroys a picture's texture, and the source it lent.
  void drop_picture_texture(int sprite, Cached& c);
  bool screen_left_ = false;
  std::map<VariantKey, Cached> variants_;
  long variant_bytes_ = 0;
  // How many renders in a row each variant was in the list: a picture whose size
  // changes every frame (a growing title, a scrolled tile) is drawn scaled instead of
  // making a variant a frame. Counted over whole lists, drawn or not, so what a command
  // looks like follows from the lists rendered, never from what damage redrew.
  std::map<VariantKey, std::pair<long, int>> variant_streaks_;
  bool measured_variant_ = false;  // what bounds_of found for its sprite
  PixelRect measured_core_;        // and the part of the canvas it covers opaquely
  // This frame's commands that cover a part of the canvas opaquely, with that part, in
  // drawing order; smaller parts are not worth cutting the commands under them.
  static constexpr long min_cover_area = 64 * 64;
  std::vector<std::pair<std::size_t, PixelRect>> cores_;
  std::vector<PixelRect> uncovered_, next_parts_;
  bool variant_ok_ = true;         // the command being drawn may use its variant
  // Keys carry the colour only on the software renderer, which blends fastest from
  // textures already in their colour; a GPU tints for free.
  std::map<std::tuple<FontId, int, std::uint32_t, std::string>, Cached> texts_;
  std::map<std::tuple<int, int, int, std::uint32_t>, Cached> shapes_;
  std::map<std::uint32_t, Cached> solids_;
  std::unordered_map<std::string, float> widths_;
  std::vector<TextLine> text_lines_;
  const DotLayers* layers_ = nullptr;
  std::map<int, LayerPicture> layer_pictures_;
  Backdrop backdrop_;
  // What the kept canvas shows: the last list and its bounds.
  bool damage_tracking_ = true;
  bool canvas_valid_ = false;
  bool present_whole_ = true;
  DrawList drawn_, shifted_;
  FrameBounds drawn_bounds_, bounds_, shifted_bounds_;
  // The scrolling layer: what it shows (the first split_ commands of the kept list), in
  // the canvas's pixel format. A ring: the canvas's pixel x, y is at column
  // (x + ring_x_) mod w of the row storage_row(y), so moving the layer moves where it
  // starts and no pixel. The renderer draws into its own targets only: what the layer
  // needs drawn is drawn on the canvas (which is drawn again there anyway) and read back.
  std::vector<std::uint32_t> under_;
  int ring_x_ = 0, ring_y_ = 0;
  // The layer holds only the rows the list covers (the band of tiles, the title): each
  // held canvas row's row in under_ (before the ring's turn; -1: not held, showing the
  // background alone, outside_), and how many rows are held before each.
  std::vector<int> slot_, held_before_;
  int layer_rows_ = 0;
  bool all_held_ = true;
  std::uint32_t outside_ = 0;
  Uint32 canvas_format_ = SDL_PIXELFORMAT_ARGB8888;
  std::vector<std::uint32_t> rows_;  // composed rows on their way to the canvas
  std::vector<std::pair<int, int>> spans_;  // columns [from, to) where a still picture lies over the layer
  Uint32 canvas_pixels_ = SDL_PIXELFORMAT_ARGB8888;  // the canvas's format, as made
  std::vector<std::uint32_t> blended_rows_;          // the canvas's pixels that blend_onto_canvas blends into
  struct Stretch {
    std::vector<std::uint32_t> pixels;
    long used = 0;
  };
  // By picture, its part (x, y, w, h) and the size it is stretched to.
  std::map<std::tuple<int, int, int, int, int, int, int>, Stretch> stretched_;
  long stretched_bytes() const;
  bool under_valid_ = false;
  std::size_t split_ = 0;
  long under_used_ = 0;
  DrawList under_list_, bottom_;
  FrameBounds under_bounds_, bottom_bounds_;
  std::size_t cover_limit_ = static_cast<std::size_t>(-1);  // commands from here on cover nothing
  // The fade layer: what the commands under a fade's box drew (faded_list_), in the
  // canvas's pixel format, kept while the fade lasts.
  std::vector<std::uint32_t> faded_under_, faded_rows_;
  Uint32 faded_format_ = SDL_PIXELFORMAT_ARGB8888;
  bool faded_valid_ = false;
  DrawList faded_list_, faded_scene_;
  FrameBounds faded_bounds_;
  std::vector<PixelRect> damage_;
  std::vector<SDL_Rect> unpresented_;  // canvas rectangles drawn since they were last shown
  std::vector<SDL_Rect> shown_parts_;  // output rectangles copied since the last present  // measured lines, by font and text
};

}  // namespace engine
