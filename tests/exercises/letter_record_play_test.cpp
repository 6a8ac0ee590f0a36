// Every kind of answer the game judges, played as a child plays it: each right and each
// wrong answer moves exactly the counters of the letter that was sought (a right answer
// its "recognised", a wrong one its "confused" with the letter taken for it), a writing
// pass its "traced", a tapped letter in a reader its "met", and nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/global_state.h"
#include "core/letter_record.h"
#include "exercises/controller_procvicovani_playroom.h"
#include "exercises/button_preskocit_dalsi.h"
#include "exercises/items/pismenko.h"
#include "exercises/items/pismenko_commander.h"
#include "exercises/items/pismenko_cteni.h"
#include "exercises/items/usp_interactiver.h"
#include "exercises/items/usp_interactiver_b.h"
#include "exercises/hledani_pismenek/controller_hledani_pismenek.h"
#include "exercises/items/usp_interactiver_p.h"
#include "exercises/pexeco/controller_pexeco.h"
#include "exercises/pexeco/pexeso.h"
#include "exercises/pismenkove_balonky/controller_pismenkove_balonky.h"
#include "exercises/pismenkove_kosticky/usp_interactiver_k.h"
#include "exercises/ucime_se_pismenka/controller_ucime_se_pismenka.h"
#include "exercises/writing_kit/ai_ghost.h"
#include "exercises/writing_kit/ai_painter.h"
#include "exercises/writing_kit/ai_shower.h"
#include "language/letters.h"
#include "tests/exercises/writing_kit/finger_path.h"
#include "tests/support/game_world.h"
#include "tournament/fight_dopln/fight_dopln.h"
#include "tournament/fight_dopln/pismenko_fg.h"
#include "tournament/fight_lode/fight_lode.h"
#include "tournament/fight_lode/usp_interactiver_lod.h"
#include "tournament/fight_strelnice/fight_strelnice.h"
#include "tournament/fight_strelnice/fight_target.h"

using namespace engine;
using test_support::GameWorld;

namespace {

// Drives the real screens by touch and compares the letter record before and after each answer. A
// table of named plays feeds one parameterised test; a play opens its screen, finds the instances
// that stand for a wrong or a right answer, and hands the touch to Player::judged together with
// what should move. That method copies the record, runs the touch, steps the frames and compares.
// The settings live in the shared global state, so a play writes them before it opens its screen,
// and it reads the expected letters before the touch that may change them.
enum class moved { recognised, confused, traced, met };

// One judged act: what the record must show for it, and only for it.
struct Expected {
  // Either case will do, since judged turns it into the record's key; a text without a key fails
  // the check.
  std::string letter;
  moved what;
  std::string taken;  // for a confusion: the letter taken for it ("" when none is named)
};

// Keeps the world by reference, so it must not outlive the GameWorld it was made from. The count
// of answers lets the test see that something was really judged.
struct Player {
  GameWorld& game;
  Engine& eng() { return game.eng(); }
  int answers = 0;

  // Runs `act` and checks that the record moved exactly as expected.
  void judged(const std::function<void()>& act, const Expected& want, int frames = 2) {
    // This has to be a copy: the record read after the act is a reference to the live one, and two
    // references would compare it with itself.
    const letter_record before = global().pismena;
    act();
    game.world.step(frames);
    const letter_record& after = global().pismena;
    // Counted before the checks, because a failed ASSERT returns from this method only and the
    // play then goes on.
    ++answers;
    const std::string key = letter_record::key_of(want.letter);
    ASSERT_FALSE(key.empty()) << want.letter;
    for (const auto& other : letter_record::alphabet()) {
      if (other == key) continue;
      const letter_stats* a = before.find(other);
      const letter_stats* b = after.find(other);
      // An entry that appears or vanishes counts as a move too. The check also guards the
      // comparison below, which reads both entries once the first is known to exist.
      ASSERT_EQ(a == nullptr, b == nullptr) << other << " moved while " << key << " was sought";
      if (a) {
        EXPECT_EQ(*a, *b) << other << " moved while " << key << " was sought";
      }
    }
    // A letter that has no entry yet is measured from a default one, so its first answer is
    // checked like the later ones.
    letter_stats was = before.find(key) ? *before.find(key) : letter_stats{};
    const letter_stats* now = after.find(key);
    ASSERT_NE(now, nullptr) << key << " did not move";
    const auto c = want.what == moved::recognised ? letter_stats::recognised
                   : want.what == moved::confused ? letter_stats::confused
                   : want.what == moved::traced   ? letter_stats::traced
                                                  : letter_stats::met;
    // Exactly one kind goes up by one and the others must stay. For a confusion that stood at 3,
    // the confused counter must now be 4, with recognised, traced and met as they were.
    for (int k = 0; k < letter_stats::count_kinds; ++k)
      EXPECT_EQ(now->counts[k], was.counts[k] + (k == c ? 1u : 0u)) << key << " counter " << k;
    EXPECT_EQ(now->last_day[c], global().today);
    std::uint32_t taken_before = 0, taken_now = 0;
    // Summing over the pairs gives 0 for a letter that is not in the list yet, so a first
    // confusion is seen as going from 0 to 1 without a case of its own.
    for (const auto& [l, n] : was.taken_for) taken_before += l == want.taken ? n : 0;
    for (const auto& [l, n] : now->taken_for) taken_now += l == want.taken ? n : 0;
    if (!want.taken.empty()) {
      EXPECT_EQ(taken_now, taken_before + 1) << key << " taken for " << want.taken;
    } else {
      // With no letter named, the whole list has to be unchanged; this covers right answers as
      // well as confusions that name none.
      EXPECT_EQ(now->taken_for, was.taken_for);
    }
  }

