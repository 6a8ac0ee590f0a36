// The data folder's own files: nothing is written through a link or into something that
// is not a file of ours, everything made there is its owner's only, and one run at a
// time holds the folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/crash_note.h"
#include "engine/folder_lock.h"
#include "engine/log.h"
#include "engine/safe_file.h"
#include "engine/sdl/window_state.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the log, window state, crash note and folder lock code on real temporary folders and judges
// it by what is left on disk. The first test is a table: each case plants a link or a folder under
// a name the engine uses, makes the engine calls, and the loop then compares a victim file's text.
// The later tests cover the crash note, the modes of new folders and the lock between two takers.
// Crashes and rival runs happen in forked children, so the test process itself goes on.
std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string, because an iterator over a failed stream
  // equals the end iterator; comparisons with expected text then fail.
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Uses symlink_status so that a link answers for itself and not for its target. The mask keeps the
// nine rwx bits and drops set-uid, set-gid and sticky.
fs::perms mode_of(const fs::path& path) { return fs::symlink_status(path).permissions() & fs::perms::all; }

// Every way of pointing one of the folder's names elsewhere leaves the target as it was.
TEST(DataFolder, NoLinkOrForeignFileInTheFolderIsWrittenThrough) {
  const struct {
    const char* what;
    // plant prepares the folder before the engine runs; use makes the engine calls and checks what
    // is special to the case.
    std::function<void(const fs::path& dir, const fs::path& victim)> plant, use;
  } cases[] = {
      {"a link named vrindla.log, its rotation blocked by a folder",
       [](const fs::path& d, const fs::path& v) {
         fs::create_symlink(v, d / "vrindla.log");
         // A folder with something in it can be neither replaced by a rename nor deleted by a
         // plain remove, so the old log cannot move there and the link is still in the way when
         // the new log starts.
         fs::create_directories(d / "vrindla.previous.log" / "full");
       },
       [](const fs::path& d, const fs::path&) {
         engine::start_log_file((d / "vrindla.log").string(), (d / "vrindla.previous.log").string());
         engine::log_line("a line for the log");
         engine::start_log_file("", "");
         // read_text follows links, so this alone would also pass if the line had landed in the
         // victim. The mode check after it and the victim's text in the loop tell the two apart.
         EXPECT_NE(read_text(d / "vrindla.log").find("a line for the log\n"), std::string::npos);
         EXPECT_EQ(mode_of(d / "vrindla.log"), fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"a link named vrindla.log",
       [](const fs::path& d, const fs::path& v) { fs::create_symlink(v, d / "vrindla.log"); },
       [](const fs::path& d, const fs::path&) {
         engine::start_log_file((d / "vrindla.log").string(), (d / "vrindla.previous.log").string());
         engine::log_line("a line for the log");
         engine::start_log_file("", "");
         // is_regular_file on the bare path would follow a link to the victim and pass; the status
         // of the name itself shows that the link was replaced.
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / "vrindla.log")));
       }},
      {"a folder named vrindla.log",
       [](const fs::path& d, const fs::path&) { fs::create_directory(d / "vrindla.log"); },
       [](const fs::path& d, const fs::path&) {
         // Has to exist before the log is started, or the complaint would go uncounted.
         test_support::LogCapture log;
         engine::start_log_file((d / "vrindla.log").string(), (d / "vrindla.previous.log").string());
         engine::start_log_file("", "");
         EXPECT_EQ(log.count_containing({"Log file not kept", "is not a file"}), 1u);
       }},
      {"a link named window.txt",
       [](const fs::path& d, const fs::path& v) { fs::create_symlink(v, d / "window.txt"); },
       [](const fs::path& d, const fs::path&) {
         EXPECT_FALSE(engine::load_window_state(d.string()));  // a link is not read either
         engine::save_window_state(d.string(), engine::WindowState{{1280, 720}, false});
         EXPECT_EQ(read_text(d / "window.txt"), "1280 720 0\n");
         EXPECT_EQ(mode_of(d / "window.txt"), fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"a folder named window.txt",
       [](const fs::path& d, const fs::path&) { fs::create_directory(d / "window.txt"); },
       [](const fs::path& d, const fs::path&) {
         test_support::LogCapture log;
         EXPECT_FALSE(engine::load_window_state(d.string()));
         engine::save_window_state(d.string(), engine::WindowState{{1280, 720}, false});
         EXPECT_EQ(log.count_containing({"Window size not kept"}), 1u);
         // Failing to save must leave the folder in place, not clear it away to make room.
         EXPECT_TRUE(fs::is_directory(d / "window.txt"));
       }},
      {"a link named crash_note.txt, then a crash",
       [](const fs::path& d, const fs::path& v) { fs::create_symlink(v, d / engine::crash_note_name); },
       [](const fs::path& d, const fs::path&) {
         // Only the child installs the handler and dies of the signal. Its _exit is reached just
         // if the signal did not end it, and keeps it from running on into the remaining cases.
         pid_t child = ::fork();
         if (child == 0) {
           engine::install_crash_note(d.string());
           ::raise(SIGSEGV);
           ::_exit(0);
         }
         ::waitpid(child, nullptr, 0);
         EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(d / engine::crash_note_name)));
       }},
      {"a link named vrindla.lock",
       [](const fs::path& d, const fs::path& v) { fs::create_symlink(v, d / "vrindla.lock"); },
       [](const fs::path& d, const fs::path&) {
         engine::FolderLock lock = engine::FolderLock::take(d.string(), "vrindla.lock");
         EXPECT_EQ(lock.state(), engine::FolderLock::State::held);
         // The planted link is moved aside, still as a link, and the lock is taken on a fresh file
         // under the old name.
         EXPECT_TRUE(fs::is_symlink(d / "vrindla.lock.damaged"));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test_support::TempDir dir;
    const fs::path victim = dir.path() / "outside.txt";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything is planted.
    std::ofstream(victim) << "keep me";
    c.plant(dir.path(), victim);
    c.use(dir.path(), victim);
    EXPECT_EQ(read_text(victim), "keep me");
  }
}

// A folder or a pipe named like the crash note is no crash: no apology at every start.
TEST(DataFolder, SomethingOtherThanAFileNamedLikeTheCrashNoteIsNoCrash) {
  test_support::TempDir dir;
  fs::create_directory(dir.path() / engine::crash_note_name);
  EXPECT_FALSE(engine::take_crash_note(dir.path().string()));
  // Asked twice so that the first call is also shown to leave nothing that a later start would
  // take for a crash.
  EXPECT_FALSE(engine::take_crash_note(dir.path().string()));
  fs::remove(dir.path() / engine::crash_note_name);
  // mkfifo fails if the name is taken, hence the remove before it. A plain open of a pipe for
  // reading waits for a writer, and none ever comes here, so the call below must also return
  // without hanging.
  ASSERT_EQ(::mkfifo((dir.path() / engine::crash_note_name).c_str(), 0600), 0);
  EXPECT_FALSE(engine::take_crash_note(dir.path().string()));
}

TEST(DataFolder, FoldersMadeForTheGameAreItsOwnersOnly) {
  test_support::TempDir dir;
  const fs::path deep = dir.path() / "a" / "b" / "vrindla";
  // The result is false on success and true on failure, as the last check of this test shows.
  EXPECT_FALSE(engine::make_private_dirs(deep.string()));
  // Every level that had to be created is checked, not just the deepest one.
  for (const fs::path& made : {dir.path() / "a", dir.path() / "a" / "b", deep})
    EXPECT_EQ(mode_of(made), fs::perms::owner_all) << made;
  // Widens an existing folder to 0750; the next call must accept it without tightening it back to
  // 0700.
  fs::permissions(dir.path() / "a", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
  EXPECT_FALSE(engine::make_private_dirs(deep.string()));
  EXPECT_EQ(mode_of(dir.path() / "a"), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);  // kept
  std::ofstream(dir.path() / "file") << "";
  // A regular file stands where a parent folder is needed, so nothing can be made beneath it.
  EXPECT_TRUE(engine::make_private_dirs((dir.path() / "file" / "sub").string()));
}

// A second take of the same folder, from this process or another, finds it busy; the
// lock goes with its holder.
TEST(DataFolder, OneRunAtATimeHoldsTheFolder) {
  test_support::TempDir dir;
  using State = engine::FolderLock::State;
  {
    engine::FolderLock first = engine::FolderLock::take(dir.path().string(), "vrindla.lock");
    ASSERT_EQ(first.state(), State::held);
    EXPECT_EQ(read_text(dir.path() / "vrindla.lock"), std::to_string(::getpid()) + "\n");
    // The refusal must hold inside one process too. A POSIX record lock alone would not give that,
    // since it belongs to the process and lets it lock again.
    engine::FolderLock second = engine::FolderLock::take(dir.path().string(), "vrindla.lock");
    EXPECT_EQ(second.state(), State::busy);
    EXPECT_EQ(second.holder(), ::getpid());
    EXPECT_FALSE(second.ask_holder_forward());  // not itself

    // Another process is refused and asks this one forward, which hears it.
    (void)engine::take_forward_request();
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // Test failures recorded in the child would not reach the parent, so its three checks are
    // folded into the exit status. Leaving by _exit also means the child's copy of first is never
    // destroyed.
    if (child == 0) {
      engine::FolderLock other = engine::FolderLock::take(dir.path().string(), "vrindla.lock");
      ::_exit(other.state() == State::busy && other.holder() == ::getppid() && other.ask_holder_forward() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    bool heard = false;
    // Polls up to 1000 times with a millisecond between, about a second in all, so a request that
    // arrives late still counts.
    for (int k = 0; k < 1000 && !heard; ++k, ::usleep(1000)) heard = engine::take_forward_request();
    EXPECT_TRUE(heard);
    EXPECT_FALSE(engine::take_forward_request());  // once per request
  }
  // Both locks ended with the block above, so the folder is free again. This one is a temporary
  // and is released at the end of the statement.
  EXPECT_EQ(engine::FolderLock::take(dir.path().string(), "vrindla.lock").state(), State::held);
  // A missing file would have no mode bits, so this also shows that the lock file stays after its
  // release.
  EXPECT_EQ(mode_of(dir.path() / "vrindla.lock"), fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
