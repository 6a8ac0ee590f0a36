// The save file: every key round trips, missing keys take their defaults, and a damaged
// or hand-edited file can never put the game into a state it cannot handle.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "core/save_file.h"
#include "ui/button_volume_controll.h"
#include "engine/script.h"
#include "tests/support/failing_new.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sealed_text.h"

using namespace engine;
using test_support::GameWorld;

namespace {

void write_entries(const GameWorld& game, const StoredEntries& entries) {
  ProtectedStorage(game.dir.path().string()).save(save_file_name, entries);
}

TEST(SaveFile, AFirstStartKeepsTheStartValuesAndWritesNothing) {
  test_support::LogCapture log;
  GameWorld game;
  game.world.step(10);
  EXPECT_EQ(log.count_containing({"PRVNI SPUSTENI"}), 1u);
  EXPECT_FALSE(std::filesystem::exists(game.dir.path() / save_file_name));
  EXPECT_EQ(global().set_volume, 1);
  EXPECT_EQ(global().fighter_progress[0], -1);
}

TEST(SaveFile, EveryKeyRoundTripsInItsOrderAndIsReadTenFramesAfterStart) {
  {
    GameWorld first;
    global_state& g = global();
    g.set_volume = 0, g.letters_excluded = "QWX", g.letters_excluded_nw = "AB", g.param_only_big_letters = 0;
    g.param_level = 3, g.param_dia = 0, g.param_vp = 0, g.letters_dia_block = true, g.param_ltr = 25;
    g.app_is_review = true, g.param_hnt = 0, g.param_vp_nv = 0, g.param_prisna_kontrola = 1;
    g.zvuk_hlas = 0, g.zvuk_efekty = 1, g.zvuk_hudba = 0, g.hlasitost_hlas = 40, g.hlasitost_efekty = 0;
    g.hlasitost_hudba = 70;
    for (int i = 0; i < 21; ++i) g.fighter_progress[std::size_t(i)] = i % 11 - 2;
    for (int i = 0; i < 15; ++i) g.achiev[std::size_t(i)].earned = i % 2;
    g.param_hacky[6] = 1, g.param_hacky[10] = 1, g.param_hacky_turnaj = 1, g.param_ltr_hacky = 41;
    g.letters_excluded_nw_hacky = "Ř CH";
    save(first.eng());
    auto keys = save_entries();
    ASSERT_EQ(keys.size(), 19u + 21 + 15 + 14);
    EXPECT_EQ(keys[0].first, "set_volume");
    EXPECT_EQ(keys[10].first, "param_hnt");
    EXPECT_EQ(keys[11].first, "param_vp_nv");
    EXPECT_EQ(keys[12].first, "param_prisna_kontrola");
    EXPECT_EQ(keys[13].first, "zvuk_hlas");
    EXPECT_EQ(keys[18].first, "hlasitost_hudba");
    EXPECT_EQ(keys[19].first, "fighter_progress_0");
    EXPECT_EQ(keys[40].first, "achiev_0");
    EXPECT_EQ(keys[54].first, "achiev_14");
    EXPECT_EQ(keys[55].first, "param_hacky_1");
    EXPECT_EQ(keys[68].first, "letters_excluded_nw_hacky");

    GameWorld second(Size{1920, 1080}, false);
    std::filesystem::copy(first.dir.path() / save_file_name, second.dir.path() / save_file_name);
    second.begin();
    second.world.step(9);
    EXPECT_EQ(global().set_volume, 1);  // not read yet
    second.world.step(1);
    const global_state& r = global();
    EXPECT_EQ(r.set_volume, 0);
    EXPECT_EQ(r.letters_excluded, "QWX");
    EXPECT_EQ(r.letters_excluded_nw, "AB");
    EXPECT_EQ(r.param_only_big_letters, 0);
    EXPECT_EQ(r.param_level, 3);
    EXPECT_EQ(r.param_dia, 0);
    EXPECT_EQ(r.param_vp, 0);
    EXPECT_TRUE(r.letters_dia_block);
    EXPECT_EQ(r.param_ltr, 25);
    EXPECT_TRUE(r.app_is_review);
    EXPECT_EQ(r.param_hnt, 0);
    EXPECT_EQ(r.param_vp_nv, 0);  // the parent's letters stay chosen after a restart
    EXPECT_EQ(r.param_prisna_kontrola, 1);
    EXPECT_EQ(std::vector<int>({r.zvuk_hlas, r.zvuk_efekty, r.zvuk_hudba, r.hlasitost_hlas, r.hlasitost_efekty,
                                r.hlasitost_hudba}),
              std::vector<int>({0, 1, 0, 40, 0, 70}));
    EXPECT_EQ(r.fighter_progress[0], -1);  // a stored -2 for the first tournament opens it
    for (int i = 1; i < 21; ++i) EXPECT_EQ(r.fighter_progress[std::size_t(i)], i % 11 - 2) << i;
    for (int i = 0; i < 15; ++i) EXPECT_EQ(r.achiev[std::size_t(i)].earned, i % 2) << i;
    for (int id = 1; id < 12; ++id) EXPECT_EQ(r.param_hacky[std::size_t(id)], id == 6 || id == 10 ? 1 : 0) << id;
    EXPECT_EQ(r.param_hacky_turnaj, 1);
    EXPECT_EQ(r.param_ltr_hacky, 41);
    EXPECT_EQ(r.letters_excluded_nw_hacky, "Ř CH");
  }
}

// A file from before the letter exercises' "all letters" flag was kept: a stored set of
// theirs means the parent had unticked it.
TEST(SaveFile, WithoutItsKeyTheLetterExercisesFlagFollowsWhetherTheirSetIsStored) {
  for (auto [stored, flag] : {std::pair{"", 1}, std::pair{"KLM", 0}}) {
    GameWorld game(Size{1920, 1080}, false);
    write_entries(game, {{"letters_excluded_nw", std::string(stored)}});
    game.begin();
    game.world.step(10);
    EXPECT_EQ(global().param_vp_nv, flag) << stored;
  }
}

TEST(SaveFile, MissingKeysTakeTheirDefaults) {
  GameWorld game(Size{1920, 1080}, false);
  write_entries(game, {{"set_volume", 0.0}, {"fighter_progress_3", 5.0}});
  game.begin();
  global().param_prisna_kontrola = 1;  // a file from before the stricter check loads it as off
  game.world.step(10);
  const global_state& g = global();
  EXPECT_EQ(g.set_volume, 0);
  EXPECT_EQ(g.param_hnt, 1);
  EXPECT_EQ(g.param_prisna_kontrola, 0);
  EXPECT_EQ(g.param_ltr, 0);
  EXPECT_EQ(g.param_level, 1);
  EXPECT_EQ(g.fighter_progress[0], -1);
  EXPECT_EQ(g.fighter_progress[1], -2);
  EXPECT_EQ(g.fighter_progress[3], 5);
  EXPECT_EQ(g.achiev[0].earned, 0);
}

TEST(SaveFile, AValueOfTheWrongTypeOrOutOfRangeReadsAsItsDefault) {
  GameWorld game(Size{1920, 1080}, false);
  write_entries(game, {{"set_volume", 7.0},
                       {"letters_excluded", "ab"},
                       {"letters_excluded_nw", 3.0},
                       {"param_level", 2.5},
                       {"param_ltr", 26.0},
                       {"param_dia", std::string("1")},
                       {"fighter_progress_1", 10.0},
                       {"fighter_progress_2", -3.0},
                       {"achiev_4", 1.0},
                       {"achiev_5", 2.0},
                       {"param_hnt", 0.0}});
  test_support::LogCapture log;
  game.begin();
  game.world.step(10);
  const global_state& g = global();
  EXPECT_EQ(g.set_volume, 1);
  EXPECT_EQ(g.letters_excluded, "");
  EXPECT_EQ(g.letters_excluded_nw, "");
  EXPECT_EQ(g.param_level, 1);
  EXPECT_EQ(g.param_ltr, 0);
  EXPECT_EQ(g.param_dia, 1);
  EXPECT_EQ(g.fighter_progress[1], -2);
  EXPECT_EQ(g.fighter_progress[2], -2);
  EXPECT_EQ(g.achiev[4].earned, 1);
  EXPECT_EQ(g.achiev[5].earned, 0);
  EXPECT_EQ(g.param_hnt, 0);  // the good values are kept
  for (const char* key : {"set_volume", "letters_excluded", "letters_excluded_nw", "param_level", "param_ltr",
                          "param_dia", "fighter_progress_1", "fighter_progress_2", "achiev_5"})
    EXPECT_EQ(log.count_containing({"unusable value of", std::string(key) + ","}), 1u) << key;
  EXPECT_EQ(log.count_containing({"LOAD"}), 1u);
}

TEST(SaveFile, ATamperedFileIsKeptAsideAndTheGameStartsFresh) {
  GameWorld game(Size{1920, 1080}, false);
  write_entries(game, {{"set_volume", 0.0}, {"param_level", 2.0}});
  auto path = game.dir.path() / save_file_name;
  std::string text;
  {
    std::ifstream in(path);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  text.replace(text.find("2"), 1, "3");  // a parent's hand edit, seal unchanged
  std::ofstream(path) << text;
  test_support::LogCapture log;
  game.begin();
  game.world.step(10);
  EXPECT_EQ(global().set_volume, 1);
  EXPECT_EQ(global().param_level, 1);
  EXPECT_EQ(log.count_containing({"PRVNI SPUSTENI"}), 1u);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll.damaged"));
}

// The boot loop: a small file of nested arrays once overflowed the stack before it could
// be set aside, so every start crashed on it again.
TEST(SaveFile, ADeeplyNestedFileIsSetAsideAndTheGameStarts) {
  GameWorld game(Size{1920, 1080}, false);
  const auto path = game.dir.path() / save_file_name;
  std::ofstream(path) << "{\"data\":{\"set_volume\":" << std::string(50000, '[') << "}";
  test_support::LogCapture log;
  game.begin();
  game.world.step(200);
  EXPECT_EQ(log.count_containing({"PRVNI SPUSTENI"}), 1u);
  EXPECT_EQ(global().set_volume, 1);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll.damaged"));
  EXPECT_EQ(game.eng().screen(), "menu");
}

TEST(SaveFile, ABooleanWhereANumberBelongsCostsOnlyThatSetting) {
  GameWorld game(Size{1920, 1080}, false);
  std::ofstream(game.dir.path() / save_file_name)
      << test_support::sealed_text(R"({"set_volume":0,"param_level":true,"achiev_2":1})");
  test_support::LogCapture log;
  game.begin();
  game.world.step(10);
  EXPECT_EQ(global().set_volume, 0);
  EXPECT_EQ(global().param_level, 1);
  EXPECT_EQ(global().achiev[2].earned, 1);
  EXPECT_EQ(log.count_containing({"param_level", "left out"}), 1u);
  EXPECT_EQ(log.count_containing({"LOAD"}), 1u);
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / save_file_name));
}

