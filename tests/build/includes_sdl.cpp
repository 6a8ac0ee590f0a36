// Game code that reaches for SDL past the engine: this file must not compile with the
// game's settings (its test expects the guard's message). Not part of any binary.
#include <SDL.h>
#include <SDL2/SDL_mixer.h>
