#pragma once
// A text drawn no wider than a space: the scale (at most 1) at which it fits.
#include <algorithm>
#include <string_view>

#include "engine/engine.h"

inline float text_fit(engine::Engine& e, engine::FontId font, std::string_view text, float max_width) {
  float w = e.text_width(font, text);
  return w > max_width && w > 0 ? std::max(0.1f, max_width / w) : 1.0f;
}
