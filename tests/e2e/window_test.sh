#!/usr/bin/env bash
# A lesson program in a real window, on its own Xvfb display.
#
#   window_test.sh menu  PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     the window shows the same menu as lesson-replay draws, the waiting
#     program uses (almost) no CPU, and typing the end item and Enter (after
#     keys that the entry clears or ignores) ends it with status 0;
#   window_test.sh close PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR [KEYS...]
#     the close request a window manager sends ends it with status 0; with
#     KEYS (xdotool key names) they are typed first and the request comes
#     half a second later (to close it in the middle of an animation);
#   window_test.sh screen PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR SCRIPT KEYS...
#     after KEYS (xdotool key names, the same keys as the lesson-replay key
#     script SCRIPT) the window shows what lesson-replay draws for SCRIPT:
#     what the screens wiped and drew again on the way left nothing stale;
#     shrunk to 2x2 and restored, the window shows that picture again;
#   window_test.sh workarea PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     with a work area 19 pixels lower than the screen (_NET_WORKAREA, as a
#     panel leaves), the window opens as large as the work area; made as
#     large as the screen and the work area again (un-maximised and
#     maximised), or larger than the screen and back, it shows the very same
#     pixels as before;
#   window_test.sh signal PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     SIGTERM at the menu, after some seconds of waiting (the longest idle
#     waits), ends it within a second with status 0;
#   window_test.sh stalled PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR KEYS...
#     after KEYS (which start an animation) the X server is stopped, and
#     SIGTERM still ends the program within a second with status 0;
#   window_test.sh openbox PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR SCRIPT KEYS...
#     under openbox (a title bar: the maximised window is lower than the work
#     area) the menu, and after KEYS the screen of SCRIPT, are pixel for
#     pixel lesson-replay's picture at the window's size;
#   window_test.sh grown PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     started in a work area of 1024x576, the window made 1920x1080 shows
#     what a run at that size shows, pixel for pixel;
#   window_test.sh wmgoes PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     while three of Palisteo's rolling-ball animations run, openbox is
#     replaced (openbox --replace) and killed 24 times at spread delays: the
#     program still runs, shows its menu whole, and its end item ends it
#     with status 0;
#   window_test.sh stalledstart PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     the X server stopped before the program starts (it waits for the
#     display to open): SIGTERM ends it within a second with status 0;
#   window_test.sh serverlost PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR FUNCTION
#     the program stopped at its first call of FUNCTION (stop-at-call.so:
#     XInitExtension while SDL starts, SDL_CreateWindow as the window is
#     made), the X server is killed: let go on, the program ends within a
#     second, with status 1 and one line of its own saying so;
#   window_test.sh nomemory PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     on a screen of 7680x4320, started in a work area of 1024x576, its
#     address space limited to 64 MB more than it uses at the menu (too
#     little for a window surface or a picture of 7680x4320), the window
#     made 7680x4320: the program runs on; made 1920x1080 then, it shows
#     what a run at that size shows, pixel for pixel, and the close request
#     ends it with status 0;
#   window_test.sh resizeoom PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     on a screen of 7680x4320, in runs of their own: the address space
#     limited to some megabytes (32 to 160) more than the program uses at
#     its menu, the window grown from 1024x576 to one size and then to
#     another (7680x4320, 5000x3000, 3840x2160): the program runs on, and the
#     close request ends it with status 0; or, where nothing could go on, it
#     ends with status 1 and the one line "TITLE: out of memory (...)"; never
#     by itself with status 0, never by a signal;
#   window_test.sh startoom PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     started with its address space limited (ulimit -v) to 30 MB and on in
#     steps of 6 MB up to what it uses at its menu: it opens its window and
#     the close request ends it with status 0, or it ends with status 1 and
#     the one line "TITLE: out of memory (...)"; never with status 0 without
#     a window, never by a signal, never with a line about a font file;
#   window_test.sh destroyed PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     another client destroys the program's window the moment it is made or
#     mapped (or up to a few hundred microseconds later), in runs of their
#     own: each ends within a few seconds with status 0 and nothing printed
#     (a window destroyed by another client is a close), no X error, no
#     abort;
#   window_test.sh nodisplay PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     without a display it ends within a second, with status 1 and one line;
#   window_test.sh rightalt PROGRAM TITLE END_ITEM BIN_DIR OUT_DIR
#     the right Alt key (X key code 108, pressed through XTEST) is Alt on the
#     us layout: the end item and then right Alt+Enter, or right Alt+the end
#     item and then Enter, do not end it; on the lt layout it is AltGr, and
#     AltGr+the end item's key types the item (a digit: the lt layout's
#     third level), which Enter takes.
# A sanitizer build's program takes longer to end (LeakSanitizer looks through
# its memory at exit): E2E_END_SECONDS is its second.
# With E2E_NO_JAPANESE_FACE set, the program sees fonts without a Japanese
# face and must say so in one line; with E2E_NO_FONT set too, it sees no font
# at all.
set -euo pipefail
mode=$1 prog=$2 title=$3 end_item=$4 bin=$5 out=$6
shift 6
script=""
if [ "$mode" = screen ] || [ "$mode" = openbox ]; then script=$1; shift; fi
keys=("$@")
within=${E2E_END_SECONDS:-1}
rm -rf "$out" && mkdir -p "$out"
# In a sanitizer build: what system libraries leave allocated at exit is not ours.
# Nor is its list of what it left out: a program that must say nothing says nothing.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan-suppressions.txt:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

