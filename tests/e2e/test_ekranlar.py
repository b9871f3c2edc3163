# SPDX-License-Identifier: GPL-3.0-or-later
"""Screens of a school: two monitors side by side (a teacher's screen and a
projector), small screens and scaled ones. Every window lies inside one
screen, and the whole main window is visible wherever it fits at all."""

import sys
import unittest

from masaustu import Masaustu
from pencereler import IRON, LOGO, TITLE

LEFT, RIGHT = (0, 0, 1280, 1024), (1280, 0, 1280, 1024)
SIDE_BY_SIDE = (2560, 1024)


def inside(outer, inner):
    ox, oy, ow, oh = outer
    x, y, w, h = inner
    return ox <= x and oy <= y and x + w <= ox + ow and y + h <= oy + oh


class EkranCase(unittest.TestCase):
    def desktop(self, **settings):
        self.d = Masaustu(**settings)
        self.addCleanup(self.d.close)

    def start(self):
        self.d.start()
        self.main = self.d.wait_window(TITLE)
        self.d.x("xdotool", "windowactivate", "--sync", str(self.main))
        self.d.wait_settled(self.main)
        return self.main

    def opened(self, opener_in_main=None, key=None, timeout=10):
        """Opens a window from the one on top and returns it once it is framed."""
        before = set(self.d.windows())
        if key:
            self.d.key(key)
        else:
            scale = self.d.geometry(self.main)[2] / 769
            self.d.click_in(self.main, round(opener_in_main[0] * scale), round(opener_in_main[1] * scale))
        new = self.d._wait(lambda: set(self.d.windows()) - before, timeout)
        self.assertTrue(new, "no window came up")
        wid = new.pop()
        self.d.wait_settled(wid)
        return wid

    def assert_centred_in(self, screen, wid):
        x, y, w, h = self.d.frame(wid)
        sx, sy, sw, sh = screen
        self.assertTrue(inside(screen, (x, y, w, h)), (screen, (x, y, w, h)))
        self.assertLessEqual(abs((x - sx) - (sw - w) // 2), 1)
        self.assertLessEqual(abs((y - sy) - (sh - h) // 2), 1)


class IkiEkran(EkranCase):
    def test_each_window_opens_centred_on_the_screen_of_its_opener(self):
        self.desktop(size=SIDE_BY_SIDE, monitors=[LEFT, RIGHT])
        main = self.start()
        self.assert_centred_in(LEFT, main)
        card = self.opened(IRON)
        self.assert_centred_in(LEFT, card)
        card_place = self.d.geometry(card)[:2]
        self.assert_centred_in(LEFT, self.opened(key="F5"))
        self.d.key("Escape")
        self.d.key("Escape")
        self.d.wait_gone(card)

        # The teacher drags the table to the projector: a window not shown
        # before opens there; one shown before comes back where it was left.
        self.d.move_window(main, 1280 + 200, 100)
        self.d._wait(lambda: inside(RIGHT, self.d.frame(main)), 5)
        self.assert_centred_in(RIGHT, self.opened(LOGO))
        self.d.key("Escape")
        card = self.opened(IRON)
        self.assertEqual(self.d.geometry(card)[:2], card_place)

    def test_the_main_window_opens_on_the_primary_screen(self):
        self.desktop(size=SIDE_BY_SIDE, monitors=[LEFT, RIGHT], primary=1)
        self.assert_centred_in(RIGHT, self.start())

    def test_without_a_primary_screen_the_main_window_opens_under_the_pointer(self):
        for screen in (RIGHT, LEFT):
            with self.subTest(screen=screen):
                self.desktop(size=SIDE_BY_SIDE, monitors=[LEFT, RIGHT], primary=None)
                self.d.move_to(screen[0] + 600, 500)
                self.assert_centred_in(screen, self.start())
                self.d.close()


class KucukEkran(EkranCase):
    def test_the_whole_main_window_is_visible(self):
        for size, dpi in (((1280, 720), 144), ((1024, 600), None), ((1366, 768), 144), ((1280, 1024), 192)):
            with self.subTest(size=size, dpi=dpi):
                self.desktop(size=size, dpi=dpi)
                main = self.start()
                self.assert_centred_in((0, 0) + size, main)
                _, _, w, h = self.d.geometry(main)
                self.assertGreaterEqual((w, h), (769, 479))
                if dpi:
                    self.assertGreater(w, 769, "a scaled screen shows the table scaled")
                self.assertAlmostEqual(w / h, 769 / 479, delta=0.01)
                # The modal windows take the same scale.
                card = self.opened(IRON)
                self.assertAlmostEqual(self.d.geometry(card)[2] / 641, w / 769, delta=0.01)
                self.d.close()

    def test_a_screen_too_small_shows_the_start_of_the_table(self):
        self.desktop(size=(640, 480))
        main = self.start()
        self.assertEqual(self.d.frame(main)[:2], (0, 0))
        self.assertEqual(self.d.geometry(main)[2:], (769, 479))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
