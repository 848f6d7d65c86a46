// The four windows on the screen: what they paint and show, and how each way of closing them
// leaves the game.
#include "screen/qt/result_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include "engine/game_modes.h"
#include "records/vs_setup.h"
#include "screen/qt/main_window.h"
#include "screen/qt/table_renderer.h"
#include "support/control_char_names.h"
#include "support/scroll_bar_clicks.h"

namespace velkor {
namespace {

// Reads the palette's WindowText role, the colour a QLabel paints its text in, so the tests can
// compare it with kGreen or kMagenta without grabbing pixels.
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }
const QColor kGreen(0, 255, 0);
const QColor kMagenta(255, 0, 255);

// The rightmost green pixel in rows y0..y1 of an image.
int rightmostGreen(const QImage& img, int y0, int y1) {
  // Starts at -1 so that a band with no green pixel at all returns -1, which then fails the
  // EXPECT_GT against the text's x.
  int right = -1;
  // y1 is exclusive, and the band is clipped at the image's bottom, so a band running past the
  // picture reads no pixels outside it.
  for (int y = y0; y < y1 && y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      const QRgb p = img.pixel(x, y);
      // A loose test for green: green above 128 with red and blue below 100. Antialiased edges of
      // green text count, while white, black and magenta (red 255) do not.
      if (qGreen(p) > 128 && qRed(p) < 100 && qBlue(p) < 100) right = std::max(right, x);
    }
  }
  return right;
}

// The renderer shares the GameState and loads the ball sprites that RecordDialog paints. Seven
// shots and three turns give fixed figures on every line.
struct RecordDialogTest : ::testing::Test {
  RecordDialogTest() : renderer(g) {
    renderer.loadBallSprites();
    g.shotCount = 7;
    g.turnCount = 3;
  }
  GameState g;
  TableRenderer renderer;
};

TEST_F(RecordDialogTest, PrintsTheFiguresInGreenAndTheMinutesUncut) {
  int timeRight[2] = {};
  // 3725 s is 62 min 5 s, giving "62:05"; 6005 s is 100 min 5 s, giving "100:05". The second case
  // shows the minutes are not cut to two digits.
  const Long seconds[2] = {3725, 6005};
  // Gives drawRecord the line height and average character width of Arial at the point size
  // converted through twipsPerPixelY. drawRecord then lays out the texts, so the test knows where
  // each one sits in the dialog's picture.
  const auto measure = [this](Single points) {
    QFont f("Arial");
    f.setPixelSize(pointsToPixels(points, g.twipsPerPixelY));
    const QFontMetrics fm(f);
    return FontMeasure{fm.height(), fm.averageCharWidth()};
  };
  for (int i = 0; i < 2; ++i) {
    g.elapsedSeconds = seconds[i];
    // Built inside the loop, after elapsedSeconds is set, so each dialog shows that round's time.
    RecordDialog d(g, renderer.ballSprites());
    EXPECT_EQ(d.windowTitle(), "Your Record");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // repaint() paints at once rather than scheduling a paint, so content() already holds the
    // finished picture.
    d.repaint();
    const RecordDrawing drawing = drawRecord(g, measure);
    const PrintedText& time = drawing.texts.at(12);  // the value of the Time line
    ASSERT_EQ(time.text, i == 0 ? "62:05" : "100:05");
    // The band from 4 to 20 pixels below the text's top covers the glyphs of the Time line. Its
    // rightmost green pixel marks where the printed value ends.
    timeRight[i] = rightmostGreen(d.content(), time.y + 4, time.y + 20);
    EXPECT_GT(timeRight[i], time.x);
    d.close();
  }
  // "100:05" is one digit wider than "62:05".
  EXPECT_GT(timeRight[1] - timeRight[0], 6);
}