xvfb_pid="" prog_pid="" wm_pids=""
cleanup() {
  [ -z "$xvfb_pid" ] || kill -CONT "$xvfb_pid" 2>/dev/null || true
  for pid in $prog_pid $wm_pids $xvfb_pid; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in "$out/program.log" "$out/xvfb.log"; do
    [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
  done
  exit 1
}

if [ "$mode" = nodisplay ]; then
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY timeout "$within" "$bin/$prog" >"$out/program.log" 2>&1 || status=$?
  [ "$status" -eq 1 ] || fail "$prog without a display ended with status $status (124: it still ran after $within s)"
  [ "$(wc -l <"$out/program.log")" -eq 1 ] && grep -q "cannot open a window: no display" "$out/program.log" ||
    fail "$prog did not say in one line that there is no display"
  exit 0
fi
if [ -n "${E2E_NO_JAPANESE_FACE:-}" ]; then
  dir="<dir>/usr/share/fonts/truetype/dejavu</dir>"
  [ -n "${E2E_NO_FONT:-}" ] && dir=""
  echo "<fontconfig>$dir<cachedir>$out/fc</cachedir></fontconfig>" >"$out/fonts.conf"
  export FONTCONFIG_FILE=$out/fonts.conf
fi

# A display of our own. Each test has its own slot of ten display numbers
# (E2E_SLOT), so tests that run at once never ask for the same number; a
# number that some other server holds (its lock file /tmp/.XN-lock names
# another process) makes Xvfb give up, and the next one of the slot is tried.
slot=${E2E_SLOT:-$((RANDOM % 50))}
screen=1920x1080x24
[ "$mode" = nomemory ] || [ "$mode" = resizeoom ] && screen=7680x4320x24
display=""
for attempt in $(seq 0 9); do
  number=$((300 + slot * 10 + attempt))
  Xvfb ":$number" -screen 0 "$screen" -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    kill -0 "$xvfb_pid" 2>/dev/null || break
    if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$number-lock")" = "$xvfb_pid" ] &&
       xdpyinfo -display ":$number" >/dev/null 2>&1; then
      display=":$number"
      break 2
    fi
    sleep 0.1
  done
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
done
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=$display
[ "$mode" = workarea ] && xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 19, 1920, 1061"
[ "$mode" = grown ] || [ "$mode" = nomemory ] || [ "$mode" = resizeoom ] && xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "0, 0, 1024, 576"

# Starts a window manager (replacing the one there with "--replace").
start_wm() {
  openbox "$@" >>"$out/openbox.log" 2>&1 &
  wm_pids="$wm_pids $!"
}
if [ "$mode" = openbox ] || [ "$mode" = wmgoes ]; then
  start_wm
  for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
fi

# Waits up to $1 seconds for the program to end; its status must be $2 (0
# when not given).
expect_end() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$prog_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$prog_pid" 2>/dev/null && fail "$prog still runs after $1 s"
  local status=0
  wait "$prog_pid" || status=$?
  prog_pid=""
  [ "$status" -eq "${2:-0}" ] || fail "$prog ended with status $status"
}

