// The records screen picScore: paints the game's list of texts and ball icons again at every
// paint, on black, and turns a click on its bare face into picScore's click. A click on its
// "Menu" label belongs to the label alone.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include <vector>

#include "records/records_screen.h"
#include "state/game_state.h"
#include "screen/qt/widgets.h"

namespace velkor {

// Where a text of the tables must fit (from its drawing point to the next text of its row or
// the screen's edge, one line high at its design font) and the font it is drawn with.
struct ScoreTextFont {
  QRect place;
  QFont font;
};
// One for each of d's texts, in the same order.
std::vector<ScoreTextFont> scoreTextFonts(const ScoreDrawing& d, const GameState& g,
                                          int screenWidth);

// Paints both tables; the icons are copied from the table sheet.
void showScore(QPainter& p, const GameState& g, const QImage& tableSheet);

class RecordsScreen : public QWidget {
 public:
  // The sheet is read at every paint, so a 256-colour sheet loaded later shows too.
  RecordsScreen(const GameState& g, const QImage& tableSheet, ControlEvents& events,
                QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // True when the pointer is on the bare face, not on a control lying on it.
  bool onFace(const QMouseEvent* e) const;

  const GameState& g_;
  const QImage& sheet_;
  ControlEvents& events_;
  bool pressed_ = false;
};

}  // namespace velkor
