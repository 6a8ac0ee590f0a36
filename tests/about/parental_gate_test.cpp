// The about page and its parental gate: a link opens only on a clean tap, only after the
// right answer typed on the gate's keypad, only the link that was tapped and only to an
// https address; a wrong answer closes the gate and keeps the links shut for a while.
#include <gtest/gtest.h>

#include "about/button_external.h"
#include "about/controller_parental_gate.h"
#include "about/controller_plus.h"
#include "about/parental_gate_button.h"
#include "tests/support/game_world.h"
#include "tests/support/log_capture.h"
#include "ui/button_zpet.h"

using namespace engine;
using test_support::GameWorld;

namespace {

struct AboutTest : ::testing::Test {
  GameWorld game;
  void SetUp() override { game.go("plus"); }

  Engine& eng() { return game.eng(); }
  button_external& link(int k) { return *eng().each<button_external>().at(std::size_t(k)); }
  controller_parental_gate* gate() { return eng().first<controller_parental_gate>(); }
  // Scrolls the page to link k and taps it where it is on the screen.
  void tap_link(int k) {
    eng().camera().y = link(k).y - 540;
    game.world.step();
    game.world.tap(link(k).x, link(k).y - eng().camera().y);
  }
  parental_gate_button& key(int digit) {
    for (auto* b : eng().each<parental_gate_button>())
      if (b->gw_button == digit) return *b;
    throw std::runtime_error("no key");
  }
  // Types a number on the keypad, a key every 10 frames, as an adult would.
  void type(const std::string& digits) {
    for (char d : digits) {
      game.world.tap(key(d - '0').x, key(d - '0').y);
      game.world.step(10);
    }
  }
  std::string right_answer() { return std::to_string(gate()->pgw_number_final); }
  std::string wrong_answer() { return std::to_string(gate()->pgw_number_final == 199 ? 198 : gate()->pgw_number_final + 1); }
  // What the gate takes to judge and show its verdict once the last digit is in.
  void await_verdict() {
    game.world.step(controller_parental_gate::judge_after + controller_parental_gate::verdict_shown_for + 5);
  }
  const std::vector<std::string>& opened() { return game.world.backend.opened_urls; }
};

TEST_F(AboutTest, ThePageShowsItsHeadingsAndFourLinksFromTheContentFile) {
  EXPECT_NE(game.world.text("DĚKUJI ZA VYZKOUŠENÍ APLIKACE"), nullptr);
  EXPECT_NE(game.world.text("VRINDLA"), nullptr);
  auto links = eng().each<button_external>();
  ASSERT_EQ(links.size(), 4u);
  for (std::size_t k = 0; k < links.size(); ++k) {
    EXPECT_FLOAT_EQ(links[k]->y, 3200 + 900 * float(k));
    EXPECT_TRUE(is_safe_link(links[k]->external_url)) << links[k]->external_url;
  }
  for (const about_app& app : eng().first<controller_plus>()->content().apps) {
    EXPECT_FALSE(app.name.empty());
    EXPECT_GE(eng().assets().sprite(app.picture), 0) << app.picture;
  }
}

// The page's Back button stays at the top-left corner: the heading stands below it.
TEST(About, TheBackButtonCoversNoLetterOfTheHeadingAtAnyShape) {
  for (engine::Size display : {engine::Size{1920, 1080}, engine::Size{1440, 1080}, engine::Size{2160, 1080}}) {
    GameWorld game(display);
    game.go("plus");
    const DrawCmd* heading = game.world.text("DĚKUJI ZA VYZKOUŠENÍ APLIKACE");
    ASSERT_NE(heading, nullptr);
    // Below it, whatever the heading's width: it is centred and spans most of the page.
    const float half_h = game.eng().line_height(heading->font) / 2;
    float left, top, right, bottom;
    game.eng().first<button_zpet>()->world_shape().bounds(left, top, right, bottom);
    EXPECT_GT(heading->y - half_h, bottom) << display.w << "x" << display.h;
  }
}

TEST_F(AboutTest, ATapOnALinkOpensTheGateWithItsSumInWordsAndLocksThePagesBack) {
  tap_link(1);
  ASSERT_NE(gate(), nullptr);
  EXPECT_EQ(eng().count<parental_gate_button>(), 10);
  int a = gate()->pgw_number_1, b = gate()->pgw_number_2;
  EXPECT_EQ(gate()->pgw_number_final, a + b);
  game.world.step();
  const std::string asked = controller_parental_gate::question(a, b);
  EXPECT_NE(game.world.text(asked), nullptr);
  EXPECT_EQ(asked.find_first_of("+0123456789"), std::string::npos) << asked;
  EXPECT_NE(game.world.text("Otevírat odkazy mohou pouze dospělí."), nullptr);
  EXPECT_EQ(eng().camera().y, 0);  // held at the top under the gate
  auto backs = eng().each<button_zpet>();
  ASSERT_EQ(backs.size(), 2u);
  EXPECT_TRUE(backs[0]->button_lock);
  EXPECT_FALSE(backs[1]->button_lock);
  EXPECT_TRUE(opened().empty());
}

TEST(ParentalGate, TheSumIsAskedInWords) {
  EXPECT_EQ(controller_parental_gate::question(58, 67), "Kolik je padesát osm plus šedesát sedm?");
  const std::pair<int, const char*> numbers[] = {{21, "dvacet jedna"}, {34, "třicet čtyři"}, {40, "čtyřicet"},
                                                 {15, "patnáct"},      {72, "sedmdesát dva"}, {99, "devadesát devět"}};
  for (auto [n, words] : numbers) EXPECT_EQ(controller_parental_gate::number_in_words(n), words) << n;
}

// Out of a first-grader's reach: two two-digit numbers, neither round, and three digits to
// type; every digit's key is there.
TEST(ParentalGate, EverySumAddsTwoTwoDigitNumbersToThreeDigits) {
  GameWorld game;
  game.go("plus");
  for (int k = 0; k < 500; ++k) {
    controller_parental_gate::close(game.eng());
    game.world.step();
    auto* gate = controller_parental_gate::open(game.eng(), [] {});
    ASSERT_NE(gate, nullptr);
    game.world.step();
    for (int n : {gate->pgw_number_1, gate->pgw_number_2}) {
      EXPECT_GE(n, 11);
      EXPECT_LE(n, 99);
      EXPECT_NE(n % 10, 0);
    }
    EXPECT_GE(gate->pgw_number_final, 100);
    EXPECT_EQ(game.eng().count<parental_gate_button>(), 10);
  }
}

TEST_F(AboutTest, TheRightAnswerOpensThePressedLinkFirstTimeAndThePageComesBack) {
  for (int pressed : {2, 0}) {
    game.world.backend.opened_urls.clear();
    tap_link(pressed);
    const float scrolled = link(pressed).possave;
    ASSERT_NE(gate(), nullptr);
    type(right_answer());
    EXPECT_NE(gate(), nullptr) << "judged only once the keypad is left alone";
    await_verdict();
    EXPECT_EQ(gate(), nullptr);
    EXPECT_EQ(eng().count<parental_gate_button>(), 0);
    for (auto* back : eng().each<button_zpet>()) EXPECT_FALSE(back->button_lock);
    EXPECT_EQ(eng().count<button_zpet>(), 1);
    EXPECT_EQ(opened(), std::vector<std::string>{link(pressed).external_url});
    EXPECT_NEAR(eng().camera().y, scrolled, 1);
    for (auto* l : eng().each<button_external>()) EXPECT_FALSE(l->activate);
  }
}

// A wrong answer closes the gate; the page stays at its top, so no link lies where a key
// just was, and for a few seconds no link opens a gate at all.
TEST_F(AboutTest, AWrongAnswerClosesTheGateAndKeepsTheLinksShutForAWhile) {
  tap_link(1);
  type(wrong_answer());
  await_verdict();
  EXPECT_EQ(gate(), nullptr);
  EXPECT_TRUE(opened().empty());
  const float h = global().display_height;
  for (auto* l : eng().each<button_external>()) EXPECT_GT(l->y - eng().camera().y, h + 100) << "a link in sight";
  for (auto* l : eng().each<button_external>()) EXPECT_FALSE(l->activate);
  tap_link(1);  // scrolled back to it at once
  EXPECT_EQ(gate(), nullptr) << "shut for a while";
  game.world.step(controller_parental_gate::locked_for);
  tap_link(1);
  ASSERT_NE(gate(), nullptr);
  type(right_answer());
  await_verdict();
  EXPECT_EQ(opened(), std::vector<std::string>{link(1).external_url});
}

TEST_F(AboutTest, ADigitTooManyIsAWrongAnswerAndTheKeysLockOnTheVerdict) {
  tap_link(3);
  type(right_answer() + "1");
  for (auto* b : eng().each<parental_gate_button>()) EXPECT_TRUE(b->gw_lock);
  EXPECT_EQ(key(1).gw_color, parental_gate_button::wrong_colour);
  await_verdict();
  EXPECT_EQ(gate(), nullptr);
  EXPECT_TRUE(opened().empty());
}

TEST_F(AboutTest, ARightAnswerOpensTheSecondLinkNotTheFirstTappedEarlier) {
  tap_link(0);
  controller_parental_gate::close(eng());  // left without an answer
  game.world.step();
  tap_link(2);
  type(right_answer());
  await_verdict();
  EXPECT_EQ(opened(), std::vector<std::string>{link(2).external_url});
}

TEST_F(AboutTest, ADragThatStartsOnALinkScrollsThePageAndOpensNoGate) {
  eng().camera().y = link(0).y - 540;
  game.world.step();
  game.world.drag(link(0).x, 540, link(0).x, 200, 6);
  game.world.step(5);
  EXPECT_EQ(gate(), nullptr);
  EXPECT_GT(eng().camera().y, link(0).y - 540);
}

TEST_F(AboutTest, OnlyAnHttpsAddressEverOpens) {
  test_support::LogCapture log;
  for (const char* url : {"http://gcompris.net/", "javascript:alert(1)", "file:///etc/passwd", "https://", "https:///x",
                          "https://a b.org/", "HTTPS://", "", "https://x.org/\n", "intent://x"}) {
    EXPECT_FALSE(is_safe_link(url)) << url;
    link(3).external_url = url;
    tap_link(3);
    ASSERT_NE(gate(), nullptr);
    type(right_answer());
    await_verdict();
    EXPECT_EQ(gate(), nullptr);
  }
  EXPECT_TRUE(opened().empty());
  EXPECT_EQ(log.count_containing({"Link refused"}), 10u);
  EXPECT_TRUE(is_safe_link("https://gcompris.net/"));
}

TEST_F(AboutTest, BackOnAnOpenGateClosesItAndOpensThePageAfreshAtItsTop) {
  InstanceId page = eng().first<controller_plus>()->id();
  tap_link(2);
  ASSERT_NE(gate(), nullptr);
  game.world.back();  // the Back key taps the gate's own Back, not the page's locked one
  game.world.step(60);
  EXPECT_EQ(gate(), nullptr);
  EXPECT_EQ(eng().count<parental_gate_button>(), 0);
  EXPECT_EQ(eng().screen(), "plus");
  ASSERT_NE(eng().first<controller_plus>(), nullptr);
  EXPECT_NE(eng().first<controller_plus>()->id(), page);
  EXPECT_EQ(eng().camera().y, 0);
  EXPECT_TRUE(opened().empty());
  game.settle();
  game.world.back();
  game.world.step(60);
  EXPECT_EQ(eng().screen(), "menu");
}

TEST_F(AboutTest, UnderTheGateNeitherADragNorTheDriftMovesThePage) {
  tap_link(1);
  for (int k = 0; k < 3; ++k) game.world.drag(300, 900, 300, 100, 6);
  game.world.step(400);
  EXPECT_EQ(eng().camera().y, 0);
  EXPECT_NE(gate(), nullptr);
}

TEST_F(AboutTest, LeftAloneThePageDriftsDownToItsEndAndStaysThere) {
  game.world.step(60);  // the drift has begun
  float before = eng().camera().y;
  game.world.step(300);
  EXPECT_NEAR(eng().camera().y - before, 100, 1);
  eng().camera().y = controller_plus::page_height - 1080 - 50;
  game.world.step(600);
  EXPECT_EQ(eng().camera().y, controller_plus::page_height - 1080);
}

TEST(About, WithTheSoundOffTheThanksIsSilentButTheGateStillSounds) {
  GameWorld game;
  game.world.step(10);
  global().set_volume = 0;
  game.go("plus");
  auto started = [&](const std::string& name) {
    for (const auto& p : game.eng().audio().started())
      if (p.name == name) return true;
    return false;
  };
  EXPECT_FALSE(started("thanks"));
  auto* link = game.eng().first<button_external>();
  game.eng().camera().y = link->y - 540;
  game.world.step();
  game.world.tap(link->x, 540);
  EXPECT_TRUE(started("pup"));
  global().set_volume = 1;
  game.go("menu");
  game.go("plus");
  EXPECT_TRUE(started("thanks"));
}

TEST(AboutContent, SectionsKeysAndTwoLineDescriptionsAreRead) {
  test_support::LogCapture log;
  about_content c = parse_about_content({"# a comment", "[letter]", "Milí rodiče,", "", "druhý řádek", "", "[thanks]",
                                         "Díky.", "[app]", "name = A", "description = one | two", "picture = spr_x",
                                         "url = https://a.org/", "colour = red", "[maker]", "web = https://m.org/",
                                         "[other]"});
  EXPECT_EQ(c.letter, (std::vector<std::string>{"Milí rodiče,", "", "druhý řádek"}));
  EXPECT_EQ(c.thanks, (std::vector<std::string>{"Díky."}));
  ASSERT_EQ(c.apps.size(), 1u);
  EXPECT_EQ(c.apps[0].description, "one\ntwo");
  EXPECT_EQ(c.apps[0].url, "https://a.org/");
  EXPECT_EQ(c.web, "https://m.org/");
  EXPECT_TRUE(c.mail.empty());
  EXPECT_EQ(log.count_containing({"About: unknown"}), 2u);
}

}  // namespace
