#!/usr/bin/env python3
"""Every include and every library link points down the layers of docs/ARCHITECTURE.md.

Reads the sources (no build needed): each #include of one of our headers is an edge from the
including file's folder to the header's folder, and each of our libraries linked in a CMakeLists.txt
is an edge from the folder that defines the linking library to the folder of the linked one. An
edge that the table below does not allow fails the check, and so does a library that links a folder
it never includes (it would only drag that folder into every program that uses it), and a folder
of src/ that the table does not place.

Usage: check_layers.py SOURCE_DIR   (exit status 0 when every edge is allowed, 1 otherwise)
"""
import os
import re
import sys

# The folders of src/ that the screens stand on, bottom to top.
_FACTS = {"src/facts"}
_CORE = _FACTS | {"src/engine", "src/settings", "src/drill", "src/journal"}
_UNDER_SCREENS = _CORE | {"src/platform", "src/design", "assets", "src/skin", "src/dialogs"}
_ALL_OF_SRC = _UNDER_SCREENS | {"src/keeping", "src/start", "src/stage", "src/results", "src/history", "src"}

# What each folder may include. The facts header is the very bottom: everything may include it.
ALLOWED = {
    # No Qt below the platform.
    "src/facts": set(),
    "src/engine": _FACTS,
    "src/settings": _FACTS,
    "src/drill": _FACTS | {"src/engine", "src/settings"},
    "src/journal": _FACTS | {"src/engine", "src/settings"},
    # Our toolkit on Qt; the number format comes from the engine.
    "src/platform": _FACTS | {"src/engine"},
    # The template's regions and the palette, which the asset generator and the skin share.
    "src/design": _FACTS,
    # The asset generator and the names of the pictures it draws.
    "assets": _FACTS | {"src/design"},
    "src/skin": _FACTS | {"src/engine", "src/platform", "src/design", "assets"},
    "src/dialogs": _CORE | {"src/platform", "src/design"},
    # The journal in the program: no windows of its own.
    "src/keeping": _CORE,
    # The screens: none reaches another; Program wires them.
    "src/start": _UNDER_SCREENS,
    "src/stage": _UNDER_SCREENS,
    "src/results": _UNDER_SCREENS,
    "src/history": _UNDER_SCREENS,
    # Program and main, the benchmarks and the developer tools stand on everything.
    "src": _ALL_OF_SRC - {"src"},
    "bench": _ALL_OF_SRC,
    "tools": _ALL_OF_SRC,
}

SCANNED = ("src", "assets", "bench", "tools")
SOURCE_ENDINGS = (".h", ".hpp", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')
LIBRARY = re.compile(r"(?:tessarin_library\s*\(\s*NAME|add_library\s*\()\s*(tessarin_\w+)")
LINKS = re.compile(r"tessarin_library\s*\(\s*NAME\s+(tessarin_\w+)(.*?)\)", re.S)


def folder_of(relative):
    """The folder a file belongs to: src/<name> for the folders of src/, else its top folder."""
    parts = relative.split("/")
    if parts[0] == "src":
        return "src" if len(parts) == 2 else "src/" + parts[1]
    return parts[0]


def our_folders(root):
    folders = {"src", "assets", "bench", "tools"}
    src = os.path.join(root, "src")
    for name in os.listdir(src):
        if os.path.isdir(os.path.join(src, name)):
            folders.add("src/" + name)
    return folders


def include_target(root, relative, header, folders):
    """The folder of an included header; None for a header not ours (Qt, the C++ library)."""
    first = header.split("/")[0]
    if "/" in header:
        if "src/" + first in folders:
            return "src/" + first
        if first in folders:
            return first
        return None
    here = os.path.dirname(os.path.join(root, relative))
    if os.path.exists(os.path.join(here, header)):
        return folder_of(relative)
    if os.path.exists(os.path.join(root, "src", header)):
        return "src"
    return None


def source_files(root):
    for top in SCANNED:
        for directory, _, names in os.walk(os.path.join(root, top)):
            for name in sorted(names):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(directory, name), root)


def include_edges(root, folders):
    """{(from, to): first file:line that makes the edge}."""
    edges = {}
    for relative in source_files(root):
        source = folder_of(relative)
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = include_target(root, relative, match.group(1), folders)
                if target is not None and target != source:
                    edges.setdefault((source, target), f"{relative}:{number}")
    return edges


def cmake_files(root):
    for top in ("src", "assets"):
        for directory, _, names in os.walk(os.path.join(root, top)):
            if "CMakeLists.txt" in names:
                relative = os.path.relpath(os.path.join(directory, "CMakeLists.txt"), root)
                with open(os.path.join(root, relative), encoding="utf-8") as text:
                    yield relative, re.sub(r"#[^\n]*", "", text.read())


def link_edges(root):
    """{(from, to): CMakeLists.txt of the linking library}, for our libraries only."""
    home = {}
    files = list(cmake_files(root))
    for relative, text in files:
        for name in LIBRARY.findall(text):
            home[name] = folder_of(relative)
    edges = {}
    for relative, text in files:
        for name, rest in LINKS.findall(text):
            links = rest.split("LINKS", 1)[1].split() if "LINKS" in rest else []
            for linked in links:
                target = home.get(linked)
                if target is not None and target != home[name]:
                    edges.setdefault((home[name], target), f"{relative} ({name} links {linked})")
    return edges


def check(root):
    """The problems found, one line each; none when the layers hold."""
    problems = []
    folders = our_folders(root)
    for folder in sorted(folders - ALLOWED.keys()):
        problems.append(f"{folder}: a folder the layering table does not place")
    includes = include_edges(root, folders)
    # A folder not placed yet is named once above; its edges wait until it has its place.
    for (source, target), where in sorted(includes.items()):
        if source in ALLOWED and target not in ALLOWED[source]:
            problems.append(f"{source} includes {target}, which is not below it ({where})")
    for (source, target), where in sorted(link_edges(root).items()):
        if source not in ALLOWED:
            continue
        if target not in ALLOWED[source]:
            problems.append(f"{source} links {target}, which is not below it ({where})")
        elif (source, target) not in includes:
            problems.append(f"{source} links {target} without including anything of it ({where})")
    return problems


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    problems = check(argv[1])
    for problem in problems:
        print(problem)
    if not problems:
        print("every include and link points down the layers")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
