# SPDX-License-Identifier: MIT
"""What every game's window tests share: a scratch place for settings and records, the one
application object, waiting on a state, and the colour and text measures the tests use.

Import it before anything else of Qt: it sets the environment Qt reads when it starts.
Like gamekit.py, its one source is games/kit/ and each game carries an identical copy.
"""

import os
import tempfile
import time

# Nothing a test does may touch the real user's settings or records.
SETTINGS_DIR = tempfile.TemporaryDirectory(prefix="orrimo-game-test-")
os.environ["XDG_CONFIG_HOME"] = SETTINGS_DIR.name
os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6.QtCore import QSettings, Qt  # noqa: E402
from PyQt6.QtGui import QColor, QFont, QFontMetrics  # noqa: E402
from PyQt6.QtWidgets import QApplication  # noqa: E402

for _format in (QSettings.Format.NativeFormat, QSettings.Format.IniFormat):
    QSettings.setPath(_format, QSettings.Scope.UserScope, SETTINGS_DIR.name)
APP = QApplication.instance() or QApplication([])
GUARD = 30.0  # seconds before a wait gives up: a guard against hanging, not a measure of speed


def scratch_settings():
    """A QSettings of its own in a fresh file, for one test."""
    handle, path = tempfile.mkstemp(suffix=".ini", dir=SETTINGS_DIR.name)
    os.close(handle)
    return QSettings(path, QSettings.Format.IniFormat)


def wait_until(condition, what):
    deadline = time.monotonic() + GUARD
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        APP.processEvents()
        time.sleep(0.002)


def settle():
    """Let layout requests and the resizes they cause run their course (a couple of rounds)."""
    for _ in range(4):
        APP.sendPostedEvents()
        APP.processEvents()


def luminance(colour):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    c = QColor(colour)
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue())


def contrast(a, b):
    """Contrast ratio of two colours, as the WCAG defines it."""
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def text_fits(label, text):
    """Whether `text` shows in full in `label` at its present size, in the bold face of the banner."""
    font = QFont(label.font())
    font.setBold(True)
    room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin())
    needed = QFontMetrics(font).boundingRect(0, 0, room.width(), 100000, int(Qt.TextFlag.TextWordWrap), text)
    return needed.width() <= room.width() and needed.height() <= room.height()
