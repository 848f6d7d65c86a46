// Commands that act on the main window as a player does: the title screen's buttons, the labels
// above the table and the Game menu's items, each through the handler the window calls; and
// what the labels and the status strip show.
#include <functional>
#include <ostream>
#include <string>

#include "engine/table_model.h"
#include "screen/logic/game_menu.h"
#include "screen/logic/menu_handlers.h"
#include "tools/sim/sim.h"

namespace velkor::sim {

namespace {

// The title screen takes clicks while it is shown and the records screen does not cover it.
bool titleShown(const GameState& g) {
  return g.form[Ctl::picMenu].visible && !g.form[Ctl::picScore].visible;
}

// Runs a player's action; the messages and windows print as they come, and 'mode M' follows
// when the action leaves the game in another mode.
void asPlayer(Sim& s, const std::function<void()>& act) {
  initPocketTable(s.g);  // as the program's start-up fills it
  const Integer mode = s.g.gameMode;
  const bool covered = s.g.form[Ctl::picMenu].visible || s.g.form[Ctl::picScore].visible;
  act();
  // The window paints the strip again once no screen covers it any more (its paint handler).
  if (covered && !s.g.form[Ctl::picMenu].visible && !s.g.form[Ctl::picScore].visible) {
    s.screen.showInfomation();
  }
  if (s.g.gameMode != mode) s.out << "mode " << s.g.gameMode << "\n";
}

}  // namespace

void addWindowCommands(CommandTable& t) {
  t["title"] = {"title solo|vscpu|vsplay",
                "a click on the title screen's Solo Play, VS CPU or VS Player button (the "
                "set-up window answered as 'mode' answers it); nothing while the title screen "
                "is not shown. Prints the message and window lines as 'clock' does, and 'mode "
                "M' when the mode changed",
                [](const Args& a) -> Action {
                  a.expectCount(1, 1);
                  const std::string b = a.choice(0, {"solo", "vscpu", "vsplay"});
                  return [b](Sim& s) {
                    if (!titleShown(s.g)) return;
                    asPlayer(s, [&s, &b] {
                      if (b == "solo") {
                        picSoloPlay_Click(s.g, 1);
                      } else if (b == "vscpu") {
                        picVSCPU_Click(s.g, 1);
                      } else {
                        picVSPlay_Click(s.g, 1);
                      }
                    });
                  };
                }};
  t["label"] = {"label menu|start|back",
                "a click on that label above the table, as a player can make it: nothing while "
                "the label is hidden or covered by the title or records screen. Prints the "
                "message, window and mode lines as 'title' does",
                [](const Args& a) -> Action {
                  a.expectCount(1, 1);
                  const std::string w = a.choice(0, {"menu", "start", "back"});
                  const auto index = static_cast<Integer>(w == "menu" ? 0 : w == "start" ? 1 : 2);
                  return [index](Sim& s) { asPlayer(s, [&s, index] { lblMenu_Click(s.g, index); }); };
                }};
  t["item"] = {"item start|retry|changemode",
               "Game -> Start (F2), Game -> Back or the mode item of the menu bar, as a player "
               "chooses it; when the item is disabled nothing runs and 'item NAME disabled' "
               "prints. Prints the message, window and mode lines as 'title' does",
               [](const Args& a) -> Action {
                 a.expectCount(1, 1);
                 const std::string w = a.choice(0, {"start", "retry", "changemode"});
                 const Ctl item = w == "start"   ? Ctl::mnuStart
                                  : w == "retry" ? Ctl::mnuRetry
                                                 : Ctl::mnuChangeMode;
                 void (*handler)(GameState&) = w == "start"   ? mnuStart_click
                                               : w == "retry" ? mnuRetry_Click
                                                              : mnuChangeMode_Click;
                 return [w, item, handler](Sim& s) {
                   if (!s.g.form[item].enabled) {
                     s.out << "item " << w << " disabled\n";
                     return;
                   }
                   asPlayer(s, [&s, handler] { handler(s.g); });
                 };
               }};
  t["labels"] = {"labels",
                 "prints 'labels MENU START BACK': -1 for a label above the table that is shown, "
                 "0 for one that is hidden",
                 [](const Args& a) -> Action {
                   a.expectCount(0, 0);
                   return [](Sim& s) {
                     s.out << "labels";
                     for (Ctl c : kMenuLabels) s.out << ' ' << flagValue(s.g.form[c].visible);
                     s.out << "\n";
                   };
                 }};
  t["strip"] = {"strip",
                "prints 'strip \"TEXT\"', the status strip's text as it was last drawn ('strip "
                "\"\"' while it has drawn none)",
                [](const Args& a) -> Action {
                  a.expectCount(0, 0);
                  return [](Sim& s) { s.out << "strip \"" << s.screen.stripText << "\"\n"; };
                }};
}

}  // namespace velkor::sim
