/*
 * Shows or hides the three in-game labels according to the game mode and decides whether a click
 * on one of them counts.
 */
#include "screen/logic/game_menu.h"

namespace velkor {

void changGameMenu(GameState& g) {
  const bool solo = g.gameMode == modeSolo;
  const bool match = g.gameMode == modeVersus || g.gameMode == modeDemo;
  g.form.setVisible(Ctl::lblMenu0, solo || match);
  g.form.setVisible(Ctl::lblMenu1, solo);
  g.form.setVisible(Ctl::lblMenu2, solo);
}

bool menuLabelTakesClick(const GameState& g, Integer index) {
  // An index outside 0..2 is rejected before it is used to index kMenuLabels.
  if (index < 0 || index > 2) return false;
  return g.form[kMenuLabels[static_cast<std::size_t>(index)]].visible && !g.form[Ctl::picMenu].visible && !g.form[Ctl::picScore].visible;
}

}  // namespace velkor
