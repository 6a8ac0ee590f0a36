/*
 * Plays one stage of learning a single letter, the stage being picked by the stars already earned.
 * on_create settles the letter and the stage, then a timer hands over to setup_stage, which says
 * the task and creates what the child works with: picture cards, the writing judge, answer cards,
 * balloons or word tiles. Those are engine objects of their own, while the caption, the
 * illustration and the verdict text are drawn here. marked_ decides throughout whether letters and
 * words come from the plain 26-letter tables or from the wider Czech alphabet.
 */
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"

#include <algorithm>

#include "core/global_state.h"
#include "core/shared_ops.h"
#include "engine/log.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/exercise_items.h"
#include "exercises/items/letter_illustration.h"
#include "exercises/items/letter_tile_row.h"
#include "exercises/items/task_prompt.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/items/fresh_pick.h"
#include "exercises/writing_kit/writing_strokes.h"
#include "language/content_tables.h"
#include "language/czech_alphabet.h"
#include "language/letters.h"
#include "language/sound_system.h"
#include "ui/exercise_catalogue.h"
#include "ui/letter_sets.h"

using namespace engine;

namespace {
// "A jako auto": inside the phrase the table's word keeps a common noun's small letter.
std::string as_common_noun(const std::string& word) {
  // The split is by character, not by byte, so an accented initial such as Č, two bytes long,
  // reaches v2ss whole. The characters after the first are copied as they stand.
  std::vector<std::string> chars = utf8_chars(word);
  if (chars.empty()) return word;
  std::string out = v2ss(chars[0]);
  for (std::size_t k = 1; k < chars.size(); ++k) out += chars[k];
  return out;
}
}  // namespace

namespace {

// cx and lx are horizontal offsets from the middle of the canvas, cx to the middle of the caption
// and lx to the middle of the letter beside it.
struct stage_caption {
  const char* text;
  float cx, lx;
};
// Indexed by exercise_stage, so the order must follow the cases of setup_stage.
constexpr stage_caption captions[5] = {{"Toto je písmenko", -530, -170},
                                       {"Nakresli písmenko ", -530, -180},
                                       {"Najdi písmenko", -530, -230},
                                       {"Hledej písmenko", -530, -185},
                                       {"Najdi všechna písmenka", -540, -80}};

// Null while no such button exists, which is why setup_stage tests the result before each use.
button_preskocit_dalsi* continue_button(Engine& e) { return e.first<button_preskocit_dalsi>(); }

}  // namespace

void controller_ucime_se_pismenka::on_create() {
  const global_state& g = global();
  // The clamp keeps a stored setting outside 0 to 25 from asking for a letter that is not there.
  exercise_letter = syntetizator_char_rev(std::clamp(g.param_ltr, 0, 25));
  marked_ = marked_letters_on(selected_exercise());
  // With marked letters on, the choice comes from a setting of its own and replaces the plain
  // letter taken above.
  if (marked_)
    exercise_letter = czech_alphabet()[static_cast<std::size_t>(std::clamp(g.param_ltr_hacky, 0, int(alphabet_size) - 1))].capital;
  // Counts the stars equal to 1: none gives stage 0, two give stage 2, and five or more stay at
  // stage 4.
  exercise_stage = std::min(4, array_calculator(g.stars, 1));
  exercise_interactive = false;
  exercise_text_special.clear();
  exercise_text_special_colour = rgb(0x800000);
  if (!engine().exists<sound_system>()) engine().create<sound_system>(0, 0, 0);
  log_line("Stage: " + std::to_string(exercise_stage));
  // setup_stage runs from this timer and reads the letter, marked_ and the stage, so all three
  // have to be settled before it fires.
  set_timer(timer_setup, 1);
}

void controller_ucime_se_pismenka::prompt(const char* clip) {
  // The caption and its letter, left of the centre: a tap there says them again.
  const global_state& g = global();
  float cx = g.display_width / 2, cy = g.display_height / 2;
  prompt_task(engine(), clip, named_letter_clip(exercise_letter), cx - 920, cy - 240, cx - 60, cy - 70);
}

void controller_ucime_se_pismenka::on_timer(int timer) {
  if (timer == timer_setup) setup_stage();
  // The launch timer lives on by arming itself again for 300. Once the result panel is up it is
  // not armed again, so the balloons stop for good and not just for the time the panel shows.
  if (timer == timer_launch && exercise_interactive && !result_panel_shown(engine())) {
    set_timer(timer_launch, 300);
    launch_balloon();
  }
}

