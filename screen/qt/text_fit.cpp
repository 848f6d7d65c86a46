/*
 * Measures how a text lays out in a box with `QFontMetrics` and steps a font down one whole point
 * at a time until the measurement passes. The three `fittedFont` overloads build on each other.
 * The general one takes any test, the box form supplies the test, and the design-font form builds
 * each candidate face from a copy of the design font.
 */
#include "screen/qt/text_fit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace velkor {

namespace {
QRect drawnRect(const QFont& f, const QRect& box, int flags, QString text) {
  while (!text.isEmpty() && text.back().isSpace()) text.chop(1);
  return QFontMetrics(f).boundingRect(box, flags, text);
}
}  // namespace

bool textFitsBox(const QFont& f, const QRect& box, int flags, const QString& text) {
  return box.contains(drawnRect(f, box, flags, text));
}

bool textFitsWidth(const QFont& f, const QRect& box, int flags, const QString& text) {
  const QRect drawn = drawnRect(f, box, flags, text);
  // Top and bottom are ignored, so a line box a pixel taller than the label still passes.
  return drawn.left() >= box.left() && drawn.right() <= box.right();
}

QRect pushButtonTextPlace(const QPushButton* b) {
  QStyleOptionButton opt;
  // The option is filled the way the button fills it to paint itself, so the style returns the
  // same contents rect. The flat and default features change the style's margins.
  opt.initFrom(b);
  opt.text = b->text();
  if (b->isFlat()) opt.features |= QStyleOptionButton::Flat;
  if (b->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
  if (b->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
  return b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
}

QFont fittedFont(double points, const std::function<QFont(double)>& faceAt,
                 const std::function<bool(const QFont&)>& fits) {
  QFont f = faceAt(points);
  // The loop stops at one point even if that still fails. A 12-point start that never fits tries
  // 12, 11 and so on down to 1, and returns the 1-point face without testing it.
  while (points > 1 && !fits(f)) {
    points -= 1;
    f = faceAt(points);
  }
  return f;
}

QFont fittedFont(double points, const std::function<QFont(double)>& faceAt, const QRect& box,
                 int flags, const QString& text) {
  return fittedFont(points, faceAt,
                    [&](const QFont& f) { return textFitsBox(f, box, flags, text); });
}

QFont fittedFont(const QFont& design, const QRect& box, int flags, const QString& text) {
  const auto faceAt = [&design](double points) {
    QFont f = design;
    f.setPointSizeF(points);
    return f;
  };
  return fittedFont(design.pointSizeF(), faceAt, box, flags, text);
}

}  // namespace velkor
