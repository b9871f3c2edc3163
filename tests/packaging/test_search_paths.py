# SPDX-License-Identifier: GPL-3.0-or-later
"""No executable looks for libraries in a folder that depends on where it is
started or where it lies: every RPATH/RUNPATH entry of the build tree's and the
installed tree's executables is an absolute folder (or there is none)."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

BUILD_DIR = os.environ.get("CETVEL_BUILD_DIR", "")
PROGRAM = os.environ.get("CETVEL_PROGRAM", "")
COMPILER = os.environ.get("CETVEL_CXX", "c++")


def search_paths(path):
    """The RPATH and RUNPATH entries of an ELF file, in order; None for a file that is not ELF."""
    out = subprocess.run(["readelf", "-d", "-W", path], capture_output=True, text=True)
    if out.returncode != 0:
        return None
    entries = []
    for line in out.stdout.splitlines():
        if "(RPATH)" in line or "(RUNPATH)" in line:
            value = line.split("[", 1)[1].rsplit("]", 1)[0]
            entries += value.split(":")
    return entries


def bad_entries(entries):
    return [e for e in entries if not e.startswith("/") or "$ORIGIN" in e or "${ORIGIN}" in e]


def executables(root):
    for folder, dirs, files in os.walk(root):
        dirs[:] = [d for d in dirs if d not in ("CMakeFiles", ".rcc")]
        for name in files:
            path = os.path.join(folder, name)
            if os.access(path, os.X_OK) and not os.path.islink(path):
                with open(path, "rb") as f:
                    if f.read(4) == b"\x7fELF":
                        yield path


class Checker(unittest.TestCase):
    """The check itself, on small programs linked with each kind of search path."""

    def setUp(self):
        self.work = tempfile.mkdtemp(prefix="cetvel-rpath-")
        self.addCleanup(shutil.rmtree, self.work, ignore_errors=True)
        self.source = os.path.join(self.work, "bos.cpp")
        with open(self.source, "w") as f:
            f.write("int main() { return 0; }\n")

    def link(self, rpath, runpath=True):
        out = os.path.join(self.work, "bos")
        tag = "--enable-new-dtags" if runpath else "--disable-new-dtags"
        subprocess.run([COMPILER, self.source, "-o", out, f"-Wl,{tag}", f"-Wl,-rpath,{rpath}"], check=True)
        return search_paths(out)

    def test_each_kind_of_entry(self):
        cases = [
            ("::", True), ("lib", True), ("./lib", True), ("$ORIGIN", True), ("$ORIGIN/../lib", True),
            ("/usr/lib/x86_64-linux-gnu:", True), ("/opt/qt6/lib", False), ("/usr/lib:/opt/qt6/lib", False),
        ]
        for rpath, bad in cases:
            for runpath in (True, False):
                with self.subTest(rpath=rpath, runpath=runpath):
                    entries = self.link(rpath, runpath)
                    self.assertTrue(entries)
                    self.assertEqual(bool(bad_entries(entries)), bad, entries)


class Program(unittest.TestCase):
    def assert_absolute_only(self, root):
        found = list(executables(root))
        self.assertTrue(found, f"no executable under {root}")
        faults = {os.path.relpath(p, root): bad_entries(search_paths(p)) for p in found}
        self.assertEqual({p: e for p, e in faults.items() if e}, {})

    def test_build_tree(self):
        self.assert_absolute_only(BUILD_DIR)

    def test_installed_tree(self):
        root = tempfile.mkdtemp(prefix="cetvel-install-")
        self.addCleanup(shutil.rmtree, root, ignore_errors=True)
        subprocess.run(["cmake", "--install", BUILD_DIR, "--prefix", os.path.join(root, "usr")],
                       check=True, capture_output=True)
        self.assert_absolute_only(root)

    def test_libraries_in_the_current_folder_are_not_loaded(self):
        # Empty files named like the libraries the program needs, where it is
        # started: the loader must pass them by and find the system's.
        work = tempfile.mkdtemp(prefix="cetvel-cwd-")
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        for name in ("libQt6Core.so.6", "libQt6Gui.so.6", "libQt6Widgets.so.6", "libgif.so.7", "libc.so.6"):
            open(os.path.join(work, name), "w").close()
        env = dict(os.environ, LD_TRACE_LOADED_OBJECTS="1")
        env.pop("LD_LIBRARY_PATH", None)
        out = subprocess.run([PROGRAM], cwd=work, env=env, capture_output=True, text=True)
        self.assertEqual(out.returncode, 0, out.stderr)
        self.assertIn("libQt6Core.so.6 => /", out.stdout)
        self.assertNotIn(work, out.stdout + out.stderr)
        self.assertNotIn("=> lib", out.stdout)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
