/*
 * Places the cue-ball and aim markers on the table picture and records where they stand in table
 * coordinates. It also switches the shot controls and solo-play menu items and keeps the power
 * label in step with the power bar. Both markers are shapes moved by their top-left corner, so
 * each placement takes the centre pixel and subtracts half the ball diameter. The game state holds
 * the table coordinates, which refreshTargetMarker turns back into pixels.
 */
#include "controls/shot_controls.h"

#include "controls/coordinates.h"
#include "platform/text.h"

namespace velkor {

void placeCueBallMarker(GameState& g, Single px, Single py) {
  // The shape is moved by its corner, while the stored coordinates come from the centre pixel:
  // with ballDiameterPx 10 and a centre at (100, 50), the shape goes to (95, 45).
  g.form.move(Ctl::shpQBall, px - g.ballDiameterPx * 0.5f, py - g.ballDiameterPx * 0.5f);
  g.balls[0].x = toTableX(g, px);
  g.balls[0].y = toTableY(g, py);
}

void placeTargetMarker(GameState& g, Single px, Single py) {
  g.form.move(Ctl::shpTarget, px - g.ballDiameterPx * 0.5f, py - g.ballDiameterPx * 0.5f);
  g.aimPoint = {toTableX(g, px), toTableY(g, py)};
}

void refreshTargetMarker(GameState& g) {
  // This is the inverse of placeTargetMarker: the pixel centre is recomputed from the stored
  // aimPoint, and the shape is offset by half a diameter as before.
  g.form.move(Ctl::shpTarget, toPicX(g, g.aimPoint.x) - g.ballDiameterPx * 0.5f,
              toPicY(g, g.aimPoint.y) - g.ballDiameterPx * 0.5f);
}

std::string shotOwnerCaption(const std::string& name) {
  // The match is exact, so "You" gives "Your Shot" and "CPU" gives "CPU's Shot"; trimming is left
  // to the caller.
  return name == "You" ? "Your Shot" : name + "'s Shot";
}

void setShotControlsEnabled(GameState& g, bool enabled) {
  g.form.setEnabled(Ctl::picSetPoint, enabled);
  g.form.setEnabled(Ctl::HScroll1, enabled);
  g.form.setEnabled(Ctl::cmdShot, enabled);
}

void disableShotControls(GameState& g) {
  g.form.setEnabled(Ctl::cmdShot, false);
  g.form.setEnabled(Ctl::HScroll1, false);
  g.form.setEnabled(Ctl::picSetPoint, false);
}

void enableShotControls(GameState& g) {
  g.form.setEnabled(Ctl::cmdShot, true);
  g.form.setEnabled(Ctl::HScroll1, true);
  g.form.setEnabled(Ctl::picSetPoint, true);
  // Unlike setShotControlsEnabled(g, true), this also enables the table picture.
  g.form.setEnabled(Ctl::picPool, true);
}

// Retry stays enabled in solo mode only and is disabled in every other mode.
void updateRetryMenu(GameState& g) { g.form.setEnabled(Ctl::mnuRetry, g.gameMode == modeSolo); }

void centreSpinMarker(GameState& g) {
  // The same offset is used for both axes: a 60-pixel-wide picture with a 6-pixel dot puts the dot
  // at (27, 27).
  const Single c = (g.form[Ctl::picSetPoint].width - g.form[Ctl::shpPoint].width) / 2;
  g.form.move(Ctl::shpPoint, c, c);
}

void setPowerBar(GameState& g, Integer value) {
  // The label is rewritten only when setValue reports a change; setting the value the bar already
  // has leaves the caption as it is.
  if (g.form.setValue(Ctl::HScroll1, value)) HScroll1_Change(g);
}

void HScroll1_Change(GameState& g) {
  g.form.setCaption(Ctl::lblPower,
                    "POWER " + signedNumberText(g.form[Ctl::HScroll1].value) + "%");
}

void setShotButton(GameState& g, const std::string& caption, Single size) {
  g.form.setCaption(Ctl::cmdShot, caption);
  g.form.setFontName(Ctl::cmdShot, "Arial");
  g.form.setFontBold(Ctl::cmdShot, true);
  g.form.setFontSize(Ctl::cmdShot, size);
}

void setSoloMode(GameState& g) {
  g.gameMode = modeSolo;
  setSoloMenuItems(g);
  setShotButton(g, kShotButtonCaption, 24);
}

void setSoloMenuItems(GameState& g) {
  g.form.setCaption(Ctl::mnuChangeMode, "独り撞き→対戦(&M)");
  g.form.setEnabled(Ctl::mnuStart, true);
}

void switchComputerTurn(GameState& g, bool on) {
  // The step counter is reset whether the timer is switched on or off.
  g.comStep = 0;
  g.timCom.setEnabled(on);
}

}  // namespace velkor
