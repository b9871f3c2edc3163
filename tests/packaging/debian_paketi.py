# SPDX-License-Identifier: GPL-3.0-or-later
"""The Debian package as a distribution gets it: built with dpkg-buildpackage
from a clean clone of the committed tree (tests skipped: scripts/test runs
them), twice in two different folders, and then checked:

- both builds give the same bytes (binary and debug-symbol package);
- lintian finds nothing, pedantic and informational tags included;
- the program is hardened (PIE, stack protector, full RELRO, BIND_NOW, every
  compile fortified), carries no library search path and no debug sections,
  and its debug symbols are in the -dbgsym package;
- unpacked into a scratch root, the program starts under Xvfb with openbox
  and maps its main window, and Esc ends it with 0.

    python3 tests/packaging/debian_paketi.py [--once]

--once builds a single time and leaves out the comparison of two builds.
Run from scripts/test; needs dpkg-dev, debhelper, fakeroot, lintian,
devscripts (hardening-check) and what tests/e2e needs."""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "tests", "e2e"))

from masaustu import Masaustu  # noqa: E402

TITLE = "ZENTORA Ardelio - Periyodik Cetvel s1.01"
JOBS = os.environ.get("CETVEL_JOBS", "6")


def run(*args, cwd=None, env=None, check=True):
    return subprocess.run(args, cwd=cwd, env=env, check=check, capture_output=True, text=True)


PACKAGE = run("dpkg-parsechangelog", "-l", os.path.join(REPO, "debian", "changelog"), "-S", "Source").stdout.strip()
VERSION = run("dpkg-parsechangelog", "-l", os.path.join(REPO, "debian", "changelog"), "-S", "Version").stdout.strip()
ARCH = run("dpkg", "--print-architecture").stdout.strip()
BINARY = f"{PACKAGE}_{VERSION}_{ARCH}.deb"
DBGSYM = f"{PACKAGE}-dbgsym_{VERSION}_{ARCH}.deb"


def build(folder):
    """Clones the committed tree into `folder` and builds the packages there;
    returns the folder that holds the results."""
    commit = run("git", "-C", REPO, "rev-parse", "HEAD").stdout.strip()
    source = os.path.join(folder, PACKAGE)
    run("git", "clone", "--quiet", "--no-checkout", REPO, source)
    run("git", "-C", source, "checkout", "--quiet", "--detach", commit)
    env = dict(os.environ, DEB_BUILD_OPTIONS=f"nocheck parallel={JOBS}")
    out = subprocess.run(["dpkg-buildpackage", "-us", "-uc"], cwd=source, env=env,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    with open(os.path.join(folder, "build.log"), "w") as log:
        log.write(out.stdout)
    if out.returncode != 0:
        raise RuntimeError(f"dpkg-buildpackage failed ({out.returncode}):\n" + out.stdout[-4000:])
    return folder


def debs(folder):
    return {os.path.basename(p): p for p in glob.glob(os.path.join(folder, "*.deb"))}


def members(deb):
    """Each file of a .deb with its checksum, for telling where two differ."""
    with tempfile.TemporaryDirectory() as root:
        run("dpkg-deb", "-R", deb, root)
        return run("sh", "-c", "find . -type f | sort | xargs sha256sum", cwd=root).stdout


class Paket(unittest.TestCase):
    once = False

    @classmethod
    def setUpClass(cls):
        cls.work = tempfile.mkdtemp(prefix="cetvel-deb-")
        cls.first = build(os.path.join(cls.work, "a"))
        os.makedirs(os.path.join(cls.work, "ikinci", "yer"))
        cls.second = None if cls.once else build(os.path.join(cls.work, "ikinci", "yer"))
        cls.root = os.path.join(cls.work, "kok")
        run("dpkg-deb", "-x", debs(cls.first)[BINARY], cls.root)
        cls.program = os.path.join(cls.root, "usr", "bin", PACKAGE)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work, ignore_errors=True)

    def test_source_binary_and_debug_packages(self):
        files = sorted(os.path.basename(p) for p in glob.glob(os.path.join(self.first, f"{PACKAGE}_*"))
                       + glob.glob(os.path.join(self.first, f"{PACKAGE}-dbgsym_*")))
        self.assertEqual(files, sorted([
            DBGSYM, BINARY, f"{PACKAGE}_{VERSION}.dsc", f"{PACKAGE}_{VERSION}.tar.xz",
            f"{PACKAGE}_{VERSION}_{ARCH}.buildinfo", f"{PACKAGE}_{VERSION}_{ARCH}.changes",
        ]))

    def test_two_builds_in_two_folders_are_the_same(self):
        if self.once:
            self.skipTest("built once (--once)")
        first, second = debs(self.first), debs(self.second)
        self.assertEqual(sorted(first), sorted(second))
        for name in first:
            with self.subTest(name):
                with open(first[name], "rb") as a, open(second[name], "rb") as b:
                    same = a.read() == b.read()
                if not same:
                    self.assertEqual(members(first[name]), members(second[name]))
                self.assertTrue(same, "the packages differ, though not in a file (in their metadata)")

    def test_lintian_finds_nothing(self):
        changes = glob.glob(os.path.join(self.first, "*.changes"))[0]
        out = run("lintian", "--pedantic", "--display-info", "--display-experimental", changes, check=False)
        tags = [line for line in out.stdout.splitlines() if re.match(r"^[EWIPXOC]: ", line)]
        self.assertEqual(tags, [])
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)

    def test_hardened(self):
        # Fortification shows in a binary only where a call's buffer size is
        # known at compile time; the compile commands show it always (below).
        out = run("hardening-check", "--nofortify", "--nocfprotection", self.program, check=False)
        self.assertEqual(out.returncode, 0, out.stdout + out.stderr)
        dynamic = run("readelf", "--dynamic", "--wide", self.program).stdout
        self.assertRegex(dynamic, r"\(FLAGS_1\)\s+Flags: NOW PIE")
        self.assertNotRegex(dynamic, r"\((RPATH|RUNPATH)\)")
        with open(os.path.join(self.first, "build.log")) as log:
            compiles = [line for line in log if re.search(r"\s-c\s\S+\.cpp$", line.rstrip())]
        self.assertTrue(compiles, "the build log shows no compile command")
        for flag in ("-O2", "-D_FORTIFY_SOURCE=2", "-fstack-protector-strong"):
            with self.subTest(flag):
                self.assertEqual([c for c in compiles if flag not in c.split()], [])

    def test_debug_symbols_are_in_the_dbgsym_package(self):
        sections = run("readelf", "--section-headers", "--wide", self.program).stdout
        self.assertNotIn(".debug_info", sections)
        self.assertIn(".gnu_debuglink", sections)
        build_id = re.search(r"Build ID: ([0-9a-f]+)", run("readelf", "--notes", self.program).stdout).group(1)
        listing = run("dpkg-deb", "-c", debs(self.first)[DBGSYM]).stdout
        self.assertIn(f"./usr/lib/debug/.build-id/{build_id[:2]}/{build_id[2:]}.debug", listing)

    def test_unpacked_program_shows_its_window(self):
        desktop = Masaustu()
        self.addCleanup(desktop.close)
        desktop.start(self.program)
        main = desktop.wait_window(TITLE)
        self.assertEqual(desktop.geometry(main)[2:], (769, 479))
        desktop.x("xdotool", "windowactivate", "--sync", str(main))
        desktop.key("Escape")
        self.assertEqual(desktop.wait_exit(), 0)


if __name__ == "__main__":
    Paket.once = "--once" in sys.argv[1:]
    unittest.main(argv=sys.argv[:1], verbosity=2)
