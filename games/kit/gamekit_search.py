# SPDX-License-Identifier: MIT
"""A search thread for work that must not hold the window up: one piece of work at a time,
called off when a newer one starts or the window closes."""

import queue
import threading

from PyQt6.QtCore import QObject, pyqtSignal


class Cancelled(Exception):
    """What work may raise once its `cancelled()` has turned true; dropped quietly."""


class Search(QObject):
    """Runs one piece of work at a time on a thread of its own, so the window stays live.

    `start(work)` calls `work(cancelled)` off the GUI thread.  `cancelled()` turns true once the
    work is called off (by `cancel`, by a newer `start` or by `shut_down`); long work looks at it
    now and then and gives up, raising anything.  The result arrives on the GUI thread through
    `found(result)`, or `failed(message)` if the work raised; nothing ever arrives for work that
    was called off.  `shut_down` ends the thread: call it when the window closes."""

    found = pyqtSignal(object)
    failed = pyqtSignal(str)
    # Emitted on the worker thread; Qt queues them to this object's (the GUI) thread.
    _answered = pyqtSignal(int, object)
    _broke = pyqtSignal(int, str)

    def __init__(self, parent):
        super().__init__(parent)
        self.number = 0  # of the work whose answer is awaited
        self.cancel_flag = threading.Event()
        self.running = False
        self.requests = queue.SimpleQueue()
        self._answered.connect(self._arrived)
        self._broke.connect(self._went_wrong)
        # A daemon thread never holds up the end of the process, even if no one shuts it down.
        self.thread = threading.Thread(target=self._serve, name="game search", daemon=True)
        self.thread.start()

    def start(self, work):
        """Call off whatever runs and start `work`."""
        self.cancel()
        self.running = True
        self.requests.put((self.number, work, self.cancel_flag))

    def cancel(self):
        self.cancel_flag.set()
        self.cancel_flag = threading.Event()
        self.number += 1
        self.running = False

    def busy(self):
        """Whether an answer is awaited."""
        return self.running

    def shut_down(self):
        """Call off the work and end the thread; safe to call more than once."""
        self.cancel()
        if self.thread.is_alive():
            self.requests.put(None)
            self.thread.join()

    def _serve(self):
        while True:
            request = self.requests.get()
            if request is None:
                return
            number, work, cancel = request
            if cancel.is_set():
                continue
            try:
                result = work(cancel.is_set)
            except Exception as exc:  # a fault in the work must not end the program
                if not cancel.is_set() and not isinstance(exc, Cancelled):
                    self._broke.emit(number, f"{type(exc).__name__}: {exc}")
                continue
            self._answered.emit(number, result)

    def _arrived(self, number, result):
        if number == self.number and self.running:
            self.running = False
            self.found.emit(result)

    def _went_wrong(self, number, message):
        if number == self.number and self.running:
            self.running = False
            self.failed.emit(message)


def shut_down_searches(window):
    for search in window.findChildren(Search):
        search.shut_down()
