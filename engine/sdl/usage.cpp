/*
 * Builds the two texts the command line can answer with, as plain strings that the caller prints.
 * Nothing here reads options, so a changed option or default has to be changed in this text by
 * hand as well.
 */
#include "engine/sdl/usage.h"

namespace engine {

// The adjacent literals join into one string, so a comma between them would break it; each line
// carries its own newline, and the spaces inside the quotes keep the columns aligned.
std::string usage_text() {
  return "Usage: vrindla [OPTIONS]\n"
         "A touch game that teaches pre-school and first-grade children the Czech alphabet.\n"
         "\n"
         "  --headless       offscreen: the software renderer draws to a surface with no display;\n"
         "                   sound runs on a virtual clock of frames\n"
         "  --display WxH    the display size the canvas adapts to (default: the real display;\n"
         "                   1920x1080 headless)\n"
         "  --seed N         seed of the random generator (default: a varying seed)\n"
         "  --data-dir DIR   where the save file, the window size and the logs live\n"
         "                   (default: ~/.local/share/vrindla)\n"
         "  --script FILE    drive the game from a script; the game quits at its end\n"
         "  --trace-sound    log 'sound: play NAME ...' and 'sound: stop NAME' lines\n"
         "  --fullscreen     start full-screen (F11 toggles; Escape on the main menu leaves it)\n"
         "  --assets DIR     the runtime asset folder (default: beside the binary, or the installed one)\n"
         "  --renderer auto|software|accelerated\n"
         "                   the window's renderer (default auto, or VRINDLA_RENDERER): auto takes\n"
         "                   the accelerated one on a GPU, SDL's software one on a software rasteriser\n"
         "  -h, --help       print this and exit\n"
         "  --version        print the version and exit\n"
         "\n"
         "Relative paths are taken from the current folder. Escape acts as the Back key.\n";
}

// Starting from a std::string makes each + join text, which two bare literals cannot do.
std::string version_text() { return std::string("vrindla ") + VRINDLA_VERSION + "\n"; }

}  // namespace engine
