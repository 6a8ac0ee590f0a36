#pragma once
// One game per data folder. A second copy started on the same folder (a child
// double-clicking the icon again) would save over the first one's progress, so the
// first copy holds an exclusive lock on a file in the folder for its whole run, and a
// second copy asks it to come forward and leaves everything in the folder alone.
// Where the system has no working locks (a browser's file system), the game runs
// without one: its saves still never write into each other's files.
#include <string>

namespace engine {

class FolderLock {
 public:
  enum class State {
    held,         // this run holds the folder
    busy,         // another run holds it: this one must leave the folder alone
    unavailable,  // no lock could be had (see reason); the run goes on without one
  };

  // Takes the lock on dir/name (the folder must exist). Something other than a file
  // in that name (a link, a folder) is moved aside first, never opened.
  static FolderLock take(const std::string& dir, const std::string& name);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();  // the lock goes with the run

  State state() const { return state_; }
  const std::string& reason() const { return reason_; }
  // busy: the process that holds the folder, 0 when unknown.
  long holder() const { return holder_; }

  // busy: asks the holder to bring its window to the front; false when it cannot be
  // asked (unknown, or not a copy of this game).
  bool ask_holder_forward() const;

 private:
  FolderLock() = default;
  State state_ = State::unavailable;
  std::string reason_;
  long holder_ = 0;
  int fd_ = -1;
};

// True once each time another copy has asked this one to come forward; cheap enough to
// ask every frame.
bool take_forward_request();

}  // namespace engine
