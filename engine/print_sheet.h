#pragma once
// A printable document: A4 pages drawn with a few shapes, texts and pictures, written as
// PDF. The game describes what a sheet shows; how a PDF is made stays in here.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types.h"

namespace engine {

class PrintSheet {
 public:
  // An A4 page in points, portrait.
  static constexpr float page_width = 595.28f;
  static constexpr float page_height = 841.89f;

  // Starts the document at `path` with its first page, its texts set in the two font
  // files given (the game's own, so the sheet reads like the screen); ok() says whether
  // it could. cairo is loaded from `library` at the first sheet (empty: the one the build
  // was made against); when it cannot be, the log says why and ok() is false.
  PrintSheet(const std::string& path, const std::string& regular_font, const std::string& bold_font,
             const std::string& library = "");
  ~PrintSheet();
  PrintSheet(const PrintSheet&) = delete;
  PrintSheet& operator=(const PrintSheet&) = delete;

  bool ok() const;
  void new_page();

  void rect(float x, float y, float w, float h, Colour fill, float radius = 0);
  void outline(float x, float y, float w, float h, Colour colour, float width, float radius = 0);
  void circle(float x, float y, float r, Colour fill);
  // A line through the points; dash 0 draws it whole, otherwise in dashes of that length
  // (a dotted line to trace when the dashes are round and short).
  void line(const std::vector<Vec2>& points, Colour colour, float width, float dash = 0);
  // One line of text, its baseline's start (or centre) at (x, y), `size` points high.
  void text(float x, float y, std::string_view text, float size, Colour colour, bool bold = false,
            bool centred = false);
  float text_width(std::string_view text, float size, bool bold = false);
  // A PNG fitted into the box, keeping its proportions; false when it cannot be read.
  bool picture(const std::string& png_path, float x, float y, float w, float h);

  // Writes the last page and closes the file; false when anything failed on the way.
  bool finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
