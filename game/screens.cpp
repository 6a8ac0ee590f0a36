/*
 * Ties each screen name to a function that creates its controller, and brings a run from a clean
 * state to its first screen. start_game resets the shared state, then hands the engine to
 * register_screens, and only then starts a screen by name. That order matters because the name
 * given to start has to be registered by then. The screens share nothing here except the engine
 * they are created in.
 */
#include "game/screens.h"

#include "about/controller_mapa_pismen.h"
#include "about/controller_plus.h"
#include "achievements/controller_procvicovani_seznam_zakovska.h"
#include "core/controller_MAIN.h"
#include "core/crash_report.h"
#include "core/global_state.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "language/sound_system.h"
#include "stories/controller_procvicovani_ctenar.h"
#include "stories/controller_procvicovani_seznam_pohadkar.h"
#include "tournament/controller_fighter_fight.h"
#include "tournament/controller_fighter_nastaveni.h"
#include "tournament/controller_procvicovani_seznam_fighter.h"
#include "ui/controller_intro.h"
#include "ui/controller_menu.h"
#include "profiles/controller_nastaveni_zvuku.h"
#include "profiles/controller_profil_upravit.h"
#include "profiles/controller_profily.h"
#include "ui/controller_procvicovani_nastaveni.h"
#include "ui/controller_procvicovani_pismenkar.h"
#include "ui/controller_procvicovani_seznam.h"
#include "ui/controller_submenu.h"

using namespace engine;

// The functions capture nothing and create the controller in the engine passed to them, so no
// entry holds on to `e`. A name is plain text matched at run time: renaming one here means
// changing the places that use it, such as the start of "intro" below.
void register_screens(Engine& e) {
  e.define_screen("intro", [](Engine& en) { en.create<controller_intro>(0, 0, 0); });
  e.define_screen("menu", [](Engine& en) { en.create<controller_menu>(0, 0, 0); });
  e.define_screen("submenu", [](Engine& en) { en.create<controller_submenu>(0, 0, 0); });
  e.define_screen("procvicovani_seznam", [](Engine& en) { en.create<controller_procvicovani_seznam>(0, 0, 0); });
  e.define_screen("procvicovani_nastaveni", [](Engine& en) { en.create<controller_procvicovani_nastaveni>(0, 0, 0); });
  e.define_screen("procvicovani_pismenkar", [](Engine& en) { en.create<controller_procvicovani_pismenkar>(0, 0, 0); });
  e.define_screen("procvicovani_playroom", [](Engine& en) { en.create<controller_procvicovani_playroom>(0, 0, 0); });
  e.define_screen("procvicovani_seznam_zakovska",
                  [](Engine& en) { en.create<controller_procvicovani_seznam_zakovska>(0, 0, 0); });
  e.define_screen("plus", [](Engine& en) { en.create<controller_plus>(0, 0, 0); });
  e.define_screen("mapa_pismen", [](Engine& en) { en.create<controller_mapa_pismen>(0, 0, 0); });
  e.define_screen("procvicovani_seznam_pohadkar",
                  [](Engine& en) { en.create<controller_procvicovani_seznam_pohadkar>(0, 0, 0); });
  e.define_screen("procvicovani_ctenar", [](Engine& en) { en.create<controller_procvicovani_ctenar>(0, 0, 0); });
  e.define_screen("procvicovani_seznam_fighter", [](Engine& en) { en.create<controller_procvicovani_seznam_fighter>(0, 0, 0); });
  e.define_screen("fighter_nastaveni", [](Engine& en) { en.create<controller_fighter_nastaveni>(0, 0, 0); });
  e.define_screen("profily", [](Engine& en) { en.create<controller_profily>(0, 0, 0); });
  e.define_screen("profil_upravit", [](Engine& en) { en.create<controller_profil_upravit>(0, 0, 0); });
  e.define_screen("nastaveni_zvuku", [](Engine& en) { en.create<controller_nastaveni_zvuku>(0, 0, 0); });
  e.define_screen("fighter_fight", [](Engine& en) { en.create<controller_fighter_fight>(0, 0, 0); });
}

void start_game(Engine& e) {
  // A script's start-over begins the game again in the same process, as a new one would.
  global() = global_state{};
  // Emptied by its own call as well as the state's reset, so speech queued in an earlier run is
  // not carried into this one.
  speech_queue().clear();
  // Comes before the screens and the first controller, so that a failure in those steps finds the
  // handler already installed.
  install_crash_report(e);
  e.set_background(rgb(0xF8EDE3));
  register_screens(e);
  // This controller belongs to no screen's entry above; it is created here once per run, before
  // the intro starts.
  e.create<controller_MAIN>(0, 0, 0);
  e.start("intro");
}
