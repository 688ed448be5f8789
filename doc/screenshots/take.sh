#!/bin/sh
# SPDX-License-Identifier: MIT
#
# Takes the screenshots in this directory again, under a real X server (Xvfb) with a window
# manager (openbox), as a desktop user sees the windows.
#
#   doc/screenshots/take.sh BEFORE_TREE AFTER_TREE [OUT_DIR]
#
# Each tree is a checkout built with `make build`. "before" shots come from BEFORE_TREE, the
# rest from AFTER_TREE. Needs: xvfb openbox xdotool imagemagick optipng qt6ct (Debian).
#
# Both palettes come from qt6ct (QT_QPA_PLATFORMTHEME=qt6ct), the settings tool that gives Qt
# programs their look on desktops with none of their own, with the Fusion style: light is
# Fusion's own palette, dark is qt6ct's "darker" colour scheme, as a user picks them on qt6ct's
# Appearance page. Scale x2 is QT_SCALE_FACTOR=2.
set -eu

before=$(cd "$1" && pwd)
after=$(cd "$2" && pwd)
out=$(mkdir -p "${3:-$(dirname "$0")}" && cd "${3:-$(dirname "$0")}" && pwd)
work=$(mktemp -d)
pids=""

cleanup() {
  for pid in $pids; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# A display of its own, large enough for the window at scale 2; far from the low numbers that
# desktops and test runs take.
display=90
while [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
export DISPLAY=":$display"
Xvfb "$DISPLAY" -screen 0 3000x1800x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
pids="$pids $!"
timeout 30 sh -c 'until xdpyinfo >/dev/null 2>&1; do sleep 0.1; done'
# A window mapped while openbox is still starting can be left unmapped: its --startup command
# runs once it manages windows.
HOME="$work/openbox" openbox --startup "touch $work/wm-ready" >"$work/openbox.log" 2>&1 &
pids="$pids $!"
timeout 30 sh -c "until [ -e $work/wm-ready ]; do sleep 0.1; done"

# The qt6ct settings of each palette; every program starts with a home of its own, so no game
# reads what an earlier one kept.
for palette in light dark; do
  mkdir -p "$work/$palette/qt6ct"
  {
    echo "[Appearance]"
    echo "style=Fusion"
    if [ "$palette" = dark ]; then
      echo "custom_palette=true"
      echo "color_scheme_path=/usr/share/qt6ct/colors/darker.conf"
    else
      echo "custom_palette=false"
    fi
  } >"$work/$palette/qt6ct/qt6ct.conf"
done

# start PALETTE SCALE COMMAND...: starts a program and waits for its window; sets $pid, $wid.
start() {
  palette=$1 scale=$2
  shift 2
  rm -rf "$work/home"
  mkdir -m 700 "$work/home"
  HOME="$work/home" XDG_CONFIG_HOME="$work/$palette" XDG_RUNTIME_DIR="$work/home" \
    QT_QPA_PLATFORMTHEME=qt6ct QT_SCALE_FACTOR="$scale" "$@" >>"$work/programs.log" 2>&1 &
  pid=$!
  wid=""
  tries=0
  while [ -z "$wid" ]; do
    [ $((tries += 1)) -le 600 ] || { echo "no window from $*" >&2; exit 1; }
    sleep 0.1
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1)
  done
  xdotool windowactivate --sync "$wid"
  settle
}

# The window's first frames follow its mapping; a moment lets them land.
settle() { sleep 1.5; }

stop() {
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}

# shoot NAME: the window's contents (without the window manager's frame), made small.
shoot() {
  import -window "$wid" "$out/$1.png"
  optipng -quiet -o5 -strip all "$out/$1.png"
  echo "$out/$1.png"
}

# The launcher: the pointer over the third tile, the keyboard's focus on the second.
launcher() {
  tree=$1 label=$2 scale=$3 palette=$4
  start "$palette" "$scale" "$tree/build/orrimo-launcher"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  xdotool mousemove $((X + WIDTH * 5 / 8)) $((Y + HEIGHT / 5))
  xdotool key Tab
  settle
  shoot "launcher-$label-x$scale-$palette"
  stop
}

for palette in light dark; do
  for scale in 1 2; do
    launcher "$before" before "$scale" "$palette"
    launcher "$after" after "$scale" "$palette"
  done
done

# Gap Slide after a slide or two, running and then paused (P), side by side.
start light 1 "$after/build/orrimo-launcher" --run gapslide
xdotool mousemove 0 0
xdotool key --delay 400 Down Right Up
settle
import -window "$wid" "$work/running.png"
xdotool key p
settle
import -window "$wid" "$work/paused.png"
stop
montage "$work/running.png" "$work/paused.png" -tile 2x1 -geometry +8+0 \
  "$out/gapslide-after-running-and-paused.png"
optipng -quiet -o5 -strip all "$out/gapslide-after-running-and-paused.png"
echo "$out/gapslide-after-running-and-paused.png"

# Quiet Field: the middle cell opened (fields are dealt at random, so each run differs).
quietfield() {
  tree=$1 label=$2 palette=$3
  start "$palette" 1 "$tree/build/orrimo-launcher" --run quietfield
  xdotool mousemove 0 0
  xdotool key --delay 50 Down Right Down Right Down Right Down Right
  xdotool key Return
  settle
  shoot "quietfield-$label-$palette"
  stop
}

for palette in light dark; do
  quietfield "$before" before "$palette"
  quietfield "$after" after "$palette"
done
