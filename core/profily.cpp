/*
 * Keeps the list of children on a device and decides which save file the game reads and writes.
 * The list lives in global(): profily in slot order, the playing slot in profil_aktivni, and
 * profily_kos with the files set aside after a deletion. load_profily fills it, and a change to it
 * ends in save_profily, which writes it whole. Changing the child has a fixed order: save, set
 * profil_aktivni, reset the globals to start values, then load_child.
 */
#include "core/profily.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "core/save_file.h"
#include "core/sound_levels.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "language/letters.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* zvirata[zvirata_count] = {"liška", "sova", "ježek", "zajíc", "medvěd", "kočka", "žába", "myška"};
constexpr const char* kos_suffix = ".smazany";
constexpr std::size_t kos_max = 8;  // a parent deleting children in a loop must not fill the folder

int read_int(const StoredEntries& m, const std::string& key, int fallback, int lo, int hi) {
  const StoredValue* v = find_entry(m, key);
  const double* d = v ? std::get_if<double>(v) : nullptr;
  // The range is tested before the cast, since converting a double that does not fit an int is
  // undefined. A NaN fails the floor comparison and gives the fallback.
  if (!d || *d != std::floor(*d) || *d < lo || *d > hi) return fallback;
  return static_cast<int>(*d);
}

std::string read_text(const StoredEntries& m, const std::string& key) {
  const StoredValue* v = find_entry(m, key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string{};
}

bool file_there(Engine& e, const std::string& name) {
  std::error_code ec;
  return fs::symlink_status(fs::path(e.data_dir()) / name, ec).type() != fs::file_type::not_found && !ec;
}

std::string key(int slot, const char* field) { return "profil_" + std::to_string(slot) + field; }

// Only files this list set aside are ever removed.
bool is_kos_name(const std::string& name) {
  return name.rfind("vrindla", 0) == 0 && name.find(kos_suffix) != std::string::npos &&
         name.find('/') == std::string::npos;
}

// Each load_profily takes one step: a file set aside with 1 is kept and noted as 0, and the next
// load removes it. Switching children calls only load_child, so it uses up no step.
void empty_kos(Engine& e) {
  global_state& g = global();
  bool changed = false;
  std::vector<std::pair<std::string, int>> kept;
  for (auto& [name, starts] : g.profily_kos) {
    if (!is_kos_name(name)) {
      changed = true;
      continue;
    }
    if (starts > 0) {
      kept.emplace_back(name, starts - 1);
    } else {
      std::error_code ec;
      fs::remove(fs::path(e.data_dir()) / name, ec);
      log_line("Profiles: removed " + name + " of a child deleted before");
    }
    changed = true;
  }
  g.profily_kos = std::move(kept);
  // With nothing in profily_kos the list is not written, so a list file that could not be read is
  // left as it is by the load.
  if (changed) save_profily(e);
}

}  // namespace

bool je_pismeno_jmena(const std::string& c) {
  std::string capital = s2v(c);
  if (capital.size() == 1) return capital[0] >= 'A' && capital[0] <= 'Z';
  for (const char* accented : {"Á", "Č", "Ď", "É", "Ě", "Í", "Ň", "Ó", "Ř", "Š", "Ť", "Ú", "Ů", "Ý", "Ž"})
    if (capital == accented) return true;
  return false;
}

std::string profil_file_name(int slot) {
  // Slot 2 gives "vrindla_2.dll". is_kos_name asks for the same beginning, so a file named
  // otherwise would, once set aside, be dropped from the list and never removed.
  return slot <= 1 ? std::string(save_file_name) : "vrindla_" + std::to_string(slot) + ".dll";
}

std::string zvire_sprite(int zvire) { return "spr_zvire_" + std::to_string(std::clamp(zvire, 0, zvirata_count - 1)); }

const char* zvire_nazev(int zvire) { return zvirata[std::clamp(zvire, 0, zvirata_count - 1)]; }

