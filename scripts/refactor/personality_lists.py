#!/usr/bin/env python3
"""Replaces the levels' own copies of the shared personality lists with the
ones in levels/common/wave_setup.h. Safe to run again after a merge: it only
touches lines that still spell a list out."""
import re
import subprocess

from rewrite import ROOT, rewrite
P = "Personality::"
ALL_FIVE = ", ".join(P + n for n in ["Curious", "Brave", "Coward", "Joker", "Paranoid"])
BUT_PARANOID = ", ".join(P + n for n in ["Curious", "Brave", "Coward", "Joker"])

# A level's own definition of a shared list: the line goes.
OWN_DEFINITION = re.compile(
    r"^[ \t]*(?:const\s+)?std::vector<Personality>\s+(\w+)\s*=\s*\{(" + re.escape(ALL_FIVE) + "|" +
    re.escape(BUT_PARANOID) + r")\};\n", re.M)


def fix(text: str) -> str:
    names = {}
    for m in OWN_DEFINITION.finditer(text):
        names[m.group(1)] = "kAllFive" if m.group(2) == ALL_FIVE else "kAllButParanoid"
    # Between two blank lines, one of them goes with it.
    text = re.sub(r"(?<=\n\n)" + OWN_DEFINITION.pattern.lstrip("^") + r"\n", "", text)
    text = OWN_DEFINITION.sub("", text)
    for own, shared in names.items():
        if own != shared:
            # Code only: a comment may say the word.
            text = "\n".join(line if line.lstrip().startswith("//") else re.sub(r"\b" + own + r"\b", shared, line)
                             for line in text.split("\n"))
    # A list spelled out in place.
    text = text.replace("{" + ALL_FIVE + "}", "kAllFive")
    return text


def main() -> None:
    files = subprocess.run(["git", "grep", "-l", "Personality::", "--", "levels/level_*"], cwd=ROOT,
                           capture_output=True, text=True, check=False).stdout.split()
    rewrite([ROOT / f for f in files], fix)


if __name__ == "__main__":
    main()
