/*
 * Runs the shared tile set-up before using its own exercise_id.
 */
#include "ui/procvicovani_zatoulana_pismenka.h"

void procvicovani_zatoulana_pismenka::on_create() {
  procvicovani_parent::on_create();
  from_catalogue(exercise_id);
}
