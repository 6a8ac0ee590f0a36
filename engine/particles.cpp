/*
 * Simulates short-lived particles. emit() draws each one's starting values at random from its
 * type's ranges, on_update() ages, moves and removes them, and on_draw() blends colour and alpha
 * by the share of life used. Particles refer to their type by index into types_, which only grows,
 * so indices stay valid.
 */
#include "engine/particles.h"

#include <cmath>
#include <numbers>

#include "engine/engine.h"

namespace engine {
namespace {
constexpr float deg = std::numbers::pi_v<float> / 180.0f;

float lerp3(float birth, float mid, float death, float t) {
  // At t = 0.25 this is halfway from birth to mid, at 0.75 halfway from mid to death.
  return t < 0.5f ? birth + (mid - birth) * (t * 2) : mid + (death - mid) * ((t - 0.5f) * 2);
}
Colour lerp3(Colour birth, Colour mid, Colour death, float t) {
  return t < 0.5f ? mix(birth, mid, t * 2) : mix(mid, death, (t - 0.5f) * 2);
}
}  // namespace

void ParticleSystem::emit(const ParticleType& type, float px, float py, int count) {
  int index = -1;
  for (std::size_t k = 0; k < types_.size(); ++k)
    if (types_[k] == type) index = static_cast<int>(k);
  // An equal type is reused, so repeated emits do not lengthen the list.
  if (index < 0) {
    index = static_cast<int>(types_.size());
    types_.push_back(type);
  }
  Random& rnd = engine().random();
  for (int n = 0; n < count; ++n) {
    Particle p{};
    p.type = index;
    p.x = px, p.y = py;
    p.size = static_cast<float>(rnd.real(type.size_min, type.size_max));
    p.speed = static_cast<float>(rnd.real(type.speed_min, type.speed_max));
    p.direction = static_cast<float>(rnd.real(type.direction_min, type.direction_max));
    p.vx = std::cos(p.direction * deg) * p.speed;
    // Negated because screen y grows downwards while 90 degrees means up.
    p.vy = -std::sin(p.direction * deg) * p.speed;
    p.life = rnd.range(type.life_min, type.life_max);
    particles_.push_back(p);
  }
}

void ParticleSystem::on_update() {
  Random& rnd = engine().random();
  for (auto& p : particles_) {
    const ParticleType& t = types_[static_cast<std::size_t>(p.type)];
    ++p.age;
    p.size = std::max(0.0f, p.size + t.size_change);
    p.speed = std::max(0.0f, p.speed + t.speed_change);
    if (t.direction_wiggle != 0)
      p.direction += static_cast<float>(rnd.real(-t.direction_wiggle, t.direction_wiggle));
    // Own motion from speed and direction, plus what gravity has added so far.
    float gx = std::cos(t.gravity_direction * deg) * t.gravity * static_cast<float>(p.age);
    // The velocity is rebuilt each frame, so gravity is scaled by age to build up: 0.5 at age 4
    // adds 2 units per frame.
    float gy = -std::sin(t.gravity_direction * deg) * t.gravity * static_cast<float>(p.age);
    p.vx = std::cos(p.direction * deg) * p.speed + gx;
    p.vy = -std::sin(p.direction * deg) * p.speed + gy;
    p.x += p.vx, p.y += p.vy;
  }
  // Removal waits until the loop is over, as erasing inside it would invalidate the iteration.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life || p.size <= 0; });
}

void ParticleSystem::on_draw() {
  Gfx& gfx = engine().gfx();
  for (const auto& p : particles_) {
    const ParticleType& t = types_[static_cast<std::size_t>(p.type)];
    float life = static_cast<float>(p.age) / static_cast<float>(std::max(1, p.life));
    gfx.builtin(t.shape, p.x, p.y, p.size, 0, lerp3(t.colour_birth, t.colour_mid, t.colour_death, life),
                lerp3(t.alpha_birth, t.alpha_mid, t.alpha_death, life));
  }
}

}  // namespace engine
