/*
 * Draws shapes, text and PNG pictures onto PDF pages through a table of cairo function pointers.
 * The constructor fills the table, opens the two fonts and creates the PDF surface and its drawing
 * context, which the drawing methods then share. If cairo could not be loaded, the pointer c stays
 * null and the methods return early. Drawing belongs between construction and finish(), which
 * destroys the context; the destructor calls finish() too.
 */
#include "engine/print_sheet.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <numbers>
#include <optional>
#include <string>

#include "engine/log.h"
#include "engine/shared_library.h"

namespace engine {

namespace {
constexpr double pi_ = std::numbers::pi;
}  // namespace

// The functions of cairo a sheet needs. cairo (with fontconfig, pixman and the X
// libraries it brings) is loaded for each sheet and unloaded after it, not at start-up:
// most runs never print one, and a run that printed one does not carry it on.
#define VRINDLA_CAIRO_FUNCTIONS(X) \
  X(arc) \
  X(close_path) \
  X(create) \
  X(debug_reset_static_data) \
  X(destroy) \
  X(fill) \
  X(font_face_destroy) \
  X(ft_font_face_create_for_ft_face) \
  X(image_surface_create_from_png) \
  X(image_surface_get_height) \
  X(image_surface_get_width) \
  X(line_to) \
  X(move_to) \
  X(new_path) \
  X(new_sub_path) \
  X(paint) \
  X(pdf_surface_create) \
  X(rectangle) \
  X(restore) \
  X(save) \
  X(scale) \
  X(set_dash) \
  X(set_font_face) \
  X(set_font_size) \
  X(set_line_cap) \
  X(set_line_join) \
  X(set_line_width) \
  X(set_source_rgb) \
  X(set_source_surface) \
  X(show_page) \
  X(show_text) \
  X(status) \
  X(stroke) \
  X(surface_destroy) \
  X(surface_finish) \
  X(surface_status) \
  X(text_extents) \
  X(translate)

// Not in an anonymous namespace: the sheet's own parts hold one.
namespace cairo_calls {
struct Cairo {
// X(arc) becomes a member named arc with the exact type of cairo_arc. decltype does not evaluate
// its operand, so this takes the signature from the header without needing the symbol at link
// time.
#define VRINDLA_CAIRO_MEMBER(name) decltype(&::cairo_##name) name = nullptr;
  VRINDLA_CAIRO_FUNCTIONS(VRINDLA_CAIRO_MEMBER)
#undef VRINDLA_CAIRO_MEMBER
};
}  // namespace cairo_calls

namespace {
using cairo_calls::Cairo;
}  // namespace

// The font files are opened with FreeType and handed to cairo as they are: looking a
// face up by name would start the system's font configuration, whose caches live for
// the whole process.
struct PrintSheet::Impl {
  // Filled by the constructor and held until the Impl goes, because finish() still calls through
  // the pointers in api.
  std::optional<SharedLibrary> library;
  Cairo api;
  const Cairo* c = nullptr;  // &api once cairo is loaded; null when it could not be: nothing is drawn
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool finished = false;
  FT_Library freetype = nullptr;
  // In both arrays index 0 is the regular font and 1 the bold one.
  FT_Face faces[2] = {nullptr, nullptr};
  cairo_font_face_t* fonts[2] = {nullptr, nullptr};

  // A failure leaves fonts[k] null, which is how ok() learns of it.
  void open_font(int k, const std::string& file) {
    if (!freetype || FT_New_Face(freetype, file.c_str(), 0, &faces[k]) != 0) return;
    fonts[k] = c->ft_font_face_create_for_ft_face(faces[k], 0);
  }
  // The cairo font goes before the FreeType face it was built on, and the faces before the library
  // that owns them.
  void close_fonts() {
    for (int k = 0; k < 2; ++k) {
      if (fonts[k]) c->font_face_destroy(fonts[k]);
      if (faces[k]) FT_Done_Face(faces[k]);
      fonts[k] = nullptr, faces[k] = nullptr;
    }
    if (freetype) FT_Done_FreeType(freetype);
    freetype = nullptr;
  }

