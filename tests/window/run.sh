#!/usr/bin/env bash
# Runs the window tests on the virtual display xvfb-run opened, under a window manager when one is installed
# (without one, an X server leaves a window its size when the game asks for full screen).
# Usage: run.sh TEST_PROGRAM [ARGS...]
set -u
wm=""
if command -v openbox > /dev/null; then
  openbox --sm-disable > /dev/null 2>&1 &
  wm=$!
  # The manager is up once it has claimed the screen.
  if command -v xprop > /dev/null; then
    for _ in $(seq 50); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
      sleep 0.1
    done
  else
    sleep 1
  fi
  export ZEL_TEST_WM=openbox
fi
"$@"
rc=$?
if [ -n "$wm" ]; then kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; fi
exit $rc