void controller_ucime_se_pismenka::setup_stage() {
  Engine& e = engine();
  global_state& g = global();
  float cx = g.display_width / 2, cy = g.display_height / 2;
  int letter = syntetizator_char(exercise_letter);
  button_preskocit_dalsi* next = continue_button(e);
  switch (exercise_stage) {
    case 0: {
      prompt("toto_je_pismenko");
      if (marked_) {
        meet_marked_letter();
        break;
      }
      // Two cards, one above the other; a letter with one picture word (Q) has one card
      // between them, as a marked letter has.
      const auto& words = tables().picture_words[static_cast<std::size_t>(letter)];
      for (std::size_t k = 0; k < words.size(); ++k) {
        // A lone card sits at 160, halfway between the 20 and 300 of a pair.
        const float card_y = words.size() == 1 ? cy + 160 : cy + (k == 0 ? 20 : 300);
        auto* card = e.create<usp_interactiver>(cx + 100, card_y, 0);
        card->sprite = words[k].picture;
        card->int_text_pre = exercise_letter;
        card->int_text = "jako " + as_common_noun(words[k].word);
        card->int_sounder = words[k].clip;
        // The second card's prompt waits 150 longer than the first, so the two do not start
        // together.
        card->set_timer(usp_interactiver::timer_prompt, k == 0 ? 250 : 400);
      }
      break;
    }
    case 1: {
      prompt("nakresli_pismenko");
      auto* judge = e.create<ai_painter>(cx + 100, cy + 50, 0);
      // These fields are set after creation and still count, because the judge reads them later,
      // from its own timers: the model is placed first and the demonstration starts after it.
      judge->ai_demonstrate = demonstration_wanted(selected_exercise());
      // The judge starts out with the plain letter setting, which does not describe a marked
      // letter, so its model is named here.
      if (marked_) judge->actor_correct = writing_model(exercise_letter);
      if (next) {
        next->button_text = "Zkontrolovat";
        next->button_special_stage = 1;
      }
      break;
    }
    case 2: {
      prompt("najdi_pismenko");
      // Exactly one of the three cards is right; the shuffle moves the 1, and so the right card,
      // to a random place.
      std::vector<int> pattern = {1, 0, 0};
      e.random().shuffle(pattern);
      const Vec2 at[3] = {{cx + 220, cy}, {cx + 650, cy}, {cx + 440, cy + 280}};
      for (int k = 0; k < 3; ++k) {
        auto* card = e.create<usp_interactiver>(at[k].x, at[k].y, 0);
        card->int_interactive = true;
        card->int_graphic = false;
        card->int_true = pattern[static_cast<std::size_t>(k)] == 1;
        std::string shown = exercise_letter;
        if (!card->int_true && marked_) {
          shown = wrong_marked_letter(e, exercise_letter, letter_pool(true, letter_set_kind::letters, true));
        } else if (!card->int_true) {
          // Draws again while the result equals the right letter, since a second card with that
          // letter would be counted as wrong.
          do shown = syntetizator_char_rev(e.random().range(0, 25));
          while (shown == exercise_letter);
        }
        card->int_text_main = shown;
      }
      if (next) {
        // The button starts locked and faded, as nothing has been found yet.
        next->button_lock = true;
        next->alpha = 0.3f;
      }
      break;
    }
    case 3:
      prompt("hledej_pismenko");
      // on_timer launches balloons only while this flag is set, so it goes up before the timer is
      // armed.
      exercise_interactive = true;
      set_timer(timer_launch, 1);
      // Steps of 35 pass 100 on the third one: 35, 70, 105.
      if (next) next->start_progress(35);
      break;
    default: {
      prompt("najdi_vsechna_pismenka");
      // A copy, so the shuffle leaves the shared word table in its order.
      std::vector<std::string> words = marked_ ? letter_words_of(exercise_letter) : tables().letter_words[static_cast<std::size_t>(letter)];
      e.random().shuffle(words);
      int right = 0;
      // A letter with fewer than three words gets fewer rows.
      const std::size_t rows = std::min<std::size_t>(3, words.size());
      std::size_t longest = 0;
      // A tile has to hold a complete letter to match exercise_letter below. Splitting by single
      // characters would part CH into C and H, so marked words are split by letter_units.
      auto units = [this](const std::string& w) { return marked_ ? letter_units(w) : utf8_chars(w); };
      // One fit is worked out from the longest of the chosen words and used for all rows, which
      // keeps the letters in straight columns.
      for (std::size_t row = 0; row < rows; ++row) longest = std::max(longest, units(words[row]).size());
      // Rows start where they always did; a long word draws its letters closer so its last
      // one stays inside the panel.
      const tile_row_fit fit = fit_tile_row(longest, cx + 100, panel_right() - 95, 100);
      for (std::size_t row = 0; row < rows; ++row) {
        auto chars = units(words[row]);
        for (std::size_t k = 0; k < chars.size(); ++k) {
          auto* tile = e.create<usp_interactiver_p>(fit.first_x + fit.step * static_cast<float>(k),
                                                    cy - 150 + 230 * static_cast<float>(row), 0);
          tile->set_tile_scale(fit.scale);
          tile->int_interactive = true;
          tile->int_graphic = false;
          tile->int_text_main = chars[k];
          // Each occurrence counts, so a word holding the letter twice adds two tiles to find.
          tile->int_true = chars[k] == exercise_letter;
          right += tile->int_true;
        }
      }
      // The k-th find passes 100 and frees the button; one fewer never does.
      if (next) next->start_progress(100.0f / static_cast<float>(std::max(1, right)) + 1);
      break;
    }
  }
}

