#!/usr/bin/env python3
"""The corpus: runner scripts over every level and wave, and what they printed.

  scripts/corpus.py make   [--binary B] [L..] [--wave K]  writes the scripts from the templates below
  scripts/corpus.py record [--binary B] [L..]            runs them and keeps what they print
  scripts/corpus.py check  [--binary B] [L..]            runs them and compares byte for byte

With no levels, every level's; `make` with `--wave K` writes that wave's alone. `record` keeps no run that did
not end with status 0: a script that stops short would else be checked against its own failure.

A change that moves code around keeps every output as it is; a change of behaviour records the corpus again and
says why. The scripts are made once from the templates: a tap on an object a level does not show at that moment
(a monster it cannot pay for, a skip button it has not got) would stop the run, so `make` drops such taps one by
one until the script runs to its end, and keeps the script as it ran.
"""
import argparse
import difflib
import gzip
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(ROOT, "tests", "corpus")
# The level table's levels, in its order (tests/level_lists_test.cpp holds the two alike).
LEVELS = [1, 2, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20]
WAVES = [1, 2, 3, 4]
# Pinned, so that what "default" means elsewhere cannot move the corpus.
PROGRESS = "assets/progress/default.json"

AMULETS = """\
frames 1
tap amulet_button[1]
frames 1
tap room[2]
frames 1
tap amulet_button[2]
frames 1
tap room[6]
frames 1
tap amulet_button[3]
frames 1
tap room[11]
frames 1
tap amulet_next_button
frames 1
"""

BUILD = AMULETS + """\
tap build_button
frames 1
tap trap_card[2]
frames 1
tap place_button
frames 1
tap room[8]
frames 1
tap confirm_button
frames 1
tap build_button
frames 1
tap trap_card[1]
frames 1
tap place_button
frames 1
tap room[13]
frames 1
tap confirm_button
frames 1
tap summon_button
frames 1
tap summon_card[1]
frames 1
tap place_button
frames 1
tap room[16]
frames 1
tap confirm_button
frames 1
dump
"""

# To the wave's end, through its result or game over, back to the build phase or the level selection.
TO_THE_END = """\
wait 600000
dump
display
sounds
tap continue_button
frames 30
tap game_over_picture
frames 30
dump
display
"""

TEMPLATES = {
    # Traps, amulets, a monster and magic, the intro skipped, played to the result and back to the build phase.
    "played": BUILD + """\
tap start_button
wait 1500
tap skip_button
wait 8000
tap magic_button
frames 1
tap spell_button[1]
frames 1
tap enemy[1]
frames 1
tap magic_button
frames 1
tap spell_button[2]
frames 1
tap enemy[2]
frames 1
wait 30000
tap magic_button
frames 1
tap spell_button[1]
frames 1
tap enemy[1]
frames 1
tap enemy[2]
frames 1
tap magic_button
frames 1
dump
display
sounds
""" + TO_THE_END,
    # Only the amulets (the wave cannot start without them), the intro played out, the wave left alone to its end.
    "alone": AMULETS + """\
tap start_button
""" + TO_THE_END,
    # Built, then left by the back key in the middle of the wave.
    "left": BUILD + """\
tap start_button
wait 1500
tap skip_button
wait 20000
dump
key back
frames 1
alert 1
frames 10
dump
display
sounds
""",
}

SEED = {"played": 3, "alone": 1, "left": 2}


def binary(args):
    return args.binary or os.path.join(ROOT, "build", "castle")


def name_of(level, wave, kind):
    return f"level{level:02d}_wave{wave}_{kind}"


def header_args(path):
    with open(path) as f:
        first = f.readline()
    m = re.match(r"# args: (.*)", first)
    if not m:
        sys.exit(f"{path}: the first line must be '# args: ...'")
    return m.group(1).split()


def run(castle, args, script_path):
    p = subprocess.run([castle, "--headless", *args, "--script", script_path], cwd=ROOT, capture_output=True)
    return p.returncode, p.stdout + p.stderr


def make(args):
    os.makedirs(CORPUS, exist_ok=True)
    castle = binary(args)
    for level in args.levels or LEVELS:
        for wave in [args.wave] if args.wave else WAVES:
            for kind, template in TEMPLATES.items():
                run_args = ["--level", str(level), "--wave", str(wave), "--seed", str(SEED[kind]),
                            "--progress", PROGRESS]
                lines = template.splitlines()
                path = os.path.join(CORPUS, name_of(level, wave, kind) + ".txt")
                for _ in range(len(lines)):
                    with open(path, "w") as f:
                        f.write("# args: " + " ".join(run_args) + "\n" + "\n".join(lines) + "\n")
                    status, out = run(castle, run_args, path)
                    if status == 0:
                        break
                    m = re.search(rb"script line (\d+): no visible object named", out)
                    if not m:
                        sys.exit(f"{path}: {out.decode(errors='replace')[-300:]}")
                    bad = int(m.group(1)) - 2  # the header is line 1
                    del lines[bad]
                print(path)


def scripts(levels):
    names = sorted(f for f in os.listdir(CORPUS) if f.endswith(".txt"))
    if levels:
        names = [n for n in names if int(n[5:7]) in levels]
    return [os.path.join(CORPUS, n) for n in names]


def record(args):
    stopped = 0
    for path in scripts(args.levels):
        status, out = run(binary(args), header_args(path), path)
        if status != 0:
            stopped += 1
            last = out.decode(errors="replace").strip().splitlines()[-1:] or ["no output"]
            print(f"{os.path.relpath(path, ROOT)}: not recorded, it ended with status {status}: {last[0][:300]}")
            continue
        with gzip.GzipFile(path[:-4] + ".out.gz", "wb", mtime=0) as f:
            f.write(b"status %d\n" % status + out)
        print(path)
    return 1 if stopped else 0


def check(args):
    failed = 0
    for path in scripts(args.levels):
        status, out = run(binary(args), header_args(path), path)
        got = b"status %d\n" % status + out
        with gzip.open(path[:-4] + ".out.gz", "rb") as f:
            want = f.read()
        if got != want:
            failed += 1
            diff = difflib.unified_diff(split(want), split(got), "recorded", "now", n=0, lineterm="")
            print(f"{os.path.relpath(path, ROOT)} differs:")
            for line in list(diff)[:12]:
                print("  " + line[:400])
    print(f"{len(scripts(args.levels)) - failed} of {len(scripts(args.levels))} corpus scripts as recorded")
    return 1 if failed else 0


def split(out):
    # One JSON object per line is hard to read in a diff: break them at their fields.
    text = out.decode(errors="replace")
    return re.sub(r',"', ',\n"', text).splitlines()


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("command", choices=["make", "record", "check"])
    ap.add_argument("levels", nargs="*", type=int)
    ap.add_argument("--binary")
    ap.add_argument("--wave", type=int, choices=WAVES)
    args = ap.parse_intermixed_args()
    unknown = sorted(set(args.levels) - set(LEVELS))
    if unknown:
        ap.error(f"no such level in the corpus: {', '.join(map(str, unknown))} (levels {', '.join(map(str, LEVELS))})")
    if args.wave and args.command != "make":
        ap.error("--wave goes with make")
    if args.command == "make":
        make(args)
    elif args.command == "record":
        sys.exit(record(args))
    else:
        sys.exit(check(args))


if __name__ == "__main__":
    main()
