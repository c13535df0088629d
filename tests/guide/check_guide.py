#!/usr/bin/env python3
"""Holds docs/ARCHITECTURE.md to the sources, so that the guide cannot drift from them.

Usage: check_guide.py SOURCE_ROOT [GUIDE]   (GUIDE: docs/ARCHITECTURE.md of SOURCE_ROOT by default)

1. The layer table (the one whose header is "| layer | folder | includes |") against the includes:
   every `#include "part/..."` of a folder's files is an arrow of that folder's row, every arrow of a
   row is used by at least one include, every folder of src/ has a row, and every arrow runs down the
   layers (to a larger layer number).
2. Every path in backticks exists: `src/app/ScoreText.cpp`, `screens/Names.h` (under src/), `Menu.cpp`
   (a file of that name somewhere), `U*.cpp` (a pattern that matches a file); a data file's name such as
   `AV.txt` may instead be a string of the sources ("AV.txt").
3. Every other span in backticks names what the sources have: each identifier in it is a word of
   src/, tests/, scripts/, bench/, tools/, assets/ or a CMake file (a `*` in a word stands for any
   letters: `LG*`), each option (`--report`) is text there.
4. Every name of the glossary table (header "| name | ... |") is a word of src/ itself.
5. The example names of the new-screen walk-through, listed in the comment
   "<!-- example, not in the code: NAME... -->", are exempt from 3 and must not be in src/: the example
   is a screen that does not exist yet.
Fenced code blocks are drawings and are not read. Exits 1 with one line per fault, each saying what to
change.
"""

import fnmatch
import os
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".c", ".sh", ".py", ".cmake", ".json", ".in")
# A file name with one of these must be a file of the repository; another (.txt, .ini, .csv) may be the
# name of a file the program reads or writes, written as a string in the sources.
REPOSITORY_ONLY = (".cpp", ".h", ".sh", ".py", ".md", ".json", ".ts", ".cmake", ".jpg", ".png", ".wav")
WORD = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")


