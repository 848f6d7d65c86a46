// Texts that hold a player's name: set a point smaller at a time until they fit their place,
// so that a long or wide name is never cut; a text that fits keeps its design size.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <functional>

class QPushButton;

namespace velkor {

// How a push button lays out its caption, and the part of the button it lays it out in.
inline constexpr int kPushButtonTextFlags = Qt::AlignCenter | Qt::TextShowMnemonic;
QRect pushButtonTextPlace(const QPushButton* b);

// True when the text, laid out in box with the alignment and wrap flags, lies wholly inside it.
// Trailing blanks show nothing and take no room: names come padded from the score file.
bool textFitsBox(const QFont& f, const QRect& box, int flags, const QString& text);
// The same between the box's left and right edges only, for a one-line place whose height the
// design gives: its line box may stand a pixel over a label that shows its letters whole.
bool textFitsWidth(const QFont& f, const QRect& box, int flags, const QString& text);

// The face at `points`, or, when `fits` refuses it, a point smaller at a time down to one point.
QFont fittedFont(double points, const std::function<QFont(double)>& faceAt,
                 const std::function<bool(const QFont&)>& fits);

// The same for a text that must lie inside box, laid out with flags.
QFont fittedFont(double points, const std::function<QFont(double)>& faceAt, const QRect& box,
                 int flags, const QString& text);

// The design font, or the same face a point smaller at a time, for a text that must lie inside
// box, laid out with flags.
QFont fittedFont(const QFont& design, const QRect& box, int flags, const QString& text);

}  // namespace velkor
