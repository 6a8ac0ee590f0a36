// The window's first size and the size kept between runs.
#include "engine/sdl/window_state.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.h"

using namespace engine;

// Checks that fit_window scales the desktop's shape into 85% of the usable area, and that a saved
// window state reads back while malformed files give nothing.
TEST(WindowState, TheFirstWindowHasTheDesktopsShapeInMostOfIt) {
  struct Case {
    Size usable, desktop, window;
  };
  // A panel takes some of the height: the shape is still the desktop's, not the usable area's.
  for (auto [usable, desktop, window] :
       {Case{{1280, 720}, {1280, 720}, {1088, 612}}, Case{{1920, 1050}, {1920, 1080}, {1585, 892}},
        Case{{1280, 1024}, {1280, 1024}, {1088, 870}}, Case{{1280, 994}, {1280, 1024}, {1055, 844}},
        Case{{1024, 1366}, {1024, 1366}, {870, 1160}}, Case{{2560, 1080}, {2560, 1080}, {2176, 918}},
        Case{{1440, 1080}, {0, 0}, {1224, 688}}}) {
    Size got = fit_window(usable, desktop);
    EXPECT_EQ(got, window) << usable.w << "x" << usable.h;
    // The 1 leaves room for rounding. For 1920x1050 usable, 1050 * 0.85 = 892.5 gives height 892,
    // and 892 * 1920 / 1080 gives width 1585.
    EXPECT_LE(got.w, usable.w * 0.85 + 1);
    EXPECT_LE(got.h, usable.h * 0.85 + 1);
    // A 0x0 desktop has no ratio to compare; its case expects 16:9, 1224x688.
    if (desktop.w > 0) {
      EXPECT_NEAR(double(got.w) / got.h, double(desktop.w) / desktop.h, 0.005);
    }
  }
}

TEST(WindowState, TheKeptSizeComesBackAndAnUnusableFileIsIgnored) {
  test_support::TempDir dir;
  // Must run before the save, while the new directory holds no state.
  EXPECT_FALSE(load_window_state(dir.path().string()));
  save_window_state(dir.path().string(), WindowState{{1366, 700}, true});
  auto kept = load_window_state(dir.path().string());
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->size, (Size{1366, 700}));
  EXPECT_TRUE(kept->fullscreen);
  for (const char* text : {"", "800", "800 600 2", "10 10 0", "99999 600 0", "wide tall 0"}) {
    // The temporary stream truncates the previous text and closes at the semicolon, so the load
    // below reads the whole new text.
    std::ofstream(dir.path() / window_state_file) << text;
    EXPECT_FALSE(load_window_state(dir.path().string())) << text;
  }
}
