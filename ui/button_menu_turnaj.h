/*
 * Ties a caption and a screen name into one button type.
 */
#pragma once
// Opens the tournament list.
#include "ui/button_goto.h"

inline constexpr goto_target menu_turnaj_target{"PÍSMENKOVÝ\nTURNAJ", "procvicovani_seznam_fighter"};
using button_menu_turnaj = button_goto_to<menu_turnaj_target>;
