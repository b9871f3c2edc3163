# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up and end: the main window as a user first sees it, and the ways to end the program."""

import os
import subprocess
import sys
import unittest

from masaustu import Masaustu, SCREEN
from pencereler import IRON, HELIUM, LOGO, cell

TITLE = "ZENTORA Ardelio - Periyodik Cetvel s1.01"
ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
# The window icon's pictures, in the order the window manager is handed them.
ICON_PICTURES = ["MAINICON.png"] + [f"simge/{n}x{n}.png" for n in (16, 22, 24, 48, 64, 128)]


def png_argb(path):
    """(width, height, pixels as 0xAARRGGBB) of a PNG, read by ImageMagick."""
    size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True, check=True, text=True)
    width, height = map(int, size.stdout.split())
    rgba = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True, check=True).stdout
    pixels = [rgba[i + 3] << 24 | rgba[i] << 16 | rgba[i + 1] << 8 | rgba[i + 2] for i in range(0, len(rgba), 4)]
    return width, height, pixels


def net_wm_icons(text):
    """The pictures of an xprop -notype 32c _NET_WM_ICON answer, as png_argb gives them."""
    numbers = [int(n) for n in text.split("=", 1)[1].split(",")]
    pictures = []
    while numbers:
        width, height = numbers[:2]
        pictures.append((width, height, numbers[2:2 + width * height]))
        numbers = numbers[2 + width * height:]
    return pictures


class Baslangic(unittest.TestCase):
    def setUp(self):
        self.d = Masaustu()
        self.addCleanup(self.d.close)
        self.d.start()
        self.main = self.d.wait_window(TITLE)

    def test_main_window_comes_up_centred_with_its_title_and_size(self):
        x, y, w, h = self.d.geometry(self.main)
        self.assertEqual((w, h), (769, 479))
        left, right, top, bottom = self.d.frame_extents(self.main)
        self.assertEqual(x - left, (SCREEN[0] - (w + left + right)) // 2)
        self.assertEqual(y - top, (SCREEN[1] - (h + top + bottom)) // 2)
        self.assertEqual(self.d.titles(), [TITLE])

    def test_what_the_main_window_shows(self):
        x, y, _, _ = self.d.geometry(self.main)
        shot = self.d.screenshot()
        # Tiles: 2 px of the state colour around a cell; white where no cell is.
        for (cx, cy), colour in ((IRON, "#0000A0"), (HELIUM, "#FF0000"), (cell(2, 4), "#0000A0"),
                                 (cell(12, 6), "#00BF00"), (cell(5, 7), "#FF6AFF"), (cell(8, 2), "#FFFFFF")):
            self.assertEqual(shot.pixel(x + cx - 18, y + cy - 18), colour, (cx, cy))
        self.assertEqual(shot.pixel(x + 400, y + 5), "#9DCEFF", "title panel")
        # The logo turns: its pixels change from one screenshot to the next.
        lx, ly = x + LOGO[0] - 46, y + LOGO[1] - 40
        def logo(image):
            return [image.pixel(lx + i, ly + j) for j in range(0, 80, 2) for i in range(0, 93, 2)]
        first = logo(shot)
        self.d._wait(lambda: logo(self.d.screenshot()) != first, 3, 0.1)
        self.assertNotEqual(logo(self.d.screenshot()), first, "the logo does not move")

    def test_fixed_size_and_no_maximise(self):
        actions = self.d.prop(self.main, "_NET_WM_ALLOWED_ACTIONS")
        self.assertIn("_NET_WM_ACTION_MINIMIZE", actions)
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertNotIn("MAXIMIZE", actions)
        self.assertNotIn("_NET_WM_ACTION_RESIZE", actions)
        hints = self.d.prop(self.main, "WM_NORMAL_HINTS")
        self.assertIn("minimum size: 769 by 479", hints)
        self.assertIn("maximum size: 769 by 479", hints)

    def test_the_window_manager_gets_the_icon_at_each_size(self):
        answer = self.d.x("xprop", "-id", str(self.main), "-notype", "32c", "_NET_WM_ICON").stdout
        expected = [png_argb(os.path.join(ASSETS, name)) for name in ICON_PICTURES]
        got = net_wm_icons(answer)
        self.assertEqual([p[:2] for p in got], [p[:2] for p in expected])
        for name, picture, wanted in zip(ICON_PICTURES, got, expected):
            self.assertTrue(picture == wanted, f"{name}: the window icon's pixels differ from the PNG's")

    def test_minimise_and_restore_keeps_the_title(self):
        self.d.x("xdotool", "windowminimize", "--sync", str(self.main), check=True)
        self.d.x("xdotool", "windowactivate", "--sync", str(self.main), check=True)
        self.assertEqual(self.d.wait_window(TITLE), self.main)
        self.assertEqual(self.d.title(self.main), TITLE)

    def test_escape_ends_the_program_with_zero(self):
        self.d.x("xdotool", "windowactivate", "--sync", str(self.main))
        self.d.key("Escape")
        self.assertEqual(self.d.wait_exit(), 0)

    def test_close_box_ends_the_program_with_zero(self):
        # The title bar's close box sends WM_DELETE_WINDOW, as xdotool's windowquit does not;
        # press it where openbox draws it: the right end of the title bar.
        x, y, w, _ = self.d.geometry(self.main)
        _, right, top, _ = self.d.frame_extents(self.main)
        self.d.click(x + w + right - 9, y - top // 2)
        self.assertEqual(self.d.wait_exit(), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
