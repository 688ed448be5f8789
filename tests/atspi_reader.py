# SPDX-License-Identifier: MIT
"""What a screen reader finds in the launcher's window, through AT-SPI.

Run inside a D-Bus session of its own (dbus-run-session), on an X display:

    atspi_reader.py LAUNCHER [ARGUMENT...] -- PRESS

starts LAUNCHER with its arguments and accessibility on, finds its push buttons, presses the
one named PRESS, waits for the alert that follows, and prints as JSON: each button's role,
name and description, and the alert's role, name and description with the names of the text
views in it. Gives up after ten minutes.
"""

import json
import os
import subprocess
import sys
import time

import pyatspi

DEADLINE = 600  # seconds: only a hang comes near it, however loaded the machine


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            continue
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def described(node):
    # The role by pyatspi's constant: its spoken name changed ("push button" became "button").
    return [str(pyatspi.Role(int(node.getRole()))), node.name, node.description]


def wait_for(find, what):
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"atspi_reader: no {what} within {DEADLINE} s")


def main():
    split = sys.argv.index("--")
    command, press = sys.argv[1:split], sys.argv[split + 1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    launcher = subprocess.Popen(command, env=env)
    try:
        app = wait_for(lambda: application(launcher.pid), "application on the bus")

        def buttons():
            found = [node for node in walk(app)
                     if node.getRole() == pyatspi.ROLE_PUSH_BUTTON]
            return found if any(node.name == press for node in found) else None

        tiles = wait_for(buttons, f"button named {press!r}")
        report = {"tiles": [described(node) for node in tiles]}
        target = next(node for node in tiles if node.name == press)
        action = target.queryAction()
        action.doAction(0)

        def alert():
            for node in walk(app):
                if node.getRole() == pyatspi.ROLE_ALERT:
                    return node
            return None

        box = wait_for(alert, "alert")
        report["alert"] = described(box)
        report["views"] = [node.name for node in walk(box)
                           if node.getRole() == pyatspi.ROLE_TEXT]
        print(json.dumps(report))
    finally:
        launcher.terminate()
        launcher.wait()


if __name__ == "__main__":
    main()