TEST(SaveFile, SAVEIsLoggedOnlyWhenTheFileWasWritten) {
  GameWorld game;
  test_support::LogCapture log;
  save(game.eng());
  EXPECT_EQ(log.count_containing({"SAVE"}), 1u);
  std::filesystem::remove(game.dir.path() / save_file_name);
  std::filesystem::create_directory(game.dir.path() / save_file_name);  // a save cannot replace a folder
  save(game.eng());
  save(game.eng());
  EXPECT_EQ(log.count_containing({"SAVE"}), 1u);
  EXPECT_EQ(log.count_containing({"storage: cannot replace"}), 2u);
  // The parent is told once a run, with the folder to look at.
  ASSERT_EQ(game.world.backend.message_boxes.size(), 1u);
  EXPECT_EQ(game.world.backend.message_boxes[0],
            "Vrindla: Postup se teď neukládá: hru nejde uložit. Složka: " + game.dir.path().string());
}

// A save that is there but cannot be read (a socket in its place here; no permission
// elsewhere): the start values are played, the parent is told once, and no save of the
// run replaces it.
TEST(SaveFile, ASaveThatCannotBeReadIsSaidOnceAndNeverReplaced) {
  GameWorld game(Size{1920, 1080}, false);
  const auto path = game.dir.path() / save_file_name;
  int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(path.string().size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, path.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  test_support::LogCapture log;
  game.begin();
  game.world.step(10);
  ASSERT_EQ(game.world.backend.message_boxes.size(), 1u);
  EXPECT_EQ(game.world.backend.message_boxes[0],
            "Vrindla: Postup se teď neukládá: soubor s uloženou hrou nejde přečíst, a proto ho hra nepřepíše. Složka: " +
                game.dir.path().string());
  global().set_volume = 0;
  save(game.eng());
  save(game.eng());
  EXPECT_EQ(game.world.backend.message_boxes.size(), 1u);
  EXPECT_EQ(log.count_containing({"SAVE"}), 0u);
  EXPECT_TRUE(std::filesystem::is_socket(path));
  ::close(sock);
}

// Running out of memory anywhere in the game's load, allocation by allocation (each in
// a child of its own, as the JSON library may end the program at a few): the good file
// is never set aside, and a run that could not read it never replaces it.
TEST(SaveFile, AFailedAllocationWhileLoadingKeepsTheFileAndItsProgress) {
  GameWorld game(Size{1920, 1080}, false);
  write_entries(game, {{"set_volume", 0.0}, {"param_level", 3.0}, {"achiev_2", 1.0}});
  const auto path = game.dir.path() / save_file_name;
  std::string good;
  {
    std::ifstream in(path, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  int kept = 0;
  // Every one of the first few hundred allocations, then a sample thinning out (each
  // child is a whole copy of the game; thousands of them outlast a busy test run).
  for (std::int64_t nth = 1; nth < 100000; nth += nth < 300 ? 1 : nth / 40) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      set_log_sink(nullptr);
      set_log_printing(false);
      bool tripped = false;
      {
        test_support::FailingNew failing(nth);
        load(game.eng());
        tripped = failing.tripped();
      }
      const global_state& g = global();
      const bool loaded = g.set_volume == 0 && g.param_level == 3 && g.achiev[2].earned == 1;
      if (!loaded && !g.save_file_kept_unread) ::_exit(2);  // progress lost and the file open to a save
      global().param_level = 2;
      save(game.eng());  // a save after a failed load leaves the file alone
      ::_exit(!tripped ? 0 : g.save_file_kept_unread ? 1 : 3);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) break;
    ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << "allocation " << nth;
    std::ifstream in(path, std::ios::binary);
    ASSERT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), good) << "allocation " << nth;
    kept += WIFEXITED(status) && WEXITSTATUS(status) == 1;
  }
  EXPECT_GT(kept, 10);
  EXPECT_FALSE(std::filesystem::exists(game.dir.path() / "vrindla.dll.damaged"));
}