TEST_F(RecordDialogTest, DrawsThePocketedBallsAsMaskedSpritesAndRepaintsInFull) {
  // Taking balls 1, 4 and 9 off the table gives drawRecord exactly three sprites to place, checked
  // below.
  for (int k : {1, 4, 9}) g.balls[static_cast<std::size_t>(k)].onTable = false;
  RecordDialog d(g, renderer.ballSprites());
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.repaint();
  const QImage first = d.content();
  // Converted to RGB32 so that its pixels compare directly with the dialog's picture. The sprite
  // of ball k is read at x = 20·k, and a mask pixel at x = 210.
  const QImage sprites = renderer.ballSprites().convertToFormat(QImage::Format_RGB32);
  const RecordDrawing drawing = drawRecord(g, [this](Single points) {
    QFont f("Arial");
    f.setPixelSize(pointsToPixels(points, g.twipsPerPixelY));
    const QFontMetrics fm(f);
    return FontMeasure{fm.height(), fm.averageCharWidth()};
  });
  ASSERT_EQ(drawing.balls.size(), 3u);
  for (const BallSprite& b : drawing.balls) {
    // On black, AND with the mask then XOR with the sprite leaves the sprite where the
    // mask is black.
    const QRgb mask = sprites.pixel(200 + 10, 10);
    // Guards the sheet's layout: if the mask's centre were not black, the AND-then-XOR result
    // checked next would not equal the sprite.
    ASSERT_EQ(qRed(mask) | qGreen(mask) | qBlue(mask), 0);
    // Compares only the centre pixel, offset 10,10, of each placed ball with the centre of that
    // ball's sprite.
    EXPECT_EQ(first.pixel(b.x + 10, b.y + 10), sprites.pixel(20 * b.ball + 10, 10)) << b.ball;
  }
  // Covered and uncovered: everything is drawn again.
  d.hide();
  d.show();
  d.repaint();
  // The picture after hide and show must equal the first one pixel for pixel, so the whole face is
  // drawn again and not only a part.
  EXPECT_EQ(d.content(), first);
  QTest::mouseClick(d.picOK(), Qt::LeftButton);
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// The name entry needs nothing but a GameState to read the turn count from and to store the name
// in.
struct InputBoxTest : ::testing::Test {
  GameState g;
};

// The window that closed before it can hand the focus to another window just after the name
// entry shows (a window manager's focus fallback); the entry takes it back for its box.
TEST_F(InputBoxTest, TakesTheKeyboardBackWhenAnotherWindowIsActivatedJustAfterItShows) {
  // A bare top-level widget stands in as the entry's parent window.
  QWidget main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  InputBoxDialog d(g, &main);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Activating the parent right after the entry appears reproduces the focus fallback.
  // processEvents lets the activation land, so the ASSERT sees the entry lose it.
  main.activateWindow();
  QCoreApplication::processEvents();
  ASSERT_NE(QApplication::activeWindow(), &d) << "the focus went to the main window";
  // Within 500 ms the entry must be active again, with the keyboard focus in its name box.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }, 500));
  EXPECT_EQ(QApplication::focusWidget(), d.txtName());
}

TEST_F(InputBoxTest, BreakAndRunIsPerfectAndEnterStoresTheTypedName) {
  // One turn yields "Perfect Game !"; four turns (below) yield "Good Game !".
  g.turnCount = 1;
  InputBoxDialog d(g);
  EXPECT_EQ(d.windowTitle(), "Velkor");
  EXPECT_EQ(d.lblMsg()->text(), "Perfect Game !");
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(QApplication::focusWidget(), d.txtName());
  EXPECT_TRUE(d.txtName()->text().isEmpty());
  QTest::keyClicks(d.txtName(), "Ann");
  QTest::keyClick(d.txtName(), Qt::Key_Return);
  EXPECT_FALSE(d.isVisible());
  // The stored name is padded with blanks to 12 characters: "Ann" plus nine spaces.
  EXPECT_EQ(g.players[0].name, "Ann         ");
}

TEST_F(InputBoxTest, EveryWayOfClosingStoresTheName) {
  g.turnCount = 4;
  struct Way {
    const char* name;
    std::function<void(InputBoxDialog&)> close;
  };
  // Three ways to close: the close box, Escape in the name box, and a click on OK. Each must leave
  // the typed name stored.
  const Way ways[] = {
      {"close box", [](InputBoxDialog& d) { d.close(); }},
      {"Escape", [](InputBoxDialog& d) { QTest::keyClick(d.txtName(), Qt::Key_Escape); }},
      {"OK", [](InputBoxDialog& d) { QTest::mouseClick(d.picOK(), Qt::LeftButton); }},
  };
  for (const Way& w : ways) {
    // Reset every round so that a name left by the previous round cannot pass the check.
    g.players[0].name = "old";
    InputBoxDialog d(g);
    EXPECT_EQ(d.lblMsg()->text(), "Good Game !");
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClicks(d.txtName(), "Bartholomew the Great");
    w.close(d);
    EXPECT_FALSE(d.isVisible()) << w.name;
    // The 21 typed characters are cut to the first 12, which end in a blank: "Bartholomew ".
    EXPECT_EQ(g.players[0].name, "Bartholomew ") << w.name;
  }
}

// The default names (Player1, Player2) in versus mode. Tests that change the names set them again
// themselves.
struct VsSetupTest : ::testing::Test {
  VsSetupTest() {
    setVsPlayerNames(g);
    g.gameMode = modeVersus;
  }
  // One click on the bar's upper or lower arrow.
  static void clickArrow(QScrollBar* bar, bool up) {
    // SubLine is the bar's upper arrow and AddLine its lower one. The helper clicks inside that
    // part of the bar.
    testing::clickScrollBarPart(bar, up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine);
  }
  GameState g;
};

// Traced: 3, up to 5; three downs give 3, 1, then stay at 1. From 1, seven ups reach 15 and the
// last two are held there. The label reads "1 Win Match" for one and "NWins Match" otherwise.
TEST_F(VsSetupTest, TheArrowsStepByTwoBetweenOneAndFifteen) {
  VsSetupDialog d(g);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.lblXwins()->text(), "3Wins Match");
  clickArrow(d.vScroll1(), true);
  EXPECT_EQ(g.gamesToWin, 5);
  EXPECT_EQ(d.lblXwins()->text(), "5Wins Match");
  for (int i = 0; i < 3; ++i) clickArrow(d.vScroll1(), false);
  EXPECT_EQ(g.gamesToWin, 1);
  EXPECT_EQ(d.lblXwins()->text(), "1 Win Match");
  clickArrow(d.vScroll1(), false);
  EXPECT_EQ(g.gamesToWin, 1);
  for (int i = 0; i < 9; ++i) clickArrow(d.vScroll1(), true);
  EXPECT_EQ(g.gamesToWin, 15);
}

