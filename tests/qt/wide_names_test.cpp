// The places that show a player's name, filled with the widest names the set-up window and the
// name entry take: each text lies inside its place at the font it is drawn with, and a text
// with an ordinary name keeps its design font.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <cmath>
#include <string>
#include <vector>

#include "controls/message_box.h"
#include "engine/game_modes.h"
#include "engine/shot_rules.h"
#include "records/vs_setup.h"
#include "screen/logic/layout.h"
#include "screen/logic/table_drawing.h"
#include "screen/qt/dialogs.h"
#include "screen/qt/main_window.h"
#include "screen/qt/records_screen.h"
#include "screen/qt/result_dialogs.h"
#include "screen/qt/table_renderer.h"

namespace velkor {
namespace {

struct NamePair {
  const char* first;
  const char* second;
  bool ordinary;  // both fit at the design font
};

// Twelve full-width letters, twelve kanji, twelve of the widest Latin capital; and the
// ordinary names.
const NamePair kPairs[] = {
    {"ＷＷＷＷＷＷＷＷＷＷＷＷ", "東西南北春夏秋冬天地人和", false},
    {"WWWWWWWWWWWW", "ＷＷＷＷＷＷＷＷＷＷＷＷ", false},
    {"東西南北春夏秋冬天地人和", "WWWWWWWWWWWW", false},
    {"You", "quib", true},
    {"Player1", "quib", true},
};

const char* const kWideNames[] = {"ＷＷＷＷＷＷＷＷＷＷＷＷ", "東西南北春夏秋冬天地人和",
                                  "WWWWWWWWWWWW"};
const char* const kOrdinaryNames[] = {"You", "quib", "Player1"};

std::string describe(const QString& text, const QFont& f, const QRect& drawn, const QRect& place) {
  return text.toStdString() + " at " + std::to_string(f.pixelSize()) + " px / " +
         std::to_string(f.pointSizeF()) + " pt: " + std::to_string(drawn.left()) + ".." +
         std::to_string(drawn.right()) + " x " + std::to_string(drawn.top()) + ".." +
         std::to_string(drawn.bottom()) + " in " + std::to_string(place.left()) + ".." +
         std::to_string(place.right()) + " x " + std::to_string(place.top()) + ".." +
         std::to_string(place.bottom());
}

// Whether the text as drawn in `layout` with flags lies inside place; with `sidesOnly`, between
// its left and right edges (a one-line label whose height the design gives). Trailing blanks
// of a padded name show nothing.
::testing::AssertionResult liesInside(QString text, const QFont& f, const QRect& layout,
                                      int flags, const QRect& place, bool sidesOnly = false) {
  while (text.endsWith(' ')) text.chop(1);
  const QRect drawn = QFontMetrics(f).boundingRect(layout, flags, text);
  const bool inside = sidesOnly ? drawn.left() >= place.left() && drawn.right() <= place.right()
                                : place.contains(drawn);
  if (inside) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << describe(text, f, drawn, place);
}

// The status strip of a match between two players and of one against the computer: the
// score line ends before the "Next:" box.
TEST(WideNames, StatusStrip) {
  GameState g;
  TableRenderer r(g);
  r.loadBallSprites();
  g.gameMode = modeVersus;
  g.balls[1].onTable = true;
  const QRect place(QPoint(30, 3), QPoint(239, kInfomationHeight - 1));
  for (const NamePair& p : kPairs) {
    for (bool computer : {false, true}) {
      g.vsComputer = computer;
      setPlayerName(g, 0, p.first);
      setPlayerName(g, 1, computer ? "quib" : p.second);
      r.showInfomation();
      const QString text = QString::fromStdString(infomationStrip(g).text);
      ASSERT_TRUE(text.contains(QString::fromUtf8(p.first))) << text.toStdString();
      const QFont& f = r.infomationTextFont();
      EXPECT_TRUE(liesInside(text, f, QRect(30, 3, kInfomationWidth, 30),
                             Qt::AlignLeft | Qt::AlignTop, place));
      EXPECT_EQ(f.pixelSize() == pointsToPixels(12, g.twipsPerPixelY), p.ordinary)
          << text.toStdString();
      EXPECT_EQ(f.family(), "Arial");
      EXPECT_TRUE(f.bold());
    }
  }
}

// The shot button's caption "NAME's Shot" in a match, where the button's font is 12 points.
TEST(WideNames, ShotButton) {
  GameState g;
  MFVELKOR window(g);
  auto* button = window.findChild<QPushButton*>("cmdShot");
  ASSERT_TRUE(button);
  g.gameMode = modeVersus;
  g.form.setFontSize(Ctl::cmdShot, 12);
  for (const NamePair& p : kPairs) {
    setPlayerName(g, 0, p.first);
    setPlayerName(g, 1, p.second);
    for (Integer turn : {Integer{1}, Integer{2}}) {
      showShotOwner(g, turn);
      const QString caption = button->text();
      ASSERT_TRUE(caption.endsWith("Shot")) << caption.toStdString();
      QStyleOptionButton opt;
      opt.initFrom(button);
      opt.text = caption;
      const QRect place = button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
      EXPECT_TRUE(liesInside(caption, button->font(), place,
                             Qt::AlignCenter | Qt::TextShowMnemonic, place));
      const bool wide = !caption.startsWith("You") && !caption.startsWith("quib") &&
                        !caption.startsWith("Player1");
      EXPECT_EQ(button->font().pointSizeF() == 12, !wide) << caption.toStdString();
    }
  }
  // The solo game's caption keeps its size too.
  g.form.setFontSize(Ctl::cmdShot, pixelsToPoints(25, g.twipsPerPixelY));
  g.form.setCaption(Ctl::cmdShot, "Shot!");
  EXPECT_EQ(button->font().pointSizeF(), pixelsToPoints(25, g.twipsPerPixelY));
}

// The messages that hold a name, in a box as wide as showMessage makes it: the text lies on
// one or two lines between the box's margins and above the OK button.
TEST(WideNames, MessageBox) {
  GameState g;
  g.form.move(Ctl::MFVELKOR, 3000, 2000);
  g.form.setWidth(Ctl::MFVELKOR, 8250);
  g.form.setHeight(Ctl::MFVELKOR, 6135);
  const auto px = [&g](Single twips) { return static_cast<int>(std::lround(twips / g.twipsPerPixelX)); };
  std::vector<std::pair<std::string, bool>> names;
  for (const char* n : kWideNames) names.emplace_back(n, false);
  for (const char* n : kOrdinaryNames) names.emplace_back(n, true);
  for (const auto& [name, ordinary] : names) {
    for (const std::string& text :
         {name + "'s Ball was falling down !!", name + " missed!", name + " is Winner!"}) {
      const MsgBoxLayout layout = layoutMessageBox(g, text);
      MsgBoxDialog box(layout);
      const QLabel* l = box.lblMsg();
      EXPECT_EQ(box.width(), px(layout.width)) << text << ": the box keeps its width";
      const int margin = px(layout.labelLeft);
      const QRect place(QPoint(margin, px(layout.labelTop)),
                        QPoint(box.width() - margin - 1, box.picOK()->y() - 1));
      const int flags = static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0);
      EXPECT_TRUE(liesInside(l->text(), l->font(), l->geometry(), flags, place));
      const QFontMetrics fm(l->font());
      EXPECT_LE(fm.boundingRect(l->geometry(), flags, l->text()).height(), 2 * fm.lineSpacing())
          << text << ": one line or two";
      EXPECT_EQ(l->font().pointSizeF() == 18, ordinary) << text;
      EXPECT_TRUE(!ordinary || !l->wordWrap()) << text << ": an ordinary text stays on one line";
    }
  }
}

// The versus result's two name labels at 24 points, one line each: the line box at 24 points is
// a little taller than the label, which shows the letters whole, so the sides are what count.
TEST(WideNames, VersusResultNames) {
  GameState g;
  g.gameMode = modeVersus;
  g.players[0].isBreaker = true;
  g.players[0].gamesWon = 1;
  for (const NamePair& p : kPairs) {
    setPlayerName(g, 0, p.first);
    setPlayerName(g, 1, p.second);
    VsResultDialog d(g);
    for (int i = 0; i < 2; ++i) {
      const QLabel* l = d.lblPlayerName(i);
      const PixelBox b = kVsLblPlayerName[static_cast<std::size_t>(i)];
      const QRect place(b.left, b.top, b.width, b.height);
      ASSERT_EQ(l->geometry(), place);
      EXPECT_TRUE(liesInside(l->text(), l->font(), place, static_cast<int>(l->alignment()), place,
                             true));
      EXPECT_EQ(l->font().pixelSize() == pointsToPixels(kVsScoreFontSize, g.twipsPerPixelY),
                p.ordinary)
          << l->text().toStdString();
    }
  }
}

// The name column of both tables ends where the next column (shots, level) begins.
TEST(WideNames, RecordsScreenNameColumn) {
  GameState g;
  const char* const names[] = {"ＷＷＷＷＷＷＷＷＷＷＷＷ", "東西南北春夏秋冬天地人和",
                               "WWWWWWWWWWWW", "Newcomer Tes", "You", "quib", "Player1"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    std::string padded = names[i];
    padded += std::string(20 - QString::fromUtf8(names[i]).size(), ' ');
    g.soloRec[i + 1].Name = padded;
    g.vsRec[i + 1].Name = padded;
    g.soloRec[i + 1].Shots = 6;
  }
  const ScoreDrawing d = scoreDrawing(g);
  const std::vector<ScoreTextFont> fonts = scoreTextFonts(d, g, kClientWidth);
  ASSERT_EQ(fonts.size(), d.texts.size());
  int checked = 0;
  for (std::size_t i = 0; i + 1 < d.texts.size(); ++i) {
    const ScoreText& t = d.texts[i];
    const QString text = QString::fromStdString(t.text);
    const auto named = std::find_if(std::begin(names), std::end(names), [&](const char* n) {
      return text.trimmed() == QString::fromUtf8(n);
    });
    if (named == std::end(names)) continue;
    ++checked;
    const ScoreText& next = d.texts[i + 1];  // "6 Shots" or "Level  1" on the same row
    ASSERT_EQ(next.y, t.y);
    QFont design("Arial");
    design.setPixelSize(pointsToPixels(kScoreRowPoints, g.twipsPerPixelY));
    design.setBold(true);
    const QRect place(t.x, t.y, next.x - t.x, QFontMetrics(design).height());
    const QFont& f = fonts[i].font;
    EXPECT_TRUE(liesInside(text, f, QRect(t.x, t.y, kClientWidth, 400), Qt::AlignLeft | Qt::AlignTop,
                           place, true))
        << "before \"" << next.text << "\"";
    const bool ordinary = named - std::begin(names) >= 4;
    EXPECT_EQ(f.pixelSize() == design.pixelSize(), ordinary) << t.text;
    EXPECT_TRUE(f.bold());
  }
  EXPECT_EQ(checked, 2 * static_cast<int>(std::size(names)));
}

}  // namespace
}  // namespace velkor
