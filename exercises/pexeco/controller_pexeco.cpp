/*
 * Deals the table and referees each pair of turned cards. A pressed pexeso locks itself and calls
 * card_turned; the second such call locks the whole table and starts the judge timer. judge then
 * removes or refuses the pair and starts the turn-back timer, which opens the locks again. The
 * cards' lock and activated flags are the shared state that carries a turn through these steps.
 */
#include "exercises/pexeco/controller_pexeco.h"

#include <algorithm>

#include "core/global_state.h"
#include "core/letter_events.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/pexeco/pexeso.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "exercises/task_report.h"
#include "ui/letter_sets.h"

using namespace engine;

std::vector<std::string> controller_pexeco::deal(Random& random) {
  std::vector<std::string> cards;
  std::string drawn;
  // The string's size counts letters only because A to Z take one byte each; deal_marked, whose
  // letters can take more, keeps a vector.
  while (static_cast<int>(drawn.size()) < letters) {
    std::string letter = syntetizator_char_rev(random.range(0, 25));
    if (drawn.find(letter) != std::string::npos) continue;
    drawn += letter;
    cards.push_back(letter);
    cards.push_back(letter);
  }
  random.shuffle(cards);
  return cards;
}

std::vector<std::string> controller_pexeco::deal_marked(Random& random) {
  const auto& all = czech_alphabet();
  std::vector<std::string> drawn;
  auto add = [&drawn](const std::string& letter) {
    // Checks for room as well as repeats: when a drawn letter takes the ninth place, its twin is
    // dropped here.
    if (static_cast<int>(drawn.size()) < letters && std::find(drawn.begin(), drawn.end(), letter) == drawn.end()) drawn.push_back(letter);
  };
  while (static_cast<int>(drawn.size()) < letters) {
    std::string letter(all[static_cast<std::size_t>(random.range(0, static_cast<int>(all.size()) - 1))].capital);
    if (std::find(drawn.begin(), drawn.end(), letter) != drawn.end()) continue;
    add(letter);
    std::vector<std::string> twins = marked_twins(letter);
    // Twins already on the table are removed before the draw, so a letter with any free twin still
    // brings one.
    std::erase_if(twins, [&drawn](const std::string& t) { return std::find(drawn.begin(), drawn.end(), t) != drawn.end(); });
    if (!twins.empty()) add(twins[static_cast<std::size_t>(random.range(0, static_cast<int>(twins.size()) - 1))]);
  }
  std::vector<std::string> cards;
  for (const std::string& l : drawn) cards.insert(cards.end(), {l, l});
  random.shuffle(cards);
  return cards;
}

void controller_pexeco::on_create() {
  Engine& e = engine();
  const global_state& g = global();
  if (!e.exists<sound_system>()) e.create<sound_system>(0, 0, 0);  // says the turned cards
  std::vector<std::string> cards = marked_letters_on(selected_exercise()) ? deal_marked(e.random()) : deal(e.random());
  const float pitch = pex_size + 40;
  std::size_t next = 0;
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < columns; ++j) {
      // With a pitch of 230 the six columns run from -575 to 575 around the middle of the screen.
      auto* card = e.create<pexeso>(g.display_width / 2 - 575 + pitch * static_cast<float>(j),
                                    g.display_height / 2 - 150 + 250 * static_cast<float>(i), -10);
      // Takes a card for every place, so rows times columns must equal twice letters: 3 x 6 = 2 x
      // 9.
      card->pexeso_id = cards[next++];
    }
}

void controller_pexeco::card_turned(const std::string& letter) {
  Engine& e = engine();
  pex_counter = 0;
  // Counted afresh from the locks, so the card must have locked itself before it calls here.
  for (const pexeso* card : e.each<pexeso>()) pex_counter += card->pexeso_lock;
  // Remembers which card was turned first, since judge meets the cards in the engine's order, not
  // the child's.
  if (pex_counter == 1) pex_first = letter;
  if (pex_counter < 2) return;
  // Keeps a third card from being turned during the 80 frames before judging.
  for (pexeso* card : e.each<pexeso>()) card->pexeso_lock = true;
  set_timer(timer_judge, judge_delay);
}

void controller_pexeco::on_timer(int timer) {
  Engine& e = engine();
  if (timer == timer_judge) {
    judge();
  } else if (timer == timer_turn_back) {
    for (pexeso* card : e.each<pexeso>()) {
      card->pexeso_activated = false;
      card->pexeso_lock = false;
    }
  }
}

void controller_pexeco::judge() {
  Engine& e = engine();
  pex_sel_1 = pex_sel_2 = "-1";
  std::vector<pexeso*> up;
  // By now every card is locked, so only the activated flag tells the turned pair from the rest.
  for (pexeso* card : e.each<pexeso>())
    if (card->pexeso_activated) up.push_back(card);
  if (up.size() >= 1) pex_sel_1 = up[0]->pexeso_id;
  if (up.size() >= 2) pex_sel_2 = up[1]->pexeso_id;
  // The answer is the card that is not the first. If Č was turned before C but the loop met C
  // first, pex_sel_1 is C, differs from pex_first, and is recorded as the answer.
  if (up.size() == 2) record_answer(pex_first, pex_first == pex_sel_1 ? pex_sel_2 : pex_sel_1, pex_sel_1 == pex_sel_2);
  if (up.size() == 2 && pex_sel_1 == pex_sel_2) {
    log_line("BINGO");
    sound(e, "true");
    up[0]->destroy();
    up[1]->destroy();
    report_progress();
  } else {
    sound(e, "false");
  }
  // Needed after a right pair too, because the cards left on the table are still locked.
  if (e.count<pexeso>() > 0) set_timer(timer_turn_back, turn_back_delay);
}