TEST_F(VsSetupTest, AMatchToOneOpensOnOneWin) {
  g.gamesToWin = 1;
  VsSetupDialog d(g);
  EXPECT_EQ(d.lblXwins()->text(), "1 Win Match");
  // The bar runs opposite to the count: one win sits at the bar's maximum.
  EXPECT_EQ(d.vScroll1()->value(), d.vScroll1()->maximum());  // the bottom end
}

TEST_F(VsSetupTest, TheComputersNameCannotBeEditedAPlayersCan) {
  VsSetupDialog two(g);
  EXPECT_EQ(two.txtPlayerName(1)->text(), "Player2");
  EXPECT_TRUE(two.txtPlayerName(1)->isEnabled());
  // After the switch to the computer's names, player 2's box shows "quib" and is disabled.
  setVsCpuPlayerNames(g);
  VsSetupDialog cpu(g);
  EXPECT_EQ(cpu.txtPlayerName(1)->text(), "quib");
  EXPECT_FALSE(cpu.txtPlayerName(1)->isEnabled());
}

// Focus selects the first 12 characters, so typing replaces the whole name, emoji and all.
TEST_F(VsSetupTest, FocusSelectsTheWholeNameSoTypingReplacesIt) {
  std::string emoji;
  // Twelve emoji: each is one character but two UTF-16 units, so the name fills all twelve places.
  for (int i = 0; i < 12; ++i) emoji += "😀";
  setPlayerName(g, 1, emoji);
  VsSetupDialog d(g);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Focus moves from box 1 to box 0, so each box selects its whole text every time it gains focus,
  // not only the first time.
  for (int i : {1, 0}) {
    d.txtPlayerName(i)->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(d.txtPlayerName(i)->selectedText(), d.txtPlayerName(i)->text()) << i;
  }
  d.txtPlayerName(1)->setFocus();
  QCoreApplication::processEvents();
  // Typing over the full selection replaces all twelve emoji with "Bo".
  QTest::keyClicks(d.txtPlayerName(1), "Bo");
  EXPECT_EQ(d.txtPlayerName(1)->text(), "Bo");
}