// Copies of the game on one data folder with the folder's lock out of the way (these
// worlds never take it): one plays the recorded balloon round while two others each
// toggle the sound switch 1,000 times, each toggle a save. A reader among them only
// ever finds a whole, sealed file.
TEST(SaveFile, GamesSavingIntoOneFolderNeverLeaveAHalfWrittenFile) {
  test_support::TempDir shared;
  const auto path = shared.path() / save_file_name;
  auto run_child = [&](const std::function<void(GameWorld&)>& play) {
    pid_t child = ::fork();
    if (child != 0) return child;
    set_log_sink(nullptr);
    set_log_printing(false);
    auto game = std::make_unique<GameWorld>();
    game->eng().set_data_dir(shared.path().string());
    play(*game);
    game.reset();  // its own folder goes; _exit runs no destructors
    ::_exit(0);
  };
  auto toggle = [](GameWorld& game) {
    game.world.step(250);  // on the menu
    auto* sw = game.eng().first<button_volume_controll>();
    if (!sw) ::_exit(1);
    for (int k = 0; k < 1000; ++k) sw->on_press();
  };
  const pid_t toggler = run_child(toggle), second_toggler = run_child(toggle);
  const pid_t player = run_child([](GameWorld& game) {
    std::ifstream in(std::string(VRINDLA_SOURCE_DIR) + "/tests/scripts/balloons_16x9.script");
    Script script = parse_script(std::string(std::istreambuf_iterator<char>(in), {}));
    if (!script.error.empty()) ::_exit(1);
    static bool finished = false;  // the round reached its result panel
    set_log_sink([](std::string_view line) { finished = finished || line.find("Dokonceno na: 5") != line.npos; });
    int frame = 0;
    for (const ScriptOp& op : script.ops)
      for (int k = 0; op.kind == ScriptOp::Kind::frame && k < op.frames; ++k) {
        if (auto event = op.event_at(k)) game.eng().push_input(*event);
        game.world.step(1);
        // The play was recorded with the sound on, whatever the togglers had saved when it loaded.
        if (++frame == 11) global().set_volume = 1;
      }
    if (!finished) ::_exit(2);
  });
  ASSERT_GT(toggler, 0);
  ASSERT_GT(second_toggler, 0);
  ASSERT_GT(player, 0);
  const ProtectedStorage storage(shared.path().string());
  int reads = 0, bad = 0, running = 3;
  pid_t children[] = {toggler, second_toggler, player};
  while (running > 0) {
    if (std::filesystem::exists(path)) {
      std::ifstream in(path, std::ios::binary);
      std::string reason;
      ++reads;
      bad += !storage.parse(std::string(std::istreambuf_iterator<char>(in), {}), reason).has_value();
    }
    for (pid_t& child : children) {
      int status = 0;
      if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "child " << child << " ended with " << status;
        child = 0, --running;
      }
    }
  }
  EXPECT_EQ(bad, 0) << "of " << reads << " reads";
  EXPECT_GT(reads, 50);
}

}  // namespace

