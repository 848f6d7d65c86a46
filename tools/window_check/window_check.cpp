// velkor-window-check: the game's main window and its windows as the program shows them,
// driven by lines on standard input, for checks on a real display (scripts/xvfb_wide_names.sh).
// It starts as the program does (opening window, then the title) and then takes, one a line:
//   solo-win            a solo game won in one turn: "Your Record", then the name entry; when
//                       both have closed it prints "entered: NAME", the name the game took
//   versus NAME0 NAME1  a match between two players, the set-up window answered with these names
//   message TEXT        the message box with TEXT
//   vs-result           the result window of the match being played
//   records NAME|...    the records screen with these names in the first rows of both tables
//   quit
// Each command prints "done: COMMAND" when its windows have closed. Test tool only.
#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "controls/message_box.h"
#include "engine/game_modes.h"
#include "engine/shot_rules.h"
#include "platform/text.h"
#include "records/vs_setup.h"
#include "screen/logic/menu_handlers.h"
#include "screen/logic/timer_handlers.h"
#include "screen/qt/app.h"
#include "screen/qt/dialogs.h"
#include "screen/qt/fonts.h"
#include "screen/qt/main_window.h"
#include "tools/sim/scenes.h"

namespace velkor {
namespace {

void say(const std::string& s) {
  std::printf("%s\n", s.c_str());
  std::fflush(stdout);
}

// The shot that drops the 9-ball in the first turn, through the shot timer as in play.
void winSoloGame(GameState& g) {
  g.form.setVisible(Ctl::picScore, false);
  picSoloPlay_Click(g, 0);
  // A table that any game of one turn beats, so the name entry follows every time.
  for (int i = 1; i <= 10; ++i) {
    g.soloRec[static_cast<std::size_t>(i)] = SoloRecord{};
    g.soloRec[static_cast<std::size_t>(i)].Turn = 10;
  }
  g.players[0].name = fixedText("You", 12);
  g.shotCount = 1;
  g.turnCount = 0;
  sim::judgeNineBallWin(g);
  say("entered: " + trimBlanks(g.players[0].name));
}

void run(GameState& g, const QString& line) {
  const QStringList words = line.split(' ', Qt::SkipEmptyParts);
  if (words.isEmpty()) return;
  const QString command = words[0];
  const QString rest = line.section(' ', 1).trimmed();
  if (command == "solo-win") {
    winSoloGame(g);
  } else if (command == "versus" && words.size() == 3) {
    g.form.setVisible(Ctl::picScore, false);
    // The set-up window answered with OK on these names, as a player would type them.
    static_cast<MFVELKOR*>(g.screen)->setModalWindow(Window::frmChangeVsMode, [&g, words] {
      VsSetupWindow w = frmChangeVsMode_Form_Load(g, currentScreenMetrics());
      w.names = {words[1].toStdString(), words[2].toStdString()};
      frmChangeVsMode_picOK_Click(g, w);
    });
    picVSPlay_Click(g, 0);
    // Started from a game rather than the title: the strip is drawn again for the new names.
    g.screen->showInfomation();
  } else if (command == "message") {
    showMessage(g, rest.toStdString());
  } else if (command == "vs-result") {
    g.screen->showModal(Window::frmVsResult);
  } else if (command == "records") {
    const QStringList names = rest.split('|');
    for (int i = 1; i <= names.size() && i <= 10; ++i) {
      const std::string name = fixedText(names[i - 1].toStdString(), 20);
      g.soloRec[static_cast<std::size_t>(i)].Name = name;
      g.vsRec[static_cast<std::size_t>(i)].Name = name;
    }
    g.form.setVisible(Ctl::picScore, true);
    g.screen->refreshPicture(Ctl::picScore);
  } else if (command == "quit") {
    QCoreApplication::exit(0);
  }
  say("done: " + command.toStdString());
}

}  // namespace
}  // namespace velkor

int main(int argc, char** argv) {
  using namespace velkor;
  QApplication app(argc, argv);
  app.setApplicationName("VELKOR");
  installFontSubstitutions();
  GameState g;
  MFVELKOR window(g);
  bindTimerHandlers(g);
  StartupEnv env = startupEnv(app.arguments());
  env.anotherCopyRunning = [] { return false; };
  if (!Form_Load(g, env)) return 0;
  window.finishStartup();

  // Lines are run from the event loop, so a command's modal windows run their own loops.
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QByteArray pending;
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buf[4096];
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) {
      input.setEnabled(false);
      return;
    }
    pending.append(buf, n);
    for (qsizetype end; (end = pending.indexOf('\n')) >= 0; pending.remove(0, end + 1)) {
      const QString line = QString::fromUtf8(pending.left(end));
      QTimer::singleShot(0, [&g, line] { run(g, line); });
    }
  });
  return app.exec();
}
