"""What the refactoring scripts share: rewrite files in place by a function
of their text, saying which changed."""
import pathlib
from typing import Callable, Iterable

ROOT = pathlib.Path(__file__).resolve().parents[2]


def rewrite(paths: Iterable[pathlib.Path], fix: Callable[[str], str]) -> None:
    for path in paths:
        old = path.read_text()
        new = fix(old)
        if new != old:
            path.write_text(new)
            print("changed", path.relative_to(ROOT))
