#!/usr/bin/env python3
"""Turns a test that loops over cases with `TearDown(); SetUp();` into a
parameterised test, one case per row with its own set-up and report.

    tests/tools/loops_to_params.py tests/FILE.cpp ...   (rewrites in place)

Handles a TEST_F whose body holds one such loop at its top level and nothing
after it; the struct and table the loop walks move out of the body into a
namespace of the test's own. The others are listed, to be done by hand."""
import re
import sys


def skip_literal(s, i):
    """Index just past the comment or literal starting at i, or i."""
    if s.startswith('//', i):
        j = s.find('\n', i)
        return len(s) if j < 0 else j
    if s.startswith('/*', i):
        return s.index('*/', i) + 2
    m = re.match(r'R"([^(]*)\(', s[i:])
    if m and (i == 0 or not (s[i - 1].isalnum() or s[i - 1] == '_')):
        end = ')' + m.group(1) + '"'
        return s.index(end, i + m.end()) + len(end)
    if s[i] in '"\'':
        if s[i] == "'" and i > 0 and s[i - 1].isalnum():
            return i  # a digit separator
        q = s[i]
        j = i + 1
        while s[j] != q:
            j += 2 if s[j] == '\\' else 1
        return j + 1
    return i


def match_close(s, i):
    """s[i] is an opening bracket; the index of its match."""
    pairs = {'{': '}', '(': ')', '[': ']'}
    stack = [pairs[s[i]]]
    j = i + 1
    while stack:
        k = skip_literal(s, j)
        if k != j:
            j = k
            continue
        c = s[j]
        if c in pairs:
            stack.append(pairs[c])
        elif c in ')]}':
            assert c == stack[-1], (c, s[max(0, j - 80):j + 1])
            stack.pop()
        j += 1
    return j - 1


def statements(s, a, b):
    """Top-level statements of s[a:b] as (start, end) pairs, end past ';' or '}'."""
    out = []
    i = a
    start = None
    while i < b:
        k = skip_literal(s, i)
        if k != i:
            if start is None and not (s.startswith('//', i) or s.startswith('/*', i)):
                start = i
            i = k
            continue
        c = s[i]
        if c.isspace():
            i += 1
            continue
        if start is None:
            start = i
        if c in '([':
            i = match_close(s, i) + 1
            continue
        if c == '{':
            j = match_close(s, i)
            head = s[start:i]
            # a block ends its statement unless it is an initialiser or a type body
            if re.search(r'(=|return|struct\s+\w+|class\s+\w+|\w+\[\]|\w)\s*$', head) and not re.match(
                    r'\s*(for|if|while|else|do)\b', head):
                i = j + 1
                continue
            if re.match(r'\s*(for|if|while|else|do|switch)\b', head) or head.strip() == '':
                out.append((start, j + 1))
                start = None
                i = j + 1
                continue
            i = j + 1
            continue
        if c == ';':
            out.append((start, i + 1))
            start = None
        i += 1
    if start is not None:
        out.append((start, b))
    return out


def dedent(text, n):
    lines = text.split('\n')
    out = []
    for ln in lines:
        if ln.startswith(' ' * n):
            out.append(ln[n:])
        else:
            out.append(ln.lstrip(' ') if ln.strip() == '' else ln)
    return '\n'.join(out)


def snake(name):
    return re.sub(r'(?<!^)(?=[A-Z])', '_', name).lower()


def scalar_type(decl):
    """`const int wave` -> ('int', 'wave')."""
    m = re.match(r'\s*(const\s+)?([\w:<>*\s]+?)\s*&?\s*(\w+)\s*$', decl)
    if not m:
        return None, None
    typ = m.group(2).strip()
    return ('const ' + typ if m.group(1) and typ.endswith('*') else typ), m.group(3)


