#!/usr/bin/env python3
"""Drops each level scenario's own copies of the two visitor sheet layouts,
which family::LevelScenario now holds, with the comment that only spoke of
them. Safe to run again."""
import re

from rewrite import ROOT, rewrite
LAYOUT = re.compile(r"^    const SheetOptions enemy_sheet_options_(90|100)\{[^}]*\};\n", re.M)
# A comment block right before the layouts, and a blank line before it.
COMMENTED = re.compile(r"(\n)((?:    //[^\n]*\n)+)((?:    const SheetOptions enemy_sheet_options_(?:90|100)\{[^}]*\};\n)+)")


def fix(text: str) -> str:
    def drop(m: re.Match) -> str:
        # Only a comment about the sheets goes; another stays with its line.
        return m.group(1) if "sheet" in m.group(2) else m.group(1) + m.group(2)
    text = COMMENTED.sub(drop, text)
    text = LAYOUT.sub("", text)
    # A class left ending in a blank line.
    return re.sub(r"\n\n(\};\n)", r"\n\1", text)


def main() -> None:
    rewrite(sorted(ROOT.glob("levels/level_*/level_*_scenario.h")), fix)


if __name__ == "__main__":
    main()
