#!/usr/bin/env python3
"""Prints the program's accessible tree as a screen reader gets it over
AT-SPI: role, name, description, the read-only state, the text of text
objects and the label relations, one object a line, children indented.

Needs a D-Bus session and the program running with accessibility on:

  dbus-run-session -- sh -c 'QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 rirezi & \\
      sleep 3; python3 tests/manual/atspi_tree.py; kill $!'

(packages at-spi2-core and python3-pyatspi; DISPLAY set). Not part of the
test suite: it needs the bus and a display.
"""

import sys
import time

import pyatspi

RELATIONS = {
    pyatspi.RELATION_LABEL_FOR: "label for",
    pyatspi.RELATION_LABELLED_BY: "labelled by",
}


def find_application(word, tries=50):
    for _ in range(tries):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and word in (app.name or "").lower():
                return app
        time.sleep(0.2)
    return None


def describe(node):
    line = f"{node.getRoleName()} '{node.name}'"
    if node.description:
        line += f" [{node.description}]"
    if node.getState().contains(pyatspi.STATE_READ_ONLY):
        line += " read-only"
    try:
        text = node.queryText()
        line += f' text="{text.getText(0, text.characterCount)}"'
    except NotImplementedError:
        pass
    for relation in node.getRelationSet():
        kind = RELATIONS.get(relation.getRelationType())
        if kind:
            targets = [relation.getTarget(i).name for i in range(relation.getNTargets())]
            line += f" {kind} {targets}"
    return line


def walk(node, depth=0):
    print("  " * depth + describe(node))
    for child in node:
        if child is not None:
            walk(child, depth + 1)


def main():
    app = find_application(sys.argv[1] if len(sys.argv) > 1 else "rirezi")
    if app is None:
        sys.exit("the program is not on the accessibility bus")
    walk(app)


if __name__ == "__main__":
    main()
