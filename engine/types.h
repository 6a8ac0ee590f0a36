#pragma once
// Small value types shared by every part of the engine.
#include <cstdint>

namespace engine {

struct Colour {
  std::uint8_t r = 255, g = 255, b = 255;
  bool operator==(const Colour&) const = default;
};

// Colour from 0xRRGGBB, the way colours are written in the game's tables.
constexpr Colour rgb(std::uint32_t hex) {
  return Colour{std::uint8_t((hex >> 16) & 0xFF), std::uint8_t((hex >> 8) & 0xFF), std::uint8_t(hex & 0xFF)};
}

constexpr Colour c_white{255, 255, 255};
constexpr Colour c_black{0, 0, 0};

// Linear mix of two colours, t in 0..1.
Colour mix(Colour a, Colour b, float t);

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};

struct Size {
  int w = 0, h = 0;
  bool operator==(const Size&) const = default;
};

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

}  // namespace engine
