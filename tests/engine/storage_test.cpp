#include "engine/storage.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/safe_file.h"
#include "tests/support/failing_new.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::ProtectedStorage;
using engine::StoredEntries;
using Status = engine::StorageLoad::Status;
using Json = nlohmann::ordered_json;

constexpr char kKey[] = "test-seal-key";
constexpr char kName[] = "progress.json";

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_text(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

// Computed here independently of the storage code, to pin the file format down.
std::string hmac_hex(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length);
  std::string hex;
  char byte[3];
  for (unsigned int i = 0; i < length; ++i) {
    std::snprintf(byte, sizeof byte, "%02x", digest[i]);
    hex += byte;
  }
  return hex;
}

std::string sealed_file(const Json& data, const std::string& key = kKey) {
  Json root = {{"data", data}, {"seal", hmac_hex(key, data.dump())}};
  return root.dump();
}

// A correctly sealed file whose one value is [[[...]]] with `depth` levels, written as
// text: the JSON library itself would recurse that deep to write it.
std::string sealed_deep_file(int depth, const std::string& key = kKey) {
  const std::string data = "{\"list\":" + std::string(static_cast<std::size_t>(depth), '[') +
                           std::string(static_cast<std::size_t>(depth), ']') + "}";
  return "{\"data\":" + data + ",\"seal\":\"" + hmac_hex(key, data) + "\"}";
}

const StoredEntries kSample = {
    {"zebra", 3.0},
    {"alpha", -2.5},
    {"name", std::string("Žluťoučký kůň")},
    {"tiny", 1e-7},
    {"big", 123456789012.0},
    {"third", 1.0 / 3.0},
    {"empty", std::string()},
    {"awkward", std::string("quote \" backslash \\ newline \n tab \t")},
};

class StorageTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir.path() / kName; }
  int temporaries() const {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      n += entry.path().filename().string().rfind(std::string(kName) + ".tmp", 0) == 0;
    return n;
  }

  // Saves kSample, then rewrites one value in the JSON text while keeping the seal.
  std::string save_and_tamper(const std::string& from, const std::string& to) {
    EXPECT_TRUE(storage.save(kName, kSample));
    std::string text = read_text(file());
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << text;
    text.replace(at, from.size(), to);
    write_text(file(), text);
    return text;
  }

  test_support::TempDir dir;
  ProtectedStorage storage{dir.path().string(), kKey};
  test_support::LogCapture log;
};

TEST_F(StorageTest, RoundTripKeepsValuesTypesAndOrder) {
  ASSERT_TRUE(storage.save(kName, kSample));
  engine::StorageLoad loaded = storage.load(kName);
  ASSERT_EQ(loaded.status, Status::ok);
  EXPECT_EQ(loaded.entries, kSample);
  EXPECT_TRUE(loaded.moved_aside.empty());
  EXPECT_EQ(temporaries(), 0);

  const engine::StoredValue* name = engine::find_entry(loaded.entries, "name");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(std::get<std::string>(*name), "Žluťoučký kůň");
  EXPECT_EQ(engine::find_entry(loaded.entries, "absent"), nullptr);

  // A second save replaces the whole map, not just the keys it mentions.
  const StoredEntries smaller = {{"only", 7.0}};
  ASSERT_TRUE(storage.save(kName, smaller));
  EXPECT_EQ(storage.load(kName).entries, smaller);
}

TEST_F(StorageTest, FileIsJsonWithHmacOfTheDataObject) {
  ASSERT_TRUE(storage.save(kName, kSample));
  Json root = Json::parse(read_text(file()));
  ASSERT_TRUE(root["data"].is_object());
  EXPECT_EQ(root["seal"].get<std::string>(), hmac_hex(kKey, root["data"].dump()));
  EXPECT_EQ(root["data"].begin().key(), "zebra");

  // A file sealed elsewhere with the same key loads; a whole number comes back as double.
  write_text(file(), sealed_file(Json{{"level", 5}, {"who", "Ema"}}));
  engine::StorageLoad loaded = storage.load(kName);
  ASSERT_EQ(loaded.status, Status::ok);
  EXPECT_EQ(loaded.entries, (StoredEntries{{"level", 5.0}, {"who", std::string("Ema")}}));
}

