/*
 * Runs the shared tile set-up before using its own exercise_id.
 */
#include "ui/procvicovani_psani_pismenek.h"

void procvicovani_psani_pismenek::on_create() {
  procvicovani_parent::on_create();
  from_catalogue(exercise_id);
}
