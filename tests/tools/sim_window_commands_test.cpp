// The scenario driver's window commands: the title buttons, the labels above the table, the
// Game menu's items, and what the labels and the status strip show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/sim_runner.h"
#include "support/temp_folder.h"
#include "tools/sim/sim.h"

namespace velkor::sim {
namespace {

using Output = velkor::testing::SimLines;
using velkor::testing::runScriptLines;

bool has(const Output& o, const std::string& line) {
  return std::find(o.lines.begin(), o.lines.end(), line) != o.lines.end();
}

// A match against quib begun with the mode item from a solo game (after one begun from the
// title, so quib is still the opponent). The person breaks, then the table holds the cue ball
// and the 9-ball in line with the top right pocket, and the person misses: quib has ball in
// hand. One second into quib's paced turn the player clicks where Back stood. quib pots the
// 9-ball and wins the match to 1; quib was at level 8 with one match lost to the person.
std::string quibsNineBallScript(const std::string& iniDir) {
  return "inidir " + iniDir +
         "\nmode menu\nlevel 8\nmatchend you\n"
         "setup You quib 1 ok\ntitle vscpu\nlabel menu\ntitle solo\nlabels\n"
         "setup You quib 1 ok\nitem changemode\nlabels\nstrip\n"
         "draws 0.2 0.7 0.4 0.9 0.1 0.6 0.3 0.8 0.5 0.05\nshot\nrun\n"
         "pocketed 1\npocketed 2\npocketed 3\npocketed 4\npocketed 5\npocketed 6\npocketed 7\n"
         "pocketed 8\nball 0 600 600\nball 9 2000 1040\naim 600 100\nshot\nrun\nstate\n"
         "clock 1\nlabel back\nlabel start\nstate\nclock 30\nquib\nrecords\n";
}

TEST(SimWindow, QuibsNineBallInAMatchFromTheModeItemGoesToQuib) {
  velkor::testing::TempFolder folder;
  const Output o = runScriptLines(quibsNineBallScript(folder.dir()));
  ASSERT_EQ(o.status, 0) << o.err;
  const auto at = [&o](const std::string& line) {
    return std::find(o.lines.begin(), o.lines.end(), line) - o.lines.begin();
  };
  EXPECT_TRUE(has(o, "labels -1 -1 -1")) << "the solo game shows all three";
  EXPECT_TRUE(has(o, "labels -1 0 0")) << "the match from the mode item shows Menu only";
  EXPECT_TRUE(has(o, "strip \" You  0 - 0 Lv.8 quib \""));
  // quib's turn: the clicks where Start and Back stood leave it as it was.
  const std::vector<std::string> quibsTurn = {"state 1 1 2 1 -1 0 9", "player 0 \"You\" -1 0",
                                              "player 1 \"quib\" 0 0"};
  const auto first = std::search(o.lines.begin(), o.lines.end(), quibsTurn.begin(), quibsTurn.end());
  ASSERT_NE(first, o.lines.end());
  EXPECT_TRUE(std::equal(quibsTurn.begin(), quibsTurn.end(), first + 3));
  EXPECT_TRUE(has(o, "message quib is Winner!"));
  EXPECT_FALSE(has(o, "message You are Winner!"));
  EXPECT_LT(at("message quib is Winner!"), at("window frmVsResult"));
  EXPECT_TRUE(has(o, "quib 8 0")) << "a match quib won: the level stays, the count goes to 0";
  EXPECT_TRUE(has(o, "vscpu 1 \"                    \" 0 0 \"        \" 0 0 0"))
      << "a lost match enters no row";
}

TEST(SimWindow, ModeItemBothWaysAndGameBackDrawTheStripOfTheGame) {
  const Output o = runScriptLines(
      "mode menu\nnames Player1 Player2\ntitle solo\nstrip\nlabels\nitem changemode\nlabels\n"
      "strip\nitem changemode\nlabels\nstrip\ndraws 0.2 0.7 0.4 0.9 0.1 0.6 0.3 0.8 0.5 0.05\n"
      "shot\nrun\nitem retry\nstate\nstrip\n");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.lines,
            (std::vector<std::string>{
                "mode 0", "strip \" Turn:0  Shot:0  Foul:0\"", "labels -1 -1 -1",
                // the set-up window answers OK: the names start-up gives
                "window frmChangeVsMode", "mode 1", "labels -1 0 0",
                "strip \" Player1  0 - 0  Player2\"", "mode 0", "labels -1 -1 -1",
                "strip \" Turn:0  Shot:0  Foul:0\"", "run 71",
                // the break's take-back racks again with every count at 0
                "state 0 0 0 0 0 -1 0", "player 0 \"Player1\" -1 0",
                "player 1 \"Player2\" 0 0", "strip \" Turn:0  Shot:0  Foul:0\""}));
}

TEST(SimWindow, GameBackAfterASecondShotShowsThePenaltyInTheStrip) {
  const Output o = runScriptLines(
      "mode menu\ntitle solo\ndraws 0.2 0.7 0.4 0.9 0.1 0.6 0.3 0.8 0.5 0.05\nshot\nrun\n"
      "aim 600 100\nshot\nrun\nstrip\nitem retry\nstrip\nitem retry\nlabel back\nstrip\n");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_TRUE(has(o, "strip \" Turn:1  Shot:2  Foul:1\"")) << "after the missed second shot";
  EXPECT_TRUE(has(o, "strip \" Turn:2  Shot:3  Foul:2\"")) << "Game -> Back";
  EXPECT_TRUE(has(o, "item retry disabled")) << "the item works once per shot";
  EXPECT_EQ(o.lines.back(), "strip \" Turn:3  Shot:4  Foul:3\"") << "the label again";
}

TEST(SimWindow, F2RacksAgainInASoloGameFromTheTitleAfterAMatch) {
  const Output o = runScriptLines(
      "mode menu\ntitle vscpu\nitem start\nlabel menu\ntitle solo\nshot\nrun\nitem start\nstate\n");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(std::count(o.lines.begin(), o.lines.end(), "item start disabled"), 1)
      << "only in the match";
  EXPECT_TRUE(has(o, "state 0 0 0 0 0 -1 0")) << "a new rack: the break pending, counts at 0";
}

TEST(SimWindow, ClicksOnlyReachWhatIsShownAndUncovered) {
  const Output o = runScriptLines(
      "labels\nstrip\nmode menu\nlabel start\nstate\ntitle solo\ntitle vsplay\nlabel back\n"
      "state\nlabel menu\ntitle vsplay\nlabel start\nitem retry\nitem start\nstate\n");
  ASSERT_EQ(o.status, 0) << o.err;
  EXPECT_EQ(o.lines, (std::vector<std::string>{
                         "labels -1 -1 -1", "strip \"\"",
                         // under the title screen the Start label takes no click
                         "state 3 0 0 0 0 -1 0", "player 0 \"\" 0 0", "player 1 \"\" 0 0",
                         // in a solo game the title is not shown; Back before the break
                         "mode 0", "state 0 0 0 0 0 -1 0", "player 0 \"\" 0 0",
                         "player 1 \"\" 0 0", "mode 3", "window frmChangeVsMode", "mode 1",
                         "item retry disabled", "item start disabled", "state 1 0 0 0 0 -1 0",
                         "player 0 \"Player1\" -1 0", "player 1 \"Player2\" 0 0"}));
}

TEST(SimWindow, HelpListsTheWindowCommands) {
  const std::string help = helpText();
  for (const char* usage : {"title solo|vscpu|vsplay", "label menu|start|back",
                            "item start|retry|changemode", "  labels\n", "  strip\n"}) {
    EXPECT_NE(help.find(usage), std::string::npos) << usage;
  }
}

}  // namespace
}  // namespace velkor::sim
