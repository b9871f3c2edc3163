# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures the program against a bare Qt Widgets window of the same size, both
started in turn under Xvfb with openbox, and prints the figures beside the
goals. Run through bench/run, which builds what this needs.

Everything is measured from outside the two programs:
- start-up: from starting the process to its window being mapped, and to
  every pixel of the window having been drawn (bench_probe watches the X
  server's DAMAGE reports);
- resident memory: VmRSS from /proc/PID/status once the window has idled;
- idle CPU: utime + stime from /proc/PID/stat over an idle period, with the
  main window alone and with the about window open (opened by clicking the
  logo, as a user does);
- what the animations redraw: every rectangle drawn into the windows while
  they idle, again from the DAMAGE reports.

Then the same counted in instructions under callgrind, which no machine's
speed changes:
- start-up: every instruction from the loader to the return of the first
  QBackingStore::flush, the one that shows the whole main window (callgrind
  dumps after each flush; the first dump holds all up to it);
- idle: instructions a second over an idle period, the instrumentation
  switched on (callgrind_control) a few seconds after the window is shown,
  with the main window alone and with the about window open;
- one view switch: the instructions from the Return that chooses a view in
  the list of "Renkler:" (opened with Alt+R beforehand, uncounted) until the
  repaint is over, the idle instructions of as long subtracted; once for the
  first trend view chosen (its table read then) and once for a second one;
- one step of the temperature in the states' view, 25 °C to 37 °C, counted
  the same way from the Return in the list of "Sıcaklık:" (Alt+S), and one
  of the year in the view "Bulunuş yılı", 1869 to 1900 ("Yıl:", Alt+Y).

Windows are found by their class, the program's file name, so that nothing
here spells the title and its version.
"""

import argparse
import glob
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from masaustu import Masaustu, SCREEN  # noqa: E402

MAIN_SIZE = (769, 479)
ABOUT_SIZE = (293, 274)
LOGO = (3, 367, 93, 80)                # in the main window
ABOUT_TEXT_AREA = (9, 103, 272, 99)    # the information panel's scrolling text, in the about window

GOAL_STARTUP_RATIO = 1.2
GOAL_MEMORY_ABOVE_MIB = 3
GOAL_IDLE_MAIN_PCT = 1.0
GOAL_IDLE_ABOUT_PCT = 2.0
GOAL_COUNTED_STARTUP_RATIO = 1.10
GOAL_COUNTED_IDLE_MAIN = 0.7e6      # instructions a second
GOAL_COUNTED_IDLE_ABOUT = 1.4e6
COUNT_SETTLE = 3.0    # s after the window shows before idle instructions are counted
COUNT_TIMEOUT = 120   # s for a start under callgrind
SWITCH_WAIT = 2.0     # s counted after the Return that chooses a view

SETTLE = 1.0          # s after the first paint before memory and CPU are read
START_TIMEOUT = 20    # s
START_ATTEMPTS = 3
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


class Olcer:
    """One X desktop, the probe, and the two programs to start in it."""

    def __init__(self, probe, idle):
        self.probe = probe
        self.idle = idle
        self.d = Masaustu()

    def close(self):
        self.d.close()

    def pointer_away(self):
        # Off every window, so that no tool tip comes up and the cursor draws nothing.
        # xdotool's --sync waits for a motion, which never comes where the pointer already is.
        corner = (SCREEN[0] - 1, SCREEN[1] - 1)
        where = self.d.x("xdotool", "getmouselocation", "--shell").stdout
        if f"X={corner[0]}\nY={corner[1]}\n" not in where:
            self.d.move_to(*corner)

    def start(self, program, size):
        """Starts `program`; returns the process, the ms to mapped and to painted, and the
        CPU ms it had used by then (read just after the paint). A start that the probe
        could not follow is made again, up to START_ATTEMPTS times."""
        for attempt in range(1, START_ATTEMPTS + 1):
            result = self._start_once(program, size)
            if result:
                return result
            print(f"{os.path.basename(program)}: start {attempt} not followed to its first paint"
                  + ("; starting again" if attempt < START_ATTEMPTS else ""), file=sys.stderr)
        raise RuntimeError(f"{program} showed no window of {size[0]}x{size[1]}")

    def _start_once(self, program, size):
        self.pointer_away()
        probe = subprocess.Popen([self.probe, "first-paint", window_class(program), str(size[0]), str(size[1]),
                                  str(START_TIMEOUT)],
                                 env=self.d.env, stdout=subprocess.PIPE, text=True)
        if probe.stdout.readline().strip() != "ready":
            raise RuntimeError("bench_probe did not start")
        t0 = time.monotonic_ns()
        proc = subprocess.Popen([program], env=self.d.env, cwd=self.d.work,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        out, _ = probe.communicate(timeout=START_TIMEOUT + 5)
        if probe.returncode != 0:
            proc.kill()
            proc.wait()
            return None
        startup_cpu = cpu_seconds(proc.pid) * 1000
        times = dict(line.split() for line in out.splitlines())
        self.moves = int(times["moves"])
        return proc, (int(times["mapped"]) - t0) / 1e6, (int(times["painted"]) - t0) / 1e6, startup_cpu

    def damage(self, program, seconds):
        """Starts watching the windows of `program`; call .communicate() for the report."""
        return subprocess.Popen([self.probe, "damage", window_class(program), str(seconds)],
                                env=self.d.env, stdout=subprocess.PIPE, text=True)

    def open_about(self, program, timeout=5):
        main = self.window(program, MAIN_SIZE)
        x, y, w, h = LOGO
        self.d.click_in(main, x + w // 2, y + h // 2)
        end = time.monotonic() + timeout
        about = self.window(program, ABOUT_SIZE)
        while not about and time.monotonic() < end:
            time.sleep(0.05)
            about = self.window(program, ABOUT_SIZE)
        self.pointer_away()
        return about

    def window(self, program, size):
        """The shown window of `program` with this client size, or None."""
        out = self.d.x("xdotool", "search", "--onlyvisible", "--classname",
                       "^" + window_class(program) + "$").stdout.split()
        for wid in map(int, out):
            if self.d.mapped_client(wid) and self.d.geometry(wid)[2:] == size:
                return wid
        return None

    def wait_window(self, program, size, timeout):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            wid = self.window(program, size)
            if wid:
                return wid
            time.sleep(0.1)
        raise RuntimeError(f"{program} showed no window of {size[0]}x{size[1]}")


def window_class(program):
    """The WM_CLASS Qt gives the windows of `program`: its file name."""
    return os.path.basename(program)


class Sayici:
    """Counts instructions under callgrind, on the desktop of an Olcer."""

    def __init__(self, olcer):
        self.o = olcer
        self.dir = tempfile.mkdtemp(prefix="cetvel-callgrind-")

    def close(self):
        shutil.rmtree(self.dir, ignore_errors=True)

    def _valgrind(self, program, name, *options):
        for old in glob.glob(os.path.join(self.dir, name + ".*")):
            os.remove(old)
        return subprocess.Popen(
            ["valgrind", "--tool=callgrind", f"--callgrind-out-file={self.dir}/{name}.%p",
             f"--vgdb-prefix={self.dir}/vgdb", *options, program],
            env=self.o.d.env, cwd=self.o.d.work, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _control(self, proc, *args):
        subprocess.run(["callgrind_control", f"--vgdb-prefix={self.dir}/vgdb", *args, str(proc.pid)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def _dump_total(self, proc, name, part, timeout=COUNT_TIMEOUT):
        """The instruction total of dump `part` of the process, once it is written whole."""
        path = os.path.join(self.dir, f"{name}.{proc.pid}.{part}")
        end = time.monotonic() + timeout
        while time.monotonic() < end and proc.poll() is None:
            if os.path.exists(path):
                with open(path) as f:
                    for line in f:
                        if line.startswith("totals:"):
                            return int(line.split()[1])
            time.sleep(0.05)
        raise RuntimeError(f"callgrind wrote no dump {part} for {proc.args[-1]}")

    @staticmethod
    def _end(proc):
        proc.kill()
        proc.wait()

    def startup(self, program):
        """Instructions from the loader to the return of the first flush of the main window."""
        self.o.pointer_away()
        proc = self._valgrind(program, "start", "--dump-after=QBackingStore::flush*", "--vgdb=no")
        try:
            return self._dump_total(proc, "start", 1)
        finally:
            self._end(proc)

    def _idle_rate(self, proc, part, seconds):
        """Instructions a second from now on for `seconds`; the counters are set to zero first."""
        self._control(proc, "--zero")
        time.sleep(seconds)
        self._control(proc, "--dump")
        return self._dump_total(proc, "idle", part) / seconds

    def idle(self, program, seconds, with_about):
        """Idle instructions a second: with the main window alone and, if asked, with the
        about window open. Instrumentation is off until the window has been shown."""
        self.o.pointer_away()
        proc = self._valgrind(program, "idle", "--instr-atstart=no")
        try:
            self.o.wait_window(program, MAIN_SIZE, COUNT_TIMEOUT)
            time.sleep(COUNT_SETTLE)
            self._control(proc, "--instr=on")
            main = self._idle_rate(proc, 1, seconds)
            if not with_about:
                return main, None
            if not self.o.open_about(program, timeout=30):
                return main, None
            time.sleep(COUNT_SETTLE)
            return main, self._idle_rate(proc, 2, seconds)
        finally:
            self._end(proc)

    def view_switches(self, program):
        """Instructions of choosing "Atom yarıçapı" after "Hal", then "İyonlaşma enerjisi",
        then, back in "Hal", 37 °C after 25 °C, then in "Bulunuş yılı" 1900 after 1869, each
        from the Return in the list to the end of the repaint, net of idling."""
        self.o.pointer_away()
        proc = self._valgrind(program, "switch", "--instr-atstart=no")
        try:
            main = self.o.wait_window(program, MAIN_SIZE, COUNT_TIMEOUT)
            self.o.d.x("xdotool", "windowactivate", "--sync", str(main))
            time.sleep(COUNT_SETTLE)
            self._control(proc, "--instr=on")
            idle = self._rate(proc, 1, SWITCH_WAIT)
            switches = []
            # Two trend views, then back to "Hal" (uncounted), then 37 °C.
            # Then the view "Bulunuş yılı", the list's last (uncounted), and 1900 after 1869.
            for part, opener, moves in ((2, "alt+r", ["Down"]), (3, "alt+r", ["Down"]), (0, "alt+r", ["Up", "Up"]),
                                        (4, "alt+s", ["Down"]), (0, "alt+r", ["Up"]), (5, "alt+y", ["Down"])):
                self.o.d.key(opener)
                time.sleep(COUNT_SETTLE)
                self.o.d.key(*moves)
                time.sleep(1.0)
                if not part:
                    self.o.d.key("Return")
                    time.sleep(SWITCH_WAIT)
                    continue
                self._control(proc, "--zero")
                self.o.d.key("Return")
                time.sleep(SWITCH_WAIT)
                self._control(proc, "--dump")
                switches.append(self._dump_total(proc, "switch", part) - idle * SWITCH_WAIT)
            return switches
        finally:
            self._end(proc)

    def _rate(self, proc, part, seconds):
        self._control(proc, "--zero")
        time.sleep(seconds)
        self._control(proc, "--dump")
        return self._dump_total(proc, "switch", part) / seconds


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    raise RuntimeError("no VmRSS")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS   # utime, stime


def idle_cpu_pct(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / seconds * 100


def parse_damage(text):
    """{(width, height): {(x, y, w, h): count}} from bench_probe damage."""
    windows, current = {}, None
    for line in text.splitlines():
        parts = line.split()
        if parts[0] == "window":
            current = windows.setdefault(tuple(int(v) for v in parts[2].split("x")), {})
        elif parts[0] == "rect":
            x, y, w, h, n = (int(v) for v in parts[1:])
            current[(x, y, w, h)] = current.get((x, y, w, h), 0) + n
    return windows


def inside(rect, area):
    x, y, w, h = rect
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + w <= ax + aw and y + h <= ay + ah


def describe_drawing(rects, seconds, area, area_name):
    if not rects:
        return "nothing drawn"
    count = sum(rects.values())
    biggest = max(rects, key=lambda r: r[2] * r[3])
    outside = [r for r in rects if not inside(r, area)]
    verdict = (f"only inside the {area_name}" if not outside
               else f"also outside the {area_name}: {', '.join(map(fmt_rect, outside[:4]))}")
    return (f"{count / seconds:.1f} rectangles/s, largest {fmt_rect(biggest)}; {verdict}")


def fmt_rect(r):
    return f"{r[2]}x{r[3]} at {r[0]},{r[1]}"


def record_start(o, results, proc, mapped, painted, cpu):
    """Start-up figures of one start, and the resident memory once it has settled."""
    time.sleep(SETTLE)
    results["mapped"].append(mapped)
    results["painted"].append(painted)
    results["startup_cpu"].append(cpu)
    results["rss"].append(rss_mib(proc.pid))
    results["moves"].append(o.moves)


def run_bare(o, program, results):
    proc, mapped, painted, cpu = o.start(program, MAIN_SIZE)
    try:
        record_start(o, results, proc, mapped, painted, cpu)
        results["idle_main"].append(idle_cpu_pct(proc.pid, o.idle))
    finally:
        proc.kill()
        proc.wait()


def run_program(o, program, results, watch_drawing):
    proc, mapped, painted, cpu = o.start(program, MAIN_SIZE)
    try:
        record_start(o, results, proc, mapped, painted, cpu)
        watch = o.damage(program, o.idle) if watch_drawing else None
        results["idle_main"].append(idle_cpu_pct(proc.pid, o.idle))
        if watch:
            results["drawing_main"] = parse_damage(watch.communicate()[0])
        if not o.open_about(program):
            results["about_missing"] = True
            return
        time.sleep(SETTLE)
        watch = o.damage(program, o.idle) if watch_drawing else None
        results["idle_about"].append(idle_cpu_pct(proc.pid, o.idle))
        if watch:
            results["drawing_about"] = parse_damage(watch.communicate()[0])
    finally:
        proc.kill()
        proc.wait()


def median(values):
    return statistics.median(values) if values else float("nan")


def spread(values, unit, digits=1):
    if not values:
        return "-"
    unit = f" {unit}" if unit else ""
    return f"{median(values):.{digits}f}{unit} ({min(values):.{digits}f}-{max(values):.{digits}f})"


def verdict(ok):
    return "within the goal" if ok else "OVER THE GOAL"


def report(prog, bare, runs, idle):
    print()
    print(f"Periyodik Cetvel against a bare Qt window with 114 push buttons, {runs} "
          f"run{'s' if runs != 1 else ''} each,")
    print(f"alternating; median (min-max); idle CPU over {idle:g} s, in % of one core. The first")
    print("full paint is the program's own: the drawing reported for a move of the window is left out.")
    print()
    rows = [
        ("moves of the window once mapped", spread(prog["moves"], "", 0), spread(bare["moves"], "", 0)),
        ("start-up to window mapped", spread(prog["mapped"], "ms"), spread(bare["mapped"], "ms")),
        ("start-up to first full paint", spread(prog["painted"], "ms"), spread(bare["painted"], "ms")),
        ("CPU used up to that paint", spread(prog["startup_cpu"], "ms", 0), spread(bare["startup_cpu"], "ms", 0)),
        ("resident memory (VmRSS)", spread(prog["rss"], "MiB"), spread(bare["rss"], "MiB")),
        ("idle CPU, main window", spread(prog["idle_main"], "%", 2), spread(bare["idle_main"], "%", 2)),
        ("idle CPU, about window open", spread(prog["idle_about"], "%", 2), "-"),
    ]
    print(f"{'':30} {'program':>28} {'bare window':>28}")
    for name, a, b in rows:
        print(f"{name:30} {a:>28} {b:>28}")
    print()

    ratio = median(prog["painted"]) / median(bare["painted"])
    above = median(prog["rss"]) - median(bare["rss"])
    print("Goals:")
    print(f"  start-up (to first full paint): {ratio:.2f} x the bare window, goal at most "
          f"{GOAL_STARTUP_RATIO:g} x: {verdict(ratio <= GOAL_STARTUP_RATIO)}")
    print(f"  resident memory: {above:+.1f} MiB against the bare window, goal at most "
          f"+{GOAL_MEMORY_ABOVE_MIB} MiB: {verdict(above <= GOAL_MEMORY_ABOVE_MIB)}")
    main_idle = median(prog["idle_main"])
    print(f"  idle CPU with the main window: {main_idle:.2f} %, goal below {GOAL_IDLE_MAIN_PCT:g} %: "
          f"{verdict(main_idle < GOAL_IDLE_MAIN_PCT)}")
    if prog.get("about_missing"):
        print("  idle CPU with the about window: not measured, the about window did not open")
    else:
        about_idle = median(prog["idle_about"])
        print(f"  idle CPU with the about window open: {about_idle:.2f} %, goal below "
              f"{GOAL_IDLE_ABOUT_PCT:g} %: {verdict(about_idle < GOAL_IDLE_ABOUT_PCT)}")
    print(f"  (CPU time is counted in ticks of {1000 / CLOCK_TICKS:g} ms: one tick over {idle:g} s "
          f"is {100 / CLOCK_TICKS / idle:.2f} %)")
    print()

    print(f"What the animations draw into the windows while idling (first run, {idle:g} s):")
    main = prog.get("drawing_main", {}).get(MAIN_SIZE, {})
    print(f"  main window alone: {describe_drawing(main, idle, LOGO, 'logo')}")
    if "drawing_about" in prog:
        about = prog["drawing_about"]
        print(f"  about window: {describe_drawing(about.get(ABOUT_SIZE, {}), idle, ABOUT_TEXT_AREA, 'scrolling text area')}")
        print(f"  main window behind it: {describe_drawing(about.get(MAIN_SIZE, {}), idle, LOGO, 'logo')}")


def count(o, args):
    """The counted figures of the program and of the bare window."""
    s = Sayici(o)
    counted = {}
    try:
        for name, program in (("program", args.program), ("bare", args.bare)):
            print(f"counting instructions: {os.path.basename(program)}", file=sys.stderr, flush=True)
            c = counted[name] = {"startup": [s.startup(program) for _ in range(args.counted_runs)]}
            c["idle_main"], c["idle_about"] = s.idle(program, args.idle, with_about=(name == "program"))
            c["switches"] = s.view_switches(program) if name == "program" else None
    finally:
        s.close()
    return counted["program"], counted["bare"]


def mega(value, digits=1):
    return "-" if value is None else f"{value / 1e6:.{digits}f} M"


def report_counted(prog, bare, runs, idle):
    print()
    print(f"Counted in instructions (callgrind): start-up the median (min-max) of {runs} "
          f"run{'s' if runs != 1 else ''} each, idle over {idle:g} s.")
    print()

    def startup(values):
        return f"{mega(median(values))} ({mega(min(values))}-{mega(max(values))})"

    rows = [
        ("instructions to first full paint", startup(prog["startup"]), startup(bare["startup"])),
        ("idle, main window", mega(prog["idle_main"], 2) + "/s", mega(bare["idle_main"], 2) + "/s"),
        ("idle, about window open", mega(prog["idle_about"], 2) + ("/s" if prog["idle_about"] is not None else ""),
         "-"),
    ]
    if prog.get("switches"):
        first, second, step, year = prog["switches"]
        rows += [("view switch, first trend view", mega(first, 2), "-"),
                 ("view switch, another trend view", mega(second, 2), "-"),
                 ("temperature step, 25 to 37 °C", mega(step, 2), "-"),
                 ("year step, 1869 to 1900", mega(year, 2), "-")]
    print(f"{'':34} {'program':>26} {'bare window':>26}")
    for name, a, b in rows:
        print(f"{name:34} {a:>26} {b:>26}")
    print()
    ratio = median(prog["startup"]) / median(bare["startup"])
    print("Goals:")
    print(f"  start-up instructions: {ratio:.2f} x the bare window, goal at most "
          f"{GOAL_COUNTED_STARTUP_RATIO:.2f} x: {verdict(ratio <= GOAL_COUNTED_STARTUP_RATIO)}")
    print(f"  idle instructions with the main window: {mega(prog['idle_main'], 2)}/s, goal at most "
          f"{mega(GOAL_COUNTED_IDLE_MAIN)}/s: {verdict(prog['idle_main'] <= GOAL_COUNTED_IDLE_MAIN)}")
    if prog["idle_about"] is None:
        print("  idle instructions with the about window: not counted, the about window did not open")
    else:
        print(f"  idle instructions with the about window open: {mega(prog['idle_about'], 2)}/s, goal at most "
              f"{mega(GOAL_COUNTED_IDLE_ABOUT)}/s: {verdict(prog['idle_about'] <= GOAL_COUNTED_IDLE_ABOUT)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--counted-runs", type=int, default=3,
                        help="start-ups of each counted under callgrind (0: count nothing)")
    parser.add_argument("--idle", type=float, default=10.0, help="seconds of idling per measure")
    args = parser.parse_args()
    for name in ("program", "bare", "probe"):
        setattr(args, name, os.path.abspath(getattr(args, name)))

    keys = ("mapped", "painted", "startup_cpu", "rss", "idle_main", "idle_about", "moves")
    prog = {k: [] for k in keys}
    bare = {k: [] for k in keys}
    o = Olcer(args.probe, args.idle)
    try:
        # One start of each first, not counted, so that both find the libraries in the page cache.
        for program in (args.bare, args.program):
            proc = o.start(program, MAIN_SIZE)[0]
            proc.kill()
            proc.wait()
        for i in range(args.runs):
            print(f"run {i + 1}/{args.runs}", file=sys.stderr, flush=True)
            order = [lambda: run_bare(o, args.bare, bare),
                     lambda: run_program(o, args.program, prog, watch_drawing=(i == 0))]
            for step in (order if i % 2 == 0 else order[::-1]):
                step()
        counted = count(o, args) if args.counted_runs > 0 else None
    finally:
        o.close()
    report(prog, bare, args.runs, args.idle)
    if counted:
        report_counted(*counted, args.counted_runs, args.idle)


if __name__ == "__main__":
    main()