def read(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return f.read()


def repository_files(root):
    """Every file of the source tree (relative paths), leaving out build folders and git's."""
    files = []
    for here, dirs, names in os.walk(root):
        rel = os.path.relpath(here, root)
        rel = "" if rel == "." else rel
        dirs[:] = [
            d
            for d in dirs
            if not (rel == "" and (d.startswith("build") or d.startswith(".")))
        ]
        files += [os.path.join(rel, n) for n in names]
    return files


def guide_text(guide):
    """The guide without its fenced code blocks."""
    out, fenced = [], False
    for line in guide.splitlines():
        if line.lstrip().startswith("```"):
            fenced = not fenced
            continue
        out.append("" if fenced else line)
    return "\n".join(out)


def table_rows(text, first_header):
    """The rows (lists of cells) of the markdown table whose header starts with first_header."""
    lines = text.splitlines()
    for i, line in enumerate(lines):
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if line.lstrip().startswith("|") and cells[0].lower() == first_header:
            rows = []
            for row in lines[i + 2 :]:
                if not row.lstrip().startswith("|"):
                    break
                rows.append([c.strip() for c in row.strip().strip("|").split("|")])
            return cells, rows
    return None, []


def folders_in(cell):
    """The folders a cell names: the spans in backticks that end in a slash, `exercise/`."""
    return [m.group(1) for m in re.finditer(r"`([a-z_]+)/`", cell)]


def check_layers(root, text, add):
    header, rows = table_rows(text, "layer")
    if header is None:
        add('no layer table: it must have a table headed "| layer | folder | includes |"')
        return
    src_parts = sorted(d for d in os.listdir(os.path.join(root, "src")) if os.path.isdir(os.path.join(root, "src", d)))
    layer, arrows = {}, {}
    for row in rows:
        if len(row) < 3 or not row[0].isdigit():
            add(f"layer table: the row {'|'.join(row)!r} is not \"| number | `folder/` | `folder/`, ... |\": fix it")
            continue
        for folder in folders_in(row[1]):
            if folder in layer:
                add(f"layer table: `{folder}/` has two rows: keep one")
            layer[folder] = int(row[0])
            arrows[folder] = folders_in(row[2])
    for part in src_parts:
        if part not in layer:
            add(f"layer table: src/{part}/ has no row: add \"| N | `{part}/` | the folders it includes |\"")

    def folder_path(folder):
        inside = os.path.join(root, "src", folder)
        return inside if os.path.isdir(inside) else os.path.join(root, folder)

    known = set(src_parts) | set(layer)
    include = re.compile(r'^\s*#\s*include\s*["<]([A-Za-z_]+)/[^">]*[">]', re.M)
    for folder in sorted(layer):
        base = folder_path(folder)
        if not os.path.isdir(base):
            add(f"layer table: the row `{folder}/` names no folder (neither src/{folder}/ nor {folder}/): remove it")
            continue
        used = {}
        for here, _, names in os.walk(base):
            for n in sorted(names):
                if not n.endswith((".h", ".cpp", ".hpp", ".c")):
                    continue
                path = os.path.join(here, n)
                for m in include.finditer(read(path)):
                    target = m.group(1)
                    if target == folder or target not in known and not os.path.isdir(folder_path(target)):
                        continue
                    used.setdefault(target, os.path.relpath(path, root) + ': ' + m.group(0).strip())
        for target, where in sorted(used.items()):
            if target not in arrows[folder]:
                add(
                    f"layer table: {where}, but the row of `{folder}/` does not list `{target}/`: "
                    f"add `{target}/` to that row, or take the include out of the code"
                )
        for target in arrows[folder]:
            if target not in used:
                add(
                    f"layer table: the row of `{folder}/` lists `{target}/`, but no file of {folder}/ includes "
                    f'"{target}/...": remove `{target}/` from that row'
                )
            elif target in layer and layer[target] <= layer[folder]:
                add(
                    f"layer table: `{folder}/` (layer {layer[folder]}) includes `{target}/` (layer {layer[target]}): "
                    f"an include runs only down to a larger layer number; move a folder to another layer, or "
                    f"turn the include round"
                )
            elif target not in layer:
                add(f"layer table: `{folder}/` includes `{target}/`, which has no row: add one")


def looks_like_path(span):
    if " " in span or span.startswith(("-", "$", "[", "{")):
        return False
    if "/" in span:
        return True
    return os.path.splitext(span)[1] != "" and re.fullmatch(r"[\w*.\-]+\.[A-Za-z]+", span) is not None


def path_exists(root, files, span):
    """Whether the span names a file or folder of the repository."""
    if "*" in span or "?" in span:
        pattern = span.rstrip("/")
        if "/" in pattern:
            return any(fnmatch.fnmatch(f, p) for f in files for p in (pattern, "src/" + pattern))
        return any(fnmatch.fnmatch(os.path.basename(f), pattern) for f in files)
    if "/" in span:
        return any(os.path.exists(os.path.join(root, base, span)) for base in ("", "src"))
    return any(os.path.basename(f) == span for f in files)


def main():
    if len(sys.argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    root = os.path.abspath(sys.argv[1])
    guide_path = sys.argv[2] if len(sys.argv) == 3 else os.path.join(root, "docs", "ARCHITECTURE.md")
    guide = read(guide_path)
    text = guide_text(guide)
    faults = []
    add = faults.append

    check_layers(root, text, add)

    files = repository_files(root)
    corpus_dirs = ("src/", "tests/", "scripts/", "bench/", "tools/", "assets/")
    sources, src_sources = [], []
    for f in files:
        base = os.path.basename(f)
        if os.path.join(root, f) == os.path.abspath(__file__):
            continue  # its own words would find themselves
        if base in ("CMakeLists.txt", "CMakePresets.json") or (f.startswith(corpus_dirs) and f.endswith(SOURCE_SUFFIXES)):
            content = read(os.path.join(root, f))
            sources.append(content)
            if f.startswith("src/"):
                src_sources.append(content)
    corpus = "\n".join(sources)
    src_corpus = "\n".join(src_sources)
    words = set(WORD.findall(corpus))
    src_words = set(WORD.findall(src_corpus))

    def has_word(word, vocabulary):
        if "*" not in word:
            return word in vocabulary
        pattern = re.compile(re.escape(word).replace(r"\*", r"\w*") + r"\Z")
        return any(pattern.match(w) for w in vocabulary)

    examples = []
    for m in re.finditer(r"<!--\s*example, not in the code:([^>]*)-->", guide):
        examples += m.group(1).split()
    for name in examples:
        if re.search(r"\b\w*" + re.escape(name) + r"\w*\b", src_corpus):
            add(
                f"the new-screen walk-through's example `{name}` is now in src/: pick a screen that does "
                f"not exist yet for the example"
            )

    # Inline code may run over a line's end: `{.id = ...,\n .enabled = ...}`.
    for span in sorted({" ".join(s.split()) for s in re.findall(r"`([^`]+)`", text)}):
        if looks_like_path(span) and any(name in span for name in examples):
            continue  # a file of the example screen
        if looks_like_path(span):
            if path_exists(root, files, span):
                continue
            ext = os.path.splitext(span)[1]
            if "/" not in span and ext not in REPOSITORY_ONLY and f'"{span}"' in src_corpus:
                continue  # a file the program reads or writes
            add(f"the guide names the path `{span}`, which is no file or folder of the repository: correct it or remove it")
            continue
        if not re.fullmatch(r"[\w*]+(::[\w*]+)*", span) and re.search(
            r"(?<![\w-])" + re.escape(span) + r"(?![\w-])", corpus
        ):
            continue  # a phrase of the sources as it stands: `smaller-from-larger`, `--class FOLDER`
        missing = []
        for token in re.findall(r"--?[A-Za-z][\w-]*|[A-Za-z_*][\w*]*(?:::[A-Za-z_][\w*]*)*", span):
            if any(name in token for name in examples):
                continue  # the example screen's own names: `ScreenId::Sravn`, `makeSravn`
            if token.startswith("-"):
                if token not in corpus:
                    missing.append(token)
                continue
            missing += [part for part in token.split("::") if not has_word(part, words)]
        if missing:
            add(
                f"the guide names `{span}`, but {', '.join(sorted(set(missing)))} is in none of the sources: "
                f"write the name the code uses, or remove it"
            )

    header, rows = table_rows(text, "name")
    if header is None:
        add('no glossary: it must have a table headed "| name | ... |"')
    for row in rows:
        names = re.findall(r"`([^`]+)`", row[0])
        if not names:
            add(f"glossary: the row {'|'.join(row)!r} names nothing in backticks in its first cell")
        for name in names:
            if any(e in name for e in examples):
                continue
            if looks_like_path(name):
                found = any(f.startswith("src/") and fnmatch.fnmatch(os.path.basename(f), name) for f in files)
                found = found or f'"{name}"' in src_corpus
            else:
                found = has_word(name, src_words)
            if not found:
                add(f"glossary: `{name}` is used nowhere in src/: remove its row, or write the name the code uses")

    for fault in faults:
        print(f"{os.path.relpath(guide_path, root)}: {fault}", file=sys.stderr)
    if faults:
        print(f"{len(faults)} difference(s) between the guide and the sources", file=sys.stderr)
        return 1
    print("the guide agrees with the sources")
    return 0


if __name__ == "__main__":
    sys.exit(main())
