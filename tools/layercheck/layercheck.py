#!/usr/bin/env python3
"""Checks that every #include of the program points down the layer order.

Each folder of the program has a floor; a file may include headers of its
own folder and of folders on lower floors only, and no folder outside a
gui/ subfolder (or the shell's windows) may include a gui/ header. A folder
that is not in the order is refused too, so a new folder is placed on
purpose. Prints each include that runs up and exits 1 if there is one.

Usage: layercheck.py SOURCE_FOLDER
"""
import os
import re
import subprocess
import sys

# Bottom floor first; the README's layout table states the same order.
LAYERS = [
    "resources/version",
    "platform",
    "platform/text",
    "platform/gfx",
    "platform/gui",
    "appbase",
    "appbase/gui",
    "components",
    "xml",
    "server",
    "server/gui",
    "works",
    "works/gui",
    "document",
    "canvas/view",
    "canvas/gui",
    "dialogs/core",
    "dialogs/gui",
    "panes/core",
    "panes/gui",
    "shell/core",
    "shell/gui",
    "uninstall",
    "langpack",
]

# Folders that are not part of the program's layers.
OUTSIDE = ("tests/", "bench/", "tools/")

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def is_gui(folder):
    return folder.endswith("/gui")


def program_files(top):
    listed = subprocess.run(["git", "-C", top, "ls-files", "*.cpp", "*.h", "*.c"],
                            capture_output=True, text=True, check=True).stdout.split()
    return [f for f in listed if not f.startswith(OUTSIDE) and os.path.exists(os.path.join(top, f))]


def check(top):
    floor = {folder: i for i, folder in enumerate(LAYERS)}
    faults = []
    for path in program_files(top):
        src = os.path.dirname(path)
        if src not in floor:
            faults.append(f"{path}: folder {src} has no place in the layer order")
            continue
        with open(os.path.join(top, path), encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m or "/" not in m.group(1):
                    continue
                header = m.group(1)
                dst = os.path.dirname(header)
                if dst == src:
                    continue
                if dst not in floor:
                    faults.append(f"{path}:{number}: includes {header} from a folder with no place in the layer order")
                elif floor[dst] > floor[src]:
                    faults.append(f"{path}:{number}: includes {header}, a layer above {src}")
                elif is_gui(dst) and not is_gui(src):
                    faults.append(f"{path}:{number}: a core file includes the window layer's {header}")
    return faults


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    faults = check(sys.argv[1])
    for fault in faults:
        print(fault)
    print(f"layercheck: {len(faults)} include(s) against the layer order")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
