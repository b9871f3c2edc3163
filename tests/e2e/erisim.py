# SPDX-License-Identifier: GPL-3.0-or-later
"""Assistive technology on the test desktop: the desktop's accessibility
(AT-SPI) bus switched on as a screen reader switches it on, and a reader that
sees the program through pyatspi as a screen reader does: the objects with
their names, roles, descriptions and actions, and the focus events.

libatspi joins one accessibility bus per process, when pyatspi is first
imported. So a test module that reads the program makes one desktop for all
its tests (see ErisimCase) and imports pyatspi only through this module."""

import os
import subprocess
import time
import unittest
import warnings

from masaustu import Masaustu
from pencereler import TITLE

Atspi = None
pyatspi = None


def _dbus_call(env, *args):
    return subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           *args], env=env, capture_output=True, text=True, check=True).stdout


def erisim_veriyolu(masaustu):
    """Starts the desktop's accessibility bus and tells programs a screen reader
    is running; returns the bus's address."""
    env = masaustu.env
    out = _dbus_call(env, "org.a11y.Bus.GetAddress")
    address = out.split('"')[1]
    for prop in ("IsEnabled", "ScreenReaderEnabled"):
        _dbus_call(env, "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                   "string:" + prop, "variant:boolean:true")
    return address


def erisimi_ac(masaustu):
    """Starts the desktop's accessibility bus, tells programs a screen reader is
    running, and joins the bus from this process."""
    global Atspi, pyatspi
    env = masaustu.env
    address = erisim_veriyolu(masaustu)
    # Only the reader is given the address: the program finds the bus through
    # the session bus, as on a desktop.
    os.environ.update(DISPLAY=env["DISPLAY"], DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"],
                      AT_SPI_BUS_ADDRESS=address)
    warnings.filterwarnings("ignore", category=DeprecationWarning)  # pyatspi's own use of libatspi
    warnings.filterwarnings("ignore", category=ImportWarning)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi as atspi_module
    import pyatspi as pyatspi_module
    Atspi, pyatspi = atspi_module, pyatspi_module


def pump(seconds=0.0):
    """Delivers the accessibility events that have arrived, for at least `seconds`."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait(condition, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    pump()
    return condition()


class Nesne:
    """One accessible object, read as a screen reader reads it."""

    def __init__(self, acc):
        self.acc = acc

    @property
    def name(self):
        return self.acc.name

    @property
    def description(self):
        return self.acc.description

    @property
    def role(self):
        return self.acc.getRoleName()

    @property
    def heard(self):
        """The name as a screen reader says it: a label after the captions that label
        it, anything else by its captions if it has any, else by its name."""
        captions = [target.name for relation in self.acc.getRelationSet()
                    if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                    for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
        if self.role == "label":
            captions.append(self.name)
        return " ".join(text for text in captions if text) or self.name

    def states(self):
        return self.acc.getState()

    def showing(self):
        return self.states().contains(pyatspi.STATE_SHOWING)

    def focusable(self):
        return self.states().contains(pyatspi.STATE_FOCUSABLE)

    def children(self):
        return [Nesne(c) for c in self.acc if c is not None]

    def descendants(self):
        found = []
        stack = [self]
        while stack:
            n = stack.pop()
            found.append(n)
            stack.extend(reversed(n.children()))
        return found

    def find(self, name=None, role=None):
        for n in self.descendants():
            if (name is None or n.name == name) and (role is None or n.role == role):
                return n
        return None

    def actions(self):
        try:
            action = self.acc.queryAction()
        except NotImplementedError:
            return []
        return [action.getName(i) for i in range(action.nActions)]

    def do(self, name):
        action = self.acc.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        assert name in names, f"{self} has no action {name!r}: {names}"
        action.doAction(names.index(name))

    def text(self):
        t = self.acc.queryText()
        return t.getText(0, t.characterCount)

    def __eq__(self, other):
        return isinstance(other, Nesne) and self.acc == other.acc

    def __repr__(self):
        return f"<{self.role} {self.name!r}>"


class Okuyucu:
    """What a screen reader learns of the program: its windows and the focus events."""

    def __init__(self, pid=None):
        self.pid = pid  # given once the program has started
        self.focused = []  # every object that was reported focused, in order
        self._listener = lambda event: self._on_event(event)
        pyatspi.Registry.registerEventListener(self._listener, "object:state-changed:focused")

    def close(self):
        pyatspi.Registry.deregisterEventListener(self._listener, "object:state-changed:focused")

    def _on_event(self, event):
        if event.detail1 == 1 and event.source is not None:
            try:
                if event.source.get_process_id() != self.pid:
                    return
            except Exception:
                return
            self.focused.append(Nesne(event.source))

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return Nesne(app)
            except Exception:
                continue
        return None

    def wait_application(self, timeout=10):
        app = wait(self.application, timeout)
        assert app, "the program did not appear on the accessibility bus"
        return app

    def windows(self):
        app = self.application()
        return [w for w in app.children() if w.showing()] if app else []

    def window(self, role):
        """The shown window of a role ("frame" the main window, "dialog" the others),
        the one shown last if there are several."""
        found = [w for w in self.windows() if w.role == role]
        return found[-1] if found else None

    def last_focus(self):
        pump()
        return self.focused[-1] if self.focused else None

    def wait_focus(self, condition, timeout=5):
        """Waits for an object reported focused that `condition` accepts, and returns it."""
        start = 0
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            pump(0.05)
            for n in self.focused[start:]:
                if condition(n):
                    return n
        return None


class ErisimCase(unittest.TestCase):
    """Tests that read the program over AT-SPI: one desktop with its accessibility
    bus for the module, the program started afresh for each test."""

    @classmethod
    def setUpClass(cls):
        cls.d = Masaustu()
        try:
            erisimi_ac(cls.d)
        except Exception:
            cls.d.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.d.close()

    def setUp(self):
        # Listening before the program starts: it sends only the events that
        # someone listens to, and the first ones come as its window shows.
        self.r = Okuyucu()
        self.addCleanup(self.r.close)
        self.r.pid = self.d.start().pid
        self.addCleanup(self.d.stop)
        self.main = self.d.wait_window(TITLE)
        self.d.x("xdotool", "windowactivate", "--sync", str(self.main))
        self.app = self.r.wait_application()

    def dialog(self, timeout=5):
        """The dialog window now shown on top."""
        w = wait(lambda: self.r.window("dialog"), timeout)
        self.assertTrue(w, "no dialog is shown")
        return w
