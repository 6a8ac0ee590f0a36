#pragma once
// Breaking a text into lines: at "\n", and between words where a line would grow wider
// than the wrapping width. Shared by every backend so lines break the same everywhere.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using MeasureText = std::function<float(std::string_view)>;

// wrap_width < 0: break only at "\n". A single word wider than the width keeps its own line.
std::vector<std::string> break_lines(std::string_view text, float wrap_width, const MeasureText& measure);

// Number of UTF-8 code points (a Czech letter counts once).
int count_code_points(std::string_view text);

}  // namespace engine
