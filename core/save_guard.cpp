/*
 * Writes the save file only when the saved globals really differ from it.
 */
#include "core/save_guard.h"

#include "core/save_file.h"

using namespace engine;

void save_at_quit(Engine& e) {
  // The baseline is captured here, when arming, not at quit.
  e.at_quit([&e, loaded = save_entries()] { save_if_changed(e, loaded); });
}

void save_if_changed(Engine& e, const StoredEntries& unchanged) {
  StoredEntries now = save_entries();
  StorageLoad file = ProtectedStorage(e.data_dir()).load(current_save_name());
  bool same = file.status == StorageLoad::Status::ok ? file.entries == now : now == unchanged;
  if (!same) save(e);
}
