/*
 * Draws the table into images that are made once and kept for the renderer's life. The sheet
 * supplies the table picture, the mode icons and the sprite source, and `loadBallSprites` copies
 * the sprites into the strip. `drawTable` builds a whole frame on the back buffer (table,
 * demonstration text, shadows, balls) and then copies it to the visible picture in one step. The
 * single-ball and pocket draws paint straight onto the visible picture. Fonts are sized lazily
 * from the game state's twips per pixel, and every masked draw reads the sprite strip as
 * `loadBallSprites` last filled it, even after a new sheet is loaded.
 */
#include "screen/qt/table_renderer.h"

#include <algorithm>

#include "screen/logic/layout.h"
#include "screen/qt/table_sheet.h"
#include "screen/qt/text_fit.h"

namespace velkor {

namespace {
QRect rect(const PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); }
const QColor kPocketedBackground(64, 64, 64);
const QColor kInfoText(0, 255, 0);
const QColor kDemoText(0, 128, 0);
constexpr double kInfomationFontSize = 12;  // points, Arial bold
}  // namespace

// With 20 twips to a point, 12 points at 15 twips per pixel give 12 * 20 / 15 = 16 pixels; a zero
// twips value counts as 1, and the result is never below one pixel.
int pointsToPixels(double points, int twipsPerPixel) {
  return std::max(1, roundHalfEven(points * 20 / std::max(1, twipsPerPixel)));
}

TableRenderer::TableRenderer(const GameState& g)
    : g_(g),
      sheet_(makeTableSheet()),
      sprites_(kSpriteStripWidth, kSpriteStripHeight, QImage::Format_RGB32),
      pool_(kPoolWidth, kPoolHeight, QImage::Format_RGB32),
      buffer_(kPoolWidth, kPoolHeight, QImage::Format_RGB32),
      pocketed_(183, 25, QImage::Format_RGB32),
      info_(kInfomationWidth, kInfomationHeight, QImage::Format_RGB32) {
  // Fills every image so it holds defined pixels before its first draw; the pocketed strip starts
  // on its own grey.
  sprites_.fill(Qt::black);
  pool_.fill(Qt::black);
  buffer_.fill(Qt::black);
  pocketed_.fill(kPocketedBackground);
  info_.fill(Qt::black);
  // These two painters stay active until the destructor ends them, so the frame draws need no
  // painter set-up.
  poolPainter_.begin(&pool_);
  bufferPainter_.begin(&buffer_);
  infoFont_ = QFont("Arial");
  infoFont_.setBold(true);
  // The demonstration texts take the default face at their sizes.
  demoTitleFont_ = QFont();
  demoClickFont_ = QFont();
  // `fontTwipsPerPixel_` starts at 0, so this sizes the fonts at once unless the game state still
  // holds 0; in that case the fonts keep Qt's default size until a later `drawTable` or
  // `showInfomation` sees a real value.
  fitFonts();
}

void TableRenderer::fitFonts() {
  // Resizing only on a change: at 15 twips per pixel the first call sizes the fonts, and later
  // calls return here until the value moves, for example to 12.
  if (fontTwipsPerPixel_ == g_.twipsPerPixelY) return;
  fontTwipsPerPixel_ = g_.twipsPerPixelY;
  infoFont_.setPixelSize(pointsToPixels(kInfomationFontSize, fontTwipsPerPixel_));
  demoTitleFont_.setPixelSize(pointsToPixels(kDemoTitle.pointSize, fontTwipsPerPixel_));
  demoClickFont_.setPixelSize(pointsToPixels(kDemoClick.pointSize, fontTwipsPerPixel_));
}

TableRenderer::~TableRenderer() {
  poolPainter_.end();
  bufferPainter_.end();
}

bool TableRenderer::loadTableSheet(const QString& path) {
  QImage loaded(path);
  if (loaded.isNull()) return false;
  // The sheet keeps its fixed size whatever the file's size: a smaller bitmap leaves black beyond
  // its edges, and a larger one is cut off. Converting to RGB32 keeps the raster operations on
  // 32-bit pixels.
  QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter p(&sheet);
  p.drawImage(0, 0, loaded.convertToFormat(QImage::Format_RGB32));
  p.end();
  sheet_ = sheet;
  return true;
}

QImage TableRenderer::cueBallImage() const { return sheet_.copy(rect(kCueBallImageCell)); }

void TableRenderer::maskedDraw(QPainter& p, PixelPoint at, const PixelRect& sprite) {
  const QPoint to(at.x, at.y);
  // The AND pass keeps destination bits only where the mask's bits are set. The XOR pass then adds
  // the sprite's bits, so wherever the sprite is black the table shows through unchanged. The XOR
  // mode stays set on the painter, so any later draw must first set its own mode.
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(to, sprites_, rect(kBallMaskCell));
  p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  p.drawImage(to, sprites_, rect(sprite));
}

void TableRenderer::loadBallSprites() {
  QPainter p(&sprites_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(0, 0), sheet_, rect(kSpriteSourceCell));
}

