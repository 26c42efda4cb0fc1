#!/usr/bin/env python3
"""Checks a language pack's string table against the program's English one.

Prints every mismatch on its own line, starting with the id (or ids) it is
about, so that a translator can fix them all in one pass. Exit status 0 when
the pack is sound, 1 when something is wrong, 2 when a file cannot be read.

    langcheck.py ENGLISH.tsv PACK.tsv [--merges MERGES.tsv] [--english-only IDS.tsv]

Both tables: UTF-8, one "id<TAB>text" line per id, sorted by id, a line break
written \\n and a tab \\t. The merges file lists ids whose texts may be the
same in the pack although their English texts differ: "ids<TAB>reason",
the ids separated by blanks, "#" starting a comment line. The English-only
file (langpack/english_only_ids.tsv unless given) lists, in the same form,
the ids the pack leaves out; every other English id needs its Korean text.
"""

import argparse
import os
import re
import sys
from collections import defaultdict

# The ids the pack leaves out are listed in one file, shared with the pack's
# test; every other id of the English table is one the pack carries.
ENGLISH_ONLY_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "langpack",
                                 "english_only_ids.tsv")

# A printf conversion as the formatter reads it: flags, width, precision,
# length and the conversion letter; "%%" counts as one.
CONVERSION = re.compile(
    r"%(?:%|[-+ #0]*(?:\*|\d+)?(?:\.(?:\*|\d+))?(?:hh|h|ll|l|L|z|j|t|I64|I32|I)?[diouxXeEfFgGaAcCsSpn])"
)
# "&&" shows one ampersand; "&" before another character marks the access key.
AMPERSAND = re.compile(r"&&|&(.)", re.DOTALL)
# Hangul syllables and jamo. The English table may hold them only in a text
# that is a language's own name, as a language list shows it.
HANGUL = re.compile("[\u1100-\u11ff\u3130-\u318f\ua960-\ua97f\uac00-\ud7af\ud7b0-\ud7ff]")
OWN_LANGUAGE_NAMES = frozenset({"한국어"})


def read_table(path, problems):
    """The table of one file as {id: raw text}; form faults go to problems."""
    with open(path, "rb") as f:
        data = f.read()
    name = path
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        problems.append(f"{name}: not UTF-8 (byte {e.start})")
        text = data.decode("utf-8", errors="replace")
    table = {}
    previous = None
    for number, line in enumerate(text.split("\n"), start=1):
        if line == "" and number == text.count("\n") + 1:
            break  # the end of the last line
        where = f"{name}:{number}"
        if "\r" in line:
            problems.append(f"{where}: carriage return in the line")
            line = line.replace("\r", "")
        id_text, tab, value = line.partition("\t")
        if not tab or not id_text.isdigit() or not id_text.isascii():
            problems.append(f"{where}: not an 'id<TAB>text' line")
            continue
        if "\t" in value:
            problems.append(f"{id_text}: a raw tab in the text (write \\t)")
        id_ = int(id_text)
        if id_ in table:
            problems.append(f"{id_}: listed twice ({where})")
            continue
        if previous is not None and id_ < previous:
            problems.append(f"{id_}: out of order, after {previous} ({where})")
        previous = id_
        for m in re.finditer(r"\\(.?)", value):
            if m.group(1) not in ("n", "t"):
                problems.append(f"{id_}: a backslash that is neither \\n nor \\t")
                break
        table[id_] = value
    return table


def read_id_lists(path, problems):
    """The "ids<TAB>reason" lines of a file as a list of (set of ids, reason, line)."""
    merges = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, start=1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            ids_text, tab, reason = line.partition("\t")
            where = f"{path}:{number}"
            try:
                ids = {int(x) for x in ids_text.split()}
            except ValueError:
                problems.append(f"{where}: the ids must be numbers separated by blanks")
                continue
            if not tab or not reason.strip():
                problems.append(f"{where}: the ids need their reason after a tab")
            merges.append((ids, reason.strip(), where))
    return merges


def read_merges(path, problems):
    """The allowed merges as a list of (set of ids, reason, line)."""
    merges = read_id_lists(path, problems)
    for ids, _, where in merges:
        if len(ids) < 2:
            problems.append(f"{where}: a merge needs at least two ids")
    return merges


def read_english_only(path, problems):
    """The set of ids the pack leaves out."""
    return set().union(*(ids for ids, _, _ in read_id_lists(path, problems)))