  void colour(Colour k) const { c->set_source_rgb(cr, k.r / 255.0, k.g / 255.0, k.b / 255.0); }
  void path_rect(float x, float y, float w, float h, float r) const {
    if (r <= 0) {
      c->rectangle(cr, x, y, w, h);
      return;
    }
    // The radius is held to half the shorter side: a 100 by 20 box asked for 50 gets 10, which
    // makes fully round ends.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo would join the previous current point to the first arc. The
    // arcs run clockwise from the top right corner, cairo adds the straight sides between them,
    // and close_path draws the top edge.
    c->new_sub_path(cr);
    c->arc(cr, x + w - r, y + r, r, -pi_ / 2, 0);
    c->arc(cr, x + w - r, y + h - r, r, 0, pi_ / 2);
    c->arc(cr, x + r, y + h - r, r, pi_ / 2, pi_);
    c->arc(cr, x + r, y + r, r, pi_, 3 * pi_ / 2);
    c->close_path(cr);
  }
  void font(float size, bool bold) const {
    if (cairo_font_face_t* face = fonts[bold ? 1 : 0]) c->set_font_face(cr, face);
    c->set_font_size(cr, size);
  }
};

PrintSheet::PrintSheet(const std::string& path, const std::string& regular_font, const std::string& bold_font,
                       const std::string& library)
    : impl_(std::make_unique<Impl>()) {
  SharedLibrary& lib = impl_->library.emplace(library.empty() ? VRINDLA_CAIRO_LIBRARY : library,
                                              SharedLibrary::Keep::while_open);
  Cairo& cairo = impl_->api;
#define VRINDLA_CAIRO_BIND(name) lib.bind(cairo.name, "cairo_" #name);
  VRINDLA_CAIRO_FUNCTIONS(VRINDLA_CAIRO_BIND)
#undef VRINDLA_CAIRO_BIND
  if (!lib.ok()) {
    log_line("Print sheet: " + lib.error());
    return;
  }
  // Set only after every function is bound, since a non-null c tells the other methods that they
  // may call cairo.
  impl_->c = &cairo;
  if (FT_Init_FreeType(&impl_->freetype) != 0) impl_->freetype = nullptr;
  impl_->open_font(0, regular_font);
  impl_->open_font(1, bold_font);
  impl_->surface = cairo.pdf_surface_create(path.c_str(), page_width, page_height);
  impl_->cr = cairo.create(impl_->surface);
}

PrintSheet::~PrintSheet() { finish(); }

bool PrintSheet::ok() const {
  const Cairo* c = impl_->c;
  // The order of the tests matters: after finish() the fonts are null, so the destroyed surface
  // and context are not touched.
  return c && impl_->fonts[0] && impl_->fonts[1] && c->surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS &&
         c->status(impl_->cr) == CAIRO_STATUS_SUCCESS;
}

// finish() emits the last page itself, so calling this after the last page adds an empty one.
void PrintSheet::new_page() {
  if (impl_->c) impl_->c->show_page(impl_->cr);
}

void PrintSheet::rect(float x, float y, float w, float h, Colour fill, float radius) {
  if (!impl_->c) return;
  impl_->path_rect(x, y, w, h, radius);
  impl_->colour(fill);
  impl_->c->fill(impl_->cr);
}

// The stroke is centred on the box's edge: with x 10 and width 4 the left side covers 8 to 12.
void PrintSheet::outline(float x, float y, float w, float h, Colour colour, float width, float radius) {
  if (!impl_->c) return;
  impl_->path_rect(x, y, w, h, radius);
  impl_->colour(colour);
  impl_->c->set_line_width(impl_->cr, width);
  impl_->c->stroke(impl_->cr);
}

void PrintSheet::circle(float x, float y, float r, Colour fill) {
  const Cairo* c = impl_->c;
  if (!c) return;
  c->new_sub_path(impl_->cr);
  c->arc(impl_->cr, x, y, r, 0, 2 * pi_);
  impl_->colour(fill);
  c->fill(impl_->cr);
}

void PrintSheet::line(const std::vector<Vec2>& points, Colour colour, float width, float dash) {
  const Cairo* c = impl_->c;
  if (!c || points.size() < 2) return;
  cairo_t* cr = impl_->cr;
  c->new_path(cr);
  c->move_to(cr, points[0].x, points[0].y);
  for (std::size_t k = 1; k < points.size(); ++k) c->line_to(cr, points[k].x, points[k].y);
  impl_->colour(colour);
  c->set_line_width(cr, width);
  c->set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  c->set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (dash > 0) {
    // Round caps on zero-length dashes make dots, `dash` apart.
    const double pattern[2] = {0.0, static_cast<double>(dash)};
    c->set_dash(cr, pattern, 2, 0);
  }
  c->stroke(cr);
  // The dash pattern stays in the context, so it is cleared here or later outlines would be dotted
  // too.
  c->set_dash(cr, nullptr, 0, 0);
}

void PrintSheet::text(float x, float y, std::string_view text, float size, Colour colour, bool bold, bool centred) {
  const Cairo* c = impl_->c;
  if (!c) return;
  // A string_view need not end in a null character, which cairo's text calls require.
  const std::string s(text);
  impl_->font(size, bold);
  // A text 80 points wide centred at 300 starts at 260.
  if (centred) x -= text_width(text, size, bold) / 2;
  c->move_to(impl_->cr, x, y);
  impl_->colour(colour);
  c->show_text(impl_->cr, s.c_str());
}

float PrintSheet::text_width(std::string_view text, float size, bool bold) {
  const Cairo* c = impl_->c;
  if (!c) return 0;
  const std::string s(text);
  impl_->font(size, bold);
  cairo_text_extents_t ext;
  c->text_extents(impl_->cr, s.c_str(), &ext);
  // The advance counts trailing spaces, which the width of the inked area would leave out.
  return static_cast<float>(ext.x_advance);
}

bool PrintSheet::picture(const std::string& png_path, float x, float y, float w, float h) {
  const Cairo* c = impl_->c;
  if (!c) return false;
  cairo_surface_t* img = c->image_surface_create_from_png(png_path.c_str());
  // On failure cairo returns a surface in an error state, not null, so it can be queried and is
  // destroyed below either way.
  const bool readable = c->surface_status(img) == CAIRO_STATUS_SUCCESS;
  if (readable) {
    const double iw = c->image_surface_get_width(img), ih = c->image_surface_get_height(img);
    // The smaller ratio fits both sides: a 200 by 100 picture in a 100 by 100 box is scaled by 0.5
    // and moved down 25 to centre it.
    const double s = std::min(w / iw, h / ih);
    cairo_t* cr = impl_->cr;
    c->save(cr);
    c->translate(cr, x + (w - iw * s) / 2, y + (h - ih * s) / 2);
    c->scale(cr, s, s);
    c->set_source_surface(cr, img, 0, 0);
    c->paint(cr);
    c->restore(cr);
  }
  c->surface_destroy(img);
  return readable;
}

bool PrintSheet::finish() {
  if (impl_->finished) return true;
  // Set before the work, so that the destructor does not release everything a second time.
  impl_->finished = true;
  const Cairo* c = impl_->c;
  if (!c) return false;
  c->show_page(impl_->cr);
  // Asked while the context and fonts still exist; ok() needs both.
  const bool good = ok();
  c->destroy(impl_->cr);
  // Finishing writes the rest of the PDF, so the status is read again afterwards to catch write
  // errors. The fonts stay open until then because cairo embeds them at this point.
  c->surface_finish(impl_->surface);
  const bool written = good && c->surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS;
  c->surface_destroy(impl_->surface);
  impl_->close_fonts();
  // Nothing of cairo is alive now: its caches go too, so a sheet leaves nothing behind.
  c->debug_reset_static_data();
  return written;
}

}  // namespace engine
