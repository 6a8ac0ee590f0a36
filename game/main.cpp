// The game binary.
#include "core/crash_report.h"
#include "engine/sdl/app.h"
#include "game/screens.h"
#include "ui/controller_intro.h"

int main(int argc, char** argv) {
  install_start_up_report();  // before anything else can fail
  return engine::run_app(argc, argv, start_game,
                         {{controller_intro::title_picture, controller_intro::logo_picture}, {controller_intro::opening_clip}});
}
