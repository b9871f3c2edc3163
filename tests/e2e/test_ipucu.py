# SPDX-License-Identifier: GPL-3.0-or-later
"""Tool-tip timing as a user sees it: a tip half a second after the pointer comes to rest, for two and a half seconds.
Timed against the wall clock, so ctest runs this file alone."""

import sys
import time
import unittest

from pencereler import IRON, ProgramCase


class IpucuZamani(ProgramCase):
    def tooltips(self):
        """Windows shown since the pointer came to the cell: the tip (one quick query a poll)."""
        out = self.d.x("xdotool", "search", "--onlyvisible", "--name", "").stdout.split()
        return [w for w in out if w not in self.before]

    def test_tip_after_half_a_second_for_two_and_a_half(self):
        gx, gy, _, _ = self.d.geometry(self.main)
        self.d.move_to(gx + 5, gy + 300)
        time.sleep(0.3)
        self.before = set(self.d.x("xdotool", "search", "--onlyvisible", "--name", "").stdout.split())
        self.d.move_to(gx + IRON[0], gy + IRON[1])
        rest = time.monotonic()
        time.sleep(0.3)
        self.assertEqual(self.tooltips(), [], "a tip within 300 ms")
        self.d._wait(lambda: self.tooltips(), 1.0, 0.005)
        shown = time.monotonic()
        print(f"tip {shown - rest:.3f} s after the pointer came to rest", file=sys.stderr)
        self.assertTrue(self.tooltips(), "no tip")
        self.assertLess(shown - rest, 0.75)
        time.sleep(max(0.0, 2.0 - (time.monotonic() - shown)))
        self.assertTrue(self.tooltips(), "the tip went before 2 s")
        self.d._wait(lambda: not self.tooltips(), 1.5, 0.005)
        self.assertEqual(self.tooltips(), [], "the tip is still up after 3.5 s")
        self.assertGreater(time.monotonic() - shown, 2.3)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
