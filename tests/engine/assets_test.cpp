// The runtime asset folder the build writes: every name the engine and game expect is
// there and its file exists; a broken manifest line is skipped, not fatal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

using namespace engine;

// Checks the asset folder through Assets: load reads a manifest, and afterwards names give ids,
// ids give info records, and the records name files on disk. The first two tests read
// Assets::default_dir(), so the folder must be built before they run. The last writes a small
// manifest of its own in a temporary folder and compares the lookups and the log with it.
TEST(Assets, TheBuiltFolderHasTheFontSetAndEveryListedFile) {
  Assets assets;
  ASSERT_TRUE(assets.load(Assets::default_dir()));
  for (const char* font : {"H0", "H1", "H2", "H3", "H4", "H5", "letter", "story"})
    EXPECT_GE(assets.font(font), 0) << font;
  // H0 is the largest and H5 the smallest.
  const char* sizes[] = {"H0", "H1", "H2", "H3", "H4", "H5"};
  // Compares neighbours, so k stops at 4, where k + 1 reaches H5; two equal sizes fail too.
  for (int k = 0; k < 5; ++k)
    EXPECT_GT(assets.font_info(assets.font(sizes[k]))->pixel_size, assets.font_info(assets.font(sizes[k + 1]))->pixel_size);
  for (auto& s : assets.sprites()) {
    EXPECT_TRUE(std::filesystem::exists(assets.path(s.file))) << s.name;
    EXPECT_GT(s.frame_w, 0) << s.name;
  }
  for (auto& f : assets.fonts()) EXPECT_TRUE(std::filesystem::exists(assets.path(f.file))) << f.name;
  for (auto& c : assets.sounds()) {
    EXPECT_TRUE(std::filesystem::exists(assets.path(c.file))) << c.name;
    EXPECT_GT(c.duration_ms, 0) << c.name;
  }
  auto words = assets.read_lines("spell.dll");
  ASSERT_TRUE(words.has_value());
  EXPECT_EQ(words->back(), "END");
}

// Another user of the same install must get the pictures, sounds and fonts too.
TEST(Assets, EveryBuiltFileIsReadableByEveryUser) {
  namespace fs = std::filesystem;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Assets::default_dir())) {
    if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
    ++files;
    EXPECT_NE(entry.status().permissions() & fs::perms::others_read, fs::perms::none) << entry.path();
  }
  EXPECT_GT(files, 10);
  // The mask leaves the nine read, write and execute bits, which must be exactly owner read and
  // write, everyone else read.
  EXPECT_EQ(fs::status(fs::path(Assets::default_dir()) / "manifest.txt").permissions() & fs::perms::all,
            fs::perms(0644));
}

TEST(Assets, ABrokenLineIsSkippedAndTextFilesKeepTheirBytes) {
  test_support::TempDir dir;
  {
    // The streams close at the end of this block, so their buffered text is on disk before load
    // reads it.
    std::ofstream m(dir.path() / "manifest.txt");
    m << "# comment\nsprite ok pictures/ok.png 1 10 10 5 5\nsprite broken pictures/b.png one\n"
         "sound ding sounds/ding.ogg 120\nmystery x\n";
    std::ofstream t(dir.path() / "list.txt", std::ios::binary);
    // 0xff is never valid in UTF-8, so getting it back shows the bytes are not decoded; "\r\n" and
    // "\n" both end a line, and END needs neither.
    t << "kůň\r\nżółw\xff\nEND";
  }
  // Must exist before load to catch its messages.
  test_support::LogCapture log;
  Assets assets;
  ASSERT_TRUE(assets.load(dir.path().string()));
  EXPECT_GE(assets.sprite("ok"), 0);
  EXPECT_EQ(assets.sprite("broken"), -1);
  EXPECT_EQ(assets.sound_info(assets.sound("ding"))->duration_ms, 120);
  EXPECT_EQ(log.count_containing({"bad manifest line 3"}), 1u);
  EXPECT_EQ(log.count_containing({"bad manifest line 5"}), 1u);
  auto lines = assets.read_lines("list.txt");
  ASSERT_TRUE(lines.has_value());
  EXPECT_EQ(*lines, (std::vector<std::string>{"kůň", "żółw\xff", "END"}));
  EXPECT_FALSE(assets.read_lines("missing.txt").has_value());

  // After a failed load, lookups still answer -1.
  Assets none;
  EXPECT_FALSE(none.load((dir.path() / "nowhere").string()));
  EXPECT_EQ(none.sprite("ok"), -1);
  EXPECT_EQ(none.sprite("ok"), -1);
  EXPECT_EQ(none.sound("ding"), -1);
  EXPECT_EQ(log.count_containing({"Missing picture: ok"}), 1u);  // said once, however often asked
  EXPECT_EQ(log.count_containing({"Missing clip: ding"}), 1u);
}
