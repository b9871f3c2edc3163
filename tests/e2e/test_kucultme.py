# SPDX-License-Identifier: GPL-3.0-or-later
"""A minimised or hidden modal window never leaves the table blocked: a click
or a key on the blocked window brings the modal one back, on top and with the
keyboard, and its Esc closes it."""

import sys
import unittest

from masaustu import Masaustu
from pencereler import HEADER_1A, HELIUM, IRON, LOGO, TITLE, ProgramCase

# (how it opens: a point of the main window, then keys; the window on top; the stack it makes)
MODALS = (
    ("card", IRON, (), "sabitf", ["cetvelf", "sabitf"]),
    ("class window", HEADER_1A, (), "grupf", ["cetvelf", "grupf"]),
    ("class window over the card", IRON, ("F5",), "grupf", ["cetvelf", "sabitf", "grupf"]),
    ("about window", LOGO, (), "AboutF", ["cetvelf", "AboutF"]),
)


class Kucultme(ProgramCase):
    def open(self, point, keys, name):
        self.d.click_in(self.main, *point)
        for key in keys:
            self.top("sabitf")
            self.d.key(key)
        wid = self.top(name)
        self.d.wait_settled(wid)
        return wid

    def test_each_modal_window_is_transient_for_its_opener(self):
        for label, point, keys, name, stack in MODALS:
            with self.subTest(label):
                wid = self.open(point, keys, name)
                owner = self.main
                if keys:  # the class window over the card belongs to the card
                    owner = [w for w in self.d.windows() if w not in (self.main, wid)][0]
                self.assertIn(f"window id # {hex(owner)}", self.d.prop(wid, "WM_TRANSIENT_FOR"))
                for _ in stack[1:]:
                    self.d.key("Escape")
                self.top("cetvelf")

    def test_after_minimising_a_click_on_a_cell_brings_the_modal_back_and_esc_closes_it(self):
        for label, point, keys, name, stack in MODALS:
            with self.subTest(label):
                wid = self.open(point, keys, name)
                self.d.x("xdotool", "windowminimize", "--sync", str(wid), check=True)
                self.d._wait(lambda: self.d.iconic(wid), 5)
                if self.d.iconic(self.main):
                    # The window manager minimised the table with it: a task bar brings the table back.
                    # Let it finish, as a user would, before clicking: openbox
                    # drops the focus on a click in its first moments.
                    self.d.x("xdotool", "windowactivate", str(self.main), check=True)
                    self.d._wait(lambda: not self.d.iconic(self.main) and not self.d.iconic(wid), 5)
                    self.d.wait_settled(self.main)
                    self.d.wait_settled(wid)
                self.d.click_in(self.main, *HELIUM)
                self.assertEqual(self.top(name), wid)
                self.assertFalse(self.d.iconic(wid))
                self.assertEqual(self.stack(), stack)
                self.d.key("Escape")
                self.wait_stack(stack[:-1])
                for _ in stack[2:]:
                    self.d.key("Escape")
                self.wait_stack(["cetvelf"])
                self.top("cetvelf")


class SahipsizMasaustu(unittest.TestCase):
    """No window manager to keep a modal window above its owner: the program
    itself brings it back."""

    CARD_TOOL_BAR = (600, 20)  # a point of the card's blue tool bar, clear of its buttons

    def setUp(self):
        self.d = Masaustu(wm=False)
        self.addCleanup(self.d.close)
        self.d.start()
        self.main = self.d.wait_window(TITLE)

    def focus(self):
        out = self.d.x("xdotool", "getwindowfocus").stdout.strip()
        return int(out) if out else None

    def card_on_top(self, card):
        x, y, _, _ = self.d.geometry(card)
        return self.d.screenshot().pixel(x + self.CARD_TOOL_BAR[0], y + self.CARD_TOOL_BAR[1]) == "#0070DF"

    def open_card_and_cover_it(self):
        self.d.click_in(self.main, *IRON)
        card = self.d._wait(lambda: [w for w in self.d.windows(TITLE) if w != self.main], 10)[0]
        self.assertTrue(self.d._wait(lambda: self.card_on_top(card), 5))
        self.d.x("xdotool", "windowraise", str(self.main), check=True)
        self.d.x("xdotool", "windowfocus", "--sync", str(self.main), check=True)
        self.assertTrue(self.d._wait(lambda: not self.card_on_top(card), 5), "the card is still on top")
        return card

    def assert_card_back_and_closing(self, card):
        self.assertTrue(self.d._wait(lambda: self.card_on_top(card), 5), "the card did not come back on top")
        self.assertTrue(self.d._wait(lambda: self.focus() == card, 5), "the card has not got the keyboard")
        self.d.key("Escape")
        self.assertTrue(self.d.wait_gone(card), "Esc did not close the card")
        self.assertEqual(self.d.windows(), [self.main])

    def test_a_click_on_the_covering_table_brings_the_card_back(self):
        card = self.open_card_and_cover_it()
        self.d.click_in(self.main, *HELIUM)
        self.assert_card_back_and_closing(card)

    def test_a_key_on_the_covering_table_brings_the_card_back(self):
        card = self.open_card_and_cover_it()
        self.d.key("space")
        self.assert_card_back_and_closing(card)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
