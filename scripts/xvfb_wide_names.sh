#!/usr/bin/env bash
# xvfb_wide_names.sh [BUILD_DIR] [OUT_DIR] [ROUNDS]: under a window manager (openbox on a
# virtual display, :150..:159), through velkor-window-check:
# 1. photographs every place that shows a player's name with the widest names (status strip
#    and shot button, message box, versus result, records screen) into OUT_DIR;
# 2. wins a solo game ROUNDS times (default 20) for each way of closing "Your Record" (Escape;
#    Alt+G, then Escape; Alt+F4 through the window manager; a click on OK; and Escape with the
#    focus then handed to the main window the moment the name entry shows, as a window
#    manager's focus fallback can do), types a name into the name entry at once, with no
#    click, and counts the names that arrived. Fails when one is lost. WAYS (environment)
#    picks some of the ways: escape alt-g alt-f4 click refocus; with it set, part 1 is skipped.
# Needs xvfb, openbox, xdotool, x11-utils and imagemagick (test tools only).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
out=${2:-$root/build/wide-names}
rounds=${3:-20}
mkdir -p "$out"
for tool in Xvfb openbox xdotool xwininfo import; do
  command -v "$tool" > /dev/null || { echo "missing $tool (apt-get install xvfb openbox xdotool x11-utils imagemagick)"; exit 2; }
done

fifo=""
extra_cleanup() { [ -z "$fifo" ] || rm -f "$fifo"; }
source "$root/scripts/xvfb_session.sh"
start_xvfb_session 150 1280x1024x24 10
kill -0 "$xvfb_pid" 2> /dev/null || { echo "FAIL: Xvfb did not start"; exit 2; }
start_window_manager

fifo=$(mktemp -u)
mkfifo "$fifo"
log="$out/window-check.log"
(cd "$build" && XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy LANG=C.UTF-8 \
  exec ./velkor-window-check < "$fifo" > "$log" 2> /dev/null) &
app_pid=$!
exec 3> "$fifo"
send() { printf '%s\n' "$*" >&3; }

# wait_line TEXT [SECONDS]: until the program has printed the line TEXT (counted from $seen).
seen=0
wait_line() {
  local i
  for i in $(seq $((${2:-10} * 20))); do
    if tail -n +$((seen + 1)) "$log" | grep -qxF -- "$1"; then
      seen=$(grep -nxF -- "$1" "$log" | tail -1 | cut -d: -f1)
      return 0
    fi
    sleep 0.05
  done
  return 1
}
# window NAME: the id of the visible window with that caption, waiting up to 10 s.
window() {
  local w=""
  for _ in $(seq 200); do
    w=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | tail -1) && [ -n "$w" ] && break
    sleep 0.05
  done
  echo "$w"
}
# origin WINDOW: "X Y", the window's client area on the screen.
origin() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4} END {print x, y}'
}
shot() { sleep 0.6; import -window root "$out/$1.png"; echo "screenshot $out/$1.png"; }

main=$(window "VELKOR Ver.*")
[ -n "$main" ] || { echo "FAIL: the main window did not show"; exit 1; }
sleep 1

W12="ＷＷＷＷＷＷＷＷＷＷＷＷ"
K12="東西南北春夏秋冬天地人和"
L12="WWWWWWWWWWWW"

if [ -z "${WAYS:-}" ]; then
# 1. The places.
send versus "$W12" "$K12"; wait_line "done: versus"
shot 01-status-strip-and-shot-button-fullwidth-kanji
send versus "$K12" "$L12"; wait_line "done: versus"
shot 02-status-strip-and-shot-button-kanji-latin
n=3
for text in "$W12's Ball was falling down !!" "$K12 missed!" "$L12 is Winner!" "quib missed!"; do
  send message "$text"
  box=$(window "Massage from Velkor")
  shot "0$n-message-box"
  xdotool windowactivate --sync "$box" key Return
  wait_line "done: message"
  n=$((n + 1))
done
send versus "$W12" "$K12"; wait_line "done: versus"
send vs-result
result=$(window "Velkor")
shot 07-versus-result
xdotool windowactivate --sync "$result" key Return
wait_line "done: vs-result"
send records "$W12|$K12|$L12|Newcomer Tes|You|quib|Player1"; wait_line "done: records"
shot 08-records-screen
fi

# 2. The name entry after "Your Record", closed three ways.
arrived=0
total=0
for way in ${WAYS:-escape alt-g alt-f4 click refocus}; do
  for i in $(seq "$rounds"); do
    name=$(printf '%s%02d' "${way:0:2}" "$i")
    send solo-win
    record=$(window "Your Record")
    [ -n "$record" ] || { echo "FAIL: \"Your Record\" did not show"; exit 1; }
    sleep 0.3
    case $way in
      escape | refocus) xdotool key Escape ;;
      alt-g) xdotool key alt+g; sleep 0.3; xdotool key Escape ;;
      alt-f4) xdotool key alt+F4 ;;
      click)
        read -r rx ry <<< "$(origin "$record")"
        xdotool mousemove $((rx + 125)) $((ry + 225)) click 1 ;;
    esac
    entry=$(window "Velkor")
    [ -n "$entry" ] || { echo "FAIL: the name entry did not show after $way"; exit 1; }
    [ "$way" = refocus ] && xdotool windowfocus "$main"
    # Typed the moment the window shows, into whatever holds the keyboard.
    xdotool type --delay 20 "$name"
    xdotool key Return
    total=$((total + 1))
    if wait_line "entered: $name" 3; then
      arrived=$((arrived + 1))
    else
      echo "lost: $name after $way (active window: $(xdotool getactivewindow getwindowname 2> /dev/null || echo none))"
      # Closes the entry as a player would, with a click into its box first.
      read -r ex ey <<< "$(origin "$entry")"
      xdotool mousemove $((ex + 100)) $((ey + 79)) click 1 key Return
      wait_line "done: solo-win" 5 || true
    fi
    wait_line "done: solo-win" 5 || true
  done
  echo "$way: $((arrived)) of $total so far"
done
send quit
echo "names arrived: $arrived of $total"
[ "$arrived" -eq "$total" ] || { echo "FAIL: names were lost"; exit 1; }
echo "PASS"
