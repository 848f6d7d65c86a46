/*
 * Drives the real main window, with the title screen in place, through QTest mouse and key events
 * and through menu actions. It checks the game mode, which menu labels and controls are visible,
 * and which modal windows were asked for. The fixture swaps the modal windows for recorders and
 * puts the game on the title menu before showing the window. Each test starts from that state, and
 * the destructor stops the demo timer.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "controls/shot_controls.h"
#include "engine/game_modes.h"
#include "screen/logic/menu_handlers.h"
#include "screen/logic/timer_handlers.h"
#include "screen/qt/main_window.h"
#include "screen/qt/title_screen.h"
#include "support/temp_folder.h"

namespace velkor {
namespace {

// The main window with the title screen hooked in, on the title menu as start-up leaves it.
class MenuHooksTest : public ::testing::Test {
 protected:
  MenuHooksTest() {
    // Points the game's settings folder at the test's temporary folder.
    g.iniDir = folder.dir();
    window.modalWindow = [this](Window w) { modals.push_back(w); };
    // The version and set-up windows answer at once: the version window only records that
    // it was asked for, the set-up window as with OK.
    window.setModalWindow(Window::frmVersion, [this] { modals.push_back(Window::frmVersion); });
    window.setModalWindow(Window::frmChangeVsMode, [this] {
      modals.push_back(Window::frmChangeVsMode);
      acceptVsSetupDefaults(g);
    });
    // The timer handlers are bound before the mode calls, which may start timers, and
    // `returnToMenu` comes last so the title menu is what shows.
    bindTimerHandlers(g);
    setSoloMode(g);
    setVsPlayerNames(g);
    returnToMenu(g);
    g.form.setVisible(Ctl::MFVELKOR, true);
    // Mouse events reach child widgets reliably only once the window is exposed.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  // Stops the demo timer so it cannot fire on a game state that is being torn down.
  ~MenuHooksTest() override { g.timDemo.setEnabled(false); }
  QWidget* widget(Ctl c) { return window.widget(c); }

  testing::TempFolder folder;
  GameState g;
  MFVELKOR window{g};
  // Members are built in the order declared, so `g` exists before the window that reads it, and
  // `title` is looked up after the window is built.
  TitleScreen* title = qobject_cast<TitleScreen*>(window.widget(Ctl::picMenu));
  std::vector<Window> modals;
};

TEST_F(MenuHooksTest, TitleScreenTakesThePlaceOfPicMenuWithEveryControlOnIt) {
  EXPECT_EQ(widget(Ctl::picMenu), title);
  EXPECT_EQ(title->geometry(), QRect(0, 0, 540, 372));
  EXPECT_TRUE(title->isVisible());
  for (Ctl c : {Ctl::picSoloPlay0, Ctl::picExit1, Ctl::picColor0, Ctl::lblHelp}) {
    ASSERT_NE(widget(c), nullptr) << controlName(c);
    EXPECT_EQ(widget(c)->parentWidget(), title) << controlName(c);
  }
  EXPECT_EQ(&title->picture(), &window.menuPicture());
  ASSERT_NE(widget(Ctl::lblExitScore), nullptr);
  // The exit score label sits on the score picture, not on the title screen.
  EXPECT_EQ(widget(Ctl::lblExitScore)->parentWidget(), widget(Ctl::picScore));
}

TEST_F(MenuHooksTest, SoloButtonThenMenuLabelGoThereAndBack) {
  // Hovering over the plain button shows its lit twin, `picSoloPlay1`, and the click goes to that
  // twin.
  QTest::mouseMove(widget(Ctl::picSoloPlay0), QPoint(20, 20));
  ASSERT_TRUE(widget(Ctl::picSoloPlay1)->isVisible());
  QTest::mouseClick(widget(Ctl::picSoloPlay1), Qt::LeftButton);
  EXPECT_EQ(g.gameMode, modeSolo);
  EXPECT_FALSE(title->isVisible());
  for (Ctl c : {Ctl::lblMenu0, Ctl::lblMenu1, Ctl::lblMenu2}) {
    EXPECT_TRUE(widget(c)->isVisible()) << controlName(c);
  }
  auto* menu = static_cast<QLabel*>(widget(Ctl::lblMenu0));
  QTest::mouseMove(menu, QPoint(5, 5));
  EXPECT_EQ(menu->palette().color(QPalette::WindowText), QColor(255, 0, 255));
  // Moving to a bare spot of the window takes the pointer off the label, so its colour goes back
  // from the hover colour to the resting one.
  QTest::mouseMove(window.centralWidget(), QPoint(535, 10));  // bare window face
  EXPECT_EQ(menu->palette().color(QPalette::WindowText), QColor(192, 0, 192));
  QTest::mouseClick(menu, Qt::LeftButton);
  EXPECT_EQ(g.gameMode, modeMenu);
  EXPECT_TRUE(title->isVisible());
}

TEST_F(MenuHooksTest, OnlyTheLeftButtonClicks) {
  for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(widget(Ctl::picSoloPlay0), b);
  }
  EXPECT_EQ(g.gameMode, modeMenu);
  QTest::mouseClick(widget(Ctl::picSoloPlay0), Qt::LeftButton);
  EXPECT_EQ(g.gameMode, modeSolo);
  for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(widget(Ctl::lblMenu0), b);
  }
  EXPECT_EQ(g.gameMode, modeSolo) << "the Menu label ignores other buttons too";
}

TEST_F(MenuHooksTest, VsCpuButtonStartsAMatchThroughTheSetUpWindow) {
  QTest::mouseClick(widget(Ctl::picVSCPU0), Qt::LeftButton);
  EXPECT_EQ(g.gameMode, modeVersus);
  EXPECT_TRUE(g.vsComputer);
  // The name is padded with blanks to twelve characters.
  EXPECT_EQ(g.players[0].name, "You         ");
  EXPECT_TRUE(g.players[0].isBreaker);
  EXPECT_EQ(g.gamesToWin, 3);
  EXPECT_EQ(g.bgmScene, bgmVSCPU);
  EXPECT_EQ(modals, std::vector<Window>{Window::frmChangeVsMode});
}

// Where a label stood the player's click reaches whatever lies there now.
void clickWhere(QWidget* client, QWidget* stood) {
  // The click lands on whatever child now covers the centre of the label's old place, or on the
  // client itself if nothing does. The point is mapped into that widget's own coordinates.
  const QPoint at = stood->geometry().center();
  QWidget* under = client->childAt(at);
  QWidget* target = under != nullptr ? under : client;
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, at));
}

TEST_F(MenuHooksTest, AMatchFromTheModeItemShowsOnlyMenuAndWhereStartAndBackStoodNothingHappens) {
  g.vsComputer = true;  // as start-up leaves it
  QTest::mouseClick(widget(Ctl::picSoloPlay0), Qt::LeftButton);
  for (Ctl c : {Ctl::lblMenu0, Ctl::lblMenu1, Ctl::lblMenu2}) {
    EXPECT_TRUE(widget(c)->isVisible()) << controlName(c);
  }
  window.action(Ctl::mnuChangeMode)->trigger();
  ASSERT_EQ(g.gameMode, modeVersus);
  EXPECT_TRUE(widget(Ctl::lblMenu0)->isVisible());
  EXPECT_FALSE(widget(Ctl::lblMenu1)->isVisible());
  EXPECT_FALSE(widget(Ctl::lblMenu2)->isVisible());
  // quib's paced turn after the person's second shot.
  g.breakPending = false;
  g.shotCount = 2;
  g.turnCount = 1;
  g.savedBalls = g.balls;
  g.balls[4].onTable = false;
  disableShotControls(g);
  switchComputerTurn(g, true);
  // Clicks where the two labels hidden in a match used to stand; everything checked below must
  // stay as it was set above.
  for (Ctl c : {Ctl::lblMenu1, Ctl::lblMenu2}) clickWhere(window.centralWidget(), widget(c));
  EXPECT_EQ(g.gameMode, modeVersus);
  EXPECT_EQ(g.turnCount, 1);
  EXPECT_EQ(g.shotCount, 2);
  EXPECT_FALSE(g.breakPending);
  EXPECT_FALSE(g.balls[4].onTable);
  EXPECT_TRUE(g.timCom.enabled()) << "quib's turn goes on";
  // Triggering the mode item again returns to solo, stops the computer's timer and shows all three
  // menu labels again.
  window.action(Ctl::mnuChangeMode)->trigger();
  EXPECT_EQ(g.gameMode, modeSolo);
  EXPECT_FALSE(g.timCom.enabled());
  for (Ctl c : {Ctl::lblMenu0, Ctl::lblMenu1, Ctl::lblMenu2}) {
    EXPECT_TRUE(widget(c)->isVisible()) << controlName(c);
  }
}

TEST_F(MenuHooksTest, F2RacksAgainInASoloGameFromTheTitleAfterAMatch) {
  // The F2 shortcut reaches the window only while it is active.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::mouseClick(widget(Ctl::picVSCPU0), Qt::LeftButton);
  ASSERT_EQ(g.gameMode, modeVersus);
  QTest::mouseClick(widget(Ctl::lblMenu0), Qt::LeftButton);
  QTest::mouseClick(widget(Ctl::picSoloPlay0), Qt::LeftButton);
  ASSERT_EQ(g.gameMode, modeSolo);
  EXPECT_EQ(window.action(Ctl::mnuChangeMode)->text().toStdString(), "独り撞き→対戦(&M)");
  g.breakPending = false;
  g.shotCount = 4;
  QTest::keyClick(&window, Qt::Key_F2);
  EXPECT_TRUE(g.breakPending) << "a new rack";
  EXPECT_EQ(g.shotCount, 0);
}

TEST_F(MenuHooksTest, MenuItemsRunTheirHandlers) {
  EXPECT_EQ(window.action(Ctl::mnuStart)->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(window.action(Ctl::mnuHelpCont)->shortcut(), QKeySequence(Qt::Key_F1));
  window.action(Ctl::mnuAbout)->trigger();
  EXPECT_EQ(modals, std::vector<Window>{Window::frmVersion});
  // Triggering the sound item flips its check, and the game state's flag must agree with the
  // action.
  const bool checked = window.action(Ctl::mnuSound)->isChecked();
  window.action(Ctl::mnuSound)->trigger();
  EXPECT_EQ(window.action(Ctl::mnuSound)->isChecked(), g.form[Ctl::mnuSound].checked);
  EXPECT_NE(g.form[Ctl::mnuSound].checked, checked);
}

TEST_F(MenuHooksTest, HelpItemOpensTheHelpWindowOnTheShippedFile) {
  window.action(Ctl::mnuHelpCont)->trigger();
  QWidget* help = nullptr;
  // The help window is found among the top-level widgets by its object name.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->objectName() == "helpWindow" && w->isVisible()) help = w;
  }
  ASSERT_NE(help, nullptr) << "velkor.HLP is copied next to the programs";
  help->close();
}

}  // namespace
}  // namespace velkor
