#pragma once
// A test suite that draws with the SDL backend offscreen: SDL and its font and picture
// libraries are brought up once for the suite, with no display; each test has the built
// assets loaded, with the log quiet while it runs.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/log.h"

namespace test_support {

class OffscreenSdl : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(SDL_INIT_VIDEO);
    TTF_Init();
    IMG_Init(IMG_INIT_PNG);
  }
  static void TearDownTestSuite() {
    IMG_Quit();
    TTF_Quit();
    SDL_Quit();
  }
  void SetUp() override {
    engine::set_log_printing(false);
    assets.load(engine::Assets::default_dir());
  }
  void TearDown() override { engine::set_log_printing(true); }

  engine::Assets assets;
};

}  // namespace test_support
