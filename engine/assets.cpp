/*
 * Reads the manifest into one table each for pictures, fonts and clips, with a name index beside
 * each table. A name is looked up to get an id, which is the entry's position in its table, and
 * the id then leads to the details. Names that are not found are logged a single time and give -1,
 * which the info getters answer with null.
 */
#include "engine/assets.h"

#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {
namespace {
// A name already in the table has its entry replaced in place, so ids handed out earlier stay
// valid and now lead to the new data.
template <class Table, class Info>
int add_to(Table& table, std::unordered_map<std::string, int>& index, Info info) {
  auto found = index.find(info.name);
  if (found != index.end()) {
    table[static_cast<std::size_t>(found->second)] = std::move(info);
    return found->second;
  }
  int id = static_cast<int>(table.size());
  // The index copies the name before the move below empties info.
  index.emplace(info.name, id);
  table.push_back(std::move(info));
  return id;
}

int look_up(const std::unordered_map<std::string, int>& index, std::string_view name) {
  auto found = index.find(std::string(name));
  return found == index.end() ? -1 : found->second;
}

// An id outside the table, -1 included, gives null. The pointer goes into the vector, so adding an
// entry can leave it dangling.
template <class Table>
const typename Table::value_type* at(const Table& table, int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(id)];
}
}  // namespace

std::string Assets::default_dir() {
#ifdef VRINDLA_BUILD_ASSET_DIR
  return VRINDLA_BUILD_ASSET_DIR;
#else
  return "assets";
#endif
}

bool Assets::load(const std::string& dir) {
  dir_ = dir;
  std::ifstream in(path("manifest.txt"));
  if (!in) {
    log_line("Assets: no manifest in " + dir);
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counts skipped lines too, so the number in the log matches the file.
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    bool ok = false;
    if (kind == "sprite") {
      SpriteInfo s;
      // Fields are split at whitespace, so names and paths cannot contain spaces; ok is false if
      // one is absent or a number does not parse.
      ok = static_cast<bool>(fields >> s.name >> s.file >> s.frames >> s.frame_w >> s.frame_h >> s.origin_x >> s.origin_y);
      if (ok) add_sprite(std::move(s));
    } else if (kind == "font") {
      FontInfo f;
      ok = static_cast<bool>(fields >> f.name >> f.file >> f.pixel_size);
      if (ok) add_font(std::move(f));
    } else if (kind == "sound") {
      SoundInfo s;
      ok = static_cast<bool>(fields >> s.name >> s.file >> s.duration_ms);
      if (ok) add_sound(std::move(s));
    } else if (kind == "file") {
      ok = true;  // data files are read by path; listed for completeness
    }
    // Also reached by a line of an unknown kind.
    if (!ok) log_line("Assets: bad manifest line " + std::to_string(number) + ": " + line);
  }
  return true;
}

std::string Assets::path(std::string_view relative) const {
  if (dir_.empty()) return std::string(relative);
  return dir_ + "/" + std::string(relative);
}

int Assets::look_up_reporting(const std::unordered_map<std::string, int>& index, std::string_view kind,
                              std::string_view name) const {
  int id = look_up(index, name);
  if (id < 0) {
    std::string key = std::string(kind) + ":" + std::string(name);
    // The name is joined with its kind, so a picture and a clip of the same name are each
    // reported.
    if (!reported_missing_[key]) {
      reported_missing_[key] = true;
      log_line("Missing " + std::string(kind) + ": " + std::string(name));
    }
  }
  return id;
}

SpriteId Assets::sprite(std::string_view name) const { return look_up_reporting(sprite_index_, "picture", name); }
FontId Assets::font(std::string_view name) const { return look_up_reporting(font_index_, "font", name); }
SoundId Assets::sound(std::string_view name) const { return look_up_reporting(sound_index_, "clip", name); }
const SpriteInfo* Assets::sprite_info(SpriteId id) const { return at(sprites_, id); }
const FontInfo* Assets::font_info(FontId id) const { return at(fonts_, id); }
const SoundInfo* Assets::sound_info(SoundId id) const { return at(sounds_, id); }
SpriteId Assets::add_sprite(SpriteInfo info) { return add_to(sprites_, sprite_index_, std::move(info)); }
FontId Assets::add_font(FontInfo info) { return add_to(fonts_, font_index_, std::move(info)); }
SoundId Assets::add_sound(SoundInfo info) { return add_to(sounds_, sound_index_, std::move(info)); }

std::optional<std::vector<std::string>> Assets::read_lines(std::string_view relative) const {
  std::ifstream in(path(relative), std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode keeps the carriage return of Windows line ends, so it is removed here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace engine
