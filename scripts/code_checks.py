"""What the source checks share (scripts/check_groups, check_health,
check_poses, check_parts, check_vocabulary, check_walks): the game's folders,
the source files under them, a line's code without its comment, a call's
arguments, and the judge of whether a line writes one of a set of game-state
fields."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parent.parent
GAME = ["app", "state", "rules", "movement", "combat", "widgets", "shell", "support", "levels"]
# The table's own files declare the fields and copy the table whole.
TABLE = re.compile(r"^state/(fields/.*\.def|game_state\.(h|cpp))$")
SUFFIXES = (".h", ".cpp", ".def")


def root_of(args):
    """The tree a check reads: its first argument, or this checkout."""
    return pathlib.Path(args[0]) if args else ROOT


def sources(root, folders, skip=lambda rel: False):
    """Each source file under the folders, as its path from the root and its lines."""
    for d in folders:
        for p in sorted((root / d).rglob("*")):
            rel = p.relative_to(root).as_posix()
            if p.suffix in SUFFIXES and not skip(rel):
                yield rel, p.read_text().split("\n")


def report(found):
    """Prints what a check found; its exit status."""
    for f in found:
        print(f)
    return 1 if found else 0


def _scan(line, keep_strings):
    out = []
    in_str = False
    i = 0
    while i < len(line):
        c = line[i]
        if in_str:
            if c == "\\":
                if keep_strings:
                    out.append(line[i : i + 2])
                i += 1
            elif c == '"':
                in_str = False
                out.append(c)
            elif keep_strings:
                out.append(c)
        elif c == '"':
            in_str = True
            out.append(c)
        elif line.startswith("//", i):
            break
        else:
            out.append(c)
        i += 1
    return "".join(out)


def without_comment(line):
    """The line without its // comment."""
    return _scan(line, keep_strings=True)


def code_of(line):
    """The line without its // comment and with its strings emptied."""
    return _scan(line, keep_strings=False)


def field_pattern(fields):
    return r"\b(?:" + "|".join(fields) + r")\b"


# An entry of a field, and its value where it is optional: s.f[i], s.f[i].value().
ACCESS = r"(?:\s*\[[^\]]*\])?(?:\s*\.\s*value\s*\(\s*\))?"
# What leads to a field: s., gs()., state->.
PATH = r"(?:[\w.>()-]*[.>])?"
# Algorithms that write what they are given: the range they work on (the
# first two arguments, or a range's one), where their output goes (past the
# input range), or the first argument.
RANGE_WRITERS = ("fill", "fill_n", "generate", "generate_n", "iota", "sort", "stable_sort", "reverse", "rotate",
                 "shuffle", "replace", "replace_if", "remove", "remove_if", "unique")
OUTPUT_WRITERS = ("copy", "copy_n", "copy_if", "copy_backward", "move", "move_backward", "transform")
FIRST_WRITERS = ("exchange", "memset", "memcpy", "swap", "swap_ranges", "iter_swap")
# Called as the library's or bare, not as a member or another namespace's.
CALL = re.compile(r"(?<![\w.>:])(?:std\s*::\s*)?(ranges\s*::\s*)?(" +
                  "|".join(RANGE_WRITERS + OUTPUT_WRITERS + FIRST_WRITERS) + r")\s*\(")
# A pointer or a reference to const, which reads through what it is bound to.
TO_CONST = re.compile(r"\bconst\b[\w:<>\s]*[*&]\s*\w+\s*[=:]\s*$")


def arguments(code, at):
    """The arguments of the call whose parenthesis opens at `at`, to the line's end if it goes on."""
    args, depth, start = [], 0, at + 1
    for i in range(at, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(code[start:i])
                return args
        elif c == "," and depth == 1:
            args.append(code[start:i])
            start = i + 1
    args.append(code[start:])
    return args


def write_judge(fields):
    """Whether a line of code writes one of the fields: an assignment (to the
    field, an entry or its value), an increment, a modifier, an algorithm
    that writes it, or a reference, pointer or iterator bound to it through
    which one could be made."""
    field = field_pattern(fields)
    named = re.compile(field)
    shapes = [
        re.compile(field + ACCESS + r"\s*(?:[-+*/%|&^]|<<|>>)?=(?!=)"),  # assignment, compound or not
        re.compile(field + ACCESS + r"\s*(?:\+\+|--)"),  # increment after
        re.compile(r"(?:\+\+|--)\s*\(?\s*\*?\s*" + PATH + field),  # increment before
        re.compile(field + r"(?:\s*\[[^\]]*\])?\s*\.\s*(?:fill|swap|reset|emplace)\s*\("),
    ]
    # Bound to a name through which it could be written: a reference
    # declared to it or to an entry, a loop's reference over it, its address
    # taken or its data, none of them to const; an iterator over it.
    reference = re.compile(r"[\w:<>]+\s*&\s*\w+\s*=\s*[^;=]*" + field)
    loop = re.compile(r"\bfor\s*\(([^:;]*)&\s*\w+\s*:\s*" + PATH + field)
    address = re.compile(r"(?:^|([=(,{?:!])|\breturn)\s*&\s*\(?\s*" + PATH + field)
    data = re.compile(PATH + field + r"\s*\.\s*data\s*\(")
    iterator = re.compile(r"(?<![=!<>])=\s*" + PATH + field + r"\s*\.\s*(?:begin|end|rbegin|rend)\s*\(")

    def bound(code):
        for m in reference.finditer(code):
            if not code[: m.start()].rstrip().endswith("const"):
                return True
        for m in loop.finditer(code):
            if not re.search(r"\bconst\b", m.group(1)):
                return True
        for m in address.finditer(code):
            if not TO_CONST.search(code[: m.start()] + (m.group(1) or "")):
                return True
        if any(not TO_CONST.search(code[: m.start()]) for m in data.finditer(code)):
            return True
        return bool(iterator.search(code))

    def called(code):
        for m in CALL.finditer(code):
            ranges, name = bool(m.group(1)), m.group(2)
            args = arguments(code, m.end() - 1)
            if name in RANGE_WRITERS:
                written = args[:1] if ranges or name.endswith("_n") else args[:2]
            elif name in OUTPUT_WRITERS:
                # A move of one value leaves it moved from.
                written = args if len(args) == 1 else args[1:] if ranges else args[2:]
            else:
                written = args if name.startswith("swap") or name == "iter_swap" else args[:1]
            if any(named.search(a) for a in written):
                return True
        return False

    def writes(code):
        return any(w.search(code) for w in shapes) or called(code) or bound(code)

    return writes


def self_test(writes, written, read):
    """The judge's own cases: each written line found, each read one not; the exit status."""
    wrong = [c for c in written if not writes(code_of(c))] + [c for c in read if writes(code_of(c))]
    for c in wrong:
        print(f"misjudged: {c}")
    return 1 if wrong else 0


def owner_check(argv, folders, fields, written, read, skip, message):
    """A check that only the owner writes the fields: with --self-test, the
    judge's own cases; else every line of the folders that writes one."""
    writes = write_judge(fields)
    if "--self-test" in argv:
        return self_test(writes, written, read)
    root = root_of([a for a in argv if a != "--self-test"])
    field = re.compile(field_pattern(fields))
    found = []
    for rel, lines in sources(root, folders, lambda rel: skip(rel) or bool(TABLE.match(rel))):
        for n, line in enumerate(lines, 1):
            code = code_of(line)
            if field.search(code) and writes(code):
                found.append(f"{rel}:{n}: {message}")
    return report(found)
