#include "stories/button_pohadka_predchozi.h"

#include "stories/controller_procvicovani_ctenar.h"

void button_pohadka_predchozi::on_create() {
  button_pohadka::on_create();
  button_text = "Předchozí strana";
  // Its caption is the longest of the screen's: a wider button, which its place leaves room for.
  scale_x = 1.1f;
}

void button_pohadka_predchozi::on_draw() {
  const auto* reader = engine().first<controller_procvicovani_ctenar>();
  if (!reader || reader->pohadka_cast > 0) {
    button_pohadka::on_draw();
    return;
  }
  // On the first page it is dimmed, whatever its own opacity.
  float own = alpha;
  alpha = 0.3f;
  button_pohadka::on_draw();
  alpha = own;
}

void button_pohadka_predchozi::turn() {
  if (auto* reader = engine().first<controller_procvicovani_ctenar>()) reader->previous_page();
}
