#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The include rules of the program's sources.

Layers point one way: app/ -> the windows -> the window base and the
controls -> data/. The shared look (ui/gorunum) sits with the controls and
uses none of them. A window includes another only along the way data flows:
main window -> card -> class window and electrons window, main window ->
about window, main window -> explanation window -> card (its picture), and
every window -> help window. data/ is plain C++ and includes no Qt header.

Run from anywhere; prints each broken rule and exits 1 when there is one.
"""
import pathlib
import re
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)

WINDOWS = {"cetvelu", "sabitu", "grupu", "elektronu", "about", "egilimu", "yardimu"}
# Which windows each window may include. Every window opens the help.
WINDOW_FLOW = {
    "cetvelu": {"sabitu", "grupu", "about", "egilimu", "yardimu"},
    "sabitu": {"grupu", "elektronu", "yardimu"},
    # The explanation window takes its tool bar picture from the card.
    "egilimu": {"sabitu", "yardimu"},
    "grupu": {"yardimu"},
    "elektronu": {"yardimu"},
    "about": {"yardimu"},
    "yardimu": set(),
}
# The main window's cell table belongs to the main window's unit.
UNIT_OF = {"hucreler": "cetvelu"}


def layer(path):
    """(layer, unit) of a repository path such as 'ui/controls/bevel.h'."""
    parts = pathlib.PurePosixPath(path).parts
    stem = pathlib.PurePosixPath(path).stem
    if parts[0] == "app":
        return "app", stem
    if parts[0] == "data":
        return "data", stem
    if parts[0] == "ui" and len(parts) > 2 and parts[1] == "controls":
        return "controls", stem
    if parts[0] == "ui":
        unit = UNIT_OF.get(stem, stem)
        if unit in WINDOWS:
            return "window", unit
        if unit == "gorunum":
            return "look", unit
        return "base", unit
    return None, stem


# What each layer may include, by layer.
ALLOWED = {
    "data": {"data"},
    "look": {"look", "data"},
    "controls": {"controls", "look", "data"},
    "base": {"base", "controls", "look", "data"},
    "window": {"window", "base", "controls", "look", "data"},
    "app": {"app", "window", "base", "controls", "look", "data"},
}


def problems(root):
    found = []
    for source in sorted(root.glob("*/**/*")):
        rel = source.relative_to(root).as_posix()
        if source.suffix not in {".h", ".cpp"} or not rel.startswith(("app/", "data/", "ui/")):
            continue
        here, unit = layer(rel)
        for kind, name in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if kind == "<":
                if here == "data" and name.startswith("Q"):
                    found.append(f"{rel}: includes <{name}>: the data library uses no Qt")
                continue
            if name == "surum.h":  # written by the build from the project's version
                continue
            there, other = layer(name)
            if there is None:
                found.append(f'{rel}: includes "{name}", which is not a header of the program')
            elif there not in ALLOWED[here]:
                found.append(f'{rel}: includes "{name}": {here} must not reach {there}')
            elif here == there == "window" and other != unit and other not in WINDOW_FLOW[unit]:
                found.append(f'{rel}: includes "{name}": {unit} does not pass data to {other}')
    return found


def check_the_checker():
    """The rules catch each kind of fault in a small tree made for it."""
    tree = {
        "data/tabla.h": "#include <QString>\n",
        "ui/gorunum.cpp": '#include "ui/controls/dugme.h"\n',
        "ui/controls/dugme.cpp": '#include "ui/sabitu.h"\n#include "ui/controls/dugme.h"\n',
        "ui/grupu.cpp": '#include "ui/sabitu.h"\n#include "data/tabla.h"\n',
        "ui/cetvelu.cpp": '#include "ui/sabitu.h"\n#include "app/ana.h"\n',
        "ui/pencere.cpp": '#include "ui/gorunum.h"\n#include "ui/controls/dugme.h"\n',
    }
    expected = {
        "data/tabla.h: includes <QString>",
        'ui/gorunum.cpp: includes "ui/controls/dugme.h"',
        'ui/controls/dugme.cpp: includes "ui/sabitu.h"',
        'ui/grupu.cpp: includes "ui/sabitu.h"',
        'ui/cetvelu.cpp: includes "app/ana.h"',
    }
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in tree.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text, encoding="utf-8")
        found = {line.split(":", 2)[0] + ":" + line.split(":", 2)[1] for line in problems(root)}
    if found != expected:
        sys.exit(f"the include check itself is wrong: found {sorted(found)}, expected {sorted(expected)}")


def main():
    check_the_checker()
    found = problems(ROOT)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include rule(s) broken; see CONTRIBUTING.md, \"Layout\"")
        return 1
    print("include rules hold")
    return 0


if __name__ == "__main__":
    sys.exit(main())
