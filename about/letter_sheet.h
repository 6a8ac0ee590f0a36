#pragma once
// The letter map on paper: a first page with the map as the screen shows it, then a
// tracing sheet for the letters the child is unsure of, each large with its strokes
// numbered in writing order, dotted copies to trace and its picture word.
#include <string>

#include "core/letter_record.h"
#include "engine/engine.h"

inline constexpr const char* letter_sheet_name = "mapa_pismen.pdf";

// Writes the sheet into the data folder; its full path, or "" when it could not be written.
std::string write_letter_sheet(engine::Engine& e, const letter_record& record, int today);
