// The in-game labels above the table ("Menu", "Start", "Back"), shown by game mode.
#pragma once

#include <array>

#include "state/game_state.h"

namespace velkor {

// The labels by index: 0 "Menu", 1 "Start", 2 "Back".
inline constexpr std::array<Ctl, 3> kMenuLabels = {Ctl::lblMenu0, Ctl::lblMenu1, Ctl::lblMenu2};

void changGameMenu(GameState& g);

// Whether label index (0 "Menu", 1 "Start", 2 "Back") can be clicked: it is shown, and
// neither the title screen nor the records screen lies over it.
bool menuLabelTakesClick(const GameState& g, Integer index);

}  // namespace velkor