void TableRenderer::drawTable() {
  fitFonts();
  // Source mode overwrites the whole buffer with the table picture, which wipes the last frame
  // before anything is drawn over it.
  bufferPainter_.setCompositionMode(QPainter::CompositionMode_Source);
  bufferPainter_.drawImage(QPoint(0, 0), sheet_, rect(kTableImageCell));
  if (g_.gameMode == modeDemo) {
    bufferPainter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    bufferPainter_.setPen(kDemoText);
    bufferPainter_.setFont(demoTitleFont_);
    bufferPainter_.drawText(QRect(kDemoTitle.at.x, kDemoTitle.at.y, kPoolWidth, kPoolHeight),
                            Qt::AlignLeft | Qt::AlignTop, kDemoTitleText);
    bufferPainter_.setFont(demoClickFont_);
    bufferPainter_.drawText(QRect(kDemoClick.at.x, kDemoClick.at.y, kPoolWidth, kPoolHeight),
                            Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(demoClickText(g_)));
  }
  // All shadows go down before any ball, so no shadow falls across a neighbouring ball.
  for (int n = 0; n <= 9; ++n) drawBallShadow(n);
  for (int n = 0; n <= 9; ++n) drawBallOnBuffer(n);
  // The finished frame reaches the visible picture in one copy, so it never shows a frame half
  // drawn.
  poolPainter_.setCompositionMode(QPainter::CompositionMode_Source);
  poolPainter_.drawImage(QPoint(0, 0), buffer_);
}

void TableRenderer::drawBallShadow(int n) {
  if (!g_.balls[static_cast<std::size_t>(n)].onTable) return;
  maskedDraw(bufferPainter_, shadowPoint(g_, n), kBallShadowCell);
}

void TableRenderer::drawBallOnBuffer(int n) {
  const BallRecord& b = g_.balls[static_cast<std::size_t>(n)];
  if (!b.onTable) return;
  maskedDraw(bufferPainter_, ballSpritePoint(g_, n),
             b.speed != 0 ? movingBallSpriteCell(n) : ballSpriteCell(n));
}

// Paints onto the visible picture directly and always with the at-rest sprite, whatever the ball's
// speed.
void TableRenderer::drawBallOnTable(int n) {
  if (!g_.balls[static_cast<std::size_t>(n)].onTable) return;
  maskedDraw(poolPainter_, ballSpritePoint(g_, n), ballSpriteCell(n));
}

// Stamps the ball once at each point `pocketStampPoints` gives for the pocket; the ball's
// `onTable` flag is not checked.
void TableRenderer::drawBallIntoPocket(int n, int pocketNo) {
  for (const PixelPoint& at : pocketStampPoints(g_, pocketNo)) {
    maskedDraw(poolPainter_, at, ballSpriteCell(n));
  }
}

void TableRenderer::drawPocketedBalls() {
  QPainter p(&pocketed_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(pocketed_.rect(), kPocketedBackground);
  // The cue ball (0) is never shown here; of balls 1 to 9, only those off the table are drawn,
  // each at its own fixed place.
  for (int n = 1; n <= 9; ++n) {
    if (g_.balls[static_cast<std::size_t>(n)].onTable) continue;
    maskedDraw(p, pocketedBallPlace(n), ballSpriteCell(n));
  }
}

void TableRenderer::showInfomation() {
  const InfomationStrip s = infomationStrip(g_);
  // When nothing is to be drawn, the strip keeps its previous picture.
  if (!s.draws) return;
  fitFonts();
  QPainter p(&info_);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(info_.rect(), Qt::black);
  if (s.hasIcon) p.drawImage(QPoint(0, 0), sheet_, rect(modeIconCell(s.icon)));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(kInfoText);
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip;
  const QString text = QString::fromStdString(s.text);
  // Refits only when the text, the "Next:" box or the font sizing has changed since the last fit.
  fitInfomationText(text, s.hasNextBall);
  p.setFont(infoTextFont_);
  p.drawText(QRect(kInfomationTextPoint.x, kInfomationTextPoint.y, kInfomationWidth, 30), flags,
             text);
  if (!s.hasNextBall) return;
  p.setFont(infoFont_);
  p.drawText(QRect(kNextTextPoint.x, kNextTextPoint.y, kInfomationWidth, 30), flags, kNextText);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kInfoText, 1));
  p.drawRect(QRect(QPoint(s.frameTopLeft.x, s.frameTopLeft.y),
                   QPoint(s.frameBottomRight.x - 1, s.frameBottomRight.y - 1)));
  // The next ball's sprite is copied as it is, without a mask, because the strip behind it is
  // black like the sprite's surround.
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(s.ballPoint.x, s.ballPoint.y), sprites_, rect(ballSpriteCell(s.nextBall)));
}

QRect infomationTextPlace(bool hasNextBall) {
  // The text's place ends one pixel before the "Next:" text's x, or before the strip's width when
  // there is no next ball.
  const int right = hasNextBall ? kNextTextPoint.x : kInfomationWidth;
  return QRect(QPoint(kInfomationTextPoint.x, kInfomationTextPoint.y),
               QPoint(right - 1, kInfomationHeight - 1));
}

void TableRenderer::fitInfomationText(const QString& text, bool hasNextBall) {
  if (text == infoText_ && hasNextBall == infoTextBeforeNext_ && infoTextFontOf_ == fontTwipsPerPixel_)
    return;
  infoText_ = text;
  infoTextBeforeNext_ = hasNextBall;
  infoTextFontOf_ = fontTwipsPerPixel_;
  // Two long names would run into the "Next:" box or off the strip.
  infoTextFont_ = fittedFont(
      kInfomationFontSize,
      [this](double points) {
        QFont f = infoFont_;
        f.setPixelSize(pointsToPixels(points, fontTwipsPerPixel_));
        return f;
      },
      infomationTextPlace(hasNextBall), Qt::AlignLeft | Qt::AlignTop, text);
}

void TableRenderer::clearPool() {
  poolPainter_.setCompositionMode(QPainter::CompositionMode_Source);
  poolPainter_.fillRect(pool_.rect(), Qt::black);
}

}  // namespace velkor
