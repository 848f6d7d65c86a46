/*
 * Runs scripted table scenarios against the game's rule code, with recording sound, audio and
 * screen ports that print or store what the rules ask for. runScript splits each line into words,
 * looks up the command and parses its arguments into an Action. Only when every line parses does
 * it build one Sim and run the actions in order against that shared state. Modal windows are
 * answered through answerWindow, which uses the set-up answer or name queued by earlier commands.
 */
#include "tools/sim/sim.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>

#include "platform/text.h"
#include "records/result_windows.h"
#include "records/vs_setup.h"
#include "screen/logic/table_drawing.h"
#include "screen/logic/timer_handlers.h"
#include "sound/init_bgm_table.h"

namespace velkor::sim {

// Both kinds of message print the same "message" line, so the output does not show which kind was
// asked for.
void RecordingScreen::showMessageBox(const std::string& text) { out_ << "message " << text << "\n"; }
void RecordingScreen::showStandardMessage(const std::string& text) {
  out_ << "message " << text << "\n";
}
void RecordingScreen::showModal(Window w) {
  out_ << "window " << windowName(w) << "\n";
  // The answer runs after the "window" line is printed, so any lines it produces come after it;
  // Sim points this at answerWindow.
  if (onModal) onModal(w);
}

void RecordingScreen::showInfomation() {
  const InfomationStrip strip = infomationStrip(g_);
  // A strip that does not draw keeps the text from the last one that did.
  if (strip.draws) stripText = strip.text;
}

void RecordingAudio::mciSendString(const std::string& command) { out_ << "mci " << command << "\n"; }

// g is declared before the ports, so it is already built when screen takes its reference.
Sim::Sim(std::ostream& o) : audio(o), screen(o, g), out(o) {
  g.sound = &sound;
  g.audio = &audio;
  // The track table as start-up leaves it, but no scene until a command sets one.
  initBgmTable(g);
  g.bgmScene = bgmOff;
  g.bgmPrevScene = bgmOff;
  g.screen = &screen;
  g.random = &random;
  // A hand-built scenario starts as a fresh shot, so its first contact is recorded.
  g.firstHitPending = true;
  bindTimerHandlers(g);
  screen.onModal = [this](Window w) { answerWindow(w); };
}

void Sim::answerWindow(Window w) {
  if (w == Window::frmChangeVsMode) {
    VsSetupWindow setup = frmChangeVsMode_Form_Load(g, ScreenMetrics{});
    // Without a queued answer, the set-up window keeps the values its load handler filled in.
    if (nextSetup) {
      // A name box takes at most 12 characters; a disabled box keeps its name.
      setup.names[0] = leftChars(nextSetup->name0, kPlayerNameMaxLength);
      if (setup.name1Enabled) setup.names[1] = leftChars(nextSetup->name1, kPlayerNameMaxLength);
      frmChangeVsMode_VScroll1_Change(g, setup, nextSetup->wins);
    }
    if (!nextSetup || nextSetup->ok) {
      frmChangeVsMode_picOK_Click(g, setup);
    } else {
      frmChangeVsMode_picCancel_Click(g, setup);
    }
    // Each queued answer serves only one window; the next set-up window falls back to OK with
    // defaults.
    nextSetup.reset();
  } else if (w == Window::frmInputBox) {
    // Each queued name is likewise used once; without one the box returns an empty string.
    frmInputBox_Form_Unload(g, nextName.value_or(""));
    nextName.reset();
  }
}

void Args::expectCount(std::size_t lo, std::size_t hi) const {
  if (words_.size() < lo || words_.size() > hi) {
    // Example: expectCount(1, 1) given two words throws "expects 1 arguments".
    throw ParseError{lo == hi ? "expects " + std::to_string(lo) + " arguments"
                              : "expects " + std::to_string(lo) + " to " + std::to_string(hi) +
                                    " arguments"};
  }
}

double Args::number(std::size_t i) const {
  const std::string& w = word(i);
  double v = 0;
  auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // The whole word must parse: "1.5x" leaves characters unread, and "inf" or "nan" parse but are
  // not finite, so all three throw.
  if (ec != std::errc() || ptr != w.data() + w.size() || !std::isfinite(v)) {
    throw ParseError{"bad number '" + w + "'"};
  }
  return v;
}

double Args::number(std::size_t i, double fallback) const {
  // The fallback applies only when the word is absent; a word that is present but bad still
  // throws.
  return i < words_.size() ? number(i) : fallback;
}

long Args::integer(std::size_t i, long lo, long hi) const {
  const std::string& w = word(i);
  long v = 0;
  auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  // "3.0" stops parsing at the '.', so it is rejected rather than truncated.
  if (ec != std::errc() || ptr != w.data() + w.size()) {
    throw ParseError{"bad whole number '" + w + "'"};
  }
  if (v < lo || v > hi) {
    throw ParseError{"'" + w + "' is outside " + std::to_string(lo) + ".." + std::to_string(hi)};
  }
  return v;
}

const std::string& Args::word(std::size_t i) const {
  // The index is reported 1-based, so index 0 reads "missing argument 1".
  if (i >= words_.size()) throw ParseError{"missing argument " + std::to_string(i + 1)};
  return words_[i];
}

const std::string& Args::choice(std::size_t i, const std::vector<std::string>& choices) const {
  const std::string& w = word(i);
  for (const std::string& c : choices) {
    if (c == w) return w;
  }
  throw ParseError{"unknown choice '" + w + "'"};
}

std::string num(double v) {
  char buf[32];
  // Example: 1.0/3 prints "0.333333333", 0.1 prints "0.1" and 1e10 prints "1e+10".
  std::snprintf(buf, sizeof buf, "%.9g", v);
  return buf;
}

const CommandTable& commands() {
  // The table is built on the first call and shared by parsing and help text afterwards.
  static const CommandTable table = [] {
    CommandTable t;
    addTableCommands(t);
    addPhysicsCommands(t);
    addRackCommands(t);
    addGeometryCommands(t);
    addRulesCommands(t);
    addRecordsCommands(t);
    addOpponentCommands(t);
    addTurnCommands(t);
    addSoundCommands(t);
    addSoakCommands(t);
    addWindowCommands(t);
    return t;
  }();
  return table;
}

namespace {
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  // Everything from the first '#' is dropped before the line is split on whitespace.
  std::istringstream in(line.substr(0, line.find('#')));
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}
}  // namespace

