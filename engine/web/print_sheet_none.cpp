// The browser has no cairo and no folder a parent could open: a sheet there is never
// made, and says so through ok() and finish(), so the game tells the parent instead of
// pretending it printed.
#include "engine/print_sheet.h"

namespace engine {

struct PrintSheet::Impl {};

PrintSheet::PrintSheet(const std::string&, const std::string&, const std::string&, const std::string&) {}
PrintSheet::~PrintSheet() = default;
bool PrintSheet::ok() const { return false; }
void PrintSheet::new_page() {}
void PrintSheet::rect(float, float, float, float, Colour, float) {}
void PrintSheet::outline(float, float, float, float, Colour, float, float) {}
void PrintSheet::circle(float, float, float, Colour) {}
void PrintSheet::line(const std::vector<Vec2>&, Colour, float, float) {}
void PrintSheet::text(float, float, std::string_view, float, Colour, bool, bool) {}
float PrintSheet::text_width(std::string_view text, float size, bool) { return 0.5f * size * static_cast<float>(text.size()); }
bool PrintSheet::picture(const std::string&, float, float, float, float) { return false; }
bool PrintSheet::finish() { return false; }

}  // namespace engine