TEST_F(VsSetupTest, OkStoresTheTypedNames) {
  VsSetupDialog d(g);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(QApplication::focusWidget(), d.txtPlayerName(0));
  // Selects "Player1" so the typed "Ann" replaces it.
  d.txtPlayerName(0)->selectAll();
  QTest::keyClicks(d.txtPlayerName(0), "Ann");
  QTest::mouseClick(d.picOK(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(g.gameMode, modeVersus);
  EXPECT_EQ(g.players[0].name, "Ann         ");
  EXPECT_EQ(g.players[1].name, "Player2     ");
  // The shot button's caption is built from the first player's name without its padding.
  EXPECT_EQ(g.form[Ctl::cmdShot].caption, "Ann's Shot");
}

TEST_F(VsSetupTest, ReturnOrKeypadEnterInEitherNameBoxActsAsOk) {
  // Return and keypad Enter (sent with KeypadModifier) in each of the two boxes.
  const struct {
    int box;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } presses[] = {{0, Qt::Key_Return, Qt::NoModifier},
                 {0, Qt::Key_Enter, Qt::KeypadModifier},
                 {1, Qt::Key_Return, Qt::NoModifier},
                 {1, Qt::Key_Enter, Qt::KeypadModifier}};
  for (const auto& p : presses) {
    const std::string where = "box " + std::to_string(p.box) + ", key " + std::to_string(p.key);
    setVsPlayerNames(g);
    g.gameMode = modeVersus;
    // Player 2 is made breaker beforehand, so the check after the close shows that Enter hands the
    // break to player 1, as OK does.
    g.players[1].isBreaker = true;
    VsSetupDialog d(g);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QLineEdit* box = d.txtPlayerName(p.box);
    box->setFocus();
    box->setText("Zed");
    QTest::keyClick(box, p.key, p.modifiers);
    EXPECT_FALSE(d.isVisible()) << where;
    EXPECT_EQ(d.result(), QDialog::Accepted) << where;
    EXPECT_EQ(g.gameMode, modeVersus) << where;
    EXPECT_EQ(g.players[static_cast<std::size_t>(p.box)].name, "Zed         ") << where;
    EXPECT_TRUE(g.players[0].isBreaker) << where << ": the match starts as OK starts it";
  }
  // Against the computer only the player's own box takes keys.
  setVsCpuPlayerNames(g);
  g.gameMode = modeVersus;
  VsSetupDialog cpu(g);
  cpu.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cpu));
  QTest::keyClick(cpu.txtPlayerName(0), Qt::Key_Return);
  EXPECT_EQ(cpu.result(), QDialog::Accepted);
  EXPECT_EQ(g.players[1].name, "quib        ");
}