int runScript(std::istream& in, std::ostream& out, std::ostream& err) {
  std::vector<Action> actions;
  std::string line;
  for (int lineNo = 1; std::getline(in, line); ++lineNo) {
    std::vector<std::string> words = splitWords(line);
    // Blank and comment-only lines are skipped but still count toward lineNo, so error numbers
    // match the script.
    if (words.empty()) continue;
    auto it = commands().find(words[0]);
    if (it == commands().end()) {
      err << "line " << lineNo << ": unknown command '" << words[0] << "'\n";
      return 2;
    }
    try {
      actions.push_back(it->second.parse(Args({words.begin() + 1, words.end()})));
    } catch (const ParseError& e) {
      err << "line " << lineNo << ": " << words[0] << ": " << e.reason << "\n";
      return 2;
    }
  }
  // The Sim is built only after every line has parsed, so a bad script prints nothing to out.
  Sim sim(out);
  for (const Action& a : actions) a(sim);
  return 0;
}

std::string helpText() {
  std::ostringstream s;
  s << "velkor-sim: runs a table scenario read from standard input.\n"
       "One command a line; '#' starts a comment. The whole script is checked first: an\n"
       "unknown command or a bad number prints 'line N: reason' on standard error and exits\n"
       "with status 2 before anything runs. Numbers print with 9 significant digits.\n\n"
       "Commands:\n";
  // The map keeps commands in name order, so help lists them alphabetically.
  for (const auto& [name, c] : commands()) s << "  " << c.usage << "\n      " << c.help << "\n";
  return s.str();
}

}  // namespace velkor::sim
