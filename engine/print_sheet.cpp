#include "engine/print_sheet.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <numbers>
#include <string>

namespace engine {

namespace {
constexpr double pi_ = std::numbers::pi;
}

// The font files are opened with FreeType and handed to cairo as they are: looking a
// face up by name would start the system's font configuration, whose caches live for
// the whole process.
struct PrintSheet::Impl {
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
  bool finished = false;
  FT_Library freetype = nullptr;
  FT_Face faces[2] = {nullptr, nullptr};
  cairo_font_face_t* fonts[2] = {nullptr, nullptr};

  void open_font(int k, const std::string& file) {
    if (!freetype || FT_New_Face(freetype, file.c_str(), 0, &faces[k]) != 0) return;
    fonts[k] = cairo_ft_font_face_create_for_ft_face(faces[k], 0);
  }
  void close_fonts() {
    for (int k = 0; k < 2; ++k) {
      if (fonts[k]) cairo_font_face_destroy(fonts[k]);
      if (faces[k]) FT_Done_Face(faces[k]);
      fonts[k] = nullptr, faces[k] = nullptr;
    }
    if (freetype) FT_Done_FreeType(freetype);
    freetype = nullptr;
  }

  void colour(Colour c) const { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }
  void path_rect(float x, float y, float w, float h, float r) const {
    if (r <= 0) {
      cairo_rectangle(cr, x, y, w, h);
      return;
    }
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi_ / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, pi_ / 2);
    cairo_arc(cr, x + r, y + h - r, r, pi_ / 2, pi_);
    cairo_arc(cr, x + r, y + r, r, pi_, 3 * pi_ / 2);
    cairo_close_path(cr);
  }
  void font(float size, bool bold) const {
    if (cairo_font_face_t* face = fonts[bold ? 1 : 0]) cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
  }
};

PrintSheet::PrintSheet(const std::string& path, const std::string& regular_font, const std::string& bold_font)
    : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->freetype) != 0) impl_->freetype = nullptr;
  impl_->open_font(0, regular_font);
  impl_->open_font(1, bold_font);
  impl_->surface = cairo_pdf_surface_create(path.c_str(), page_width, page_height);
  impl_->cr = cairo_create(impl_->surface);
}

PrintSheet::~PrintSheet() { finish(); }

bool PrintSheet::ok() const {
  return impl_->fonts[0] && impl_->fonts[1] && cairo_surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS &&
         cairo_status(impl_->cr) == CAIRO_STATUS_SUCCESS;
}

void PrintSheet::new_page() { cairo_show_page(impl_->cr); }

void PrintSheet::rect(float x, float y, float w, float h, Colour fill, float radius) {
  impl_->path_rect(x, y, w, h, radius);
  impl_->colour(fill);
  cairo_fill(impl_->cr);
}

void PrintSheet::outline(float x, float y, float w, float h, Colour colour, float width, float radius) {
  impl_->path_rect(x, y, w, h, radius);
  impl_->colour(colour);
  cairo_set_line_width(impl_->cr, width);
  cairo_stroke(impl_->cr);
}

void PrintSheet::circle(float x, float y, float r, Colour fill) {
  cairo_new_sub_path(impl_->cr);
  cairo_arc(impl_->cr, x, y, r, 0, 2 * pi_);
  impl_->colour(fill);
  cairo_fill(impl_->cr);
}

void PrintSheet::line(const std::vector<Vec2>& points, Colour colour, float width, float dash) {
  if (points.size() < 2) return;
  cairo_t* cr = impl_->cr;
  cairo_new_path(cr);
  cairo_move_to(cr, points[0].x, points[0].y);
  for (std::size_t k = 1; k < points.size(); ++k) cairo_line_to(cr, points[k].x, points[k].y);
  impl_->colour(colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (dash > 0) {
    // Round caps on zero-length dashes make dots, `dash` apart.
    const double pattern[2] = {0.0, static_cast<double>(dash)};
    cairo_set_dash(cr, pattern, 2, 0);
  }
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
}

void PrintSheet::text(float x, float y, std::string_view text, float size, Colour colour, bool bold, bool centred) {
  const std::string s(text);
  impl_->font(size, bold);
  if (centred) x -= text_width(text, size, bold) / 2;
  cairo_move_to(impl_->cr, x, y);
  impl_->colour(colour);
  cairo_show_text(impl_->cr, s.c_str());
}

float PrintSheet::text_width(std::string_view text, float size, bool bold) {
  const std::string s(text);
  impl_->font(size, bold);
  cairo_text_extents_t ext;
  cairo_text_extents(impl_->cr, s.c_str(), &ext);
  return static_cast<float>(ext.x_advance);
}

bool PrintSheet::picture(const std::string& png_path, float x, float y, float w, float h) {
  cairo_surface_t* img = cairo_image_surface_create_from_png(png_path.c_str());
  const bool readable = cairo_surface_status(img) == CAIRO_STATUS_SUCCESS;
  if (readable) {
    const double iw = cairo_image_surface_get_width(img), ih = cairo_image_surface_get_height(img);
    const double s = std::min(w / iw, h / ih);
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_translate(cr, x + (w - iw * s) / 2, y + (h - ih * s) / 2);
    cairo_scale(cr, s, s);
    cairo_set_source_surface(cr, img, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  cairo_surface_destroy(img);
  return readable;
}

bool PrintSheet::finish() {
  if (impl_->finished) return true;
  impl_->finished = true;
  cairo_show_page(impl_->cr);
  const bool good = ok();
  cairo_destroy(impl_->cr);
  cairo_surface_finish(impl_->surface);
  const bool written = good && cairo_surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(impl_->surface);
  impl_->close_fonts();
  // Nothing of cairo is alive now: its caches go too, so a sheet leaves nothing behind.
  cairo_debug_reset_static_data();
  return written;
}

}  // namespace engine