if [ "$mode" = stalledstart ]; then
  kill -STOP "$xvfb_pid"
  "$bin/$prog" >"$out/program.log" 2>&1 &
  prog_pid=$!
  sleep 0.5  # it waits for the stopped server to answer
  kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended before the signal"
  kill -TERM "$prog_pid"
  expect_end "$within"
  echo "$prog ended with status 0 on SIGTERM while the display was being opened"
  exit 0
fi

if [ "$mode" = serverlost ]; then
  stop_at=${keys[0]}
  # In a sanitizer build, its runtime is not the first library any more.
  E2E_STOP_AT=$stop_at LD_PRELOAD="$bin/stop-at-call.so" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    "$bin/$prog" >"$out/program.log" 2>&1 &
  prog_pid=$!
  for _ in $(seq 100); do
    [ "$(awk '{print $3}' "/proc/$prog_pid/stat" 2>/dev/null)" = T ] && break
    kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended before it called $stop_at"
    sleep 0.1
  done
  [ "$(awk '{print $3}' "/proc/$prog_pid/stat")" = T ] || fail "$prog did not call $stop_at within 10 s"
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
  kill -CONT "$prog_pid"
  expect_end "$within" 1
  [ "$(wc -l <"$out/program.log")" -eq 1 ] &&
    grep -qx "$title: lost the display $display (the X server went away)" "$out/program.log" ||
    fail "$prog did not say in one line of its own that the display was lost"
  echo "$prog ended with status 1 and its line, the X server killed at $stop_at"
  exit 0
fi

# Runs that each start the program afresh. Starts it (with the commands
# before it, as in "ulimit -v N; exec PROGRAM"), and finds its window.
start_program() {
  (eval "$1"; exec "$bin/$prog") >"$out/program.log" 2>&1 &
  prog_pid=$! window=""
  for _ in $(seq 100); do
    window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n1) || true
    [ -n "$window" ] && return 0
    kill -0 "$prog_pid" 2>/dev/null || return 0
    sleep 0.05
  done
}
# The program, which was left to run ($1 says how), still runs and the
# close request ends it with status 0; or it ended with status 1 and the
# one line that memory ran out.
runs_on_or_out_of_memory() {
  if kill -0 "$prog_pid" 2>/dev/null && [ -n "$window" ]; then
    "$bin/send-close-request" "$window"
    expect_end 5
    echo "$1: it ran on, status 0 after the close request"
    return 0
  fi
  local status=0
  wait "$prog_pid" || status=$?
  prog_pid=""
  [ "$status" -ne 0 ] || fail "$1: $prog ended by itself with status 0"
  [ "$status" -eq 1 ] || fail "$1: $prog ended with status $status"
  [ "$(wc -l <"$out/program.log")" -eq 1 ] && grep -q "^$title: out of memory (.*)\$" "$out/program.log" ||
    fail "$1: $prog ended with status 1 without its one line that memory ran out"
  echo "$1: status 1 and '$(cat "$out/program.log")'"
}
# In a sanitizer build, an allocation that cannot be had answers null, as
# it does without one (rather than ending the program).
[ "$mode" = nomemory ] || [ "$mode" = resizeoom ] || [ "$mode" = startoom ] && export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}allocator_may_return_null=1"
if [ "$mode" = resizeoom ]; then
  runs=("160 7680x4320 5000x3000" "100 5000x3000 7680x4320" "64 5000x3000 7680x4320"
        "32 3840x2160 7680x4320" "48 3840x2160 5000x3000")
  # A sanitizer's own bookkeeping needs more room than the tighter caps leave.
  [ -z "${E2E_SANITIZED:-}" ] || runs=("${runs[@]:0:2}")
  for run in "${runs[@]}"; do
    read -r over first second <<<"$run"
    start_program ""
    [ -n "$window" ] || fail "$prog ended before its window appeared"
    sleep 0.5  # its menu
    used=$(awk '/^VmSize:/ {print $2}' "/proc/$prog_pid/status")  # kB
    prlimit --pid "$prog_pid" --as=$(((used + over * 1024) * 1024))
    xdotool windowsize "$window" ${first/x/ } 2>/dev/null || true
    sleep 0.4
    xdotool windowsize "$window" ${second/x/ } 2>/dev/null || true
    sleep 1.2  # its size settles, and the picture is drawn afresh (or not)
    runs_on_or_out_of_memory "$over MB over its use, made $first then $second"
  done
  exit 0