TEST_F(StorageTest, MissingFileIsMissingNotDamaged) {
  engine::StorageLoad loaded = storage.load(kName);
  EXPECT_EQ(loaded.status, Status::missing);
  EXPECT_TRUE(loaded.entries.empty());
  EXPECT_TRUE(loaded.moved_aside.empty());
}

TEST_F(StorageTest, TamperedFileIsKeptAsideAndEarlierKeptFilesSurvive) {
  const std::string first = save_and_tamper("-2.5", "-1.5");
  engine::StorageLoad loaded = storage.load(kName);
  EXPECT_EQ(loaded.status, Status::damaged);
  EXPECT_TRUE(loaded.entries.empty());
  const fs::path kept1 = dir.path() / "progress.json.damaged";
  EXPECT_EQ(fs::path(loaded.moved_aside), kept1);
  EXPECT_FALSE(fs::exists(file()));
  EXPECT_EQ(read_text(kept1), first);
  EXPECT_EQ(log.count_containing({kName, "seal"}), 1u);

  // Once moved aside the game starts afresh.
  EXPECT_EQ(storage.load(kName).status, Status::missing);

  const std::string second = save_and_tamper("Žluťoučký", "Zlutoucky");
  loaded = storage.load(kName);
  EXPECT_EQ(loaded.status, Status::damaged);
  const fs::path kept2 = dir.path() / "progress.json.damaged.1";
  EXPECT_EQ(fs::path(loaded.moved_aside), kept2);
  EXPECT_EQ(read_text(kept1), first);
  EXPECT_EQ(read_text(kept2), second);

  save_and_tamper("zebra", "zebru");
  EXPECT_EQ(fs::path(storage.load(kName).moved_aside), dir.path() / "progress.json.damaged.2");
  EXPECT_EQ(read_text(kept1), first);
  EXPECT_EQ(read_text(kept2), second);
}

TEST_F(StorageTest, UnreadableOrMisshapenFilesAreDamaged) {
  ASSERT_TRUE(storage.save(kName, kSample));
  const std::string good = read_text(file());
  const std::string valid_seal = hmac_hex(kKey, Json::object().dump());

  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"garbage", "this is not a save file \x01\x02"},
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 2)},
      {"array root", "[1, 2]"},
      {"seal missing", R"({"data": {}})"},
      {"data missing", R"({"seal": ")" + valid_seal + R"("})"},
      {"data not an object", R"({"data": [], "seal": ")" + valid_seal + R"("})"},
      {"seal not a string", R"({"data": {}, "seal": 12})"},
      {"extra key", R"({"data": {}, "seal": ")" + valid_seal + R"(", "more": 1})"},
      {"seal removed", R"({"data": {"level": 5}, "seal": ""})"},
      // Sealed, but nested far deeper than any save: the parser must never see it.
      {"deep nesting", sealed_deep_file(5000)},
      {"deep nesting, unsealed", std::string(20000, '[')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_text(file(), c.text);
    engine::StorageLoad loaded = storage.load(kName);
    EXPECT_EQ(loaded.status, Status::damaged);
    EXPECT_TRUE(loaded.entries.empty());
    ASSERT_FALSE(loaded.moved_aside.empty());
    EXPECT_EQ(read_text(loaded.moved_aside), c.text);
    EXPECT_FALSE(fs::exists(file()));
  }
  EXPECT_EQ(log.count_containing({kName, "damaged"}), std::size(cases));
}

TEST_F(StorageTest, TornTemporaryFileIsNeverRead) {
  const fs::path torn = dir.path() / "progress.json.tmp";
  // Only a torn temporary: nothing was ever saved completely.
  write_text(torn, sealed_file(Json{{"level", 99}}).substr(0, 20));
  EXPECT_EQ(storage.load(kName).status, Status::missing);

  ASSERT_TRUE(storage.save(kName, kSample));
  // Even a complete, correctly sealed temporary loses to the real file.
  for (const std::string& leftover : {std::string("{\"data\": {\"lev"), sealed_file(Json{{"level", 99}})}) {
    write_text(torn, leftover);
    engine::StorageLoad loaded = storage.load(kName);
    ASSERT_EQ(loaded.status, Status::ok);
    EXPECT_EQ(loaded.entries, kSample);
  }
  // The next save goes through a temporary of its own without trouble.
  ASSERT_TRUE(storage.save(kName, {{"level", 2.0}}));
  EXPECT_EQ(storage.load(kName).entries, (StoredEntries{{"level", 2.0}}));
}

