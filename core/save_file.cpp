#include "core/save_file.h"

#include <algorithm>
#include <cmath>

#include "core/global_state.h"
#include "core/profily.h"
#include "core/sound_levels.h"
#include "engine/log.h"
#include "language/czech_alphabet.h"

using namespace engine;

namespace {

// A whole number within lo..hi, or the default when missing or unusable.
int read_number(const StoredEntries& entries, const std::string& key, int fallback, int lo, int hi) {
  const StoredValue* v = find_entry(entries, key);
  if (!v) return fallback;
  const double* d = std::get_if<double>(v);
  if (!d || *d != std::floor(*d) || *d < lo || *d > hi) {
    log_line("Save file: unusable value of " + key + ", using its default");
    return fallback;
  }
  return static_cast<int>(*d);
}

// A letter set: capitals A to Z, each at most once.
std::string read_letters(const StoredEntries& entries, const std::string& key) {
  const StoredValue* v = find_entry(entries, key);
  if (!v) return {};
  const std::string* s = std::get_if<std::string>(v);
  bool ok = s != nullptr;
  if (ok)
    for (std::size_t k = 0; k < s->size(); ++k)
      ok = ok && (*s)[k] >= 'A' && (*s)[k] <= 'Z' && s->find((*s)[k]) == k;
  if (!ok) {
    log_line("Save file: unusable value of " + key + ", using its default");
    return {};
  }
  return *s;
}

// A set of marked letters: Á…Ž and CH, capitals joined by single spaces, each at most once.
std::string read_marked_letters(const StoredEntries& entries, const std::string& key) {
  const StoredValue* v = find_entry(entries, key);
  if (!v) return {};
  const std::string* s = std::get_if<std::string>(v);
  bool ok = s != nullptr;
  if (ok && !s->empty()) {
    std::vector<std::string> seen;
    std::size_t from = 0;
    while (ok && from <= s->size()) {
      std::size_t to = std::min(s->find(' ', from), s->size());
      std::string letter = s->substr(from, to - from);
      const alphabet_letter* l = find_alphabet_letter(letter);
      ok = l && l->capital == letter && is_marked_letter(letter) && std::find(seen.begin(), seen.end(), letter) == seen.end();
      seen.push_back(letter);
      from = to + 1;
    }
  }
  if (!ok) {
    log_line("Save file: unusable value of " + key + ", using its default");
    return {};
  }
  return *s;
}

void load_file(Engine& e, const ProtectedStorage& storage, const std::string& name);

// Once a run, on screen: a parent can act on it (free the disk, mend the permissions),
// while a line in the log alone goes unseen and the child's progress with it.
void say_not_saving(Engine& e, const char* why) {
  global_state& g = global();
  if (g.save_trouble_said) return;
  g.save_trouble_said = true;
  e.platform().message_box("Vrindla", std::string("Postup se teď neukládá: ") + why + " Složka: " + e.data_dir());
}

// The file stays as it is for this run, and the game plays with the start values.
void keep_unread(Engine& e) {
  global().save_file_kept_unread = true;
  say_not_saving(e, "soubor s uloženou hrou nejde přečíst, a proto ho hra nepřepíše.");
}

}  // namespace

// Whatever a file holds, a start must never fail on it. A failure that is not the file's
// (running out of memory part way) leaves it where it is: it may be good.
void load(Engine& e) {
  try {
    load_profily(e);
  } catch (...) {
    // Which child plays is not known: no file of this run's is read or replaced.
    try {
      log_line("Profiles: the list could not be read in this run; playing with the start values");
      global().profily = {profil_ditete{}};
      global().profil_aktivni = 1;
      apply_save_entries({});
      keep_unread(e);
    } catch (...) {
      global().save_file_kept_unread = true;
    }
    return;
  }
  load_child(e);
}

void load_child(Engine& e) {
  // A file another child's run could not read says nothing about this child's.
  global().save_file_kept_unread = false;
  try {
    load_file(e, ProtectedStorage(e.data_dir()), current_save_name());
  } catch (...) {
    try {
      log_line("Save file: could not be loaded in this run; left where it is, playing with the start values");
      apply_save_entries({});
      keep_unread(e);
    } catch (...) {
      global().save_file_kept_unread = true;
    }
  }
  try {
    apply_sound_levels(e);
  } catch (...) {
    // The levels stay as they were; the child's settings are read all the same.
  }
}

