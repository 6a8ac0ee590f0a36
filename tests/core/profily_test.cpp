// Children on one device: today's single save is the first child unchanged, each child
// keeps its own sealed file, switching brings back that child's settings and sound, and a
// deleted child's file waits one more start before it goes.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/profily.h"
#include "core/save_file.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"

using namespace engine;
using test_support::GameWorld;
namespace fs = std::filesystem;

namespace {

// A save written by the game before it knew of more than one child: a balloon round, a
// tournament, strict writing ticked, the sound switch off.
const fs::path old_save = fs::path(VRINDLA_SOURCE_DIR) / "tests/core/data/vrindla_1_0_22.dll";

GameWorld& started(GameWorld& game) {
  game.begin();
  game.world.step(11);  // the load is 10 frames after start
  return game;
}

TEST(Profily, TodaysSaveCopiedIntoAFreshFolderLoadsAsTheFirstChildWithEveryValueKept) {
  GameWorld game(Size{1920, 1080}, false);
  fs::copy(old_save, game.dir.path() / save_file_name);
  StorageLoad stored = ProtectedStorage(game.dir.path().string()).load(save_file_name);
  ASSERT_EQ(stored.status, StorageLoad::Status::ok);
  started(game);

  const global_state& g = global();
  ASSERT_EQ(g.profily.size(), 1u);
  EXPECT_EQ(g.profil_aktivni, 1);
  EXPECT_EQ(current_save_name(), "vrindla.dll");
  // Every key of the old file reads back as it was stored, and the values the game
  // showed then are the ones it has now.
  StoredEntries now = save_entries();
  for (const auto& [key, value] : stored.entries) {
    const StoredValue* mine = find_entry(now, key);
    ASSERT_NE(mine, nullptr) << key;
    EXPECT_EQ(*mine, value) << key;
  }
  EXPECT_EQ(g.set_volume, 0);
  EXPECT_EQ(g.param_prisna_kontrola, 1);
  EXPECT_EQ(g.fighter_progress[0], 8);
  EXPECT_EQ(g.fighter_progress[1], -1);
  EXPECT_EQ(g.achiev[4].earned, 1);
  EXPECT_EQ(g.achiev[12].earned, 1);
  EXPECT_TRUE(g.app_is_review);
  // The new parts of the sound start on and loud; nothing new is written for one child.
  EXPECT_EQ(std::vector<int>({g.zvuk_hlas, g.zvuk_efekty, g.zvuk_hudba}), std::vector<int>({1, 1, 1}));
  EXPECT_EQ(std::vector<int>({g.hlasitost_hlas, g.hlasitost_efekty, g.hlasitost_hudba}),
            std::vector<int>({100, 100, 100}));
  EXPECT_FALSE(fs::exists(game.dir.path() / profily_file_name));
  game.world.step(200);
  EXPECT_EQ(ProtectedStorage(game.dir.path().string()).load(save_file_name).entries, stored.entries);
}

TEST(Profily, EachChildHasItsOwnFileAndSwitchingBringsBackItsSettingsAndSound) {
  GameWorld game(Size{1920, 1080}, false);
  started(game);
  Engine& e = game.eng();
  global_state& g = global();
  g.set_volume = 0;
  g.achiev[4].earned = 1;
  g.hlasitost_efekty = 30;
  save(e);

  int second = pridej_profil(e, "Ema", 3);
  ASSERT_EQ(second, 2);
  EXPECT_TRUE(fs::exists(game.dir.path() / "vrindla_2.dll"));
  EXPECT_EQ(g.profil_aktivni, 1);  // adding a child does not change who plays
  EXPECT_EQ(g.set_volume, 0);

  prepni_profil(e, second);
  EXPECT_EQ(current_save_name(), "vrindla_2.dll");
  EXPECT_EQ(g.set_volume, 1);
  EXPECT_EQ(g.achiev[4].earned, 0);
  EXPECT_EQ(g.hlasitost_efekty, 100);
  g.fighter_progress[0] = 9;
  g.zvuk_hudba = 0;
  save(e);

  prepni_profil(e, 1);
  EXPECT_EQ(g.set_volume, 0);
  EXPECT_EQ(g.achiev[4].earned, 1);
  EXPECT_EQ(g.fighter_progress[0], -1);
  EXPECT_EQ(g.zvuk_hudba, 1);
  EXPECT_FLOAT_EQ(e.audio().group_level(2), 0.3f);  // the effects at the first child's volume

  // A restart comes back to the child who played last, with the names and animals.
  prepni_profil(e, second);
  GameWorld again(Size{1920, 1080}, false);
  for (const auto& f : fs::directory_iterator(game.dir.path())) fs::copy(f.path(), again.dir.path() / f.path().filename());
  started(again);
  ASSERT_EQ(global().profily.size(), 2u);
  EXPECT_EQ(global().profil_aktivni, 2);
  EXPECT_EQ(global().profily[1].jmeno, "Ema");
  EXPECT_EQ(global().profily[1].zvire, 3);
  EXPECT_EQ(global().fighter_progress[0], 9);
  EXPECT_EQ(global().zvuk_hudba, 0);
  EXPECT_FLOAT_EQ(again.eng().audio().group_level(3), 0.0f);
}

TEST(Profily, NoMoreThanFourChildrenAndOnlyNamesAParentCanType) {
  GameWorld game(Size{1920, 1080}, false);
  started(game);
  Engine& e = game.eng();
  struct Case {
    const char* name;
    bool ok;
  };
  for (const Case& c : {Case{"Ema", true}, Case{"Šárka Ďurišová", true}, Case{"abcdefghijklmnopqrst", true},
                        Case{"abcdefghijklmnopqrstu", false}, Case{"", false}, Case{" Ema", false},
                        Case{"Ema ", false}, Case{"Ema  Eva", false}, Case{"Ema1", false}, Case{"Ema/..", false}})
    EXPECT_EQ(platne_jmeno(c.name), c.ok) << c.name;
  EXPECT_EQ(pridej_profil(e, "Ema1", 0), 0);
  EXPECT_EQ(pridej_profil(e, "Adam", 0), 2);
  EXPECT_EQ(pridej_profil(e, "Bára", 1), 3);
  EXPECT_EQ(pridej_profil(e, "Cyril", 2), 4);
  EXPECT_EQ(pridej_profil(e, "Dana", 3), 0);
  EXPECT_EQ(global().profily.size(), 4u);
  EXPECT_TRUE(uprav_profil(e, 3, "Barbora", 7));
  EXPECT_FALSE(uprav_profil(e, 3, "", 7));
  EXPECT_EQ(najdi_profil(3)->jmeno, "Barbora");
  EXPECT_EQ(najdi_profil(3)->zvire, 7);
}

TEST(Profily, ADeletedChildsFileIsSetAsideForOneMoreStartAndTheLastChildStays) {
  test_support::TempDir folder;
  auto start = [&] {
    auto game = std::make_unique<GameWorld>(Size{1920, 1080}, false);
    game->eng().set_data_dir(folder.path().string());
    started(*game);
    return game;
  };
  {
    auto game = start();
    Engine& e = game->eng();
    ASSERT_EQ(pridej_profil(e, "Ema", 1), 2);
    prepni_profil(e, 2);
    global().achiev[0].earned = 1;
    EXPECT_FALSE(smaz_profil(e, 7));
    ASSERT_TRUE(smaz_profil(e, 2));  // the one playing: the first child plays on
    EXPECT_EQ(global().profil_aktivni, 1);
    EXPECT_EQ(global().achiev[0].earned, 0);
    EXPECT_FALSE(smaz_profil(e, 1));  // never the last one
    EXPECT_FALSE(fs::exists(folder.path() / "vrindla_2.dll"));
    ASSERT_TRUE(fs::exists(folder.path() / "vrindla_2.dll.smazany"));
    // What the deleted child had earned went into the file set aside.
    StorageLoad aside = ProtectedStorage(folder.path().string()).load("vrindla_2.dll.smazany");
    EXPECT_EQ(std::get<double>(*find_entry(aside.entries, "achiev_0")), 1.0);
  }
  {
    auto game = start();
    EXPECT_EQ(global().profily.size(), 1u);
    EXPECT_TRUE(fs::exists(folder.path() / "vrindla_2.dll.smazany"));
  }
  {
    auto game = start();
    EXPECT_FALSE(fs::exists(folder.path() / "vrindla_2.dll.smazany"));
  }
}

TEST(Profily, AChildsFileIsFoundWhenTheListOfChildrenIsLost) {
  GameWorld game(Size{1920, 1080}, false);
  ProtectedStorage storage(game.dir.path().string());
  ASSERT_TRUE(storage.save("vrindla.dll", {{"set_volume", 1.0}}));
  ASSERT_TRUE(storage.save("vrindla_3.dll", {{"set_volume", 0.0}}));
  ASSERT_TRUE(fs::exists(game.dir.path() / "vrindla_3.dll"));
  started(game);
  ASSERT_EQ(global().profily.size(), 2u);
  EXPECT_EQ(global().profily[1].slot, 3);
  EXPECT_EQ(global().profil_aktivni, 1);
  prepni_profil(game.eng(), 3);
  EXPECT_EQ(global().set_volume, 0);
}

}  // namespace
