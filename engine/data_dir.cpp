/*
 * Builds the save folder's path from the two values passed in, without touching the disk: with
 * only home set, "/home/a//" gives "/home/a/.local/share/vrindla".
 */
#include "engine/data_dir.h"

namespace engine {
namespace {
bool absolute(const char* path) { return path != nullptr && path[0] == '/'; }
std::string without_trailing_slashes(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  return dir;
}
}  // namespace

std::string user_data_dir(const char* xdg_data_home, const char* home) {
  if (absolute(xdg_data_home)) return without_trailing_slashes(xdg_data_home) + "/vrindla";
  if (absolute(home)) return without_trailing_slashes(home) + "/.local/share/vrindla";
  return {};
}

}  // namespace engine
