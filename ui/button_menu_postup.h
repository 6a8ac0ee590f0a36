/*
 * Builds the button's type from a target with a caption offset.
 */
#pragma once
// Opens the record book.
#include "ui/button_goto.h"

inline constexpr goto_target menu_postup_target{"ŽÁKOVSKÁ\nKNÍŽKA", "procvicovani_seznam_zakovska", -12};
using button_menu_postup = button_goto_to<menu_postup_target>;
