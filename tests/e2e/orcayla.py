# SPDX-License-Identifier: GPL-3.0-or-later
"""The Orca screen reader run on a test desktop, to hear the program as a blind
student hears it: every utterance Orca makes is read back from its debug log.

Orca runs silent (no speech synthesiser) and speaks Turkish. Its log is opened
line-buffered by a small launcher, since Orca itself never flushes it. Only
one Orca per user can run: `Orca.close` always ends the one it started, and
it dies with the process that started it."""

import ctypes
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
import unittest

from erisim import erisim_veriyolu
from masaustu import Masaustu
from pencereler import TITLE

ORCA = shutil.which("orca")

# Runs Orca's own main() with its debug log opened line-buffered.
_LAUNCHER = """
import builtins, runpy, sys
orca = runpy.run_path(sys.argv[1], run_name="orca_launcher")
main = orca["main"]
main.__globals__["open"] = lambda path, mode="r": builtins.open(path, mode, buffering=1)
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(main())
"""

_SETTINGS = {
    "enableSpeech": True,
    "speechServerFactory": None,  # no speech-dispatcher: the log is enough
    "enableBraille": False,
    "enableBrailleMonitor": False,
    "enableSound": False,
    "enableTutorialMessages": False,
    "firstStart": False,
}

# "HH:MM:SS.ffffff - " begins an entry; an utterance of several lines goes on
# in lines indented as far.
_ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
_INDENT = " " * 18
_UTTERANCE = re.compile(r"^SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{[^{}]*\})?$", re.DOTALL)


def baska_orca_var():
    """Whether an Orca of this user already runs (a second one would exit)."""
    return subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                          capture_output=True).returncode == 0


def _python_of(script):
    """The interpreter a script names on its first line: Orca runs on the
    system's Python, which has its modules."""
    with open(script) as f:
        first = f.readline()
    return first[2:].split()[0] if first.startswith("#!") else "python3"


def _die_with_parent():
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def _utterances(lines):
    entry = None
    for line in lines:
        line = line.rstrip("\n")
        if entry is not None and line.startswith(_INDENT):
            entry += "\n" + line[len(_INDENT):]
            continue
        if entry is not None:
            m = _UTTERANCE.match(entry)
            if m:
                yield m.group(1)
        entry = line[_ENTRY.match(line).end():] if _ENTRY.match(line) else None
    if entry is not None and _UTTERANCE.match(entry):
        yield _UTTERANCE.match(entry).group(1)


class Orca:
    """One Orca on the desktop `masaustu`, whose accessibility bus is at `address`."""

    def __init__(self, masaustu, address):
        folder = os.path.join(masaustu.work, "orca")
        prefs = os.path.join(folder, "prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": _SETTINGS, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"]}}}, f)
        home = os.path.join(folder, "home")
        env = dict(masaustu.env, AT_SPI_BUS_ADDRESS=address, GSETTINGS_BACKEND="memory",
                   LANGUAGE="tr", HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"),
                   XDG_DATA_HOME=os.path.join(home, ".local", "share"))
        self.log_path = os.path.join(folder, "debug.log")
        self.proc = subprocess.Popen(
            [_python_of(ORCA), "-c", _LAUNCHER, ORCA, "-u", prefs, "--debug-file", self.log_path],
            env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=_die_with_parent)

    def close(self, grace=2):
        """Ends Orca: an idle Orca does not answer SIGTERM, so SIGKILL follows."""
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(grace)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()

    def said(self):
        """Everything Orca has said so far, utterance by utterance."""
        try:
            with open(self.log_path, encoding="utf-8", errors="replace") as f:
                return list(_utterances(f))
        except FileNotFoundError:
            return []

    def wait_said(self, condition, since=0, timeout=5):
        """The index of the first utterance from `since` on that `condition`
        accepts, once Orca has said it; None if it has not within `timeout`."""
        end = time.monotonic() + timeout
        while True:
            said = self.said()
            for i in range(since, len(said)):
                if condition(said[i]):
                    return i
            if time.monotonic() >= end or self.proc.poll() is not None:
                return None
            time.sleep(0.05)


def sans_stop(utterance):
    """An utterance without its closing full stop: Orca adds one only when a
    pause follows, and whether one follows a window's title depends on the
    order in which the window's events reach it."""
    return utterance[:-1] if utterance.endswith(".") else utterance


@unittest.skipUnless(ORCA, "Orca is not installed (Debian package orca): the program is not listened to")
class OrcaTestCase(unittest.TestCase):
    """Tests that listen to the program: one desktop and one Orca for the
    class, the program started afresh for each test, which begins once Orca
    has named hydrogen, where the keyboard cursor starts. CETVEL_ORCA_DOKUMU
    set prints all Orca said at the end."""

    @classmethod
    def setUpClass(cls):
        if baska_orca_var():
            raise unittest.SkipTest("another Orca of this user is running, and only one can run at a time")
        cls.d = Masaustu()
        try:
            cls.orca = Orca(cls.d, erisim_veriyolu(cls.d))
        except Exception:
            cls.d.close()
            raise
        if cls.orca.wait_said(lambda s: s == "Ekran okuyucusu açık.", timeout=30) is None:
            cls.tearDownClass()
            raise AssertionError("Orca did not start")

    @classmethod
    def tearDownClass(cls):
        if os.environ.get("CETVEL_ORCA_DOKUMU"):
            print("\n".join(cls.orca.said()), file=sys.stderr)
        cls.orca.close()
        cls.d.close()

    def setUp(self):
        self.mark = len(self.orca.said())
        self.d.start()
        self.addCleanup(self.d.stop)
        self.main = self.d.wait_window(TITLE)
        self.d.x("xdotool", "windowactivate", "--sync", str(self.main))
        self.hear("1 H düğme.", timeout=10)

    def hear(self, utterance, timeout=5):
        """Waits until Orca says `utterance` (after what was heard last), or an
        utterance that `utterance` accepts, and returns where; a full stop at
        the end does not count."""
        accepts = utterance if callable(utterance) else lambda s: sans_stop(s) == sans_stop(utterance)
        found = self.orca.wait_said(accepts, self.mark, timeout)
        self.assertIsNotNone(found, f"Orca did not say {utterance!r}; it said {self.orca.said()[self.mark:]}")
        self.mark = found + 1
        return found

    def press(self, *keys):
        for key in keys:
            self.d.key(key)

    def type(self, text):
        time.sleep(1.2)  # a pause starts a new search
        self.press(*text)