fi
if [ "$mode" = startoom ]; then
  start_program ""
  [ -n "$window" ] || fail "$prog ended before its window appeared"
  sleep 0.5
  need=$(($(awk '/^VmSize:/ {print $2}' "/proc/$prog_pid/status") / 1024))  # MB
  "$bin/send-close-request" "$window"
  expect_end 5
  for cap in $(seq 30 6 "$need"); do
    start_program "ulimit -v $((cap * 1024))"
    grep -q "font file" "$out/program.log" && fail "under $cap MB $prog spoke of a font file: $(head -n1 "$out/program.log")"
    [ -n "$window" ] && sleep 0.3
    runs_on_or_out_of_memory "under ulimit -v of $cap MB (it uses $need MB)"
  done
  exit 0
fi
if [ "$mode" = destroyed ]; then
  for run in "created 0" "created 0" "created 100" "mapped 0" "mapped 0" "mapped 300"; do
    "$bin/destroy-window" $run >"$out/destroyer.log" 2>&1 &
    destroyer=$!
    for _ in $(seq 50); do grep -q ready "$out/destroyer.log" && break; sleep 0.05; done
    "$bin/$prog" >"$out/program.log" 2>&1 &
    prog_pid=$!
    expect_end 5
    wait "$destroyer" 2>/dev/null || true
    [ ! -s "$out/program.log" ] || fail "$prog said, its window destroyed ($run): $(head -n3 "$out/program.log")"
    echo "its window destroyed ${run#* } µs after it was ${run% *}: status 0, nothing said"
  done
  exit 0
fi

"$bin/$prog" >"$out/program.log" 2>&1 &
prog_pid=$!

window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "^$title\$" 2>/dev/null | head -n1) || true
  [ -n "$window" ] && break
  kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled $title"

# CPU time (utime + stime, in clock ticks) the program has used so far.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$prog_pid/stat"; }

# Waits until the window shows what lesson-replay draws for the key script
# $1 (its final picture), up to 10 s; the normalised RMSE must stay under $2.
# The window holds the canvas scaled to 1920x1080 (or lies in $canvas_area
# of the screen): compare at 1600x900, both
# slightly blurred so that the comparison weighs what is drawn where rather
# than how each glyph was antialiased at its scale. (A menu and its replay
# differ by about 0.010 to 0.014, another program's menu by over 0.02; the
# more text, the more antialiasing differs: a full lesson page by about
# 0.022, the same page one step earlier by 0.06.) Besides, hardly any pixel
# may differ much: a stale glyph or line in a corner changes little of the
# RMSE but leaves a cluster of pixels that differ by over 30 % (a 7 x 13
# pixel dot over a hundred; the right picture none).
matches_replay() {
  local limit=$2
  "$bin/lesson-replay" "$prog" --keys "$1" --png "$out/replay" >/dev/null
  convert "$out/replay/final.png" -blur 0x2 "$out/replay-blurred.png"
  rmse=1 far=-1
  similar() { awk -v e="${rmse:-1}" -v f="${far:--1}" -v l="$limit" 'BEGIN { exit !(e < l && f >= 0 && f < 50) }'; }
  for _ in $(seq 50); do
    import -window root "$out/window.png"
    convert "$out/window.png" ${canvas_area:+-crop "$canvas_area" +repage} -resize '1600x900!' -blur 0x2 \
      "$out/window-blurred.png"
    rmse=$(compare -metric RMSE "$out/window-blurred.png" "$out/replay-blurred.png" null: 2>&1 \
             | sed -n 's/.*(\(.*\)).*/\1/p') || true
    far=$(compare -metric AE -fuzz 30% "$out/window-blurred.png" "$out/replay-blurred.png" null: 2>&1) || true
    similar && break
    sleep 0.2
  done
  similar || fail "window differs from the replay (RMSE $rmse, $far pixels far off)"
  echo "window matches the replay (normalised RMSE $rmse, $far pixels far off)"
}

# Waits up to 2 s for the screen to show the very same pixels as the picture
# $1 again, after what $2 says was done to the window.
shows_again() {
  local differ=""
  for _ in $(seq 20); do
    sleep 0.1
    import -window root "$out/again.png"
    differ=$(compare -metric AE "$out/again.png" "$1" null: 2>&1) || true
    [ "$differ" = 0 ] && return 0
  done
  fail "$2, the window shows another picture ($differ pixels differ)"
}

