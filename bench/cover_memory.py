#!/usr/bin/env python3
"""Peak memory of the cover editor after every overlay has been shown, against the dress-up screen's, for
each game given (fresh headless processes; the peak is the process's own, from wait4).

    bench/cover_memory.py GAME [GAME...]     e.g. a baseline build's game and this build's

Target: the cover editor's peak at most 1.3x the dress-up screen's.
"""
import os
import subprocess
import sys
import tempfile

COVER = ["frames 48"] + [line for button in ("BCoperta", "BTitlu", "BSubtitlu", "BFiltre")
                         for _ in range(9) for line in (f"tap Canvas/{button}", "frames 6")] + ["frames 24"]
DRESSUP = ["frames 48", "tap Canvas/TabView/Tabs/Tab1", "frames 120"]


def peak_mib(game, scene, lines):
    with tempfile.TemporaryDirectory() as d:
        script = os.path.join(d, "s.zs")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        p = subprocess.Popen([game, "--headless", "--scene", scene, "--script", script, "--data-dir",
                              os.path.join(d, "data"), "--pictures-dir", os.path.join(d, "pictures")],
                             env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(p.pid, 0)
        if status != 0:
            sys.exit(f"{game} {scene}: the run failed ({status})")
        return usage.ru_maxrss / 1024


for game in sys.argv[1:] or sys.exit(__doc__):
    dressup = peak_mib(game, "Dressup", DRESSUP)
    cover = peak_mib(game, "Cover", COVER)
    print(f"{game}: dress-up {dressup:.0f} MiB, cover editor after every overlay {cover:.0f} MiB, "
          f"x_dressup {cover / dressup:.2f} (target: at most 1.3)")