void load_profily(Engine& e) {
  global_state& g = global();
  StorageLoad list = ProtectedStorage(e.data_dir()).load(profily_file_name);
  const StoredEntries none;
  // A list that is missing or unreadable counts as empty, and the children are then found by their
  // files alone.
  const StoredEntries& m = list.status == StorageLoad::Status::ok ? list.entries : none;
  g.profily.clear();
  for (int slot = 1; slot <= profily_max; ++slot) {
    bool listed = read_int(m, key(slot, ""), 0, 0, 1) == 1;
    if (!listed && !file_there(e, profil_file_name(slot))) continue;
    profil_ditete p;
    p.slot = slot;
    p.jmeno = read_text(m, key(slot, "_jmeno"));
    if (!p.jmeno.empty() && !platne_jmeno(p.jmeno)) p.jmeno.clear();
    // Without a stored animal, slots 1 to 4 get animals 0 to 3, so the children still look
    // different.
    p.zvire = read_int(m, key(slot, "_zvire"), slot - 1, 0, zvirata_count - 1);
    g.profily.push_back(p);
  }
  if (g.profily.empty()) g.profily.push_back(profil_ditete{});
  g.profil_aktivni = read_int(m, "aktivni", g.profily.front().slot, 1, profily_max);
  if (!najdi_profil(g.profil_aktivni)) g.profil_aktivni = g.profily.front().slot;
  g.profily_kos.clear();
  for (std::size_t k = 0; k < kos_max; ++k) {
    std::string name = read_text(m, "kos_" + std::to_string(k));
    if (!name.empty()) g.profily_kos.emplace_back(name, read_int(m, "kos_" + std::to_string(k) + "_starty", 0, 0, 1));
  }
  if (g.profily.size() > 1 || list.status == StorageLoad::Status::ok)
    log_line("Profiles: " + std::to_string(g.profily.size()) + ", playing " + std::to_string(g.profil_aktivni));
  // Comes last because it may call save_profily, which writes the list from the globals filled
  // above.
  empty_kos(e);
}

void save_profily(Engine& e) {
  const global_state& g = global();
  StoredEntries m = {{"aktivni", double(g.profil_aktivni)}};
  for (const profil_ditete& p : g.profily) {
    m.emplace_back(key(p.slot, ""), 1.0);
    m.emplace_back(key(p.slot, "_jmeno"), p.jmeno);
    m.emplace_back(key(p.slot, "_zvire"), double(p.zvire));
  }
  for (std::size_t k = 0; k < g.profily_kos.size() && k < kos_max; ++k) {
    m.emplace_back("kos_" + std::to_string(k), g.profily_kos[k].first);
    m.emplace_back("kos_" + std::to_string(k) + "_starty", double(g.profily_kos[k].second));
  }
  ProtectedStorage(e.data_dir()).save(profily_file_name, m);
}

// The pointer leads into global().profily, so adding, removing or sorting children makes it
// invalid.
const profil_ditete* najdi_profil(int slot) {
  for (const profil_ditete& p : global().profily)
    if (p.slot == slot) return &p;
  return nullptr;
}

const profil_ditete* aktivni_profil() {
  const global_state& g = global();
  if (const profil_ditete* p = najdi_profil(g.profil_aktivni)) return p;
  static const profil_ditete first{};
  return g.profily.empty() ? &first : &g.profily.front();
}

bool platne_jmeno(const std::string& jmeno) {
  // The length is counted in characters, not bytes, so an accented letter is one of the 20.
  std::vector<std::string> chars = utf8_chars(jmeno);
  if (chars.empty() || chars.size() > jmeno_max_letters) return false;
  if (chars.front() == " " || chars.back() == " ") return false;
  for (std::size_t k = 0; k < chars.size(); ++k) {
    if (chars[k] == " ") {
      // k - 1 is in range here, since a space in first place was refused above.
      if (chars[k - 1] == " ") return false;
    } else if (!je_pismeno_jmena(chars[k])) {
      return false;
    }
  }
  return true;
}

