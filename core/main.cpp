// The game binary.
#include "core/screens.h"
#include "engine/sdl/app.h"

int main(int argc, char** argv) { return engine::run_app(argc, argv, start_game); }
