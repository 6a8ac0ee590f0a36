#include "achievements/achiev_table.h"

#include <string>

#include "core/save_file.h"
#include "engine/log.h"

std::array<achiev_row, 15> achiev_table() {
  // Titles and descriptions are shown to the child exactly as written here.
  const char* rows[15][2] = {
      {"Moje první písmenko", "Nauč se první písmenko\nve cvičení: Učíme se písmenka"},
      {"Jedním tahem", "Nakresli svoje první písmenko\nve cvičení: Psaní písmenek"},
      {"Vím, kam patříš", "Poskládej svá první slova\nve cvičení: Skládání písmenek"},
      {"Kam jsi se schovalo?", "Najdi všechna písmenka\nve cvičení: Písmenkové pexeso"},
      {"Mně neuletíš!", "Dokonči chytání balónků\nve cvičení: Písmenkové balónky"},
      {"Písmenkový detektiv", "Najdi správná písmenka\nve cvičení: Zatoulaná písmenka"},
      {"A mám vás!", "Najdi všechna správná písmenka\nve cvičení: Hledání písmenek"},
      {"„A“ jako domeček", "Přečti svá první slova\nve cvičení: Čtení písmenek a slov"},
      {"Na prknech světa", "Zjisti, co se skrývá za oponou\nve cvičení: Písmenková opona"},
      {"Je to i, nebo l?", "Spoj správně písmenka\nve cvičení: Písmenkové kostičky"},
      {"Má-ma me-le ma-so", "Nauč se tvořit slabiky z písmenek\nve cvičení: Písmenka a slabiky"},
      {"Na dobrou noc", "Přečti si svoji první pohádku\nv Pohádkáři"},
      {"Rytíři a princezny", "Dokonči svůj první turnaj\nv Písmenkovém turnaji"},
      {"Zlato nad sůl", "Získej svoji první zlatou medaili\nv Písmenkovém turnaji"},
      {"Na vrcholu světa", "Získej všechny medaile\nv Písmenkovém turnaji"},
  };
  std::array<achiev_row, 15> table{};
  for (std::size_t k = 0; k < table.size(); ++k)
    table[k] = achiev_row{0, "spr_achiev_" + std::to_string(k + 1), rows[k][0], rows[k][1]};
  return table;
}

void achiev_push(engine::Engine& e, int index) {
  global_state& g = global();
  if (index < 0 || index >= static_cast<int>(g.achiev.size())) {
    engine::log_line("ACHIEV: no such achievement " + std::to_string(index));
    return;
  }
  achiev_row& row = g.achiev[std::size_t(index)];
  if (row.earned != 0) return;
  row.earned = 1;
  g.achiev_buffer.push_back(index);
  save(e);
}