int pridej_profil(Engine& e, const std::string& jmeno, int zvire) {
  global_state& g = global();
  if (!platne_jmeno(jmeno) || g.profily.size() >= profily_max) return 0;
  // With fewer than four children one of the slots 1 to 4 is free; with 1 and 3 taken, the new
  // child gets 2.
  int slot = 1;
  while (najdi_profil(slot)) ++slot;
  profil_ditete p{slot, jmeno, std::clamp(zvire, 0, zvirata_count - 1)};
  // The new child's file of start values, written as every save is; the globals of the
  // child who plays are put back untouched.
  StoredEntries playing = save_entries();
  apply_save_entries({});
  bool written = ProtectedStorage(e.data_dir()).save(profil_file_name(slot), save_entries());
  apply_save_entries(playing);
  // The playing child's values are back in the globals before this test, so they return after a
  // failed write too, and the list gains only a child whose file was written.
  if (!written) return 0;
  g.profily.push_back(p);
  // Slot order is what load_profily builds too, and front() serves as the child to fall back on.
  std::sort(g.profily.begin(), g.profily.end(), [](const profil_ditete& a, const profil_ditete& b) { return a.slot < b.slot; });
  save_profily(e);
  log_line("Profiles: added " + std::to_string(slot));
  return slot;
}

bool uprav_profil(Engine& e, int slot, const std::string& jmeno, int zvire) {
  if (!platne_jmeno(jmeno)) return false;
  for (profil_ditete& p : global().profily)
    if (p.slot == slot) {
      p.jmeno = jmeno;
      p.zvire = std::clamp(zvire, 0, zvirata_count - 1);
      save_profily(e);
      return true;
    }
  return false;
}

bool smaz_profil(Engine& e, int slot) {
  global_state& g = global();
  if (g.profily.size() <= 1 || !najdi_profil(slot)) return false;
  const std::string file = profil_file_name(slot);
  if (g.profil_aktivni == slot) {
    save(e);  // whatever changed is in the file that is set aside
  }
  if (file_there(e, file)) {
    if (g.profily_kos.size() >= kos_max) {
      log_line("Profiles: too many deleted children waiting, " + file + " stays");
      return false;
    }
    std::string target;
    // A child deleted earlier from this slot may have left a file of that name, and a rename can
    // replace an existing file. So a free name is sought: "vrindla_2.dll.smazany", then the same
    // with ".1" up to ".15".
    for (int n = 0; n < 16 && target.empty(); ++n) {
      std::string candidate = file;
      candidate += kos_suffix;
      if (n > 0) {
        candidate.push_back('.');
        candidate += std::to_string(n);
      }
      if (!file_there(e, candidate)) target = candidate;
    }
    std::error_code ec;
    if (!target.empty()) fs::rename(fs::path(e.data_dir()) / file, fs::path(e.data_dir()) / target, ec);
    // Given up before the list changes: with the child dropped but its file still in place, the
    // next load_profily would list it again, without its name.
    if (target.empty() || ec) {
      log_line("Profiles: could not set " + file + " aside, the child stays");
      return false;
    }
    g.profily_kos.emplace_back(target, 1);
    log_line("Profiles: " + file + " set aside as " + target);
  }
  std::erase_if(g.profily, [slot](const profil_ditete& p) { return p.slot == slot; });
  if (g.profil_aktivni == slot) {
    g.profil_aktivni = g.profily.front().slot;
    save_profily(e);
    // load_child applies nothing when the file is missing or unreadable, so without this reset the
    // deleted child's values would stay in the globals.
    apply_save_entries({});
    load_child(e);
  } else {
    save_profily(e);
  }
  return true;
}

void prepni_profil(Engine& e, int slot) {
  global_state& g = global();
  if (!najdi_profil(slot)) return;
  // Must come before profil_aktivni changes, since save picks its file by it and would write this
  // child's progress over the other's.
  save(e);
  g.profil_aktivni = slot;
  save_profily(e);
  // What belonged to the other child's visit goes with it.
  g.achiev_buffer.clear();
  g.exercise_last_exer.clear();
  g.position_seznam = 0;
  g.position_seznam_book = 0;
  apply_save_entries({});
  load_child(e);
  // Tested only after load_child, when the globals hold the new child's settings; music still
  // playing from the other child's visit stops if they have it off.
  if (g.set_volume == 0 || g.zvuk_hudba == 0) {
    e.audio().stop("main_acustic");
    e.audio().stop("bt_music");
  }
  log_line("Profiles: playing " + std::to_string(slot));
}