TEST_F(VsSetupTest, CancelEscapeAndTheCloseBoxGiveUpTheMatchAndKeepTheNames) {
  struct Way {
    const char* name;
    std::function<void(VsSetupDialog&)> close;
  };
  const Way ways[] = {
      {"Cancel", [](VsSetupDialog& d) { QTest::mouseClick(d.picCancel(), Qt::LeftButton); }},
      {"close box", [](VsSetupDialog& d) { d.close(); }},
      {"Escape", [](VsSetupDialog& d) { QTest::keyClick(d.txtPlayerName(0), Qt::Key_Escape); }},
  };
  for (const Way& w : ways) {
    // Each round sets a match in progress: versus, against the computer, player 2 breaking, two
    // games won. A cancel must undo the mode and the flag but not the score.
    g.gameMode = modeVersus;
    g.vsComputer = true;
    g.players[1].isBreaker = true;
    g.players[0].gamesWon = 2;
    VsSetupDialog d(g);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // The edit must be thrown away: the stored name stays "Player1     ".
    d.txtPlayerName(0)->setText("Edited");
    w.close(d);
    EXPECT_FALSE(d.isVisible()) << w.name;
    EXPECT_EQ(g.gameMode, modeMenu) << w.name;
    EXPECT_FALSE(g.vsComputer) << w.name;
    EXPECT_EQ(g.players[0].name, "Player1     ") << w.name;
    EXPECT_EQ(g.form[Ctl::cmdShot].caption, "SHOT!") << w.name;
    EXPECT_EQ(g.players[0].gamesWon, 2) << w.name << ": a cancelled set-up starts nothing";
  }
}

// The three name boxes: the name entry's and both of the match set-up's.
struct NameBox {
  // Used as the test name's suffix and, through PrintTo, in failure messages.
  const char* name;
  std::function<QLineEdit*(InputBoxDialog&, VsSetupDialog&)> box;
  std::function<void(InputBoxDialog&, VsSetupDialog&)> ok;
  // Reads the name the game kept, so each case checks the box it edits.
  std::function<std::string(const GameState&)> stored;
};

// Lets gtest print the parameter as its name instead of as raw bytes.
void PrintTo(const NameBox& b, std::ostream* os) { *os << b.name; }

// The name entry's box and the set-up's first box both store into players[0]; the second box
// stores into players[1].
const NameBox kNameBoxes[] = {
    {"txtName", [](InputBoxDialog& d, VsSetupDialog&) { return d.txtName(); },
     [](InputBoxDialog& d, VsSetupDialog&) { QTest::mouseClick(d.picOK(), Qt::LeftButton); },
     [](const GameState& g) { return g.players[0].name; }},
    {"txtPlayerName0", [](InputBoxDialog&, VsSetupDialog& d) { return d.txtPlayerName(0); },
     [](InputBoxDialog&, VsSetupDialog& d) { QTest::mouseClick(d.picOK(), Qt::LeftButton); },
     [](const GameState& g) { return g.players[0].name; }},
    {"txtPlayerName1", [](InputBoxDialog&, VsSetupDialog& d) { return d.txtPlayerName(1); },
     [](InputBoxDialog&, VsSetupDialog& d) { QTest::mouseClick(d.picOK(), Qt::LeftButton); },
     [](const GameState& g) { return g.players[1].name; }},
};

class NameBoxTest : public ::testing::TestWithParam<NameBox> {
 protected:
  // Both dialogs are shown for every parameter, so whichever box is used belongs to a visible
  // window and can take focus.
  NameBoxTest() {
    setVsPlayerNames(g);
    g.gameMode = modeVersus;
    input.show();
    setup.show();
  }
  QLineEdit* box() { return GetParam().box(input, setup); }
  std::string okAndStored() {
    GetParam().ok(input, setup);
    return GetParam().stored(g);
  }
  GameState g;
  // Declared after g, so g is built before the dialogs read it.
  InputBoxDialog input{g};
  VsSetupDialog setup{g};
};

TEST_P(NameBoxTest, ATwelfthCharacterIsTheLastThatTheBoxTakes) {
  box()->clear();
  box()->setFocus();
  QTest::keyClicks(box(), "Maximilian Alexander");
  // Twenty typed characters are cut to the first twelve.
  EXPECT_EQ(box()->text(), "Maximilian A");
  QTest::keyClick(box(), Qt::Key_Home);
  QTest::keyClicks(box(), "Z");
  // With the box full, even an insert at the start is refused rather than pushing a character off
  // the end.
  EXPECT_EQ(box()->text(), "Maximilian A") << "a 13th character is refused wherever typed";
  EXPECT_EQ(okAndStored(), "Maximilian A");
}

