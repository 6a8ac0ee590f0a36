#pragma once
// The children who play on one device: up to four, each with a name, an animal and a
// save file of its own. The list and whose game it is live in "profily.dll", sealed
// like a save. A device that never had the list has one child, the first, whose file is
// the single save "vrindla.dll" of old, read as it always was.
#include <string>

#include "core/global_state.h"
#include "engine/engine.h"

inline constexpr int profily_max = 4;
inline constexpr int zvirata_count = 8;
inline constexpr const char* profily_file_name = "profily.dll";
inline constexpr std::size_t jmeno_max_letters = 20;

// The save file of a slot: "vrindla.dll" for the first, "vrindla_K.dll" for the others.
std::string profil_file_name(int slot);
// The picture of an animal 0..7.
std::string zvire_sprite(int zvire);
// The animal's Czech name ("liška"), for the log and the tests.
const char* zvire_nazev(int zvire);

// Reads the list: global().profily and profil_aktivni. A slot whose save file exists
// is a child even when the list forgot it; with no list and no files, one child in slot 1.
// Files set aside when their child was deleted are removed one start later.
void load_profily(engine::Engine& e);
// Writes the list (never the children's saves).
void save_profily(engine::Engine& e);

// The child who plays now; never null.
const profil_ditete* aktivni_profil();
const profil_ditete* najdi_profil(int slot);

// A name a parent may give: 1 to 20 letters and spaces, at least one letter, no space at
// either end nor two together.
bool platne_jmeno(const std::string& jmeno);
// One of the Czech alphabet's 41 letters, either case.
bool je_pismeno_jmena(const std::string& c);

// A new child in the first free slot with its file of start values; its slot, or 0 when
// four children are there already or the name is not a valid one.
int pridej_profil(engine::Engine& e, const std::string& jmeno, int zvire);
// A new name and animal for a child; false when the name is not valid.
bool uprav_profil(engine::Engine& e, int slot, const std::string& jmeno, int zvire);
// Removes a child from the list; its file is set aside, not destroyed, for one more
// start. The last child cannot be removed. When it was the one playing, the first of the
// others plays on. False when nothing was removed.
bool smaz_profil(engine::Engine& e, int slot);
// Saves the child who plays, then makes `slot` the one: its settings, progress and sound
// come from its file. The caller returns to the main menu.
void prepni_profil(engine::Engine& e, int slot);