# Waits up to 10 s until the window shows, pixel for pixel, what
# lesson-replay draws for the key script $1 at the window's size (the canvas
# centred in the window).
equals_replay() {
  local differ="" size="" drawn=""
  for _ in $(seq 50); do
    size=$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
    if [ "$size" != "$drawn" ]; then
      "$bin/lesson-replay" "$prog" --keys "$1" --size "$size" --png "$out/replay" >/dev/null
      drawn=$size
      read -r pw ph < <(identify -format '%w %h\n' "$out/replay/final.png")
      local w=${size%x*} h=${size#*x}
      crop="${pw}x${ph}+$(((w - pw) / 2))+$(((h - ph) / 2))"
    fi
    import -window "$window" "$out/window.png"
    convert "$out/window.png" -crop "$crop" +repage "$out/canvas.png"
    differ=$(compare -metric AE "$out/canvas.png" "$out/replay/final.png" null: 2>&1) || true
    [ "$differ" = 0 ] && { echo "the $size window shows lesson-replay's picture at its size"; return 0; }
    sleep 0.2
  done
  fail "the $size window differs from lesson-replay's picture at its size in $differ pixels"
}

if [ "$mode" = openbox ]; then
  sleep 0.5  # let it reach its menu and wait for a key
  equals_replay ""
  [ "$(xwininfo -id "$window" | awk '/Height:/ {print $2}')" -lt 1080 ] || fail "openbox left the window no title bar"
  xdotool windowfocus "$window"
  xdotool key --delay 30 "${keys[@]}"
  equals_replay "$script"
  "$bin/send-close-request" "$window"
  expect_end 5
elif [ "$mode" = grown ]; then
  sleep 0.5
  [ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" -le 1024 ] || fail "the window is larger than the work area"
  xdotool windowsize "$window" 1920 1080
  equals_replay ""
  "$bin/send-close-request" "$window"
  expect_end 5
elif [ "$mode" = nomemory ]; then
  sleep 0.5
  used=$(awk '/^VmSize:/ {print $2}' "/proc/$prog_pid/status")  # kB
  prlimit --pid "$prog_pid" --as=$(((used + 64 * 1024) * 1024))
  xdotool windowsize "$window" 7680 4320
  sleep 1.5
  kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended when its window was made 7680x4320 without the memory for it"
  xdotool windowsize "$window" 1920 1080
  equals_replay ""
  "$bin/send-close-request" "$window"
  expect_end 5
  echo "$prog ran on at 7680x4320 without the memory for it, and ended with status 0"
elif [ "$mode" = wmgoes ]; then
  sleep 0.5
  xdotool windowfocus "$window"
  xdotool key --delay 30 2 Return 1 Return x 1 Return x 1 Return x
  for i in $(seq 24); do
    sleep "0.$((15 + (i * 37) % 40))"  # 0.15 to 0.54 s
    if [ $((i % 2)) = 1 ]; then
      start_wm --replace
    else
      kill $wm_pids 2>/dev/null || true
      sleep "0.0$((i % 10))"
      start_wm
    fi
    kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended when the window manager went (round $i)"
  done
  sleep 4  # the animations end
  kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended after the window manager went"
  grep -q "BadWindow\|X Error" "$out/program.log" && fail "$prog reported an X error"
  xdotool windowfocus "$window"
  xdotool key --delay 50 9 Return
  equals_replay "2\n1\nx1\nx1\nx9\n"
  xdotool windowfocus "$window"
  xdotool key --delay 50 "$end_item" Return
  expect_end 5
  echo "$prog ended with status 0 after its end item, openbox replaced and killed 24 times"
elif [ "$mode" = menu ]; then
  # The menu as the replay tool draws it (no keys: it stops at the menu).
  matches_replay "" 0.015

  # Waiting at the menu uses well under 5% of a core.
  hz=$(getconf CLK_TCK)
  before=$(cpu_ticks); sleep 3; after=$(cpu_ticks)
  percent=$(( (after - before) * 100 / (3 * hz) ))
  echo "CPU while waiting: $((after - before)) ticks in 3 s ($percent%)"
  [ "$percent" -lt 5 ] || fail "the waiting program uses $percent% CPU"

  # Alt, Super or Ctrl with the end item gives one key (127) and not the item
  # too, and with Enter it is no Enter; the item typed twice within a
  # millisecond is two keys, not a key and its repeat: after each, Enter does
  # not end the program.
  xdotool windowfocus "$window"
  xdotool key --delay 50 alt+"$end_item" Return super+"$end_item" Return ctrl+"$end_item" Return
  xdotool key --delay 50 "$end_item" alt+Return super+Return ctrl+Return BackSpace
  xdotool key --delay 0 "$end_item" "$end_item" && xdotool key Return && sleep 0.5
  kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended on a key with Alt, Super or Ctrl, or on the item typed twice"

  # Backspace and Delete clear the entry; arrows, function keys and Shift
  # alone give nothing it takes: only the end item is left when Enter comes.
  xdotool key --delay 50 1 2 BackSpace 3 Delete Right F1 Shift_L "$end_item" Return
  expect_end 5
  echo "$prog ended with status 0 after its end item"
elif [ "$mode" = signal ]; then
  sleep 4
  kill -TERM "$prog_pid"
  expect_end "$within"
  echo "$prog ended with status 0 on SIGTERM"
elif [ "$mode" = workarea ]; then
  canvas_area=1886x1061+17+19 matches_replay "" 0.015  # the window, 1920x1061 at y 19, holds the canvas
  cp "$out/window.png" "$out/maximised.png"
  for size in "1920 1080" "2400 1350"; do
    xdotool windowsize "$window" $size && sleep 0.5 && xdotool windowsize "$window" 1920 1061
    shows_again "$out/maximised.png" "made ${size/ /x} and the work area's size again"
  done
  echo "made as large as the screen, or larger, and the work area's size again, the window shows the same picture"
  "$bin/send-close-request" "$window"
  expect_end 5
elif [ "$mode" = stalled ]; then
  sleep 0.5  # let it reach its menu and wait for a key
  xdotool windowfocus "$window"
  xdotool key --delay 100 "${keys[@]}"
  sleep 0.5
  kill -STOP "$xvfb_pid"
  sleep 0.3  # the next frame's present waits for the stopped server
  kill -TERM "$prog_pid"
  expect_end "$within"
  echo "$prog ended with status 0 on SIGTERM while the X server was stopped"
elif [ "$mode" = rightalt ]; then
  sleep 0.5  # let it reach its menu and wait for a key
  xdotool windowfocus "$window"
  item=$((end_item == 0 ? 19 : 9 + end_item))  # the digit's key code
  "$bin/press-keys" "$item" 108+36 22 108+"$item" 36 && sleep 1  # taken before the layout changes
  kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended on a key with the right Alt, which is Alt on the us layout"
  setxkbmap lt
  "$bin/press-keys" 108+"$item" 36
  expect_end 5
  echo "$prog ended with status 0 after AltGr+$end_item on the lt layout"
elif [ "$mode" = screen ]; then
  sleep 0.5  # let it reach its menu and wait for a key
  xdotool windowfocus "$window"
  xdotool key --delay 30 "${keys[@]}"
  matches_replay "$script" 0.035
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool windowsize "$window" 2 2 && sleep 0.3 && xdotool windowsize "$window" "$WIDTH" "$HEIGHT"
  shows_again "$out/window.png" "shrunk to 2x2 and restored"
  echo "restored after 2x2, the window shows the same picture"
  "$bin/send-close-request" "$window"
  expect_end 5
else
  sleep 0.5  # let it reach its menu and wait for a key
  if [ ${#keys[@]} -gt 0 ]; then
    xdotool windowfocus "$window"
    xdotool key --delay 100 "${keys[@]}"
    sleep 0.5
    kill -0 "$prog_pid" 2>/dev/null || fail "$prog ended before the close request"
  fi
  "$bin/send-close-request" "$window"
  expect_end 5
  echo "$prog ended with status 0 after the close request"
fi
if [ -n "${E2E_NO_JAPANESE_FACE:-}" ]; then
  [ "$(grep -c "^$title: no Japanese face (BIZ UDGothic or IPAGothic).*fonts-morisawa-bizud-gothic" "$out/program.log")" -eq 1 ] ||
    fail "$prog did not say once, under its title, that the Japanese face is missing"
fi