// Characters, not UTF-16 units: an emoji takes one of the twelve places.
TEST_P(NameBoxTest, EmojiCountOneCharacterEach) {
  const QString emoji = QString::fromUtf8("😀");
  box()->clear();
  // Thirteen inserts: the thirteenth is refused, leaving 12 emoji (24 UTF-16 units).
  for (int i = 0; i < 13; ++i) box()->insert(emoji);
  EXPECT_EQ(box()->text(), emoji.repeated(12));
  box()->setText(QString::fromUtf8("Ann"));
  box()->setCursorPosition(1);
  // Eleven characters pasted into the three of "Ann" would make 14. Only nine fit, giving "A" +
  // "012345678" + "nn".
  box()->insert(QString::fromUtf8("0123456789😀"));  // a paste that does not fit is cut
  EXPECT_EQ(box()->text(), QString::fromUtf8("A012345678nn"));
  // Thirteen characters set at once are cut to twelve: 日本, the 😀, and nine of the ten emoji.
  box()->setText(QString::fromUtf8("日本😀") + emoji.repeated(10));
  EXPECT_EQ(box()->text().toUcs4().size(), 12);
  std::string kept = "日本";
  for (int i = 0; i < 10; ++i) kept += "😀";
  // A name of twelve characters is stored with no padding blanks.
  EXPECT_EQ(okAndStored(), kept);
}

// A line break or tab pasted into a box is a blank in the name the game keeps.
TEST_P(NameBoxTest, PastedControlCharactersAreStoredAsBlanks) {
  // Fresh dialogs for each control-character case, so nothing typed before carries over.
  for (const testing::TypedName& c : testing::kControlCharNames) {
    InputBoxDialog input2(g);
    VsSetupDialog setup2(g);
    input2.show();
    setup2.show();
    QLineEdit* b = GetParam().box(input2, setup2);
    b->clear();
    // Goes through the clipboard and paste(), the way a pasted line break or tab arrives.
    QApplication::clipboard()->setText(QString::fromStdString(c.typed));
    b->paste();
    GetParam().ok(input2, setup2);
    EXPECT_EQ(GetParam().stored(g), c.stored) << ::testing::PrintToString(c);
  }
}

// Names each instance by its box, e.g. Boxes/NameBoxTest.EmojiCountOneCharacterEach/txtName.
INSTANTIATE_TEST_SUITE_P(Boxes, NameBoxTest, ::testing::ValuesIn(kNameBoxes),
                         [](const auto& info) { return std::string(info.param.name); });

// Shared by the result tests: "You" against "quib" in a three-win match, with the 9-ball off the
// table.
struct VsResultTest : ::testing::Test {
  VsResultTest() {
    setPlayerName(g, 0, "You");
    setPlayerName(g, 1, "quib");
    g.gamesToWin = 3;
    g.balls[9].onTable = false;
  }
  GameState g;
};

TEST_F(VsResultTest, AGameWonShowsTheWinnerInGreen) {
  g.players[1].isBreaker = true;
  // Player 2 breaks and holds the one game won; the headline names quib.
  g.players[1].gamesWon = 1;
  VsResultDialog d(g);
  EXPECT_EQ(d.windowTitle(), "Velkor");
  EXPECT_EQ(d.lblWinner()->text(), "quib got this game.");
  EXPECT_EQ(textColour(d.lblWinner()), kGreen);
  EXPECT_EQ(d.lblPlayerName(0)->text(), "You         ");
  // Wins are printed in two places, right-aligned.
  EXPECT_EQ(d.lblWins(0)->text(), " 0");
  EXPECT_EQ(d.lblWins(1)->text(), " 1");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(textColour(d.lblPlayerName(i)), kGreen);
    EXPECT_EQ(textColour(d.lblWins(i)), kGreen);
  }
  EXPECT_EQ(d.lblPlayerName(0)->font().family(), "Arial");
}

