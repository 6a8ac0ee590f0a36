/*
 * Ties screen names to the code that fills them: each definition holds a function that creates the
 * screen's one controller. start_game registers all of them before it starts the first, and names
 * without a controller of their own share a placeholder.
 */
#include "core/screens.h"

#include "core/controller_MAIN.h"
#include "core/crash_report.h"
#include "ui/controller_intro.h"
#include "ui/controller_menu.h"
#include "ui/controller_placeholder.h"
#include "ui/controller_submenu.h"

using namespace engine;

void register_screens(Engine& e) {
  e.define_screen("intro", [](Engine& en) { en.create<controller_intro>(0, 0, 0); });
  e.define_screen("menu", [](Engine& en) { en.create<controller_menu>(0, 0, 0); });
  e.define_screen("submenu", [](Engine& en) { en.create<controller_submenu>(0, 0, 0); });
  const std::pair<const char*, const char*> coming[] = {
      {"procvicovani_seznam", "Procvičování"},
      {"procvicovani_nastaveni", "Nastavení cvičení"},
      {"procvicovani_pismenkar", "Výběr písmenek"},
      {"procvicovani_playroom", "Cvičení"},
      {"procvicovani_seznam_pohadkar", "Knihovna pohádek"},
      {"procvicovani_ctenar", "Čtení pohádky"},
      {"procvicovani_seznam_fighter", "Písmenkový turnaj"},
      {"fighter_nastaveni", "Připrav se na turnaj"},
      {"fighter_fight", "Turnajový zápas"},
      {"procvicovani_seznam_zakovska", "Žákovská knížka"},
      {"plus", "O aplikaci"},
  };
  for (auto [name, title] : coming) {
    // Copied into strings that the lambda owns, since it outlives this loop's variables.
    std::string screen = name, caption = title;
    e.define_screen(screen, [screen, caption](Engine& en) { en.create<controller_placeholder>(0, 0, 0, screen, caption); });
  }
}

void start_game(Engine& e) {
  // The crash report goes in first, so it is already there while the rest is set up.
  install_crash_report(e);
  e.set_background(rgb(0xF8EDE3));
  register_screens(e);
  e.create<controller_MAIN>(0, 0, 0);
  e.start("intro");
}
