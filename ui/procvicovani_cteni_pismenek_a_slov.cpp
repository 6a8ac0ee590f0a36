/*
 * Runs the shared tile set-up before using its own exercise_id.
 */
#include "ui/procvicovani_cteni_pismenek_a_slov.h"

void procvicovani_cteni_pismenek_a_slov::on_create() {
  procvicovani_parent::on_create();
  from_catalogue(exercise_id);
}