def convert(path, used_suites):
    s = open(path).read()
    todo = []
    pos = 0
    out = []
    for m in re.finditer(r'^TEST_F\((\w+),\s*(\w+)\)\s*\{', s, re.M):
        fixture, name = m.group(1), m.group(2)
        ob = m.end() - 1
        cb = match_close(s, ob)
        body = s[ob + 1:cb]
        if body.count('TearDown();') == 0:
            continue
        stmts = statements(s, ob + 1, cb)
        loops = [st for st in stmts if 'TearDown();' in s[st[0]:st[1]]]
        why = None
        if len(loops) != 1 or body.count('TearDown();') != 1:
            why = 'several loops'
        else:
            la, lb = loops[0]
            head = re.match(r'for\s*\((.*?)\)\s*\{', s[la:lb], re.S)
            if not head or not s[la:lb].rstrip().endswith('}'):
                why = 'not a braced for loop'
            elif loops[0] != stmts[-1]:
                why = 'statements after the loop'
        heads = []
        if why is None:
            j = la
            while True:
                hm = re.compile(r'for\s*\(').match(s, j)
                if not hm:
                    break
                pc = match_close(s, hm.end() - 1)
                heads.append(s[hm.end():pc])
                j = pc + 1
                while s[j].isspace():
                    j += 1
            if not heads or s[j] != '{' or match_close(s, j) + 1 != lb:
                why = 'not a braced for loop'
        if why is None:
            lob = j
            lcb = lb - 1
            inner = statements(s, lob + 1, lcb)
            texts = [s[a:b] for a, b in inner]
            try:
                td = texts.index('TearDown();')
            except ValueError:
                td = -1
            if td < 0 or td + 1 >= len(texts) or texts[td + 1] != 'SetUp();':
                why = 'TearDown not at a step of its own'
        if why is not None:
            todo.append(f'{path}: {fixture}.{name}: {why}')
            continue
        # the loops' ranges: (kind, generator text, element type, declaration)
        ranges = []
        for hdr in heads:
            mm = re.match(r'(.*\S)\s*:\s*(\S.*)$', hdr, re.S)
            classic = re.match(r'\s*([\w:]+)\s+(\w+)\s*=\s*([^;]+);\s*\2\s*(<=|<)\s*([^;]+);\s*(\+\+\2|\2\+\+)\s*$', hdr)
            if classic:
                typ, var, lo, op, hi = classic.group(1, 2, 3, 4, 5)
                hi = hi.strip()
                hi = (str(int(hi) + 1) if hi.isdigit() else f'{hi} + 1') if op == '<=' else hi
                ranges.append(('range', f'::testing::Range<{typ}>({lo.strip()}, {hi})', typ, f'const {typ} {var}'))
            elif mm:
                d, r = mm.group(1).strip(), mm.group(2).strip()
                typ, var = scalar_type(d)
                if r.startswith('{'):
                    if typ is None or 'auto' in typ:
                        ranges = None
                        break
                    ranges.append(('values', f'::testing::Values({r[1:-1].strip()})', typ, d))
                elif re.fullmatch(r'\w+', r):
                    et = typ if typ and 'auto' not in typ else f'std::remove_cvref_t<decltype(*std::begin({r}))>'
                    ranges.append(('table', r, et, d))
                else:
                    ranges = None
                    break
            else:
                ranges = None
                break
        if not ranges:
            todo.append(f'{path}: {fixture}.{name}: loop head')
            continue
        tables = [r[1] for r in ranges if r[0] == 'table']
        # the body's statements before the loop: types and the table move out
        hoist, keep = [], []
        for a, b in stmts[:-1]:
            t = s[a:b]
            if re.match(r'(struct|enum|using|namespace)\b', t):
                hoist.append(t)
            elif any(re.match(r'(static\s+)?(const|constexpr)\s+[\w:<>,\s*]+?\b' + tb + r'\b\s*(\[\s*\])?\s*(=|\{)', t) for tb in tables):
                hoist.append(t)
            else:
                keep.append((a, b))
        missing = [tb for tb in tables if not any(re.search(r'\b' + tb + r'\b', h) for h in hoist)
                   and not re.search(r'^(static\s+)?(const|constexpr)\b[^;]*\b' + tb + r'\b\s*(\[\s*\])?\s*(=|\{)', s[:m.start()], re.M)]
        if missing:
            todo.append(f'{path}: {fixture}.{name}: table {missing[0]} not found')
            continue
        gens = [f'::testing::ValuesIn({r[1]})' if r[0] == 'table' else r[1] for r in ranges]
        if len(ranges) == 1:
            ptype = ranges[0][2]
            gen = gens[0]
            decls = f'    {ranges[0][3]} = GetParam();\n'
            ndecls = f'{ranges[0][3]} = info.param;'
        else:
            ptype = f'std::tuple<{", ".join(r[2] for r in ranges)}>'
            gen = f'::testing::Combine({", ".join(gens)})'
            decls = ''.join(f'    {r[3]} = std::get<{k}>(GetParam());\n' for k, r in enumerate(ranges))
            ndecls = ' '.join(f'{r[3]} = std::get<{k}>(info.param);' for k, r in enumerate(ranges))
        decl = ranges[0][3]
        # the name of a case: the loop's trace, or the loop variable and value
        # a reset at the end of each pass: the pass's lines are all before it
        at_end = td + 2 == len(texts)
        if at_end:
            lead = 1 if texts[0].startswith('SCOPED_TRACE(') else 0
            loop_pre = texts[:lead]
        else:
            loop_pre = texts[:td]
        trace = [t for t in loop_pre if t.startswith('SCOPED_TRACE(')]
        others = [t for t in loop_pre if not t.startswith('SCOPED_TRACE(')]
        if trace:
            expr = trace[0][len('SCOPED_TRACE('):-2]
            namer_body = ''.join(f'            {t}\n' for t in others)
            namer = (f'[](const ::testing::TestParamInfo<{ptype}>& info) {{\n'
                     f'            {ndecls}\n{namer_body}'
                     f'            return row_name(info, case_name({expr}));\n        }}')
        else:
            typ, var = scalar_type(decl)
            if len(ranges) == 1 and ranges[0][0] != 'table' and typ and 'auto' not in typ:
                namer = f'[](const ::testing::TestParamInfo<{ptype}>& info) {{ return row_name(info, case_name("{var}", info.param)); }}'
            else:
                namer = f'[](const ::testing::TestParamInfo<{ptype}>& info) {{ return row_name(info, case_name("case", info.index + 1)); }}'
        # the new test body: what stayed before the loop, the case, the loop's own lines
        kept = ''.join('    ' + s[a:b] + '\n' for a, b in keep)
        if at_end:
            rest_start = inner[lead - 1][1] if lead else lob + 1
            loop_lines = s[rest_start:inner[td][0]]
        else:
            rest_start = inner[td + 1][1]
            loop_lines = s[rest_start:lcb]
        loop_lines = dedent(loop_lines, 4 * len(heads)).rstrip() + '\n'
        own_pre = ''.join('    ' + t + '\n' for t in others) if others else ''
        if trace and not others:
            own_pre = ''
        elif trace:
            own_pre += '    ' + trace[0] + '\n'
        suite = name if name not in used_suites else fixture.removesuffix('Test') + name
        used_suites.add(suite)
        ns = snake(name)
        comment_start = m.start()
        hoisted = ''.join(h + '\n' for h in (dedent(h, 4) for h in hoist))
        hoisted = '\n'.join(ln[4:] if ln.startswith('    ') else ln for ln in '\n'.join(hoist).split('\n')) + '\n' if hoist else ''
        block = (f'namespace {ns} {{\n\n' + (hoisted + '\n' if hoisted else '') +
                 f''
                 f'class {suite} : public {fixture}, public ::testing::WithParamInterface<{ptype}> {{}};\n\n'
                 f'TEST_P({suite}, Case) {{\n{kept}{decls}{own_pre}'
                 f'{loop_lines.lstrip(chr(10)) if loop_lines.startswith(chr(10)) else loop_lines}}}\n\n'
                 f'INSTANTIATE_TEST_SUITE_P(\n    {fixture}, {suite}, {gen},\n    {namer.replace(chr(10) + "        ", chr(10) + "    ")});\n\n'
                 f'}}  // namespace {ns}')
        out.append(s[pos:comment_start])
        out.append(block)
        pos = cb + 1
    out.append(s[pos:])
    new = ''.join(out)
    if new != s:
        if '#include "tests/support/case_name.h"' not in new:
            incs = list(re.finditer(r'^#include "tests/support/[^"]+"\n', new, re.M)) or list(
                re.finditer(r'^#include [<"][^>"]+[>"]\n', new, re.M))
            at = incs[-1].end()
            new = new[:at] + '#include "tests/support/case_name.h"\n' + new[at:]
        open(path, 'w').write(new)
    return todo


def main():
    import glob
    import os
    every = sorted(set(sys.argv[1:]) | set(glob.glob(os.path.join(os.path.dirname(sys.argv[1]) or '.', '*_test.cpp'))))
    used = set()
    for p in every:
        for m in re.finditer(r'^TEST(?:_F|_P)?\((\w+),', open(p).read(), re.M):
            used.add(m.group(1))
        for m in re.finditer(r'^TEST(?:_F)?\(\w+,\s*(\w+)\)', open(p).read(), re.M):
            pass
    names = {}
    for p in every:
        for m in re.finditer(r'^TEST_F\(\w+,\s*(\w+)\)', open(p).read(), re.M):
            names[m.group(1)] = names.get(m.group(1), 0) + 1
    used |= {n for n, k in names.items() if k > 1}
    for p in sys.argv[1:]:
        for t in convert(p, used):
            print(t)


if __name__ == '__main__':
    main()