  // Instances keep room positions while the tap is given relative to the camera: one at x 700
  // under a camera at 100 is tapped at 600.
  void tap(const Instance* i) { game.world.tap(i->x - eng().camera().x, i->y - eng().camera().y); }

  // Gives the first instance that fits, in the engine's own order, or null. The type must be
  // written out at the call, because it cannot be deduced from a lambda.
  template <class T>
  T* find(const std::function<bool(T*)>& pick) {
    for (T* t : eng().each<T>())
      if (pick(t)) return t;
    return nullptr;
  }

  // A card or tile answer: the wrong one first, then the right one.
  template <class T>
  void wrong_then_right(const std::string& sought) {
    // Being wrong is not enough: the tile must also show another letter, whatever its case, or
    // there would be no different letter to name as taken.
    T* wrong = find<T>([&](T* t) { return !t->int_true && czech_upper(t->int_text_main) != czech_upper(sought); });
    T* right = find<T>([](T* t) { return t->int_true; });
    ASSERT_NE(wrong, nullptr);
    ASSERT_NE(right, nullptr);
    // Both tiles are chosen before the first tap, so the right one has to stay in place after a
    // wrong answer. The expected letter is read while the arguments are built, before the tap
    // runs.
    judged([&] { tap(wrong); }, {sought, moved::confused, czech_upper(wrong->int_text_main)});
    judged([&] { tap(right); }, {sought, moved::recognised, ""});
  }

  // A dragged letter dropped anywhere on the screen and its drop check run.
  void drop(pismenko* l) { game.world.drag(l->x, l->y, 960, 200, 6); }
};

using Play = std::function<void(Player&)>;

// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct Kind {
  const char* name;
  Play play;
};

// The settings go in before the exercise opens. A single word in the list fixes which letters will
// be sought, and the id chooses which composing exercise plays it.
void open_composing(Player& p, int id) {
  global_state& g = global();
  g.words = {"pes"};
  g.param_vp = 1;
  g.param_dia = 0;
  g.param_only_big_letters = 1;
  p.game.open_exercise(id);
}

// Ordered composing: a letter out of turn is wrong for the next letter of the word.
void compose_in_order(Player& p) {
  auto* word = p.eng().first<pismenko_commander>();
  ASSERT_NE(word, nullptr);
  ASSERT_GE(word->exercise_text_ar.size(), 2u);
  // With true it finds a letter equal to the one given, with false the first that differs from it.
  auto letter = [&](bool same, const std::string& ch) {
    return p.find<pismenko>([&](pismenko* l) { return (l->exercise_text == ch) == same; });
  };
  // With PES the first round seeks P and the second E. Within a round the wrong letter goes first,
  // because the right one moves the word on to its next letter.
  for (std::size_t k = 0; k < 2; ++k) {
    const std::string next = word->exercise_text_ar[k];
    pismenko* wrong = letter(false, next);
    ASSERT_NE(wrong, nullptr);
    const std::string taken = czech_upper(wrong->exercise_text);
    // A letter that differs only in case is no different letter to the record, so then none is
    // named and the list of confusions must stay as it was.
    p.judged([&] { p.drop(wrong); }, {next, moved::confused, taken == czech_upper(next) ? "" : taken});
    p.judged([&] { p.drop(letter(true, next)); }, {next, moved::recognised, ""});
  }
}

