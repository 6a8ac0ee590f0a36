/*
 * Takes its caption from the reader's position at each update and passes its turn to the reader,
 * which decides between another page and the end.
 */
#include "stories/button_pohadka_dalsi.h"

#include "stories/controller_procvicovani_ctenar.h"

void button_pohadka_dalsi::on_update() {
  const auto* reader = engine().first<controller_procvicovani_ctenar>();
  button_text = reader && reader->on_last_page() ? "Konec" : "Další strana";
}

void button_pohadka_dalsi::turn() {
  if (auto* reader = engine().first<controller_procvicovani_ctenar>()) reader->next_page();
}
