/*
 * Tests the handlers of the menu items, the Menu/Start/Back labels, the title-screen buttons and
 * the colour pictures by calling them directly on a GameState. The fake screen records every call
 * as text. MenuFixture leaves the game on the title screen and ties timDemo to a VirtualClock, so
 * advancing the clock runs the idle timer. It also keeps the last status-strip text the game would
 * draw, and tests may answer the versus set-up window through screen.onModal. Each test then
 * checks the mode, the control visibility, colours and captions, the music scenes, and the
 * recorded screen calls or their order.
 */
#include "screen/logic/menu_handlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/shot_controls.h"
#include "engine/game_modes.h"
#include "engine/rack.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "screen/logic/pic_color_click.h"
#include "screen/logic/table_drawing.h"
#include "support/fake_screen.h"
#include "support/temp_folder.h"

namespace velkor {
namespace {

using testing::Fixture;

// A game on the title screen, as start-up leaves it, with the idle timer on a virtual clock.
struct MenuFixture : Fixture {
  // The player names and vsComputer are set before returnToMenu, so every test starts from the
  // same title-screen state.
  MenuFixture() {
    // One interval of 1000 clock units is one idle second: the demonstration test reaches 30
    // seconds after 30 advances of 1000.
    g.timDemo.setInterval(1000);
    g.timDemo.setHandler([this] { timDemo_Timer(g); });
    clock.attach(g.timDemo);
    setSoloMode(g);
    setVsPlayerNames(g);
    g.vsComputer = true;
    returnToMenu(g);
    // The text is kept only when infomationStrip says it draws, so strip holds the last line
    // actually drawn.
    screen.onInfomation = [this] {
      const InfomationStrip s = infomationStrip(g);
      if (s.draws) strip = s.text;
    };
  }
  // A solo game started from the title screen.
  void startSolo() {
    picSoloPlay_Click(g, 0);
    screen.calls.clear();
  }
  std::vector<std::uint32_t> labelColors() const {
    return {g.form[Ctl::lblMenu0].foreColor, g.form[Ctl::lblMenu1].foreColor,
            g.form[Ctl::lblMenu2].foreColor};
  }
  // Every set-up window closes with OK, as its user would.
  void acceptEverySetUp() {
    // Only the versus set-up window is answered, with its defaults. Any other modal window returns
    // untouched.
    screen.onModal = [this](Window w) {
      if (w == Window::frmChangeVsMode) acceptVsSetupDefaults(g);
    };
  }
  std::vector<bool> labelsShown() const {
    return {g.form[Ctl::lblMenu0].visible, g.form[Ctl::lblMenu1].visible,
            g.form[Ctl::lblMenu2].visible};
  }
  // The strip's line as the game's own counts and players make it.
  std::string soloLine() const {
    return " Turn:" + std::to_string(g.turnCount) + "  Shot:" + std::to_string(g.shotCount) +
           "  Foul:" + std::to_string(g.foulCount);
  }
  // The name is trimmed of its padding. The defaults give " Player1  0 - 0 Lv.1 quib ".
  std::string vsCpuLine() const {
    return " " + trimBlanks(g.players[0].name) + "  " + std::to_string(g.players[0].gamesWon) +
           " - " + std::to_string(g.players[1].gamesWon) + " Lv." + std::to_string(g.quibLevel) +
           " quib ";
  }
  // Puts quib on turn, its paced turn under way, after a shot that left the break behind.
  void quibOnTurn() {
    g.breakPending = false;
    g.shotCount = 3;
    g.turnCount = g.players[0].isBreaker ? 1 : 0;
    g.savedBalls = g.balls;
    disableShotControls(g);
    switchComputerTurn(g, true);
    g.comStep = 8;
    g.form.setVisible(Ctl::lblQuibsMessage, true);
  }
  VirtualClock clock;
  std::string strip;  // the status strip's text as last drawn
};

// Back (label 2) while breakPending is set may only redraw the table. The shot count and every
// ball position must stay as they were.
TEST(MenuHandlers, BackBeforeTheFirstShotOfARackOnlyRedraws) {
  MenuFixture f;
  f.startSolo();
  ASSERT_TRUE(f.g.breakPending);
  const auto before = f.g.balls;
  const Integer shots = f.g.shotCount;
  lblMenu_Click(f.g, 2);
  EXPECT_EQ(f.screen.calls, std::vector<std::string>{"drawTable"});
  EXPECT_EQ(f.g.shotCount, shots);
  for (std::size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(f.g.balls[i].x, before[i].x) << "ball " << i;
    EXPECT_EQ(f.g.balls[i].y, before[i].y) << "ball " << i;
  }
}

// F2 and the "Start" label start the same new rack, and the status strip shows its counts.
TEST(MenuHandlers, F2AndTheStartLabelBothRedrawTheStatusStripOfTheNewRack) {
  // Label 1 and mnuStart_click run the same test. Both must reset the shot count and show the
  // strip after drawing the table.
  for (bool label : {false, true}) {
    MenuFixture f;
    f.startSolo();
    f.g.shotCount = 7;
    f.g.turnCount = 5;
    if (label) {
      lblMenu_Click(f.g, 1);
    } else {
      mnuStart_click(f.g);
    }
    EXPECT_EQ(f.g.shotCount, 0) << label;
    const auto& calls = f.screen.calls;
    const auto strip = std::find(calls.begin(), calls.end(), "showInfomation");
    ASSERT_NE(strip, calls.end()) << label;
    // If drawTable were missing, find would give calls.end(), which is not before strip, so this
    // check fails too.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "drawTable"), strip) << "after the rack";
  }
}

// An enabled Timer1 stands for rolling balls. While it runs, each of the three labels must ignore
// a click and a hover: no screen call, no mode change, and no colour change.
TEST(MenuHandlers, LabelsIgnoreClicksAndHoverWhileTheBallsRoll) {
  for (Integer index = 0; index < 3; ++index) {
    MenuFixture f;
    f.startSolo();
    f.g.breakPending = false;
    f.g.Timer1.setEnabled(true);
    const auto colors = f.labelColors();
    lblMenu_Click(f.g, index);
    lblMenu_MouseMove(f.g, index);
    EXPECT_TRUE(f.screen.calls.empty()) << "label " << index;
    EXPECT_EQ(f.g.gameMode, modeSolo) << "label " << index;
    EXPECT_FALSE(f.g.form[Ctl::picMenu].visible) << "label " << index;
    EXPECT_TRUE(f.g.Timer1.enabled()) << "label " << index;
    EXPECT_EQ(f.labelColors(), colors) << "label " << index;
  }
}

// Only the label under the mouse takes kHoverColor. Moving onto the strip or the form puts all
// three back to kMenuLabelColor.
TEST(MenuHandlers, HoverLightsOneLabelAndLeavingRestoresAll) {
  MenuFixture f;
  f.startSolo();
  lblMenu_MouseMove(f.g, 1);
  EXPECT_EQ(f.labelColors(),
            (std::vector<std::uint32_t>{kMenuLabelColor, kHoverColor, kMenuLabelColor}));
  lblMenu_MouseMove(f.g, 2);
  EXPECT_EQ(f.labelColors(),
            (std::vector<std::uint32_t>{kMenuLabelColor, kMenuLabelColor, kHoverColor}));
  picInfomation_MouseMove(f.g);
  EXPECT_EQ(f.labelColors(), std::vector<std::uint32_t>(3, kMenuLabelColor));
  lblMenu_MouseMove(f.g, 0);
  Form_MouseMove(f.g);
  EXPECT_EQ(f.labelColors(), std::vector<std::uint32_t>(3, kMenuLabelColor));
}

// Label 0 returns to the title. The music switches to the menu scene and keeps the solo scene as
// the previous one.
TEST(MenuHandlers, MenuLabelReturnsToTheTitleWithItsMusic) {
  MenuFixture f;
  f.startSolo();
  ASSERT_EQ(f.g.bgmScene, bgmSoloPlay);
  lblMenu_Click(f.g, 0);
  EXPECT_EQ(f.g.gameMode, modeMenu);
  EXPECT_TRUE(f.g.form[Ctl::picMenu].visible);
  EXPECT_TRUE(f.g.timDemo.enabled());
  EXPECT_EQ(f.g.bgmScene, bgmMenu);
  EXPECT_EQ(f.g.bgmPrevScene, bgmSoloPlay);
  EXPECT_EQ(f.screen.calls.back(), "drawTable");
}

// Index 1 is the lit picture, and it starts the game like the unlit one. The solo caption is
// "Shot!" at 18.75 points, and the strip is drawn exactly once.
TEST(MenuHandlers, SoloButtonStartsASoloGameWithAllThreeLabels) {
  MenuFixture f;
  picSoloPlay_Click(f.g, 1);  // the lit picture takes the click
  EXPECT_EQ(f.g.gameMode, modeSolo);
  EXPECT_FALSE(f.g.form[Ctl::picMenu].visible);
  EXPECT_EQ(f.g.form[Ctl::cmdShot].caption, "Shot!");
  EXPECT_FLOAT_EQ(f.g.form[Ctl::cmdShot].fontSize, 18.75f);
  EXPECT_FALSE(f.g.form[Ctl::lblQuibsMessage].visible);
  for (Ctl c : {Ctl::lblMenu0, Ctl::lblMenu1, Ctl::lblMenu2}) {
    EXPECT_TRUE(f.g.form[c].visible) << controlName(c);
  }
  EXPECT_EQ(f.g.bgmScene, bgmSoloPlay);
  EXPECT_EQ(f.screen.callsStartingWith("showInfomation").size(), 1u);
}

// Each pass is one 1000-unit tick split by mouse moves, and 30 passes leave idleSeconds at 30 with
// the menu still up. Only the 31st tick starts the demonstration, and the tick after it finds the
// count at 0.
TEST(MenuHandlers, DemonstrationStartsOnThe31stSecondWhateverTheMouseDoes) {
  MenuFixture f;
  for (int s = 0; s < 30; ++s) {
    f.clock.advance(500);
    picMenu_MouseMove(f.g);  // moving on the title keeps the menu mode and the count
    picSoloPlay_MouseMove(f.g, 0);
    f.clock.advance(500);
  }
  EXPECT_EQ(f.g.gameMode, modeMenu);
  EXPECT_EQ(f.g.idleSeconds, 30);
  f.clock.advance(1000);
  EXPECT_EQ(f.g.gameMode, modeDemo);
  EXPECT_FALSE(f.g.form[Ctl::picMenu].visible);
  EXPECT_EQ(f.g.form[Ctl::cmdShot].caption, "DEMO");
  EXPECT_TRUE(f.g.timCom.enabled());
  for (Ctl c : {Ctl::lblMenu0, Ctl::lblMenu1, Ctl::lblMenu2}) {
    EXPECT_FALSE(f.g.form[c].visible) << controlName(c);
  }
  f.clock.advance(1000);
  EXPECT_EQ(f.g.idleSeconds, 0) << "the demonstration resets the count";
}

// Twenty ticks give 20 seconds. One tick in the records mode sets the count back to 0, so after
// returning to the menu it again takes 30 ticks plus one to start the demonstration.
TEST(MenuHandlers, ATickAwayFromTheTitleStartsTheCountAgain) {
  MenuFixture f;
  f.clock.advance(20000);
  ASSERT_EQ(f.g.idleSeconds, 20);
  picRecord_Click(f.g, 0);  // records view for one tick
  f.clock.advance(1000);
  EXPECT_EQ(f.g.idleSeconds, 0);
  picScore_Click(f.g);
  picMenu_MouseMove(f.g);  // back in the menu mode
  f.clock.advance(30000);
  EXPECT_EQ(f.g.gameMode, modeMenu);
  f.clock.advance(1000);
  EXPECT_EQ(f.g.gameMode, modeDemo);
}

// In the demonstration, menu and records modes, both items must do nothing. The caption is set to
// "unchanged" as a marker that nothing rewrote it.
TEST(MenuHandlers, ModeMenuItemsDoNothingOutsideTheirModes) {
  for (Integer mode : {modeDemo, modeMenu, modeRecords}) {
    MenuFixture f;
    f.g.gameMode = mode;
    f.g.form.setCaption(Ctl::cmdShot, "unchanged");
    f.screen.calls.clear();
    mnuChangeMode_Click(f.g);
    mnuCurrentCondition_Click(f.g);
    EXPECT_TRUE(f.screen.calls.empty()) << "mode " << mode;
    EXPECT_EQ(f.g.gameMode, mode);
    EXPECT_EQ(f.g.form[Ctl::cmdShot].caption, "unchanged");
  }
}

// Solo play opens frmRecord and a match opens frmVsResult, in that order of calls.
TEST(MenuHandlers, CurrentConditionShowsTheResultWindowOfTheMode) {
  MenuFixture f;
  f.screen.calls.clear();
  f.g.gameMode = modeSolo;
  mnuCurrentCondition_Click(f.g);
  f.g.gameMode = modeVersus;
  mnuCurrentCondition_Click(f.g);
  EXPECT_EQ(f.screen.calls,
            (std::vector<std::string>{"window frmRecord", "window frmVsResult"}));
}

// A match started with the VS Play button disables F2 (mnuStart). The mode item brings back solo
// play with a fresh rack pending and F2 enabled.
TEST(MenuHandlers, ChangeModeFromVersusGoesBackToSoloWithANewRack) {
  MenuFixture f;
  f.screen.onModal = [&](Window w) {
    if (w == Window::frmChangeVsMode) acceptVsSetupDefaults(f.g);
  };
  picVSPlay_Click(f.g, 0);
  ASSERT_EQ(f.g.gameMode, modeVersus);
  EXPECT_FALSE(f.g.form[Ctl::mnuStart].enabled);
  mnuChangeMode_Click(f.g);
  EXPECT_EQ(f.g.gameMode, modeSolo);
  EXPECT_TRUE(f.g.form[Ctl::mnuStart].enabled);
  EXPECT_EQ(f.g.form[Ctl::mnuChangeMode].caption, "独り撞き→対戦(&M)");
  EXPECT_TRUE(f.g.breakPending);
}

// Both ways the mode item leaves the labels of the new mode and draws its figures at once, over
// a strip that still shows the other mode's.
TEST(MenuHandlers, ModeItemShowsTheLabelsAndTheStripOfTheModeItLeavesTheGameIn) {
  {
    // The first case goes from solo to a match against the computer, because the fixture set
    // vsComputer. Only Menu must show, and the strip is redrawn as the match line, not the old
    // solo counts.
    MenuFixture f;
    f.acceptEverySetUp();
    f.startSolo();
    f.g.shotCount = 5;
    f.g.turnCount = 3;
    f.g.foulCount = 1;
    f.g.screen->showInfomation();
    mnuChangeMode_Click(f.g);
    ASSERT_EQ(f.g.gameMode, modeVersus);
    EXPECT_EQ(f.labelsShown(), (std::vector<bool>{true, false, false})) << "a match: Menu only";
    EXPECT_EQ(f.strip, f.vsCpuLine());
    EXPECT_EQ(f.strip, " Player1  0 - 0 Lv.1 quib ");
  }
  {
    // The second case goes from a match at 1 - 2 back to solo. All three labels show, and the
    // strip shows zero counts.
    MenuFixture f;
    f.acceptEverySetUp();
    picVSCPU_Click(f.g, 0);
    f.g.players[0].gamesWon = 1;
    f.g.players[1].gamesWon = 2;
    f.g.screen->showInfomation();
    mnuChangeMode_Click(f.g);
    ASSERT_EQ(f.g.gameMode, modeSolo);
    EXPECT_EQ(f.labelsShown(), (std::vector<bool>{true, true, true})) << "solo play: all three";
    EXPECT_EQ(f.strip, f.soloLine());
    EXPECT_EQ(f.strip, " Turn:0  Shot:0  Foul:0");
  }
}

// In a match begun with the mode item, what stood under Start and Back is gone: they are hidden
// and take no click, neither on the person's turn nor while quib paces its own.
TEST(MenuHandlers, AMatchFromTheModeItemTakesNoStartOrBackAlsoOnQuibsTurn) {
  // Both cases are run, the person's turn and quib's paced turn. Clicks on labels 1 and 2 must
  // change no count, no ball and no timer.
  for (bool quibsTurn : {false, true}) {
    MenuFixture f;
    f.acceptEverySetUp();
    f.startSolo();
    mnuChangeMode_Click(f.g);
    ASSERT_EQ(f.g.gameMode, modeVersus);
    if (quibsTurn) {
      f.quibOnTurn();
    } else {
      f.g.breakPending = false;
      f.g.shotCount = 2;
      f.g.savedBalls = f.g.balls;
    }
    // Ball 5 is taken off the table after savedBalls was taken, so a Back that restored the saved
    // layout would bring it back and fail the check below.
    f.g.balls[5].onTable = false;
    const Integer turn = f.g.turnCount;
    const Integer shots = f.g.shotCount;
    const Integer step = f.g.comStep;
    f.screen.calls.clear();
    for (Integer index : {1, 2}) lblMenu_Click(f.g, index);
    EXPECT_TRUE(f.screen.calls.empty()) << quibsTurn;
    EXPECT_EQ(f.g.turnCount, turn) << quibsTurn;
    EXPECT_EQ(f.g.shotCount, shots) << quibsTurn;
    EXPECT_FALSE(f.g.breakPending) << quibsTurn;
    EXPECT_FALSE(f.g.balls[5].onTable) << quibsTurn;
    // timCom stays as it was set up: on only while quib is on turn.
    EXPECT_EQ(f.g.timCom.enabled(), quibsTurn);
    EXPECT_EQ(f.g.comStep, step) << quibsTurn;
  }
}

// Leaving a match during quib's turn must stop timCom and hide quib's message, or quib would go on
// playing on the solo table.
TEST(MenuHandlers, ModeItemBackToSoloPlayEndsQuibsPacedTurn) {
  MenuFixture f;
  f.acceptEverySetUp();
  picVSCPU_Click(f.g, 0);
  f.quibOnTurn();
  mnuChangeMode_Click(f.g);
  EXPECT_EQ(f.g.gameMode, modeSolo);
  EXPECT_FALSE(f.g.timCom.enabled()) << "quib would break the solo rack";
  EXPECT_FALSE(f.g.form[Ctl::lblQuibsMessage].visible);
}

// Game -> Back costs what the Back label costs and, like it, shows the penalty at once.
TEST(MenuHandlers, GameBackRedrawsTheStripWithThePenalty) {
  // A solo state at shot 3, turn 2 becomes shot 4, turn 3, foul 1 after Back. The strip must
  // already show those numbers.
  MenuFixture f;
  f.startSolo();
  f.g.breakPending = false;
  f.g.shotCount = 3;
  f.g.turnCount = 2;
  f.g.savedBalls = f.g.balls;
  f.g.screen->showInfomation();
  mnuRetry_Click(f.g);
  ASSERT_EQ(f.g.shotCount, 4);
  EXPECT_EQ(f.strip, f.soloLine());
  EXPECT_EQ(f.strip, " Turn:3  Shot:4  Foul:1");
}

// A match leaves F2 disabled and the mode item with its match caption; Solo Play puts both right
// and keeps what the match left of the players.
TEST(MenuHandlers, SoloPlayAfterAMatchEnablesF2AndGivesTheModeItemItsSoloCaption) {
  // After a match against the computer with gamesToWin 5, Menu and then Solo Play must re-enable
  // F2 and restore the solo captions. The players, gamesToWin and vsComputer stay as the match
  // left them, while the strip switches to solo counts.
  MenuFixture f;
  f.acceptEverySetUp();
  picVSCPU_Click(f.g, 0);
  f.g.gamesToWin = 5;
  lblMenu_Click(f.g, 0);
  ASSERT_FALSE(f.g.form[Ctl::mnuStart].enabled);
  picSoloPlay_Click(f.g, 0);
  EXPECT_TRUE(f.g.form[Ctl::mnuStart].enabled);
  EXPECT_EQ(f.g.form[Ctl::mnuChangeMode].caption, "独り撞き→対戦(&M)");
  EXPECT_EQ(f.g.form[Ctl::cmdShot].caption, kSoloPlayShotCaption);
  EXPECT_EQ(trimBlanks(f.g.players[1].name), "quib");
  EXPECT_EQ(f.g.gamesToWin, 5);
  EXPECT_TRUE(f.g.vsComputer);
  EXPECT_EQ(f.strip, " Turn:0  Shot:0  Foul:0") << "not the match's score line";
}

// One title button case: the test-name suffix, the button's click handler, the vsComputer value
// expected while the set-up is open, the music scene it sets, and player 1's default name.
struct MatchButtonCase {
  const char* name;
  void (*click)(GameState&, Integer);
  bool vsComputer;
  Integer scene;
  const char* player1;
};

class MatchButtons : public ::testing::TestWithParam<MatchButtonCase> {};

// Cancelling the set-up returns to the title, yet the button's music scene stays set and
// bgmPrevScene is bgmOff. vsComputer is false even for the computer button, and no label shows.
TEST_P(MatchButtons, CancellingTheSetUpReturnsToTheTitleWithTheSceneSet) {
  const MatchButtonCase& c = GetParam();
  MenuFixture f;
  f.screen.onModal = [&](Window w) {
    if (w == Window::frmChangeVsMode) cancelVsSetup(f.g);
  };
  c.click(f.g, 1);
  EXPECT_EQ(f.g.gameMode, modeMenu);
  EXPECT_TRUE(f.g.form[Ctl::picMenu].visible);
  EXPECT_EQ(f.g.bgmScene, c.scene);
  EXPECT_EQ(f.g.bgmPrevScene, bgmOff);
  EXPECT_FALSE(f.g.vsComputer) << "Cancel leaves no computer opponent";
  for (Ctl l : {Ctl::lblMenu0, Ctl::lblMenu1, Ctl::lblMenu2}) {
    EXPECT_FALSE(f.g.form[l].visible) << controlName(l);
  }
}

TEST_P(MatchButtons, OkStartsTheMatchWithTheDefaultNames) {
  const MatchButtonCase& c = GetParam();
  MenuFixture f;
  // It starts as the opposite of the expected value, so the check fails if the set-up window never
  // opens.
  bool computerWhileOpen = !c.vsComputer;
  f.screen.onModal = [&](Window w) {
    if (w != Window::frmChangeVsMode) return;
    computerWhileOpen = f.g.vsComputer;
    acceptVsSetupDefaults(f.g);
  };
  c.click(f.g, 0);
  EXPECT_EQ(computerWhileOpen, c.vsComputer);
  EXPECT_EQ(f.g.gameMode, modeVersus);
  EXPECT_FALSE(f.g.form[Ctl::picMenu].visible);
  EXPECT_EQ(f.g.players[1].name, c.player1);
  EXPECT_EQ(f.g.gamesToWin, 3);
  EXPECT_TRUE(f.g.form[Ctl::lblMenu0].visible);
  EXPECT_FALSE(f.g.form[Ctl::lblMenu1].visible);
  EXPECT_EQ(f.g.bgmScene, c.scene);
}

INSTANTIATE_TEST_SUITE_P(
    TitleScreen, MatchButtons,
    ::testing::Values(MatchButtonCase{"VsCpu", picVSCPU_Click, true, bgmVSCPU, "quib        "},
                      MatchButtonCase{"VsPlay", picVSPlay_Click, false, bgmVSPlay,
                                      "Player2     "}),
    [](const auto& info) { return std::string(info.param.name); });

// Only one title picture is lit at a time, and moving over the lit one changes nothing.
// picMenu_MouseMove unlights all of them and gives the help label back its own colour.
TEST(MenuHandlers, HoverLightsOnlyTheButtonUnderTheMouse) {
  MenuFixture f;
  picVSCPU_MouseMove(f.g, 0);
  EXPECT_TRUE(f.g.form[Ctl::picVSCPU1].visible);
  picExit_MouseMove(f.g, 0);
  EXPECT_FALSE(f.g.form[Ctl::picVSCPU1].visible);
  EXPECT_TRUE(f.g.form[Ctl::picExit1].visible);
  picExit_MouseMove(f.g, 1);  // moving over the lit picture changes nothing
  EXPECT_TRUE(f.g.form[Ctl::picExit1].visible);
  f.g.form.setForeColor(Ctl::lblHelp, kHoverColor);
  picMenu_MouseMove(f.g);
  for (Ctl c : {Ctl::picSoloPlay0, Ctl::picVSCPU0, Ctl::picVSPlay0, Ctl::picRecord0,
                Ctl::picExit0}) {
    EXPECT_TRUE(f.g.form[c].visible) << controlName(c);
    // This relies on each lit picture's Ctl value coming right after its unlit one, as picExit0
    // and picExit1 do.
    EXPECT_FALSE(f.g.form[static_cast<Ctl>(static_cast<int>(c) + 1)].visible) << controlName(c);
  }
  EXPECT_EQ(f.g.form[Ctl::lblHelp].foreColor, kHelpLabelColor);
}

// Row 3's Index is set to 11 beforehand. Opening the records screen must set it back to the row
// number, 3, so no row shows as new.
TEST(MenuHandlers, RecordsButtonOpensTheRecordsScreenAndItsMenuLabelLeadsBack) {
  MenuFixture f;
  f.g.soloRec[3].Index = 11;
  picRecord_Click(f.g, 1);
  EXPECT_EQ(f.g.gameMode, modeRecords);
  EXPECT_TRUE(f.g.form[Ctl::picScore].visible);
  EXPECT_EQ(f.g.soloRec[3].Index, 3) << "no row is marked as new";
  EXPECT_EQ(f.g.bgmScene, bgmRecord);
  lblExitScore_Click(f.g);
  EXPECT_FALSE(f.g.form[Ctl::picScore].visible);
  EXPECT_EQ(f.g.gameMode, modeMenu);
  EXPECT_EQ(f.g.bgmScene, bgmMenu);
  EXPECT_EQ(f.g.bgmPrevScene, bgmRecord);
}

// The help items, both help labels, the About item and both exit routes must reach the screen in
// exactly this order of calls.
TEST(MenuHandlers, ExitHelpAndVersionGoThroughTheScreen) {
  MenuFixture f;
  f.screen.calls.clear();
  mnuHelpCont_Click(f.g);
  mnuKey_Click(f.g);
  lblHelp_Click(f.g);
  lblCopyright_Click(f.g, 1);
  mnuAbout_Click(f.g);
  picExit_Click(f.g, 0);
  mnuExit_Click(f.g);
  EXPECT_EQ(f.screen.calls,
            (std::vector<std::string>{"help velkor.HLP contents", "help velkor.HLP keywords",
                                      "helpPage help.html", "helpPage help.html",
                                      "window frmVersion", "endProgram", "endProgram"}));
}

class ColorSwitch : public ::testing::Test {
 protected:
  MenuFixture f;
  testing::TempFolder folder;
  void SetUp() override { f.g.iniDir = folder.dir(); }
  std::string stored() {
    return getPrivateProfileString("VELKOR", "HiColor", "missing", folder.file("VELKOR.INI"));
  }
};

// Element 0 sets hiColor to 0 and swaps which colour picture shows. It stores " 0" and shows a
// message, and element 1 then stores "-1" with its own message.
TEST_F(ColorSwitch, ElementZeroSwitchesTo256ColoursAndWritesZero) {
  f.g.form.setVisible(Ctl::MFVELKOR, true);
  picColor_Click(f.g, 0);
  EXPECT_EQ(f.g.hiColor, 0);
  EXPECT_FALSE(f.g.form[Ctl::picColor0].visible);
  EXPECT_TRUE(f.g.form[Ctl::picColor1].visible);
  EXPECT_EQ(stored(), " 0");
  EXPECT_EQ(f.screen.callsStartingWith("msgbox"),
            std::vector<std::string>{"msgbox 色数を256色に変更します。次回起動から有効です。"});
  picColor_Click(f.g, 1);
  EXPECT_EQ(stored(), "-1");
  EXPECT_EQ(f.screen.callsStartingWith("msgbox").back(),
            "msgbox 色数をTrue Colorに変更します。次回起動から有効です。");
}

// With the window hidden, as at start-up, the value is still written but no message appears.
// Clicking the choice already in force shows none either.
TEST_F(ColorSwitch, NoMessageWhileTheWindowIsHiddenOrNothingChanges) {
  ASSERT_FALSE(f.g.form[Ctl::MFVELKOR].visible);
  picColor_Click(f.g, 0);  // start-up applying a stored 0
  EXPECT_EQ(stored(), " 0");
  f.g.form.setVisible(Ctl::MFVELKOR, true);
  picColor_Click(f.g, 0);  // already 256 colours
  EXPECT_TRUE(f.screen.callsStartingWith("msgbox").empty());
}

}  // namespace
}  // namespace velkor