TEST_F(StorageTest, SaveCreatesMissingDirectories) {
  const fs::path nested = dir.path() / "not" / "yet" / "there";
  ProtectedStorage deep(nested.string(), kKey);
  ASSERT_TRUE(deep.save(kName, kSample));
  EXPECT_TRUE(fs::is_regular_file(nested / kName));
  EXPECT_EQ(deep.load(kName).entries, kSample);
}

TEST_F(StorageTest, FailedSaveLeavesThePreviousFileAlone) {
  ASSERT_TRUE(storage.save(kName, kSample));
  const std::string before = read_text(file());

  EXPECT_FALSE(storage.save(kName, {{"broken", std::numeric_limits<double>::quiet_NaN()}}));
  EXPECT_FALSE(storage.save(kName, {{"broken", std::numeric_limits<double>::infinity()}}));
  EXPECT_FALSE(storage.save(kName, {{"broken", std::string("\xff\xfe not UTF-8")}}));
  // A file where the folder should be makes the write itself fail.
  write_text(dir.path() / "blocker", "");
  EXPECT_FALSE(ProtectedStorage((dir.path() / "blocker" / "sub").string(), kKey).save(kName, {{"level", 3.0}}));

  EXPECT_EQ(read_text(file()), before);
  EXPECT_EQ(storage.load(kName).entries, kSample);
  EXPECT_EQ(log.count_containing({"storage"}), 4u);
}

TEST_F(StorageTest, OtherKeyFailsTheSeal) {
  ASSERT_TRUE(storage.save(kName, kSample));
  ProtectedStorage other(dir.path().string(), "another-key");
  engine::StorageLoad loaded = other.load(kName);
  EXPECT_EQ(loaded.status, Status::damaged);
  EXPECT_TRUE(fs::exists(loaded.moved_aside));

  // The build's own key works on its own files.
  ProtectedStorage built_in(dir.path().string());
  ASSERT_TRUE(built_in.save(kName, kSample));
  EXPECT_EQ(built_in.load(kName).entries, kSample);
  EXPECT_EQ(storage.load(kName).status, ProtectedStorage::default_key() == kKey ? Status::ok : Status::damaged);
}