void apply_save_entries(const StoredEntries& m) {
  global_state& g = global();
  g.set_volume = read_number(m, "set_volume", 1, 0, 1);
  g.letters_excluded = read_letters(m, "letters_excluded");
  g.letters_excluded_nw = read_letters(m, "letters_excluded_nw");
  g.param_only_big_letters = read_number(m, "param_only_big_letters", 1, 0, 1);
  g.param_level = read_number(m, "param_level", 1, 1, 3);
  g.param_dia = read_number(m, "param_dia", 1, 0, 1);
  g.param_vp = read_number(m, "param_vp", 1, 0, 1);
  // Files from before the letter exercises' flag was kept: a stored set means it was off.
  g.param_vp_nv = read_number(m, "param_vp_nv", g.letters_excluded_nw.empty() ? 1 : 0, 0, 1);
  g.letters_dia_block = read_number(m, "letters_dia_block", 0, 0, 1) == 1;
  g.param_ltr = read_number(m, "param_ltr", 0, 0, 25);
  g.app_is_review = read_number(m, "app_is_review", 0, 0, 1) == 1;
  g.param_hnt = read_number(m, "param_hnt", 1, 0, 1);
  g.param_prisna_kontrola = read_number(m, "param_prisna_kontrola", 0, 0, 1);
  g.zvuk_hlas = read_number(m, "zvuk_hlas", 1, 0, 1);
  g.zvuk_efekty = read_number(m, "zvuk_efekty", 1, 0, 1);
  g.zvuk_hudba = read_number(m, "zvuk_hudba", 1, 0, 1);
  g.hlasitost_hlas = read_number(m, "hlasitost_hlas", 100, 0, 100);
  g.hlasitost_efekty = read_number(m, "hlasitost_efekty", 100, 0, 100);
  g.hlasitost_hudba = read_number(m, "hlasitost_hudba", 100, 0, 100);
  // Files from before the marked letters load with them off.
  for (std::size_t id = 1; id < g.param_hacky.size(); ++id)
    g.param_hacky[id] = read_number(m, "param_hacky_" + std::to_string(id), 0, 0, 1);
  g.param_hacky_turnaj = read_number(m, "param_hacky_turnaj", 0, 0, 1);
  g.param_ltr_hacky = read_number(m, "param_ltr_hacky", 0, 0, int(alphabet_size) - 1);
  g.letters_excluded_nw_hacky = read_marked_letters(m, "letters_excluded_nw_hacky");
  for (std::size_t i = 0; i < g.fighter_progress.size(); ++i)
    g.fighter_progress[i] = read_number(m, "fighter_progress_" + std::to_string(i), -2, -2, 9);
  if (g.fighter_progress[0] == -2) g.fighter_progress[0] = -1;  // the first tournament is always open
  for (std::size_t i = 0; i < g.achiev.size(); ++i) g.achiev[i].earned = read_number(m, "achiev_" + std::to_string(i), 0, 0, 1);
  g.pismena = letter_record::decode(m);
}

namespace {

void load_file(Engine& e, const ProtectedStorage& storage, const std::string& name) {
  StorageLoad file = storage.load(name);
  if (file.status == StorageLoad::Status::unreadable || file.status == StorageLoad::Status::failed) {
    keep_unread(e);  // the storage has said why; start values stay
    return;
  }
  if (file.status != StorageLoad::Status::ok) {
    log_line("PRVNI SPUSTENI");
    return;
  }
  apply_save_entries(file.entries);
  log_line(global().letters_excluded);
  log_line("LOAD");
}

}  // namespace

StoredEntries save_entries() {
  const global_state& g = global();
  // A practice of shaky letters lends the live sets; the file keeps the parent's.
  const letter_practice& p = g.practice;
  const bool lent = p.active();
  StoredEntries m = {
      {"set_volume", double(g.set_volume)},
      {"letters_excluded", lent ? p.saved_excluded : g.letters_excluded},
      {"letters_excluded_nw", lent ? p.saved_excluded_nw : g.letters_excluded_nw},
      {"param_only_big_letters", double(g.param_only_big_letters)},
      {"param_level", double(g.param_level)},
      {"param_dia", double(g.param_dia)},
      {"param_vp", double(lent ? p.saved_vp : g.param_vp)},
      {"letters_dia_block", (lent ? p.saved_dia_block : g.letters_dia_block) ? 1.0 : 0.0},
      {"param_ltr", double(g.param_ltr)},
      {"app_is_review", g.app_is_review ? 1.0 : 0.0},
      {"param_hnt", double(g.param_hnt)},
      {"param_vp_nv", double(lent ? p.saved_vp_nv : g.param_vp_nv)},
      {"param_prisna_kontrola", double(g.param_prisna_kontrola)},
      {"zvuk_hlas", double(g.zvuk_hlas)},
      {"zvuk_efekty", double(g.zvuk_efekty)},
      {"zvuk_hudba", double(g.zvuk_hudba)},
      {"hlasitost_hlas", double(g.hlasitost_hlas)},
      {"hlasitost_efekty", double(g.hlasitost_efekty)},
      {"hlasitost_hudba", double(g.hlasitost_hudba)},
  };
  for (std::size_t i = 0; i < g.fighter_progress.size(); ++i)
    m.emplace_back("fighter_progress_" + std::to_string(i), double(g.fighter_progress[i]));
  for (std::size_t i = 0; i < g.achiev.size(); ++i) m.emplace_back("achiev_" + std::to_string(i), double(g.achiev[i].earned));
  // The marked letters (Č, Ř, Š, …, CH): each exercise's switch, the tournament's, the
  // learnt letter among the 42 and the marked letters left out.
  for (std::size_t id = 1; id < g.param_hacky.size(); ++id)
    m.emplace_back("param_hacky_" + std::to_string(id), double(g.param_hacky[id]));
  m.emplace_back("param_hacky_turnaj", double(g.param_hacky_turnaj));
  m.emplace_back("param_ltr_hacky", double(g.param_ltr_hacky));
  m.emplace_back("letters_excluded_nw_hacky", g.letters_excluded_nw_hacky);
  g.pismena.encode(m);
  return m;
}

void save(Engine& e) {
  if (global().save_file_kept_unread) {
    log_line("Save file: not saved, the file in place was not read in this run");
    return;
  }
  ProtectedStorage storage(e.data_dir());
  if (storage.save(current_save_name(), save_entries())) log_line("SAVE");
  else say_not_saving(e, "hru nejde uložit.");
}

std::string current_save_name() { return profil_file_name(global().profil_aktivni); }
