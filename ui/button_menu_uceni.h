#pragma once
// Opens the learning submenu.
#include "ui/button_goto.h"

inline constexpr goto_target menu_uceni_target{"ZÁBAVNÉ UČENÍ", "submenu"};
using button_menu_uceni = button_goto_to<menu_uceni_target>;