TEST_F(VsResultTest, TheDecidingGameShowsTheWinnerInMagenta) {
  g.players[0].isBreaker = true;
  // Three wins reach gamesToWin, so the match is decided. The winner's headline, name and wins
  // turn magenta, while the loser's stay green.
  g.players[0].gamesWon = 3;
  g.players[1].gamesWon = 2;
  VsResultDialog d(g);
  EXPECT_EQ(d.lblWinner()->text(), "You defeated quib");
  EXPECT_EQ(textColour(d.lblWinner()), kMagenta);
  EXPECT_EQ(textColour(d.lblPlayerName(0)), kMagenta);
  EXPECT_EQ(textColour(d.lblWins(0)), kMagenta);
  EXPECT_EQ(textColour(d.lblPlayerName(1)), kGreen);
  EXPECT_EQ(textColour(d.lblWins(1)), kGreen);
}

// Names come from the players and from the score file; one that looks like markup is shown
// as typed in every label of the result and set-up windows.
TEST_F(VsResultTest, MarkupNamesAreShownAsTyped) {
  setPlayerName(g, 0, "<h1>AB</h1>");
  setPlayerName(g, 1, "<img src=x>");
  g.players[0].isBreaker = true;
  g.players[0].gamesWon = 1;
  VsResultDialog d(g);
  EXPECT_EQ(d.lblWinner()->text(), "<h1>AB</h1> got this game.");
  EXPECT_EQ(d.lblPlayerName(0)->text(), "<h1>AB</h1> ");
  EXPECT_EQ(d.lblPlayerName(1)->text(), "<img src=x> ");
  for (const QLabel* l : {d.lblWinner(), d.lblPlayerName(0), d.lblPlayerName(1), d.lblWins(0),
                          d.lblWins(1)}) {
    // PlainText on every label keeps a name that looks like markup from being parsed.
    EXPECT_EQ(l->textFormat(), Qt::PlainText) << l->objectName().toStdString();
  }
  // As plain text the name is as wide as its characters; as markup it would be two large
  // letters or an empty picture.
  for (int i = 0; i < 2; ++i) {
    const QLabel* l = d.lblPlayerName(i);
    EXPECT_GE(l->sizeHint().width(), QFontMetrics(l->font()).horizontalAdvance(l->text())) << i;
  }

  g.balls[9].onTable = true;
  g.players[0].gamesWon = 3;
  VsResultDialog decided(g);
  // With three wins the decided headline holds both markup names unchanged.
  EXPECT_EQ(decided.lblWinner()->text(), "<h1>AB</h1> defeated <img src=x>");

  VsSetupDialog setup(g);
  EXPECT_EQ(setup.txtPlayerName(0)->text(), "<h1>AB</h1>");
  // The set-up window's label is plain text too.
  EXPECT_EQ(setup.lblXwins()->textFormat(), Qt::PlainText);
}

