/*
 * Plays keyframed animations: a definition is looked up by name, copied into a new Sequence
 * instance, and stepped one frame per update. Drawing samples every track at the current frame and
 * combines the key with the instance's own position, scale and opacity. The keys are only read, so
 * all that moves during play is the frame counter.
 */
#include "engine/sequence.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace engine {
namespace {
// Before the first key and after the last, the nearest key holds. With no keys the defaults apply:
// no offset, full size, opaque. The search takes the first key at or after the frame, so keys have
// to be sorted.
SequenceKey sample(const std::vector<SequenceKey>& keys, float frame) {
  if (keys.empty()) return {};
  if (frame <= static_cast<float>(keys.front().frame)) return keys.front();
  for (std::size_t k = 1; k < keys.size(); ++k) {
    const SequenceKey& a = keys[k - 1];
    const SequenceKey& b = keys[k];
    if (frame <= static_cast<float>(b.frame)) {
      // The max keeps two keys on the same frame from dividing by zero.
      float t = (frame - static_cast<float>(a.frame)) / static_cast<float>(std::max(1, b.frame - a.frame));
      // The ends stay at 0 and 1, and the middle at 0.5; a quarter of the way becomes 0.0625 · 2.5
      // = 0.156.
      t = t * t * (3 - 2 * t);  // ease in and out
      auto lerp = [t](float p, float q) { return p + (q - p) * t; };
      return SequenceKey{0, lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.scale, b.scale), lerp(a.angle, b.angle),
                         lerp(a.alpha, b.alpha)};
    }
  }
  return keys.back();
}
}  // namespace

const SequenceDef* SequenceLibrary::find(const std::string& name) const {
  auto found = defs_.find(name);
  return found == defs_.end() ? nullptr : &found->second;
}

// Fills sprites_ with one entry per track, -1 for the drawn ones, so that on_draw can use the same
// index for both lists.
void Sequence::on_create() {
  // Only picture tracks name a picture; the drawn ones would be reported as missing.
  for (const auto& track : def_.tracks)
    sprites_.push_back(track.kind == SequenceTrack::Kind::sprite ? engine().assets().sprite(track.sprite) : -1);
}

void Sequence::on_update() {
  ++head_;
  // A loop of length 60 shows frames 0..59 and goes from 59 to 0. Otherwise the head stops at
  // length itself, which is when finished() turns true.
  if (def_.loop && def_.length > 0) head_ %= def_.length;
  else head_ = std::min(head_, def_.length);
}

void Sequence::on_draw() {
  Gfx& gfx = engine().gfx();
  float s = seq_scale_;
  for (std::size_t k = 0; k < def_.tracks.size(); ++k) {
    const SequenceTrack& track = def_.tracks[k];
    SequenceKey key = sample(track.keys, static_cast<float>(head_));
    float px = x + key.x * s, py = y + key.y * s, ks = key.scale * s;
    float a = key.alpha * alpha;
    switch (track.kind) {
      case SequenceTrack::Kind::sprite:
        gfx.sprite(sprites_[k], 0, px, py, SpriteStyle{ks, ks, key.angle, track.colour, a});
        break;
      case SequenceTrack::Kind::builtin:
        gfx.builtin(track.builtin, px, py, ks, key.angle, track.colour, a);
        break;
      case SequenceTrack::Kind::line: {
        float rad = key.angle * 3.14159265f / 180.0f;
        // Turns the end point about the line's start: (10, 0) at 90 degrees becomes (0, -10).
        float ex = track.x2 * std::cos(rad) + track.y2 * std::sin(rad);
        float ey = -track.x2 * std::sin(rad) + track.y2 * std::cos(rad);
        gfx.line(px, py, px + ex * ks, py + ey * ks, track.width * ks, track.colour, a);
        break;
      }
      case SequenceTrack::Kind::circle:
        gfx.circle(px, py, track.width * ks, track.colour, a);
        break;
      case SequenceTrack::Kind::rect:
        // The key position is the rectangle's centre: 40 by 20 at (100, 100) starts at (80, 90).
        // The key's angle has no effect on rectangles or circles.
        gfx.rect(px - track.x2 * ks / 2, py - track.y2 * ks / 2, track.x2 * ks, track.y2 * ks, track.colour, a);
        break;
    }
  }
}

Sequence* place_sequence(Engine& engine, const SequenceLibrary& library, const std::string& name, float x, float y,
                         float scale) {
  const SequenceDef* def = library.find(name);
  if (!def) {
    log_line("Sequence not found: " + name);
    return nullptr;
  }
  // The instance holds its own copy of the definition, so redefining the name later does not alter
  // one already playing.
  return engine.create<Sequence>(x, y, engine.layer_depth("Sequences"), *def, scale);
}

}  // namespace engine

namespace engine {

Sequence* place_sequence(Engine& engine, const std::string& name, float x, float y, float scale) {
  return place_sequence(engine, engine.sequences(), name, x, y, scale);
}

}  // namespace engine
