/*
 * Describes a whole menu button by its target alone.
 */
#pragma once
// Opens the story library.
#include "ui/button_goto.h"

inline constexpr goto_target menu_pohadkar_target{"Pohádkář", "procvicovani_seznam_pohadkar"};
using button_menu_pohadkar = button_goto_to<menu_pohadkar_target>;
