/*
 * Makes the button a type of its own through its target.
 */
#pragma once
// Opens the exercise list.
#include "ui/button_goto.h"

inline constexpr goto_target menu_procvicovani_target{"Procvičování", "procvicovani_seznam"};
using button_menu_procvicovani = button_goto_to<menu_procvicovani_target>;
