/*
 * Runs the shared tile set-up before using its own exercise_id.
 */
#include "ui/procvicovani_pismenkova_opona.h"

void procvicovani_pismenkova_opona::on_create() {
  procvicovani_parent::on_create();
  from_catalogue(exercise_id);
}