TEST_F(StorageTest, AValueOfAnotherKindCostsOnlyItsOwnKey) {
  const struct {
    const char* what;
    Json odd;
  } cases[] = {
      {"boolean", true},
      {"null", nullptr},
      {"object", {{"a", 1}}},
      {"array", {1, 2, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    write_text(file(), sealed_file(Json{{"level", 5}, {"odd", c.odd}, {"who", "Ema"}}));
    engine::StorageLoad loaded = storage.load(kName);
    ASSERT_EQ(loaded.status, Status::ok);
    EXPECT_EQ(loaded.entries, (StoredEntries{{"level", 5.0}, {"who", std::string("Ema")}}));
    EXPECT_TRUE(fs::exists(file()));
  }
  EXPECT_EQ(log.count_containing({"\"odd\"", "left out"}), std::size(cases));
}

// Things that are not a save file in its place: refused at once (a pipe must not block,
// a link to an endless device must not be read), moved aside, and the next save works.
TEST_F(StorageTest, ALinkADirectoryAPipeOrAHugeFileIsSetAsideUnread) {
  ASSERT_TRUE(storage.save("good.json", kSample));
  const struct {
    const char* what;
    std::function<void()> plant;
  } cases[] = {
      {"directory", [&] { fs::create_directory(file()); }},
      {"fifo", [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0600), 0); }},
      {"link to /dev/zero", [&] { fs::create_symlink("/dev/zero", file()); }},
      {"link to a good save", [&] { fs::create_symlink(dir.path() / "good.json", file()); }},
      {"one byte too large", [&] { write_text(file(), std::string(ProtectedStorage::max_file_bytes + 1, ' ')); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.plant();
    const auto start = std::chrono::steady_clock::now();
    engine::StorageLoad loaded = storage.load(kName);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(loaded.status, Status::damaged);
    ASSERT_FALSE(loaded.moved_aside.empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
    ASSERT_TRUE(storage.save(kName, {{"level", 1.0}}));
    EXPECT_EQ(storage.load(kName).status, Status::ok);
    fs::remove(file());
  }
  EXPECT_EQ(storage.load("good.json").entries, kSample);  // what the link pointed at is untouched
}

// Root reads a file of mode 000, so as root the check runs in a child that has given up
// root for "nobody"; the folder is opened to everyone for that.
TEST_F(StorageTest, AFileThatCannotBeReadStaysWhereItIsAndIsNotReplaced) {
  ASSERT_TRUE(storage.save(kName, kSample));
  const std::string before = read_text(file());
  ASSERT_EQ(::chmod(file().c_str(), 0), 0);
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  auto check = [&]() -> int {  // 0 when all holds, else the number of the failed check
    engine::StorageLoad loaded = storage.load(kName);
    if (loaded.status != Status::unreadable) return 1;
    if (!loaded.entries.empty() || !loaded.moved_aside.empty()) return 2;
    if (!fs::exists(file()) || fs::exists(dir.path() / "progress.json.damaged")) return 3;
    if (storage.save(kName, {{"level", 1.0}})) return 4;
    return 0;
  };
  if (::geteuid() != 0) {
    EXPECT_EQ(check(), 0);
  } else {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
      ::_exit(check());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 100) GTEST_SKIP() << "cannot give up root to check an unreadable file";
    EXPECT_EQ(WEXITSTATUS(status), 0);
  }
  ASSERT_EQ(::chmod(file().c_str(), 0600), 0);
  EXPECT_EQ(read_text(file()), before);
}

// Links planted where the next temporaries will be are neither written through nor
// removed: the save takes the next free name.
TEST_F(StorageTest, PlantedLinksAtTheTemporaryNamesAreNeverWrittenThrough) {
  const fs::path victim = dir.path() / "victim.txt";
  write_text(victim, "keep me");
  const std::string last = engine::temporary_name(kName);  // name.tmp.PID.N
  const std::string stem = last.substr(0, last.rfind('.') + 1);
  const int next = std::stoi(last.substr(last.rfind('.') + 1)) + 1;
  for (int k = 0; k < 3; ++k) fs::create_symlink(victim, dir.path() / (stem + std::to_string(next + k)));
  ASSERT_TRUE(storage.save(kName, kSample));
  EXPECT_EQ(read_text(victim), "keep me");
  EXPECT_EQ(temporaries(), 3);  // the three links, and nothing of the save
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(storage.load(kName).entries, kSample);
}

// A save killed half way leaves its temporary; the next save clears those whose process
// has gone, never one of a process still running.
TEST_F(StorageTest, TemporariesOfAProcessThatIsGoneAreCleared) {
  pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  const fs::path stale = dir.path() / (std::string(kName) + ".tmp." + std::to_string(gone) + ".0");
  const fs::path running = dir.path() / (std::string(kName) + ".tmp." + std::to_string(::getppid()) + ".0");
  write_text(stale, "{\"data\": {\"lev");
  write_text(running, "{\"data\": {\"lev");
  ASSERT_TRUE(storage.save(kName, kSample));
  EXPECT_FALSE(fs::exists(stale));
  EXPECT_TRUE(fs::exists(running));
}

// Two copies of the game saving into one folder at once (as if the folder lock were not
// there): a reader only ever finds a whole, sealed file.
TEST_F(StorageTest, TwoProcessesSavingAtOnceNeverShowAReaderAHalfWrittenFile) {
  ASSERT_TRUE(storage.save(kName, kSample));
  std::vector<pid_t> writers;
  for (int w = 0; w < 2; ++w) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::set_log_sink(nullptr);
      engine::set_log_printing(false);
      int failed = 0;
      for (int k = 0; k < 1000; ++k) failed += !storage.save(kName, {{"writer", double(w)}, {"round", double(k)}});
      ::_exit(failed == 0 ? 0 : 1);
    }
    writers.push_back(child);
  }
  int reads = 0, bad = 0, running = 2;
  while (running > 0) {
    const std::string text = read_text(file());
    std::string reason;
    ++reads;
    bad += !storage.parse(text, reason).has_value();
    for (pid_t& child : writers) {
      int status = 0;
      if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer's save failed";
        child = 0, --running;
      }
    }
  }
  EXPECT_EQ(bad, 0) << "of " << reads << " reads";
  EXPECT_GT(reads, 100);
  EXPECT_EQ(temporaries(), 0);
}

