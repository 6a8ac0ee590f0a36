#pragma once
// A layer of dots that only grows until it is cleared: the ink of a tracing. A backend
// keeps the layer as one picture and draws each new dot into it once, so a frame with
// hundreds of dots costs one copy; the draw list carries only the layer's count.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/types.h"

namespace engine {

struct Dot {
  float x = 0, y = 0;  // room coordinates
};

struct DotLayer {
  float radius = 1;
  Colour colour{};
  // Grows by one at every clear, so a backend knows its picture must start anew.
  std::uint32_t generation = 0;
  std::vector<Dot> dots;
  std::int64_t keeper = 0;  // the instance that draws it, for the game to use
};

class DotLayers {
 public:
  DotLayer& at(int id) { return layers_[id]; }
  const DotLayer* find(int id) const {
    auto found = layers_.find(id);
    return found == layers_.end() ? nullptr : &found->second;
  }
  void clear(int id) {
    DotLayer& layer = layers_[id];
    layer.dots.clear();
    layer.dots.shrink_to_fit();
    ++layer.generation;
  }

 private:
  std::map<int, DotLayer> layers_;
};

}  // namespace engine