def conversions(text):
    """The printf conversions of text in order; a "%" that begins none shows as "%?"."""
    found = []
    i = 0
    while True:
        i = text.find("%", i)
        if i < 0:
            return found
        m = CONVERSION.match(text, i)
        if m:
            found.append(m.group(0))
            i = m.end()
        else:
            found.append("%?")
            i += 1


def ampersands(text):
    """The "&&" escapes and the access keys (upper-cased) of text, in order."""
    return ["&&" if m.group(0) == "&&" else "&" + m.group(1).upper() for m in AMPERSAND.finditer(text)]


def leading_blanks(text):
    return len(text) - len(text.lstrip(" "))


def shown(text):
    return '"' + text + '"'


def check_english(english):
    """The English table's own faults as text lines, ordered by id."""
    return [f"{id_}: Korean in the English table: {shown(text)}"
            for id_, text in sorted(english.items())
            if HANGUL.search(text) and text.strip() not in OWN_LANGUAGE_NAMES]


def check(english, pack, merges, english_only=frozenset()):
    """Every mismatch between the tables as text lines, ordered by id."""
    found = []  # (sort id, line)
    for id_, text in english.items():
        if id_ not in english_only and not pack.get(id_):
            found.append((id_, f"{id_}: no Korean text (English {shown(text)})"))
    for id_, text in pack.items():
        if id_ in english_only:
            found.append((id_, f"{id_}: listed as English-only, so not an id that the pack carries"))
        elif id_ not in english:
            found.append((id_, f"{id_}: the English table has no such id"))
    common = sorted(i for i in pack if i in english and i not in english_only and pack[i])
    for id_ in common:
        en, ko = english[id_], pack[id_]
        if conversions(en) != conversions(ko):
            found.append((id_, f"{id_}: printf conversions {conversions(ko)} differ from the English {conversions(en)}"))
        if ampersands(en) != ampersands(ko):
            found.append((id_, f"{id_}: '&' marks {ampersands(ko)} differ from the English {ampersands(en)}"))
        if leading_blanks(en) != leading_blanks(ko):
            found.append((id_, f"{id_}: {leading_blanks(ko)} leading blanks, the English has {leading_blanks(en)}"))

    allowed = defaultdict(set)  # id -> ids it may share a text with
    for ids, _, _ in merges:
        for i in ids:
            allowed[i] |= ids
    # Lookups by text ignore letter case, so texts equal but for case are one.
    by_text = defaultdict(list)
    for id_ in common:
        by_text[pack[id_].casefold()].append(id_)
    for ids in by_text.values():
        for n, a in enumerate(ids):
            for b in ids[n + 1:]:
                if english[a] != english[b] and b not in allowed[a]:
                    found.append((a, f"{a}, {b}: the English texts {shown(english[a])} and {shown(english[b])} "
                                     f"differ but the Korean texts are one: {shown(pack[a])}"))
    for ids, _, where in merges:
        texts = {pack[i].casefold() if pack.get(i) else None for i in ids}
        if len(texts) != 1 or None in texts:
            first = min(ids)
            found.append((first, f"{' '.join(map(str, sorted(ids)))}: listed as a merge ({where}) "
                                 f"but their Korean texts are not one text"))
    found.sort(key=lambda item: item[0])
    return [line for _, line in found]


def main(argv):
    parser = argparse.ArgumentParser(description="Check a language pack against the English string table.")
    parser.add_argument("english")
    parser.add_argument("pack")
    parser.add_argument("--merges", help="ids allowed to share one text, with reasons")
    parser.add_argument("--english-only", default=ENGLISH_ONLY_FILE,
                        help="ids the pack leaves out, with reasons (default: %(default)s)")
    args = parser.parse_args(argv)
    problems = []
    try:
        english = read_table(args.english, problems)
        pack = read_table(args.pack, problems)
        merges = read_merges(args.merges, problems) if args.merges else []
        english_only = read_english_only(args.english_only, problems)
    except OSError as e:
        print(f"cannot read {e.filename}: {e.strerror}", file=sys.stderr)
        return 2
    problems += check_english(english)
    problems += check(english, pack, merges, english_only)
    for line in problems:
        print(line)
    if problems:
        sys.stdout.flush()
        print(f"{len(problems)} mismatch(es)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
