#pragma once
// Where the save file lives on a Linux desktop, by the XDG rules: a value of
// XDG_DATA_HOME that is empty or relative counts as unset.
#include <string>

namespace engine {

// $XDG_DATA_HOME/vrindla, else $HOME/.local/share/vrindla; "" when neither gives an
// absolute folder (the caller then asks for --data-dir rather than guessing).
std::string user_data_dir(const char* xdg_data_home, const char* home);

}  // namespace engine