// A file from before the marked letters has none of their keys: every exercise plays the
// 26 letters as it did; a set that is not of marked letters costs only its key.
TEST(SaveFile, AnOlderFileLoadsWithTheMarkedLettersOffAndABadSetCostsOnlyItsKey) {
  GameWorld game;
  global_state& g = global();
  g.param_hacky.fill(1), g.param_hacky_turnaj = 1, g.param_ltr_hacky = 7, g.letters_excluded_nw_hacky = "Č";
  StoredEntries old = {{"param_ltr", 3.0}, {"letters_excluded_nw", std::string("AB")}};
  apply_save_entries(old);
  for (int id = 1; id < 12; ++id) EXPECT_EQ(g.param_hacky[std::size_t(id)], 0) << id;
  EXPECT_EQ(g.param_hacky_turnaj, 0);
  EXPECT_EQ(g.param_ltr_hacky, 0);
  EXPECT_EQ(g.letters_excluded_nw_hacky, "");
  EXPECT_EQ(g.param_ltr, 3);
  for (const char* bad : {"C", "Č Č", "Č  Ř", "č", "CH X", " Ř"}) {
    old = {{"letters_excluded_nw_hacky", std::string(bad)}, {"param_hacky_5", 1.0}};
    apply_save_entries(old);
    EXPECT_EQ(g.letters_excluded_nw_hacky, "") << bad;
    EXPECT_EQ(g.param_hacky[5], 1) << bad;
  }
  old = {{"letters_excluded_nw_hacky", std::string("Č Ř CH Ž")}};
  apply_save_entries(old);
  EXPECT_EQ(g.letters_excluded_nw_hacky, "Č Ř CH Ž");
}
