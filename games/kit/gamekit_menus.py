# SPDX-License-Identifier: MIT
"""The entries every game's menus share: an action with its key, a menu of choices, and redo
and restart."""

from PyQt6.QtCore import QCoreApplication, QT_TRANSLATE_NOOP
from PyQt6.QtGui import QAction, QActionGroup, QKeySequence

from gamekit_words import translated


def add_action(window, menu, text, shortcut, slot):
    """A menu entry whose shortcut (or list of shortcuts) works wherever the focus is in the
    window."""
    action = QAction(text, window)
    if isinstance(shortcut, (list, tuple)):
        action.setShortcuts([QKeySequence(each) for each in shortcut])
    elif shortcut:
        action.setShortcut(QKeySequence(shortcut))
    action.triggered.connect(slot)
    menu.addAction(action)
    window.addAction(action)
    return action


def add_choice_menu(window, menu, title, choices, current, choose):
    """A submenu of exclusive, checkable entries: `choices` holds (value, text, shortcut);
    picking one calls `choose(value)`."""
    submenu = menu.addMenu(title)
    group = QActionGroup(window)
    for value, text, shortcut in choices:
        action = add_action(window, submenu, text, shortcut, lambda checked=False, value=value: choose(value))
        action.setCheckable(True)
        action.setChecked(value == current)
        group.addAction(action)
    return submenu


REDO_KEYS = ("Ctrl+Shift+Z", "Ctrl+Y")


SHARED_KEYS = QT_TRANSLATE_NOOP("gamekit", "Ctrl+Shift+Z or Ctrl+Y plays a move taken back again; Ctrl+R "
                                "restarts the game from its start, which counts as a take-back.")


RESTART_KEY = "Ctrl+R"


RESTART = QT_TRANSLATE_NOOP("gamekit", "Res&tart")


def add_redo_and_restart(window, menu, redo, restart):
    """Game > Redo (Ctrl+Shift+Z or Ctrl+Y) and Game > Restart, to go with the game's Undo."""
    return (add_action(window, menu, QCoreApplication.translate("gamekit", "Re&do"), REDO_KEYS, redo),
            add_action(window, menu, translated(RESTART), RESTART_KEY, restart))
