#pragma once
// The dark blue of captions and of texts on white panels and cards, one colour wherever
// it appears (and one name: sources of a target are compiled together in batches).
#include "engine/types.h"

inline constexpr engine::Colour dark_blue = engine::rgb(0x001938);
