#!/usr/bin/env python3
"""Turns each level's controller class into the shared controller template
named by its number; the level's own wave functions become LevelWaves<N>'s.
Safe to run again: a level already in the new shape is left alone."""
import re

from rewrite import ROOT, rewrite

CLASS = re.compile(
    r"class (Level(\d+)Controller) : public (OneGroupLevelController|SplitLevelController)<(Level\d+Scenario)> \{\n"
    r"public:\n"
    r"    static constexpr const char\* kModule = \"level_\d+_controller\";\n"
    r"    \1\(\) : \3\([^)]*\) \{\}\n"
    r"(?P<body>.*?)"
    r"\};\n", re.S)
OWN = {"wave_config": "WaveConfig", "split_config": "std::optional<SplitWaveConfig>"}


def header(text: str) -> str:
    def repl(m: re.Match) -> str:
        name, level, base, scenario = m.group(1), m.group(2), m.group(3), m.group(4)
        out = f"using {name} = {base}<{level}, {scenario}>;\n"
        for f, ret in OWN.items():
            if f"{f}(int wave);" in m.group("body"):
                out += f"template <>\n{ret} LevelWaves<{level}>::{f}(int wave);\n"
        return out
    return CLASS.sub(repl, text)


def source(text: str) -> str:
    for f, ret in OWN.items():
        text = re.sub(r"^" + re.escape(ret) + r" Level(\d+)Controller::" + f + r"\(int wave\) \{",
                      "template <>\n" + ret + r" LevelWaves<\1>::" + f + "(int wave) {", text, flags=re.M)
    return text


def main() -> None:
    headers = sorted(ROOT.glob("levels/level_*/level_*_controller.h"))
    rewrite(headers, header)
    rewrite([h.with_suffix(".cpp") for h in headers], source)


if __name__ == "__main__":
    main()
