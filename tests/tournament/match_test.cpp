// The match: the countdown, three rounds of three results each, the round end with its
// fade and restart, and the final screen with the progression, achievements and saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/controller_MAIN.h"
#include "tests/support/game_world.h"
#include "tournament/controller_fighter_fight.h"
#include "tournament/fight_dopln/fight_dopln.h"
#include "tournament/fight_lode/fight_lode.h"
#include "tournament/fight_piece.h"
#include "tournament/fight_strelnice/fight_strelnice.h"
#include "exercises/items/button_zopakovat.h"
#include "exercises/items/task_prompt.h"
#include "ui/button_zpet.h"

using namespace engine;
using test_support::GameWorld;

namespace {

constexpr int game_at = 360;  // frames from the screen's start to the round's game

struct MatchTest : ::testing::Test {
  GameWorld game;
  controller_fighter_fight* match() { return game.eng().first<controller_fighter_fight>(); }

  // The ready screen's set-up for tournament k, then the match screen's first frame.
  void start(int k) {
    global_state& g = global();
    g.exercise_select_id_fight = k;
    g.exercise_select_id = 1000;
    // The row has eleven entries, but only the first nine are results, three for each round.
    g.stars_f.assign(11, 0);
    game.world.step(20);  // past the save file's first load
    game.eng().goto_screen("fighter_fight");
    // Only the first frame is run, so that stepping game_at frames from here lands exactly on the
    // one that creates the game.
    game.world.step(1);
  }
  // Reports three results of the round on the screen and waits for the next screen.
  void play_round(int a, int b, int c) {
    // Expects the round's screen to be one frame old, as start() leaves it.
    game.world.step(game_at);
    for (int r : {a, b, c}) {
      match()->report(r);
      game.world.step(2);
    }
    // One frame less than the full fade, so this ends on the first frame of the restarted screen
    // and the next play_round can count from there as if start() had run.
    game.world.step(controller_fighter_fight::round_end_after + controller_fighter_fight::fade_frames - 1);  // to the restart
  }
  std::vector<int> row() { return {global().stars_f.begin(), global().stars_f.begin() + 9}; }
};

TEST_F(MatchTest, TheCountdownShowsFiveToStartAndTheGameComesAt360Frames) {
  start(0);
  // The waiting sound runs for the whole countdown and has to be gone once START shows.
  EXPECT_TRUE(game.eng().audio().is_playing("waiting"));
  game.world.step(1);
  EXPECT_NE(game.world.text("5"), nullptr);
  EXPECT_NE(game.world.text("1. kolo"), nullptr);
  // Brings the total to 300 frames, the last of them frame 299. Five numbers over 300 frames give
  // 60 each, so 1 is still showing.
  game.world.step(300 - 2);
  EXPECT_NE(game.world.text("1"), nullptr);
  game.world.step(1);  // frame 300
  EXPECT_NE(game.world.text("START"), nullptr);
  EXPECT_FALSE(game.eng().audio().is_playing("waiting"));
  EXPECT_FALSE(game.eng().exists<button_zpet>());
  // Stops at frame 359, one before the game, to show that it does not come early.
  game.world.step(game_at - 300 - 1);
  EXPECT_FALSE(game.eng().exists<fight_strelnice>());
  game.world.step(1);
  EXPECT_TRUE(game.eng().exists<fight_strelnice>());
  EXPECT_EQ(game.eng().first<button_zpet>()->button_text, "Ukončit");
  // A negative counter marks the countdown as over.
  EXPECT_EQ(match()->target_counter, -1);
  EXPECT_EQ(game.world.text("START"), nullptr);
}

TEST_F(MatchTest, ThreeWrongAnswersEndARoundLikeThreeRightOnes) {
  start(0);
  play_round(2, 2, 2);
  EXPECT_EQ(global().exercise_select_id, 1001);
  EXPECT_EQ(row(), (std::vector<int>{2, 2, 2, 0, 0, 0, 0, 0, 0}));
  game.world.step(game_at);
  EXPECT_TRUE(game.eng().exists<fight_lode>());
  // The next round begins on a restarted screen, so nothing of the first game is left beside the
  // second.
  EXPECT_FALSE(game.eng().exists<fight_strelnice>());
}

TEST_F(MatchTest, EachReportFillsOneSlotOfItsOwnRoundOnly) {
  start(0);
  game.world.step(game_at);
  // All five reports come without a frame between them. The two beyond the third must be dropped,
  // as slots 3 and 4 belong to the next round.
  for (int k = 0; k < 5; ++k) match()->report(1);  // a fast tapper
  game.world.step(1);
  EXPECT_EQ(row(), (std::vector<int>{1, 1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(match()->takes_results());
}

TEST_F(MatchTest, ARightAnswerBurstsAndRingsTheStarWhateverTheSoundSwitch) {
  start(0);
  global().set_volume = 0;
  game.world.step(game_at);
  match()->report(1);
  game.world.step(1);
  // The star sound is started even with the switch at 0, and it is the last sound started.
  EXPECT_EQ(game.eng().audio().started().back().name, "star");
}

TEST_F(MatchTest, AZeroStarMatchStillFinishesTheTournamentAndShowsUkoncitAt21Frames) {
  start(0);
  play_round(2, 2, 2);
  play_round(2, 2, 2);
  play_round(2, 2, 2);
  // The restart after the third round is the final screen.
  EXPECT_EQ(global().exercise_select_id, 1003);
  EXPECT_FALSE(game.eng().exists<fight_piece>());
  EXPECT_FALSE(game.eng().exists<button_zpet>());
  game.world.step(1);
  EXPECT_TRUE(match()->playroom_win);
  // Finished with no star is 0, which differs from the -1 of an open tournament, so the next one
  // can open.
  EXPECT_EQ(global().fighter_progress[0], 0);
  EXPECT_EQ(global().fighter_progress[1], -1);
  EXPECT_EQ(global().achiev[12].earned, 1);  // earned and saved when pushed
  // The file has to be there on the first frame of the final screen, before the player leaves it.
  EXPECT_TRUE(std::filesystem::exists(game.dir.path() / "vrindla.dll"));
  // With the frame above this makes 20, and the one after the check is the 21st, when the button
  // appears.
  game.world.step(19);
  EXPECT_FALSE(game.eng().exists<button_zpet>());
  game.world.step(1);
  ASSERT_TRUE(game.eng().exists<button_zpet>());
  EXPECT_EQ(game.eng().first<button_zpet>()->button_text, "UKONČIT");
  game.world.step();
  EXPECT_NE(game.world.text("Písmenkový turnaj\nDOKONČEN"), nullptr);
  game.world.step(60);
  game.world.tap(game.eng().first<button_zpet>()->x, game.eng().first<button_zpet>()->y);
  game.world.step(51);
  EXPECT_EQ(game.eng().screen(), "procvicovani_seznam_fighter");
}

TEST_F(MatchTest, APerfectMatchIsGoldRevealsAtRisingPitchAndSparkles) {
  start(3);
  // Three golds, then the open tournament this match plays, then locked entries up to the bonus
  // gate.
  global().fighter_progress = {9, 9, 9, -1, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2, -2};
  for (int r = 0; r < 3; ++r) play_round(1, 1, 1);
  game.world.step(1);
  // The result is the number of right answers, so nine out of nine gives the gold value 9.
  EXPECT_EQ(global().fighter_progress[3], 9);
  EXPECT_EQ(global().fighter_progress[4], -1);
  EXPECT_EQ(global().achiev[12].earned, 1);  // earned and saved when pushed
  std::vector<float> pitches;
  // Twenty frames for each of the nine stars.
  for (int k = 0; k < 9 * 20; ++k) {
    game.world.step(1);
    const auto& started = game.eng().audio().started();
    // Looks at the last started sound on every frame and keeps its pitch only when it changes, so
    // a star is counted once. Nine pitches from 0.3 to 1.1 mean a rise of 0.1 a star: 0.3 + 8 *
    // 0.1 = 1.1.
    if (!started.empty() && started.back().name == "s_c" && (pitches.empty() || started.back().pitch != pitches.back()))
      pitches.push_back(started.back().pitch);
  }
  ASSERT_EQ(pitches.size(), 9u);
  EXPECT_NEAR(pitches.front(), 0.3f, 1e-4);
  EXPECT_NEAR(pitches.back(), 1.1f, 1e-4);
  game.world.step(20);
  EXPECT_TRUE(global().achiev[12].earned == 1 && global().achiev[13].earned == 1);
  EXPECT_GT(match()->timer_left(controller_fighter_fight::timer_sparkle), 0);
}

TEST_F(MatchTest, FinishingTournamentTwentyPushesAllMedalsInThatMatchAndTheBonusChangesNothing) {
  // Everything is finished at 5, then the last tournament is set open and the gate locked, so this
  // one match completes the ladder.
  global().fighter_progress.fill(5);
  global().fighter_progress[19] = -1;
  global().fighter_progress[20] = -2;
  start(19);
  // Two right answers in each of three rounds make the 6 expected below.
  for (int r = 0; r < 3; ++r) play_round(1, 2, 1);
  game.world.step(1);
  EXPECT_EQ(global().fighter_progress[19], 6);
  EXPECT_EQ(global().fighter_progress[20], -1);
  EXPECT_TRUE(global().achiev[12].earned == 1 && global().achiev[14].earned == 1);
  // Achievement 13 came with the perfect match in the test above. Six stars must not earn it.
  EXPECT_EQ(global().achiev[13].earned, 0);

  auto before = global().fighter_progress;
  // Emptied so that anything found in it later was pushed by the bonus match.
  global().achiev_buffer.clear();
  start(-100);
  for (int r = 0; r < 3; ++r) play_round(1, 1, 1);
  game.world.step(1);
  EXPECT_EQ(global().fighter_progress, before);
  EXPECT_TRUE(global().achiev_buffer.empty());  // both already earned: nothing to announce again
  // Even nine right answers in the bonus do not count as a perfect tournament.
  EXPECT_EQ(global().achiev[13].earned, 0);
}

TEST_F(MatchTest, APendingBackWinsOverTheRoundEnd) {
  start(0);
  game.world.step(game_at);
  for (int r : {1, 1}) {
    match()->report(r);
    game.world.step(2);
  }
  match()->report(1);
  game.world.step(30);  // the round has its three results; its end is 30 frames away
  auto* back = game.eng().first<button_zpet>();
  game.world.tap(back->x, back->y);
  game.world.step(47);  // past the round end's moment, before Back's action
  // The round end takes this button away, so its presence shows that the round end gave way to
  // Back.
  EXPECT_TRUE(game.eng().exists<button_zpet>());
  EXPECT_FALSE(game.main().effect_fader_value < 0);  // not restarted from -2 mid-fade
  // By now 57 frames have passed since the tap, and Back has changed the screen.
  game.world.step(10);
  EXPECT_EQ(game.eng().screen(), "procvicovani_seznam_fighter");
  EXPECT_EQ(global().fighter_progress[0], -1);  // a match left early records nothing
}

TEST_F(MatchTest, OnceBackIsTappedNoAnswerCountsAnyMore) {
  start(0);
  game.world.step(game_at);
  auto* back = game.eng().first<button_zpet>();
  game.world.tap(back->x, back->y);
  // Checked with no step after the tap: answers are refused from the tap on, not from the moment
  // the screen changes.
  EXPECT_FALSE(match()->takes_results());
  match()->report(1);
  game.world.step(2);
  EXPECT_EQ(row(), std::vector<int>(9, 0));
}

TEST_F(MatchTest, AtTheRoundEndNothingOfTheRoundAnswersOrSpeaks) {
  start(0);
  game.world.step(game_at + 40);
  for (int r : {1, 2, 1}) {
    match()->report(r);
    game.world.step(2);
  }
  // Stops at the round end itself, before the fade has run, to show that the button, the speech
  // and the answers all end there.
  game.world.step(controller_fighter_fight::round_end_after);
  EXPECT_FALSE(game.eng().exists<button_zpet>());
  EXPECT_TRUE(speech_queue().empty());
  EXPECT_FALSE(match()->takes_results());
  EXPECT_TRUE(game.eng().audio().is_playing("nextr"));
  game.world.step(controller_fighter_fight::fade_frames);
  // The restarted screen is in its countdown, so no piece of a game exists yet, while the results
  // carry over.
  EXPECT_FALSE(game.eng().exists<fight_piece>());
  EXPECT_EQ(row(), (std::vector<int>{1, 2, 1, 0, 0, 0, 0, 0, 0}));
}


// Every round says what to do when its game starts: the range and the boats the letter to
// find, the missing letter its task; with the sound switch off too.
TEST_F(MatchTest, EveryRoundSaysItsTaskWhenItsGameStarts) {
  const std::pair<int, const char*> rounds[] = {{1000, "najdi_pismenko"}, {1001, "najdi_pismenko"}, {1002, "dopln_spravne_pismenko"}};
  for (int volume : {1, 0}) {
    for (auto [round, clip] : rounds) {
      SCOPED_TRACE(testing::Message() << round << " sound " << volume);
      global().set_volume = volume;
      start(0);
      // start() sets up the first round, so the round and its earlier slots are put in place
      // afterwards and the screen is restarted to take them up.
      global().exercise_select_id = round;
      global().stars_f.assign(11, 0);
      // Round 1002 gets slots 0 to 5 filled, which leaves its own three empty.
      for (int k = 0; k < 3 * (round - 1000); ++k) global().stars_f[static_cast<std::size_t>(k)] = 1;
      game.eng().restart_screen();
      game.world.step(1);
      // The list of started sounds grows over all passes of the loop, so only plays from this
      // frame on count for this round.
      const std::int64_t from = game.eng().frame();
      game.world.step(game_at + 120);
      ASSERT_GE(game.eng().count<task_prompt>(), 1);
      const task_prompt& prompt = *game.eng().first<task_prompt>();
      EXPECT_EQ(prompt.prompt_clip, clip);
      int said = 0;
      for (const auto& p : game.eng().audio().started()) said += p.frame >= from && p.name == clip;
      EXPECT_GT(said, 0);
    }
  }
}

// Every round has the title bar's speaker: it says the round's task again, answers nothing,
// and is gone once the round ends.
TEST_F(MatchTest, EveryRoundsSpeakerSaysItsTaskAgain) {
  for (int round : {1000, 1001, 1002}) {
    SCOPED_TRACE(round);
    start(0);
    global().exercise_select_id = round;
    global().stars_f.assign(11, 0);
    for (int k = 0; k < 3 * (round - 1000); ++k) global().stars_f[static_cast<std::size_t>(k)] = 1;
    game.eng().restart_screen();
    // Runs well past the game's start, so the task's first saying began before the tap and is left
    // out by its frame number.
    game.world.step(game_at + 300);
    ASSERT_EQ(game.eng().count<button_zopakovat>(), 1);
    const button_zopakovat& again = *game.eng().first<button_zopakovat>();
    const std::string clip = game.eng().first<task_prompt>()->prompt_clip;
    // Rounds after the first already have filled slots, so the row is compared with this copy and
    // not with zeros.
    const std::vector<int> before = row();
    const std::int64_t tapped = game.eng().frame();
    game.world.tap(again.x, again.y);
    game.world.step(100);
    int said = 0;
    for (const auto& p : game.eng().audio().started()) said += p.frame >= tapped && p.name == clip;
    // Exactly one: a single tap must not say the task twice.
    EXPECT_EQ(said, 1);
    EXPECT_EQ(row(), before);
  }
}

}  // namespace
