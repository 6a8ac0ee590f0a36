#pragma once
// Pre-made animations: a definition is a set of tracks, each a picture or a shape whose
// position, scale, angle and opacity are keyframed; a placed sequence is an instance on
// the layer "Sequences" that plays it once (holding its last frame) or in a loop, until
// it is removed.
#include <map>
#include <string>
#include <vector>

#include "engine/draw_list.h"
#include "engine/instance.h"

namespace engine {

struct SequenceKey {
  int frame = 0;
  float x = 0, y = 0;  // relative to the sequence's position, before its scale
  float scale = 1, angle = 0, alpha = 1;
};

struct SequenceTrack {
  enum class Kind { sprite, builtin, line, circle, rect };
  Kind kind = Kind::sprite;
  std::string sprite;                          // sprite: picture name (looked up when placed)
  BuiltinSprite builtin = BuiltinSprite::disk;  // builtin
  Colour colour = c_white;
  float x2 = 0, y2 = 0;  // line: end point relative to the key position; rect: width, height
  float width = 1;       // line width; circle radius
  std::vector<SequenceKey> keys;  // sorted by frame; interpolated smoothly between keys
};

struct SequenceDef {
  int length = 60;  // frames
  bool loop = false;
  std::vector<SequenceTrack> tracks;
};

// Definitions by name, shared by every screen of a run.
class SequenceLibrary {
 public:
  void define(const std::string& name, SequenceDef def) { defs_[name] = std::move(def); }
  const SequenceDef* find(const std::string& name) const;

 private:
  std::map<std::string, SequenceDef> defs_;
};

class Sequence : public Instance {
 public:
  explicit Sequence(const SequenceDef& def, float seq_scale = 1) : def_(def), seq_scale_(seq_scale) {}

  int head() const { return head_; }
  bool finished() const { return !def_.loop && head_ >= def_.length; }
  float seq_scale() const { return seq_scale_; }
  void set_seq_scale(float s) { seq_scale_ = s; }

  void on_create() override;
  void on_update() override;
  void on_draw() override;
  bool at_rest() const override { return finished(); }

 private:
  SequenceDef def_;
  std::vector<SpriteId> sprites_;
  float seq_scale_ = 1;
  int head_ = 0;
};

class Engine;
// Places the named animation at room position (x, y) on the layer "Sequences";
// nullptr (and a diagnostic line) when no such animation is defined.
Sequence* place_sequence(Engine& engine, const SequenceLibrary& library, const std::string& name, float x, float y,
                         float scale = 1);
// The same, from the engine's own library.
Sequence* place_sequence(Engine& engine, const std::string& name, float x, float y, float scale = 1);

}  // namespace engine
