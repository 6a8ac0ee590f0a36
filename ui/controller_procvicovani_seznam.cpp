#include "ui/controller_procvicovani_seznam.h"

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "ui/button_zpet.h"
#include "ui/procvicovani_cteni_pismenek_a_slov.h"
#include "ui/procvicovani_hledani_pismenek.h"
#include "ui/procvicovani_pismenkova_opona.h"
#include "ui/procvicovani_pismenkove_balonky.h"
#include "ui/procvicovani_pismenkove_kosticky.h"
#include "ui/procvicovani_pismenkove_pexeso.h"
#include "ui/procvicovani_psani_pismenek.h"
#include "ui/procvicovani_skladani_pismenek.h"
#include "ui/procvicovani_slabiky.h"
#include "ui/procvicovani_ucime_se_pismenka.h"
#include "ui/procvicovani_zatoulana_pismenka.h"

using namespace engine;

void controller_procvicovani_seznam::on_create() {
  log_line("Controller: procvicovani_seznam");
  global_state& g = global();
  Engine& e = engine();
  float y = g.display_height / 2;
  // The list order: the basic exercise first, then by growing difficulty.
  e.create<procvicovani_ucime_se_pismenka>(600, y, 0);
  float x = 800;
  auto next = [&x] { return x += 800; };
  e.create<procvicovani_psani_pismenek>(next(), y, 0);
  e.create<procvicovani_skladani_pismenek>(next(), y, 0);
  e.create<procvicovani_pismenkove_pexeso>(next(), y, 0);
  e.create<procvicovani_pismenkove_balonky>(next(), y, 0);
  e.create<procvicovani_zatoulana_pismenka>(next(), y, 0);
  e.create<procvicovani_cteni_pismenek_a_slov>(next(), y, 0);
  e.create<procvicovani_hledani_pismenek>(next(), y, 0);
  e.create<procvicovani_pismenkova_opona>(next(), y, 0);
  e.create<procvicovani_pismenkove_kosticky>(next(), y, 0);
  e.create<procvicovani_slabiky>(next(), y, 0);
  e.create<button_zpet>(g.display_width / 2, g.display_height - 80, 0);
  setup_scroll(list_width, true, g.position_seznam, &g.position_seznam, true);
}

void controller_procvicovani_seznam::on_draw() {
  draw_title(engine(), global().display_width / 2 + view_offset, 100, "Procvičování");
}
