/*
 * Runs the shared tile set-up before using its own exercise_id.
 */
#include "ui/procvicovani_pismenkove_kosticky.h"

void procvicovani_pismenkove_kosticky::on_create() {
  procvicovani_parent::on_create();
  from_catalogue(exercise_id);
}
