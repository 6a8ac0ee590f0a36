/*
 * Runs the shared tile set-up before using its own exercise_id.
 */
#include "ui/procvicovani_hledani_pismenek.h"

void procvicovani_hledani_pismenek::on_create() {
  procvicovani_parent::on_create();
  from_catalogue(exercise_id);
}