// The decided match's headline holds both names. Two of 12 wide characters wrap it to more
// lines than the label holds at the design size; then it is set smaller until it fits. With
// VELKOR_SHOTS naming a folder each window is saved as vs-result-NAME.png.
TEST_F(VsResultTest, TheHeadlineFitsItsLabelAndKeepsTheDesignSizeWhenItCan) {
  struct Case {
    const char* what;
    const char* name0;
    const char* name1;
    bool designSize;
  };
  // The short names fit at the design size. The twelve full-width letters and twelve CJK
  // characters wrap past the label's height, so a smaller size must be chosen.
  const Case cases[] = {
      {"short-names", "You", "quib", true},
      {"long-names", "ＷＷＷＷＷＷＷＷＷＷＷＷ", "東西南北春夏秋冬山川草木", false},
  };
  const QString shots = qEnvironmentVariable("VELKOR_SHOTS");
  // The same alignment and wrapping the label is checked to use below, so the measured box matches
  // its layout.
  const int flags = Qt::AlignCenter | Qt::TextWordWrap;
  // The design font: Arial at 18 points, converted to pixels as the dialog does.
  const QFont design = [&] {
    QFont f("Arial");
    f.setPixelSize(pointsToPixels(18, g.twipsPerPixelY));
    return f;
  }();
  for (const Case& c : cases) {
    setPlayerName(g, 0, c.name0);
    setPlayerName(g, 1, c.name1);
    g.players[0].isBreaker = true;
    g.players[0].gamesWon = 3;
    VsResultDialog d(g);
    const QLabel* l = d.lblWinner();
    ASSERT_EQ(l->text(), QString("%1 defeated %2").arg(c.name0, c.name1)) << c.what;
    const QRect box = l->contentsRect();
    EXPECT_EQ(box.size(), QSize(291, 55)) << c.what;
    // The design size fits exactly when the case says so. Wrapping inside the label's 291×55 box
    // decides this.
    EXPECT_EQ(box.contains(QFontMetrics(design).boundingRect(box, flags, l->text())),
              c.designSize)
        << c.what << ": whether the design size fits";
    EXPECT_TRUE(box.contains(QFontMetrics(l->font()).boundingRect(box, flags, l->text())))
        << c.what << ": the headline as shown fits";
    // The pixel size stays at the design size only when that fits; otherwise it is smaller.
    EXPECT_EQ(l->font().pixelSize() == design.pixelSize(), c.designSize) << c.what;
    EXPECT_EQ(l->font().family(), "Arial") << c.what;
    EXPECT_FALSE(l->font().bold()) << c.what;
    EXPECT_EQ(l->alignment(), Qt::AlignCenter) << c.what;
    EXPECT_TRUE(l->wordWrap()) << c.what;
    if (!shots.isEmpty()) {
      // Saved only when VELKOR_SHOTS names a folder.
      d.grab().save(shots + "/vs-result-" + c.what + ".png");
    }
  }
}

TEST_F(VsResultTest, AnyKeyOrOkClosesIt) {
  // Every key accepts the dialog, Escape included, which would otherwise reject a QDialog.
  for (int key : {int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Escape)}) {
    VsResultDialog d(g);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(&d, static_cast<Qt::Key>(key));
    EXPECT_FALSE(d.isVisible()) << key;
    EXPECT_EQ(d.result(), QDialog::Accepted) << key;
  }
  // After the keys, a click on OK closes it too.
  VsResultDialog d(g);
  d.show();
  QTest::mouseClick(d.picOK(), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
}

TEST(ResultWindows, TheMainWindowShowsEachWindowModallyAndPassesOthersOn) {
  GameState g;
  MFVELKOR window(g);
  std::vector<Window> passedOn;
  window.modalWindow = [&](Window w) { passedOn.push_back(w); };
  // Registers the four result windows on the main window. Any window without its own dialog goes
  // to the modalWindow callback.
  installResultWindows(window);
  const struct {
    Window w;
    const char* name;
  } shown[] = {{Window::frmRecord, "frmRecord"},
               {Window::frmInputBox, "frmInputBox"},
               {Window::frmVsResult, "frmVsResult"},
               {Window::frmChangeVsMode, "frmChangeVsMode"}};
  for (const auto& s : shown) {
    QString seen;
    bool modal = false;
    // Polled, since the window is up only once the nested event loop runs.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(top);
        if (d && d->isVisible() && d->objectName() == s.name) {
          seen = d->objectName();
          modal = d->isModal();
          d->reject();
        }
      }
    });
    poll.start(5);
    // Blocks in the dialog's own event loop until the poll rejects it.
    window.showModal(s.w);
    poll.stop();
    EXPECT_EQ(seen, s.name);
    EXPECT_TRUE(modal) << s.name;
  }
  window.setModalWindow(Window::frmVersion, nullptr);  // a window nobody set is passed on
  window.showModal(Window::frmVersion);
  // Only frmVersion reached the callback; the four result windows were shown by the main window
  // itself.
  EXPECT_EQ(passedOn, std::vector<Window>{Window::frmVersion});
}

}  // namespace
}  // namespace velkor