// A data folder near the system's path limit leaves no name to keep a damaged file
// under: the load gives up at once (it once looked for a free name for ever), leaves
// the file and says so.
TEST_F(StorageTest, ADamagedFileThatCannotBeSetAsideEndsTheLoadAtOnce) {
  fs::path deep = dir.path();
  while (deep.string().size() + 201 + 10 < 4080) deep /= std::string(200, 'd');
  deep /= std::string(4080 - deep.string().size() - 1, 'e');
  ASSERT_EQ(deep.string().size(), 4080u);
  std::error_code ec;
  fs::create_directories(deep, ec);
  ASSERT_FALSE(ec) << ec.message();
  write_text(deep / "vrindla.dll", "damaged");
  ASSERT_TRUE(fs::exists(deep / "vrindla.dll"));
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::set_log_sink(nullptr);
    engine::StorageLoad loaded = ProtectedStorage(deep.string(), kKey).load("vrindla.dll");
    ::_exit(loaded.status == Status::damaged && loaded.moved_aside.empty() ? 0 : 1);
  }
  const auto start = std::chrono::steady_clock::now();
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
    ::usleep(1000);
  if (::waitpid(child, &status, WNOHANG) == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "the load still runs after 2 s";
  }
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(read_text(deep / "vrindla.dll"), "damaged");

  // With every name taken, a few tries and it gives up the same way.
  write_text(file(), "damaged");
  write_text(dir.path() / "progress.json.damaged", "");
  for (int n = 1; n < 40; ++n) write_text(dir.path() / ("progress.json.damaged." + std::to_string(n)), "");
  engine::StorageLoad loaded = storage.load(kName);
  EXPECT_EQ(loaded.status, Status::damaged);
  EXPECT_TRUE(loaded.moved_aside.empty());
  EXPECT_EQ(read_text(file()), "damaged");
  EXPECT_EQ(log.count_containing({"could not be moved aside"}), 1u);
}

// Running out of memory anywhere while a good file is read is this run's failure, not
// the file's: it stays where it is, byte for byte, and is never called damaged. Each
// allocation in turn fails, in a child of its own: at a few of them the JSON library
// itself ends the program (its destructors allocate), which leaves the file as it is too.
TEST_F(StorageTest, AFailedAllocationWhileReadingAGoodFileLeavesItInPlace) {
  ASSERT_TRUE(storage.save(kName, kSample));
  const std::string good = read_text(file());
  enum Outcome { done = 0, failed = 1, damaged = 2, absorbed = 3 };
  int failures = 0, ended = 0;
  for (std::int64_t nth = 1; nth < 100000; ++nth) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      engine::set_log_sink(nullptr);
      engine::set_log_printing(false);
      engine::StorageLoad loaded;
      bool tripped = false;
      {
        test_support::FailingNew failing(nth);
        loaded = storage.load(kName);
        tripped = failing.tripped();
      }
      if (loaded.status == Status::damaged || !loaded.moved_aside.empty()) ::_exit(damaged);
      if (loaded.status == Status::failed) ::_exit(failed);
      ::_exit(tripped ? absorbed : loaded.status == Status::ok && loaded.entries == kSample ? done : damaged);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(read_text(file()), good) << "allocation " << nth;
    if (WIFSIGNALED(status)) {
      ++ended;
      continue;
    }
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), damaged) << "allocation " << nth;
    if (WEXITSTATUS(status) == done) break;
    failures += WEXITSTATUS(status) == failed;
  }
  EXPECT_GT(failures, 10);
  EXPECT_LT(ended, failures);
  EXPECT_FALSE(fs::exists(dir.path() / "progress.json.damaged"));
}

}  // namespace
