#pragma once
// The runtime asset folder and its manifest: every picture, font, clip and data file
// the game may ask for by name. A name that is not listed is "nothing", never a crash.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

struct SpriteInfo {
  std::string name;
  std::string file;  // relative to the asset folder
  int frames = 1;
  int frame_w = 0, frame_h = 0;
  float origin_x = 0, origin_y = 0;
};

struct FontInfo {
  std::string name;
  std::string file;
  int pixel_size = 32;
};

struct SoundInfo {
  std::string name;
  std::string file;
  int duration_ms = 0;
};

// Index into the asset tables; -1 means "no such asset".
using SpriteId = int;
using FontId = int;
using SoundId = int;

class Assets {
 public:
  // Reads dir/manifest.txt. A missing or unreadable manifest leaves every table empty
  // (and says so once); a malformed line is skipped with a diagnostic line.
  bool load(const std::string& dir);

  const std::string& dir() const { return dir_; }
  std::string path(std::string_view relative) const;

  // Lookups by name; a name that is not there gives -1 and one diagnostic line (once).
  SpriteId sprite(std::string_view name) const;
  FontId font(std::string_view name) const;
  SoundId sound(std::string_view name) const;

  const SpriteInfo* sprite_info(SpriteId id) const;
  const FontInfo* font_info(FontId id) const;
  const SoundInfo* sound_info(SoundId id) const;
  const std::vector<SpriteInfo>& sprites() const { return sprites_; }
  const std::vector<FontInfo>& fonts() const { return fonts_; }
  const std::vector<SoundInfo>& sounds() const { return sounds_; }

  // Adds an entry by hand (tests, and pictures the engine makes itself).
  SpriteId add_sprite(SpriteInfo info);
  FontId add_font(FontInfo info);
  SoundId add_sound(SoundInfo info);

  // Reads a text file of the installed asset folder line by line (line ends stripped,
  // bytes kept as they are). nullopt when the file does not exist.
  std::optional<std::vector<std::string>> read_lines(std::string_view relative) const;

  // The folder the build wrote, used when no other folder is given.
  static std::string default_dir();

 private:
  std::string dir_;
  std::vector<SpriteInfo> sprites_;
  std::vector<FontInfo> fonts_;
  std::vector<SoundInfo> sounds_;
  std::unordered_map<std::string, int> sprite_index_, font_index_, sound_index_;
  mutable std::unordered_map<std::string, bool> reported_missing_;  // one line per missing name
  int look_up_reporting(const std::unordered_map<std::string, int>& index, std::string_view kind,
                        std::string_view name) const;
};

}  // namespace engine