const Kind kinds[] = {
    {"learning_cards",
     [](Player& p) {
       // The star row decides the stage: two filled stars bring the picture cards, while the next
       // entry fills four to reach the word tiles, which are of another class.
       p.game.open_exercise(3, {.stars = {1, 1, 0, 0, 0}});
       p.game.world.step(60);
       p.wrong_then_right<usp_interactiver>(p.eng().first<controller_ucime_se_pismenka>()->exercise_letter);
     }},
    {"learning_word_tiles",
     [](Player& p) {
       p.game.open_exercise(3, {.stars = {1, 1, 1, 1, 0}});
       p.game.world.step(60);
       p.wrong_then_right<usp_interactiver_p>(p.eng().first<controller_ucime_se_pismenka>()->exercise_letter);
     }},
    {"search_tiles",
     [](Player& p) {
       p.game.open_exercise(7);
       p.wrong_then_right<usp_interactiver_p>(p.eng().first<controller_hledani_pismenek>()->exercise_text);
     }},
    {"balloons",
     [](Player& p) {
       p.game.open_exercise(6);
       const std::string sought = p.eng().first<controller_pismenkove_balonky>()->exercise_text;
       const float h = global().display_height;
       for (bool right : {false, true}) {
         usp_interactiver_b* pick = nullptr;
         // Waits until a fitting balloon turns up, looking again after each frame and giving up
         // after 6000; the check after the loop then fails instead of tapping null.
         for (int k = 0; k < 6000 && !pick; ++k) {
           p.game.world.step(1);
           pick = p.find<usp_interactiver_b>([&](usp_interactiver_b* b) {
             // Takes an unlocked balloon of the wanted kind well inside the lower half. On a
             // screen 1080 high its y must lie between 540 and 930.
             if (b->lock || b->bl_true != right || b->y > h - 150 || b->y < h / 2) return false;
             // No other balloon may cover the point to be tapped, or the tap could be judged for
             // that one instead.
             for (auto* o : p.eng().each<usp_interactiver_b>())
               if (o != b && o->world_shape().contains(b->x, b->y)) return false;
             return true;
           });
         }
         ASSERT_NE(pick, nullptr);
         const std::string taken = pick->bl_text;
         p.judged([&] { p.tap(pick); }, {sought, right ? moved::recognised : moved::confused, right ? "" : taken});
       }
     }},
    {"composing", [](Player& p) { open_composing(p, 1), compose_in_order(p); }},
    {"curtain", [](Player& p) { open_composing(p, 4), compose_in_order(p); }},
    {"stray_letters",
     [](Player& p) {
       open_composing(p, 11);
       auto* word = p.eng().first<pismenko_commander>();
       // The letters below are written out by hand, so the word has to be exactly this one.
       ASSERT_EQ(word->exercise_text, "PES");
       auto letter = [&](const std::string& ch) { return p.find<pismenko>([&](pismenko* l) { return l->exercise_text == ch; }); };
       // Any of the word's letters may come first: a stray dropped then names none sought.
       p.judged([&] { p.drop(letter("E")); }, {"E", moved::recognised, ""});
       p.judged([&] { p.drop(letter("S")); }, {"S", moved::recognised, ""});
       // With E and S placed, P is the one letter still missing, so a stray dropped now can be
       // charged to it.
       pismenko* stray = p.find<pismenko>([](pismenko* l) { return l->exercise_text != "P"; });
       ASSERT_NE(stray, nullptr);
       const std::string taken = stray->exercise_text;
       p.judged([&] { p.drop(stray); }, {"P", moved::confused, taken});
     }},
    {"cubes",
     [](Player& p) {
       global().param_vp_nv = 1;
       p.game.open_exercise(8);
       auto cubes = p.eng().each<usp_interactiver_k>();
       ASSERT_EQ(cubes.size(), 6u);
       // The first cube is taken to be a capital; its letter is the one sought, because both drags
       // start from it.
       usp_interactiver_k* capital = cubes[0];
       // The two cubes of a letter share an id, so the partner is the other cube with the same
       // one.
       usp_interactiver_k* pair = p.find<usp_interactiver_k>([&](usp_interactiver_k* c) {
         return c != capital && c->int_cube_id == capital->int_cube_id;
       });
       usp_interactiver_k* other = p.find<usp_interactiver_k>([&](usp_interactiver_k* c) {
         return c != capital && c->int_cube_id != capital->int_cube_id;
       });
       const std::string sought = capital->int_cube_text;
       // The other cube may carry a small letter, while the record names the letter taken by its
       // capital.
       const std::string taken = czech_upper(other->int_cube_text);
       p.judged([&] { p.game.world.drag(capital->x, capital->y, other->x, other->y, 20); }, {sought, moved::confused, taken});
       // The positions are read when the act runs, not when it is written, so this drag starts
       // from wherever the wrong one left the cube.
       p.judged([&] { p.game.world.drag(capital->x, capital->y, pair->x, pair->y, 20); }, {sought, moved::recognised, ""});
     }},
    {"memory",
     [](Player& p) {
       p.game.open_exercise(10);
       auto cards = p.eng().each<pexeso>();
       pexeso* a = cards[0];
       pexeso* other = p.find<pexeso>([&](pexeso* c) { return c->pexeso_id != a->pexeso_id; });
       pexeso* pair = p.find<pexeso>([&](pexeso* c) { return c != a && c->pexeso_id == a->pexeso_id; });
       const std::string sought = a->pexeso_id, taken = other->pexeso_id;
       // A pair is judged only after a delay, so the usual two frames would look at the record too
       // early.
       const int judged_after = controller_pexeco::judge_delay + 1;
       // The order of the taps matters: the first card turned is the letter sought, the second the
       // one taken for it.
       p.judged([&] { p.tap(a), p.tap(other); }, {sought, moved::confused, taken}, judged_after);
       // The wrong pair must have turned back before its first card can be tapped again; five
       // frames are added to spare.
       p.game.world.step(controller_pexeco::turn_back_delay + 5);
       p.judged([&] { p.tap(a), p.tap(pair); }, {sought, moved::recognised, ""}, judged_after);
     }},
    {"writing",
     [](Player& p) {
       global_state& g = global();
       g.param_hnt = 0;
       // The list of excluded letters below has a say only while this is 0.
       g.param_vp_nv = 0;
       g.letters_excluded_nw = "ABCDFGHIJKLMNOPQRSTUVWXYZ";  // E only
       p.game.open_exercise(5);
       ASSERT_TRUE(p.eng().exists<ai_ghost>());
       ai_ghost& ghost = *p.eng().first<ai_ghost>();
       // The path is laid out from the corner of the ghost's box, so half the box is taken off the
       // ghost's position on both axes.
       const Vec2 origin{ghost.x - ai_ghost::path_half_box, ghost.y - ai_ghost::path_half_box};
       auto* next = p.eng().first<button_preskocit_dalsi>();
       // A scribble beside the letter fails and moves nothing.
       const letter_record before = g.pismena;
       p.game.world.drag(100, 900, 300, 1000, 20);
       p.game.world.tap(next->x, next->y);
       p.game.world.step(2);
       EXPECT_LT(p.eng().first<ai_painter>()->ai_rate, 40);
       ASSERT_NE(g.pismena.find("E"), nullptr);  // named by the task's prompt
       // The counts are compared, not the entry's absence, because the prompt has already given
       // the letter an entry.
       EXPECT_EQ(g.pismena.find("E")->counts, before.find("E")->counts);
       p.game.world.step(5);
       p.judged(
           [&] {
             // Each stroke is pressed at its first point, led through the rest and released at its
             // last, so the finger lifts between strokes.
             for (const auto& stroke : writing_test::finger_path(4, origin, writing_test::Hand{6, 4, 2})) {
               p.game.world.press(stroke.front().x, stroke.front().y);
               for (std::size_t k = 1; k < stroke.size(); ++k) p.game.world.move(stroke[k].x, stroke[k].y);
               p.game.world.release(stroke.back().x, stroke.back().y);
             }
             // The tap that hands in the tracing belongs inside the act: the traced counter has to
             // move between the two looks at the record.
             p.game.world.tap(next->x, next->y);
           },
           {"E", moved::traced, ""});
     }},
    {"reading_letters",
     [](Player& p) {
       p.game.open_exercise(2);
       p.game.world.step(120);
       // Only a tile whose text has a key in the record can move a counter, so tiles without one
       // are passed over.
       pismenko_cteni* tile = p.find<pismenko_cteni>([](pismenko_cteni* t) { return !letter_record::key_of(t->exercise_text).empty(); });
       ASSERT_NE(tile, nullptr);
       // Nothing is sought in a reader, so the expected letter is the tapped tile's own.
       p.judged([&] { p.tap(tile); }, {tile->exercise_text, moved::met, ""});
     }},
    {"syllables",
     [](Player& p) {
       p.game.open_exercise(9);
       p.game.world.step(120);
       pismenko_cteni* tile = p.find<pismenko_cteni>([](pismenko_cteni* t) { return !letter_record::key_of(t->exercise_text).empty(); });
       ASSERT_NE(tile, nullptr);
       p.judged([&] { p.tap(tile); }, {tile->exercise_text, moved::met, ""});
     }},
    {"tournament_range",
     [](Player& p) {
       global_state& g = global();
       g.exercise_select_id_fight = 0;
       g.exercise_select_id = 1000;
       // The fight is set up by the selected id together with this star row: none filled here, the
       // first three for the boats, the first six for the fill-in.
       g.stars_f.assign(11, 0);
       p.game.world.step(20);
       p.eng().goto_screen("fighter_fight");
       p.game.world.step(361 + 32);
       auto* range = p.eng().first<fight_strelnice>();
       for (bool right : {false, true}) {
         // Whether a target is right follows from comparing its letter with the one called for.
         // With B called, the first round takes a visible target of another letter and the second
         // one showing B.
         fight_target* t = p.find<fight_target>([&](fight_target* f) { return f->visible && (f->target_ltr == range->taget_select) == right; });
         ASSERT_NE(t, nullptr);
         // Read anew in each round and copied, since the letter called for may change once an
         // answer is given.
         const std::string sought = range->taget_select, taken = t->target_ltr;
         p.judged([&] { p.tap(t); }, {sought, right ? moved::recognised : moved::confused, right ? "" : taken});
         p.game.world.step(160);
       }
     }},
    {"tournament_boats",
     [](Player& p) {
       global_state& g = global();
       g.exercise_select_id_fight = 0;
       g.exercise_select_id = 1001;
       g.stars_f.assign(11, 0);
       for (int i = 0; i < 3; ++i) g.stars_f[std::size_t(i)] = 1;
       p.game.world.step(20);
       p.eng().goto_screen("fighter_fight");
       p.game.world.step(361);
       auto* lode = p.eng().first<fight_lode>();
       for (bool right : {false, true}) {
         usp_interactiver_lod* boat = nullptr;
         for (int k = 0; k < 3000 && !boat; ++k) {
           p.game.world.step(1);
           boat = p.find<usp_interactiver_lod>([&](usp_interactiver_lod* b) {
             // Keeps clear of the side edges: on a screen 1920 wide the boat's x must lie from 200
             // to 1720. As with the balloons, no other boat may cover the point.
             if (b->bl_lock || b->bl_true != right || b->x < 200 || b->x > global().display_width - 200) return false;
             for (auto* o : p.eng().each<usp_interactiver_lod>())
               if (o != b && o->world_shape().contains(b->x, b->y)) return false;
             return true;
           });
         }
         ASSERT_NE(boat, nullptr);
         const std::string sought = lode->exercise_text, taken = boat->bl_text;
         p.judged([&] { p.tap(boat); }, {sought, right ? moved::recognised : moved::confused, right ? "" : taken});
       }
     }},
    {"tournament_fill_in",
     [](Player& p) {
       global_state& g = global();
       g.exercise_select_id_fight = 0;
       g.exercise_select_id = 1002;
       g.stars_f.assign(11, 0);
       for (int i = 0; i < 6; ++i) g.stars_f[std::size_t(i)] = 1;
       p.game.world.step(20);
       p.eng().goto_screen("fighter_fight");
       p.game.world.step(361);
       auto* task = p.eng().first<fight_dopln>();
       const std::string sought = task->exercise_replace;
       pismenko_fg* wrong = p.find<pismenko_fg>([&](pismenko_fg* l) { return l->exercise_text != sought; });
       pismenko_fg* right = p.find<pismenko_fg>([&](pismenko_fg* l) { return l->exercise_text == sought; });
       const std::string taken = wrong->exercise_text;
       // The wrong letter is dragged to the middle of the screen and the right one below is
       // tapped, so both ways of answering are judged.
       p.judged([&] { p.game.world.drag(wrong->x, wrong->y, g.display_width / 2, g.display_height / 2, 10); },
                {sought, moved::confused, taken});
       p.judged([&] { p.tap(right); }, {sought, moved::recognised, ""});
     }},
};

struct EveryAnswer : ::testing::TestWithParam<Kind> {};

TEST_P(EveryAnswer, MovesExactlyTheCountersOfTheLetterSought) {
  GameWorld game;
  // A fixed day gives the check of the last day a known value to find.
  global().today = 20000;
  Player player{game};
  GetParam().play(player);
  // A play that judged nothing must not pass.
  EXPECT_GE(player.answers, 1);
}

INSTANTIATE_TEST_SUITE_P(LetterRecord, EveryAnswer, ::testing::ValuesIn(kinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
