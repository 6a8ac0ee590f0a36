// The about page and its parental gate: a link opens only on a clean tap, only after the
// right answer, only the link that was tapped and only to an https address; any answer
// locks the ten buttons, and a wrong one closes the gate.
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
  parental_gate_button& answer(int number) {
    for (auto* b : eng().each<parental_gate_button>())
      if (b->gw_button == number) return *b;
    throw std::runtime_error("no answer button");
  }
  void press_answer(int number) { game.world.tap(answer(number).x, answer(number).y); }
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

TEST_F(AboutTest, ATapOnALinkOpensTheGateWithItsSumInWordsAndLocksThePagesBack) {
  tap_link(1);
  ASSERT_NE(gate(), nullptr);
  EXPECT_EQ(eng().count<parental_gate_button>(), 10);
  EXPECT_TRUE(link(1).activate);
  int a = gate()->pgw_number_1, b = gate()->pgw_number_2;
  EXPECT_EQ(gate()->pgw_number_final, a + b);
  game.world.step();
  EXPECT_NE(game.world.text(controller_parental_gate::question(a, b)), nullptr);
  for (const DrawCmd* t : game.world.texts()) EXPECT_EQ(t->text.view().find('+'), std::string::npos) << t->text.str();
  EXPECT_EQ(eng().camera().y, 0);  // held at the top under the gate
  auto backs = eng().each<button_zpet>();
  ASSERT_EQ(backs.size(), 2u);
  EXPECT_TRUE(backs[0]->button_lock);
  EXPECT_FALSE(backs[1]->button_lock);
  EXPECT_TRUE(opened().empty());
}

TEST(ParentalGate, TheSumIsAskedInWords) {
  EXPECT_EQ(controller_parental_gate::question(3, 4), "Kolik je tři a čtyři?");
  EXPECT_EQ(controller_parental_gate::question(1, 2), "Kolik je jedna a dvě?");
}

TEST_F(AboutTest, EveryAnswerLocksAllTenButtonsAndOnlyARightOneOpensThePressedLink) {
  for (int number = 0; number <= 9; ++number) {
    game.world.backend.opened_urls.clear();
    const int pressed = number % 4;
    tap_link(pressed);
    const float scrolled = link(pressed).possave;
    ASSERT_NE(gate(), nullptr) << number;
    const bool right = gate()->pgw_number_final == number;
    press_answer(number);
    for (auto* b : eng().each<parental_gate_button>()) EXPECT_TRUE(b->gw_lock) << number;
    press_answer((number + 1) % 10);  // a second answer changes nothing
    EXPECT_EQ(answer(number).gw_color, right ? rgb(0x008000) : rgb(0xFF0000));
    game.world.step(40);
    EXPECT_EQ(gate(), nullptr) << "any answer closes the gate";
    EXPECT_EQ(eng().count<parental_gate_button>(), 0);
    for (auto* back : eng().each<button_zpet>()) EXPECT_FALSE(back->button_lock);
    EXPECT_EQ(eng().count<button_zpet>(), 1);
    if (right) {
      EXPECT_EQ(opened(), std::vector<std::string>{link(pressed).external_url}) << number;
    } else {
      EXPECT_TRUE(opened().empty()) << number;
    }
    EXPECT_NEAR(eng().camera().y, scrolled, 1);  // the page comes back where it was
    for (auto* l : eng().each<button_external>()) EXPECT_FALSE(l->activate);
  }
}

TEST_F(AboutTest, ARightAnswerOpensTheSecondLinkNotTheFirstTappedEarlier) {
  tap_link(0);
  int wrong = gate()->pgw_number_final == 9 ? 0 : 9;
  press_answer(wrong);
  game.world.step(40);
  tap_link(2);
  press_answer(gate()->pgw_number_final);
  game.world.step(40);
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
    press_answer(gate()->pgw_number_final);
    game.world.step(40);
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