float controller_ucime_se_pismenka::panel_right() const {
  const global_state& g = global();
  // On a canvas 1920 wide the second limit wins, 1880 against 2160; the first takes over beyond a
  // width of 2480.
  return std::min(g.display_width / 2 + 1200, g.display_width - 40);
}

void controller_ucime_se_pismenka::launch_balloon() {
  // The marked pool is handed over so that the other balloons can carry marked letters too.
  if (marked_) launch_letter_balloon(engine(), exercise_letter, letter_pool(true, letter_set_kind::letters, true));
  else launch_letter_balloon(engine(), exercise_letter);
}

void controller_ucime_se_pismenka::meet_marked_letter() {
  // A marked letter has one picture word: one card, where its letter may stand inside the
  // word ("Ň jako kůň").
  Engine& e = engine();
  const global_state& g = global();
  const picture_word* word = first_picture_word(exercise_letter);
  // Without a picture word the stage shows just its caption and illustration.
  if (!word) return;
  auto* card = e.create<usp_interactiver>(g.display_width / 2 + 100, g.display_height / 2 + 160, 0);
  card->sprite = word->picture;
  card->int_text_pre = exercise_letter;
  card->int_text = "jako " + word->word;
  card->int_sounder = word->clip;
  card->set_timer(usp_interactiver::timer_prompt, 250);
}

void controller_ucime_se_pismenka::on_destroy() {
  // The cards, tiles and balloons are not members of the controller, so their removal is asked for
  // here.
  engine().destroy_all<interactiver_parent>();
  engine().destroy_all<usp_interactiver_b>();
}

void controller_ucime_se_pismenka::on_draw() {
  if (result_panel_shown(engine())) return;
  const global_state& g = global();
  Gfx& gfx = engine().gfx();
  float cx = g.display_width / 2, cy = g.display_height / 2;
  // Stages 2 and 4 lay a white panel behind their items; it is drawn before the caption and the
  // letter, which would otherwise be covered where they meet.
  if (exercise_stage == 2) gfx.round_rect(cx, cy - 250, 900, 700, 40, c_white);
  if (exercise_stage == 4) gfx.round_rect(cx, cy - 250, panel_right() - cx, 700, 40, c_white);
  draw_letter_illustration(engine(), exercise_letter, cx - 500, cy + 200);
  const stage_caption& c = captions[std::clamp(exercise_stage, 0, 4)];
  TextStyle caption;
  caption.font = engine().assets().font("H2");
  caption.halign = HAlign::center;
  caption.valign = VAlign::middle;
  caption.colour = c_black;
  gfx.text(cx + c.cx, cy - 150, c.text, caption);
  TextStyle letter = caption;
  letter.font = engine().assets().font("H0");
  // CH is twice as wide as a letter: it keeps the caption's distance.
  gfx.text(cx + c.lx + (exercise_letter == "CH" ? 40 : 0), cy - 160, exercise_letter, letter);
  // The judge of stage 1 fills this text through writing_feedback after each verdict; until then
  // it is empty and nothing is drawn.
  if (!exercise_text_special.empty()) {
    TextStyle feedback = caption;
    feedback.colour = exercise_text_special_colour;
    gfx.text(cx - 480, cy - 30, exercise_text_special, feedback);
  }
}
