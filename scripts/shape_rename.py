#!/usr/bin/env python3
"""Rewrites code to the one level shape and the one level table.

Re-runnable on any tree (a file already rewritten is left as it is):
  - a scenario's wave_K_<handler>(...) becomes handlers(K).<handler>(...),
    and wave_K_monster_battle() becomes monster_battle(K, 0);
  - the per-level hook-ups (levels/level_N/level_N_hookup.h,
    register_level_N) become the level table's (levels/level_table.h,
    register_level<N>).
Usage: scripts/shape_rename.py [FILE_OR_DIR ...]   (default: tests bench)
"""
import pathlib
import re
import sys

HANDLERS = "trap_triggered|trap_conclusion|amulet_conclusion|amulet|monster_battle_conclusion|game_over"
CALL = re.compile(r"(->|\.)wave_([1-4])_(" + HANDLERS + r")\(")
ALARM = re.compile(r"(->|\.)wave_([1-4])_monster_battle\(\)")
HOOKUP = re.compile(r'#include "levels/level_\d+/level_\d+_hookup\.h"\n')
REGISTER = re.compile(r"\bregister_level_(\d+)\b(?!_)")
TABLE = '#include "levels/level_table.h"\n'


def rewrite(text: str) -> str:
    text = CALL.sub(lambda m: f"{m[1]}handlers({m[2]}).{m[3]}(", text)
    text = ALARM.sub(lambda m: f"{m[1]}monster_battle({m[2]}, 0)", text)
    hookups = list(HOOKUP.finditer(text))
    if hookups:
        first = hookups[0].start()
        text = HOOKUP.sub("", text)
        if TABLE not in text:
            text = text[:first] + TABLE + text[first:]
    text = REGISTER.sub(lambda m: f"register_level<{m[1]}>", text)
    return text


def files(args):
    for a in args or ["tests", "bench"]:
        p = pathlib.Path(a)
        if p.is_dir():
            yield from (f for f in sorted(p.rglob("*")) if f.suffix in (".cpp", ".h"))
        else:
            yield p


for f in files(sys.argv[1:]):
    old = f.read_text()
    new = rewrite(old)
    if new != old:
        f.write_text(new)
        print(f)
