#!/usr/bin/env python3
"""Two real copies of the game on one data folder, driven by scripts that wait on each other's signal
files: (a) a store in one while the other's shelf shows a cover, then a delete and its undo in the other
and an undo of the store; (b) deletes in both, also of the same cover; (c) 50 racing store pairs. No
acknowledged cover is lost, no cover but the one shown is deleted, no store reports a false failure.

    two_copies.py GAME OUT
"""
import json
import os
import shutil
import subprocess
import sys
import time

GAME, OUT = sys.argv[1], sys.argv[2]
WAIT = 120  # seconds any one step may take before the test gives up
failures = []


def fail(why):
    failures.append(why)
    print("FAIL: " + why, file=sys.stderr)


def record(**cells):
    vec = [0] * 21
    names = {"hair": 1, "frame": 16, "title": 17, "subtitle": 18, "filter": 19}
    for name, value in cells.items():
        vec[names[name]] = value
    return vec


def text_of(records):
    return '{"Poze":[' + ",".join('{"Vec":[' + ",".join(map(str, r)) + "]}" for r in records) + "]}"


class Case:
    def __init__(self, name):
        self.dir = os.path.join(OUT, name)
        shutil.rmtree(self.dir, ignore_errors=True)
        for sub in ("data", "pictures", "home", "flags"):
            os.makedirs(os.path.join(self.dir, sub))
        self.data = os.path.join(self.dir, "data")
        self.archive = os.path.join(self.data, "Saves.json")
        self.procs = {}

    def flag(self, name):
        return os.path.join(self.dir, "flags", name)

    def seed(self, records):
        with open(self.archive, "w") as f:
            f.write(text_of(records))

    def covers(self):
        if not os.path.exists(self.archive):
            return []
        with open(self.archive) as f:
            return [p["Vec"] for p in json.load(f)["Poze"]]

    def start(self, who, scene, lines):
        script = os.path.join(self.dir, who + ".zs")
        with open(script, "w") as f:
            f.write("\n".join(lines).replace("FLAGS", os.path.join(self.dir, "flags")) + "\n")
        env = dict(os.environ, HOME=os.path.join(self.dir, "home"), SDL_VIDEODRIVER="dummy",
                   SDL_AUDIODRIVER="dummy", XDG_CONFIG_HOME=os.path.join(self.dir, "home", ".config"))
        log = open(os.path.join(self.dir, who + ".log"), "w")
        self.procs[who] = (subprocess.Popen(
            [GAME, "--headless", "--seed", "7", "--scene", scene, "--data-dir", self.data,
             "--pictures-dir", os.path.join(self.dir, "pictures"), "--ads-consent", "personalised",
             "--script", script], stdout=log, stderr=subprocess.STDOUT, env=env), log)

    def await_flag(self, name):
        until = time.monotonic() + WAIT
        while not os.path.exists(self.flag(name)):
            if time.monotonic() > until or any(p.poll() not in (None, 0) for p, _ in self.procs.values()):
                fail(f"{self.dir}: '{name}' never came")
                return False
            time.sleep(0.002)
        return True

    def signal(self, name):
        open(self.flag(name), "w").close()

    def finish(self):
        failed = bool(failures)
        for who, (proc, log) in self.procs.items():
            try:
                rc = proc.wait(timeout=1 if failed else WAIT)
            except subprocess.TimeoutExpired:
                proc.kill()
                rc = "killed"
            log.close()
            with open(os.path.join(self.dir, who + ".log")) as f:
                text = f.read()
            if rc != 0:
                fail(f"{self.dir}: copy {who} ended with {rc}:\n{text[-3000:]}")
            for bad in ("cover not stored", "cover not deleted", "could not be put back", "not written"):
                if bad in text:
                    fail(f"{self.dir}: copy {who} reported a failure: {bad}")

    def expect(self, want, when):
        got = self.covers()
        if got != want:
            fail(f"{self.dir}: {when}: the archive holds\n  {got}\nnot\n  {want}")


