#pragma once
// Files of the data folder, read and written so that nothing there is followed out of
// it: no link is ever opened, nothing blocks on a pipe, and a file is only ever replaced
// whole, through a temporary file of its own name that no other copy of the game uses.
// Every file written is readable by its owner only, and a folder made for them too.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// What reading a file in place came to.
struct FileRead {
  // unreadable: a file that may well be good (no permission, an I/O error); refused:
  // something that is not such a file at all (a link, a folder, a pipe, far too large).
  enum class Kind { ok, missing, unreadable, refused } kind = Kind::ok;
  std::string text;
  std::string reason;  // unreadable, refused
};

// Reads path whole when it is a regular file of at most max_bytes, without following a
// link or waiting on a pipe.
FileRead read_regular_file(const std::string& path, std::size_t max_bytes);

// Makes dir and every missing folder above it, each with mode 0700; the reason when it
// could not. A folder already there keeps its mode.
std::optional<std::string> make_private_dirs(const std::string& dir);

// Writes text as dir/name: into a new temporary file (see temporary_name), forced to
// disk, then renamed over the old one, so a reader sees the old file or the new one and
// nothing in between. The reason when it could not; the old file is then untouched.
std::optional<std::string> replace_file(const std::string& dir, const std::string& name, const std::string& text);

// name.tmp.PID.N, N counting this process's temporaries: two copies of the game, or two
// saves of one, never write into one temporary file.
std::string temporary_name(const std::string& name);

// Removes the temporaries of name in dir left by a process that no longer runs (a save
// that was killed half way); those of a running process stay.
void remove_stale_temporaries(const std::string& dir, const std::string& name);

// Opens a new file at path for writing, mode 0600, only if nothing is there (a link
// included): the descriptor, or -1 with errno set.
int create_new_file(const std::string& path);

// A file at path that exists but cannot be opened for reading (permissions, a socket in
// its place): the reason. Such a file may hold what a later run can read, so nothing
// replaces it.
std::optional<std::string> unreadable_in_place(const std::string& path);

// Renames path to the first free path.damaged, path.damaged.1, ... so that an earlier
// kept file survives. The new path, or nullopt with the reason (no free name within a
// few tries, the rename failed).
std::optional<std::string> move_aside(const std::string& path, std::string& reason);

// The text of an errno value.
std::string errno_text(int error);

}  // namespace engine
