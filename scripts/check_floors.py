#!/usr/bin/env python3
"""Folders are floors: a file includes only its own folder's files or a lower floor's.

Prints the include graph between folders (how many includes run from each folder to each
other one) and every include that runs upward or closes a circle. Within a floor the folders
are ordered too, so that no two include each other.

Every target a folder's CMakeLists.txt builds sits on that folder's floor. A target stands on
the widget kit's floor when it links Qt6::Widgets or a project target that does; a folder
below widgets/ builds no such target, and a folder from widgets/ up builds only such targets,
so a folder that builds targets on both sides of that line holds two floors. A target that
links a project target of a folder above its own stands on that folder's floor, too high.
Exits 1 if any include runs upward or any folder fails its targets' floor.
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
    ["chains"],
    ["session"],
    ["widgets"],
    ["panels", "dialogs", "postprocessing", "batch"],
    ["app"],
]
RANK = {folder: (floor, pos) for floor, names in enumerate(FLOORS) for pos, folder in enumerate(names)}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')
WIDGETS = RANK["widgets"]
COMMAND = re.compile(r'\b(add_library|add_executable|target_link_libraries)\s*\(([^)]*)\)')
LINK_KEYWORDS = {"PUBLIC", "PRIVATE", "INTERFACE", "LINK_PUBLIC", "LINK_PRIVATE", "LINK_INTERFACE_LIBRARIES"}


def read_targets(root):
    """The targets each floor folder builds, and what every one of them links."""
    owner, links = {}, collections.defaultdict(list)
    for folder in RANK:
        path = os.path.join(root, folder, "CMakeLists.txt")
        if not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = re.sub(r"#.*", "", f.read())
        for command, args in COMMAND.findall(text):
            words = args.split()
            if not words:
                continue
            if command == "target_link_libraries":
                links[words[0]] += [w for w in words[1:] if w not in LINK_KEYWORDS]
            elif not {"IMPORTED", "ALIAS"} & set(words[1:]):
                owner[words[0]] = folder
    return owner, links


def check_targets(root):
    """Lines naming each folder whose targets do not all sit on its floor."""
    owner, links = read_targets(root)
    why = {}  # target -> why it stands on the widget floor ("" when it does not)

    def widget_reason(target, seen=()):
        if target not in why:
            why[target] = ""
            for lib in links.get(target, []):
                if lib == "Qt6::Widgets":
                    why[target] = "links Qt6::Widgets"
                elif lib in owner and lib not in seen and widget_reason(lib, seen + (target,)):
                    why[target] = f"links {lib}"
                if why[target]:
                    break
        return why[target]

    wrong = []
    for folder in RANK:
        mine = sorted(t for t, f in owner.items() if f == folder)
        for target in mine:
            for lib in links.get(target, []):
                if lib in owner and RANK[owner[lib]] > RANK[folder]:
                    wrong.append(f"{folder}/: {target} links {lib} of {owner[lib]}/, a floor above")
        upper = [t for t in mine if widget_reason(t)]
        lower = [t for t in mine if not widget_reason(t)]
        if upper and lower:
            wrong.append(f"{folder}/ holds two floors: "
                         + ", ".join(f"{t} (no widgets)" for t in lower) + "; "
                         + ", ".join(f"{t} (widget floor: {why[t]})" for t in upper))
        elif upper and RANK[folder] < WIDGETS:
            wrong.append(f"{folder}/ is below widgets/ but builds "
                         + ", ".join(f"{t} ({why[t]})" for t in upper))
        elif lower and RANK[folder] >= WIDGETS:
            wrong.append(f"{folder}/ is on the widget floor but builds "
                         + ", ".join(f"{t} (no widgets)" for t in lower))
    return wrong, len(owner)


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
    misplaced, targets = check_targets(root)
    for line in misplaced:
        print(f"floor: {line}")
    print(f"{len(misplaced)} folders with a target off their floor ({targets} targets checked)")
    return 1 if wrong or misplaced else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
