# SPDX-License-Identifier: GPL-3.0-or-later
"""The class window of 1A shows its text from the first paragraph, on its first
display and again after the user has read to the end, as the pixels of its
text area (text and scroll bar) show."""

import time
import unittest

from pencereler import HEADER_1A, ProgramCase

TEXT_AREA = (88, 97, 377, 241)  # Memo1, scroll bar included
CARET_COLUMNS = 10              # the caret blinks at the left edge of the first line
INSIDE_TEXT = (88 + 150, 97 + 6)


class SinifMetni(ProgramCase):
    def text_area(self, wid):
        """The text area's pixels, but for the columns where the caret blinks."""
        shot = self.d.screenshot()
        x0, y0, _, _ = self.d.geometry(wid)
        x, y, w, h = TEXT_AREA
        return [shot.pixel(x0 + px, y0 + py)
                for py in range(y, y + h) for px in range(x + CARET_COLUMNS, x + w)]

    def settled(self, wid):
        """The text area once two looks a moment apart agree."""
        before = self.text_area(wid)
        for _ in range(20):
            time.sleep(0.1)
            now = self.text_area(wid)
            if now == before:
                return now
            before = now
        return before

    def open_1a(self):
        self.d.click_in(self.main, *HEADER_1A)
        return self.top("grupf")

    def test_1a_shows_its_first_paragraph(self):
        window = self.open_1a()
        first = self.settled(window)

        # The text is taller than the area: reading to the end moves it ...
        self.d.click_in(window, *INSIDE_TEXT)
        self.d.key("ctrl+End")
        end = self.settled(window)
        self.assertTrue(end != first, "the end of the text looks like its start")
        # ... and its start is what the window showed at first.
        self.d.key("ctrl+Home")
        self.assertTrue(self.settled(window) == first, "the window did not open at the first paragraph")

        # Closed at the end of the text, the next display starts at the top again.
        self.d.key("ctrl+End")
        self.assertTrue(self.settled(window) == end, "Ctrl+End did not reach the end again")
        self.d.key("Escape")
        self.top("cetvelf")
        window = self.open_1a()
        self.assertTrue(self.settled(window) == first, "the second display did not start at the top")


if __name__ == "__main__":
    unittest.main()
