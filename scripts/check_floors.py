#!/usr/bin/env python3
"""Folders are floors: a file includes only its own folder's files or a lower floor's.

Prints the include graph between folders (how many includes run from each folder to each
other one) and every include that runs upward or closes a circle; exits 1 if there is any.
Within the fifth floor the folders are ordered too, so that no two include each other.
"""
import collections
import os
import re
import sys

# Bottom to top. Folders on one floor are ordered from left to right.
FLOORS = [
    ["calc"],
    ["kernels"],
    ["series"],
    ["services"],
    ["session"],
    ["widgets"],
    ["panels", "dialogs", "postprocessing", "batch"],
    ["app"],
]
RANK = {folder: (floor, pos) for floor, names in enumerate(FLOORS) for pos, folder in enumerate(names)}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


def main(root):
    edges = collections.Counter()
    wrong = []
    for folder in RANK:
        for dirpath, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m or m.group(1) not in RANK or m.group(1) == folder:
                            continue
                        edges[(folder, m.group(1))] += 1
                        if RANK[m.group(1)] > RANK[folder]:
                            wrong.append(f"{os.path.relpath(path, root)}:{number}: {line.strip()}")
    for (a, b), n in sorted(edges.items(), key=lambda e: (RANK[e[0][0]], RANK[e[0][1]])):
        print(f"{a} -> {b}: {n}")
    for line in wrong:
        print(f"upward: {line}")
    print(f"{len(wrong)} includes run upward")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
