// The game binary.
#include "game/screens.h"
#include "engine/sdl/app.h"

int main(int argc, char** argv) { return engine::run_app(argc, argv, start_game); }
