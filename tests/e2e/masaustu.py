# SPDX-License-Identifier: GPL-3.0-or-later
"""A real X desktop for end-to-end tests: Xvfb with the openbox window manager,
the program started in it, and the user's hands (xdotool) and eyes (window
titles, geometry, hints and screenshots)."""

import os
import shutil
import subprocess
import tempfile
import time

PROGRAM = os.environ.get("CETVEL_PROGRAM", "")
SCREEN = (1280, 1024)


def _ere_escape(text):
    return "".join("\\" + c if c in ".[]()*+?{}|^$\\" else c for c in text)


def _run(*args, check=True, env=None, input=None):
    return subprocess.run(args, check=check, capture_output=True, text=True, env=env, input=input)


class Masaustu:
    """One Xvfb server with a window manager, private to a test. `dpi` sets
    the desktop's font resolution (Xft.dpi), which Qt scales its windows by;
    `monitors` splits the screen into monitors, each (x, y, width, height),
    the one numbered `primary` the primary one (None: no primary monitor);
    `wm=False` leaves the window manager out."""

    def __init__(self, size=SCREEN, dpi=None, monitors=None, primary=0, wm=True):
        self.size = size
        self.work = tempfile.mkdtemp(prefix="cetvel-e2e-")
        self.home = os.path.join(self.work, "home")  # the program's HOME: stays empty
        os.mkdir(self.home)
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{size[0]}x{size[1]}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.display = ":" + f.readline().strip()
        self.env = dict(os.environ, DISPLAY=self.display, HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_CACHE_HOME=os.path.join(self.home, ".cache"),
                        XDG_DATA_HOME=os.path.join(self.home, ".local", "share"),
                        XDG_RUNTIME_DIR=os.path.join(self.work, "runtime"), QT_QPA_PLATFORM="xcb")
        os.mkdir(self.env["XDG_RUNTIME_DIR"], 0o700)
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                     "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI"):
            self.env.pop(name, None)
        if dpi:
            self.x("xrdb", "-nocpp", "-merge", input=f"Xft.dpi: {dpi}\n", check=True)
        for i, (mx, my, mw, mh) in enumerate(monitors or []):
            name = ("*" if i == primary else "") + f"monitor{i}"  # a leading * marks the primary
            self.x("xrandr", "--setmonitor", name, f"{mw}/{mw // 4}x{mh}/{mh // 4}+{mx}+{my}",
                   "screen" if i == 0 else "none", check=True)
        self.wm = None
        if wm:
            self._start_wm()
        self._start_session_bus()

    def _start_wm(self):
        wm_home = os.path.join(self.work, "wm")  # openbox keeps a log in its own HOME
        os.mkdir(wm_home)
        wm_env = dict(self.env, HOME=wm_home, XDG_CACHE_HOME=os.path.join(wm_home, ".cache"),
                      XDG_CONFIG_HOME=os.path.join(wm_home, ".config"))
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=wm_env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._wait(lambda: "_NET_SUPPORTING_WM_CHECK" in self.x("xprop", "-root").stdout, 10)

    def _start_session_bus(self):
        """The desktop's own D-Bus session bus, as a desktop session has one; without it
        libdbus would launch a bus of its own and leave its address in HOME."""
        read_fd, write_fd = os.pipe()
        # The bus and the services it starts (the accessibility bus) keep their
        # files in a runtime folder of their own and their settings in memory.
        bus_env = dict(self.env, GSETTINGS_BACKEND="memory",
                       XDG_RUNTIME_DIR=os.path.join(self.work, "bus-runtime"))
        os.mkdir(bus_env["XDG_RUNTIME_DIR"], 0o700)
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_fd,
             "--address=unix:path=" + os.path.join(self.work, "session-bus")],
            pass_fds=(write_fd,), env=bus_env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = f.readline().strip()

    def close(self):
        self.stop()
        for p in (self.bus, self.wm, self.xvfb):
            if p is None:
                continue
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        shutil.rmtree(self.work, ignore_errors=True)

    def x(self, *args, check=False, input=None):
        return _run(*args, check=check, env=self.env, input=input)

    @staticmethod
    def _wait(condition, timeout, step=0.05):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(step)
        return condition()

    # --- the program -------------------------------------------------------

    def start(self, program=None, extra_env=None):
        env = dict(self.env, **(extra_env or {}))
        self.log = open(os.path.join(self.work, "program.log"), "w+")
        self.proc = subprocess.Popen([program or PROGRAM], env=env, cwd=self.work,
                                     stdout=self.log, stderr=subprocess.STDOUT)
        return self.proc

    def stop(self):
        """Ends the program if it still runs."""
        proc = getattr(self, "proc", None)
        if proc and proc.poll() is None:
            proc.kill()
            proc.wait()
        if getattr(self, "log", None):
            self.log.close()
            self.log = None

    def wait_exit(self, timeout=10):
        try:
            return self.proc.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    # --- windows -------------------------------------------------------------

    def windows(self, title=None):
        """Visible top-level client windows of the program, as ids."""
        pattern = "^" + _ere_escape(title) + "$" if title else "."
        out = self.x("xdotool", "search", "--onlyvisible", "--name", pattern).stdout.split()
        return [int(w) for w in out if self.mapped_client(int(w))]

    def mapped_client(self, wid):
        if self.wm is None:  # no window manager to set WM_STATE: a shown, managed-looking window
            out = self.x("xwininfo", "-id", str(wid)).stdout
            return "IsViewable" in out and "Override Redirect State: no" in out
        out = self.x("xprop", "-id", str(wid), "WM_STATE").stdout
        return "Normal" in out or "Iconic" in out

    def iconic(self, wid):
        return "Iconic" in self.x("xprop", "-id", str(wid), "WM_STATE").stdout

    def wait_window(self, title, timeout=10):
        found = self._wait(lambda: self.windows(title), timeout)
        assert found, f"no window titled {title!r}; windows: {self.titles()}"
        return found[0]

    def wait_gone(self, wid, timeout=5):
        return self._wait(lambda: wid not in self.windows(), timeout)

    def titles(self):
        return [self.title(w) for w in self.windows()]

    def title(self, wid):
        return self.x("xdotool", "getwindowname", str(wid)).stdout.rstrip("\n")

    def active(self):
        out = self.x("xdotool", "getactivewindow").stdout.strip()
        return int(out) if out else None

    def wait_active(self, wid, timeout=5):
        return self._wait(lambda: self.active() == wid, timeout)

    def geometry(self, wid):
        """Client area (x, y, width, height) on the screen; zeros for a window that has gone."""
        out = self.x("xwininfo", "-id", str(wid)).stdout
        val = dict.fromkeys(("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"), 0)
        for line in out.splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                if line.startswith(key + ":"):
                    val[key] = int(line.split(":")[1])
        return (val["Absolute upper-left X"], val["Absolute upper-left Y"], val["Width"], val["Height"])

    def frame(self, wid):
        """The window with the window manager's frame: (x, y, width, height)."""
        x, y, w, h = self.geometry(wid)
        left, right, top, bottom = self.frame_extents(wid)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def wait_settled(self, wid):
        """Waits until the window has its frame and has stopped moving: the
        program centres a window once more when its frame is known."""
        self._wait(lambda: self.frame_extents(wid) != (0, 0, 0, 0), 5)
        previous = None
        for _ in range(20):
            now = self.frame(wid)
            if now == previous:
                return
            previous = now
            time.sleep(0.1)

    def frame_extents(self, wid):
        out = self.x("xprop", "-id", str(wid), "_NET_FRAME_EXTENTS").stdout
        if "=" not in out:
            return (0, 0, 0, 0)
        return tuple(int(v) for v in out.split("=")[1].split(","))  # left, right, top, bottom

    def prop(self, wid, name):
        return self.x("xprop", "-id", str(wid), name).stdout

    # --- hands -------------------------------------------------------------

    def key(self, *keys, window=None):
        args = ["xdotool", "key", "--clearmodifiers"]
        if window:
            args += ["--window", str(window)]
        self.x(*args, *keys, check=True)

    def move_to(self, x, y):
        self.x("xdotool", "mousemove", "--sync", str(x), str(y), check=True)

    def click(self, x, y, button=1):
        self.move_to(x, y)
        self.x("xdotool", "click", str(button), check=True)

    def press(self, x, y, button=1):
        self.move_to(x, y)
        self.x("xdotool", "mousedown", str(button), check=True)

    def release(self, x, y, button=1):
        self.move_to(x, y)
        self.x("xdotool", "mouseup", str(button), check=True)

    def click_in(self, wid, x, y, button=1):
        gx, gy, _, _ = self.geometry(wid)
        self.click(gx + x, gy + y, button)

    def move_window(self, wid, x, y):
        self.x("xdotool", "windowmove", "--sync", str(wid), str(x), str(y), check=True)

    # --- eyes ----------------------------------------------------------------

    def screenshot(self):
        out = subprocess.run(["import", "-window", "root", "-depth", "8", "rgb:-"],
                             env=self.env, capture_output=True, check=True).stdout
        return Resim(out, *self.size)

    def save_screenshot(self, path):
        self.x("import", "-window", "root", path, check=True)


class Resim:
    """An RGB screenshot."""

    def __init__(self, data, width, height):
        self.data, self.width, self.height = data, width, height

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return "#%02X%02X%02X" % tuple(self.data[i:i + 3])

    def count(self, rect, colour):
        x0, y0, w, h = rect
        return sum(self.pixel(x, y) == colour for y in range(y0, y0 + h) for x in range(x0, x0 + w))