def store_then_delete_and_undo():
    """(a) B shows its newest cover; A stores on the full shelf (the oldest goes, everything shifts); B's
    Delete takes the cover it shows, its Undo puts it back beside A's; A's Undo then takes only its own."""
    c = Case("a-store-delete-undo")
    mine = [record(hair=h) for h in range(1, 12)]
    c.seed(mine)
    new = record(title=1)
    c.start("B", "Menu", ["frames 2", "tap Canvas/Shelf/Open",
                          'expect Canvas/Shelf/Panel/Counter Text.text "11 / 11"',
                          "signal-file FLAGS/b-shows", "wait-for-file FLAGS/a-stored",
                          "tap Canvas/Shelf/Panel/Delete", "signal-file FLAGS/b-deleted",
                          "wait-for-file FLAGS/checked", "tap Canvas/Shelf/Panel/Undo",
                          'expect Canvas/Shelf/Panel/Counter Text.text "10 / 11"',
                          "signal-file FLAGS/b-undone"])
    c.start("A", "Cover", ["frames 2", "tap Canvas/BTitlu", "wait-for-file FLAGS/b-shows", "tap Canvas/Store",
                           'expect @ toast "Stored! Your shelf was full, so the oldest cover made room"',
                           "signal-file FLAGS/a-stored", "wait-for-file FLAGS/checked-undo", "tap Canvas/Undo",
                           "signal-file FLAGS/a-undone"])
    if c.await_flag("b-deleted"):
        c.expect(mine[1:10] + [new], "after B deleted the cover it showed")
        c.signal("checked")
    if c.await_flag("b-undone"):
        c.expect(mine[1:] + [new], "after B's undo")
        # A's own undo waits for this look at the file: it would take its store back under the check.
        c.signal("checked-undo")
    if c.await_flag("a-undone"):
        c.expect(mine, "after A's undo of its store")
    c.finish()


def deletes_in_both():
    """(b) A shows the newest cover, B the oldest; each deletes its own, then both delete the same one."""
    c = Case("b-deletes-in-both")
    mine = [record(hair=h) for h in range(1, 6)]
    c.seed(mine)
    c.start("A", "Menu", ["frames 2", "tap Canvas/Shelf/Open", "signal-file FLAGS/a-shows",
                          "wait-for-file FLAGS/checked-b", "tap Canvas/Shelf/Panel/Delete",
                          'expect Canvas/Shelf/Panel/Counter Text.text "1 / 3"',
                          "signal-file FLAGS/a-deleted", "wait-for-file FLAGS/b-deleted-2",
                          "tap Canvas/Shelf/Panel/Delete",
                          'expect @ toast "That cover is no longer on your shelf"',
                          'expect Canvas/Shelf/Panel/Counter Text.text "1 / 2"',
                          "signal-file FLAGS/a-deleted-2"])
    c.start("B", "Menu", ["frames 2", "tap Canvas/Shelf/Open", "tap Canvas/Shelf/Panel/Next",
                          'expect Canvas/Shelf/Panel/Counter Text.text "1 / 5"',
                          "wait-for-file FLAGS/a-shows", "tap Canvas/Shelf/Panel/Delete",
                          "signal-file FLAGS/b-deleted", "wait-for-file FLAGS/checked-a",
                          "tap Canvas/Shelf/Panel/Delete", "signal-file FLAGS/b-deleted-2"])
    if c.await_flag("b-deleted"):
        c.expect(mine[1:], "after B deleted the oldest")
        c.signal("checked-b")
    if c.await_flag("a-deleted"):
        c.expect(mine[1:4], "after A deleted the newest, which had moved")
        c.signal("checked-a")
    if c.await_flag("a-deleted-2"):
        c.expect(mine[2:4], "after both deleted the same cover")
    c.finish()


def racing_stores(rounds=50):
    """(c) Both copies press Store at the same moment, `rounds` times, each cover its own."""
    c = Case("c-racing-stores")

    def lines(who, change, wrap):
        out = ["frames 2"]
        for k in range(1, rounds + 1):
            out.append("tap Canvas/" + change)
            if k % 9 == 0:
                out.append("tap Canvas/" + wrap)
            out += [f"wait-for-file FLAGS/go-{k}", "tap Canvas/Store", f"signal-file FLAGS/{who}-{k}",
                    "wait 1.6"]
        return out

    c.start("A", "Cover", lines("A", "BTitlu", "BCoperta"))
    c.start("B", "Cover", lines("B", "BSubtitlu", "BFiltre"))
    stored = []
    for k in range(1, rounds + 1):
        c.signal(f"go-{k}")
        if not (c.await_flag(f"A-{k}") and c.await_flag(f"B-{k}")):
            break
        stored += [record(frame=k // 9, title=k % 9), record(filter=k // 9, subtitle=k % 9)]
        got = c.covers()
        recent = stored[-10:]
        missing = [r for r in recent if r not in got]
        if missing or len(got) != min(11, len(stored)) or any(got.count(r) != 1 for r in got):
            fail(f"round {k}: {len(got)} covers, {len(missing)} acknowledged ones missing: {missing}")
    c.finish()
    leftovers = [n for n in os.listdir(c.data) if ".tmp-" in n]
    if leftovers:
        fail(f"temporary files left: {leftovers}")


store_then_delete_and_undo()
deletes_in_both()
racing_stores()
if failures:
    print(f"{len(failures)} failure(s)", file=sys.stderr)
    sys.exit(1)
print("two copies: every acknowledged cover kept, only the covers shown deleted")
