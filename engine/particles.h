#pragma once
// Particles: types describe how a particle looks and moves over its life; a system is an
// instance (so it has a depth and lives on a screen, or persists) that owns the particles
// emitted into it and draws them.
#include <vector>

#include "engine/draw_list.h"
#include "engine/instance.h"

namespace engine {

struct ParticleType {
  BuiltinSprite shape = BuiltinSprite::disk;
  float size_min = 1, size_max = 1, size_change = 0;  // size 1 = a 32-unit picture
  Colour colour_birth = c_white, colour_mid = c_white, colour_death = c_white;
  float alpha_birth = 1, alpha_mid = 1, alpha_death = 1;
  float speed_min = 0, speed_max = 0, speed_change = 0;        // units per frame
  float direction_min = 0, direction_max = 0, direction_wiggle = 0;  // degrees, 0 = right, 90 = up
  float gravity = 0, gravity_direction = 270;                  // added to the velocity each frame
  int life_min = 60, life_max = 60;                            // frames

  // One colour for the whole life.
  void colour(Colour c) { colour_birth = colour_mid = colour_death = c; }
  bool operator==(const ParticleType&) const = default;
};

class ParticleSystem : public Instance {
 public:
  // Emits `count` particles of `type` at room position (px, py). The type is copied.
  void emit(const ParticleType& type, float px, float py, int count);
  void clear() { particles_.clear(); }
  std::size_t particle_count() const { return particles_.size(); }

  void on_update() override;
  void on_draw() override;
  bool at_rest() const override { return particles_.empty(); }

 private:
  struct Particle {
    int type;
    float x, y, vx, vy, size, direction, speed;
    int age, life;
  };
  std::vector<ParticleType> types_;
  std::vector<Particle> particles_;
};

}  // namespace engine
