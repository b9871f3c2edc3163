# SPDX-License-Identifier: GPL-3.0-or-later
"""An assistive tool works the program's controls over AT-SPI: a Press is
answered at once, and the window it opens comes right after."""

import sys
import time
import unittest

from erisim import ErisimCase, wait


class AssistiveActions(ErisimCase):
    """An assistive tool works the controls over AT-SPI."""

    def test_press_answers_before_the_window_it_opens(self):
        for target, opened in (("26 Fe", "Demir"), ("7A", "Halojenler"), ("Logo", None)):
            with self.subTest(target=target):
                control = wait(lambda: self.app.find(name=target, role="push button"))
                self.assertTrue(control, f"no button {target!r}")
                start = time.monotonic()
                control.do("Press")
                answered = time.monotonic() - start
                self.assertLess(answered, 0.5, f"the Press on {target} was answered after {answered:.1f} s")
                dialog = self.dialog()
                if opened:
                    self.assertTrue(wait(lambda: dialog.find(name=opened) or opened in dialog.name),
                                    f"the window opened by {target} does not show {opened}")
                self.d.key("Escape")
                self.assertTrue(wait(lambda: self.r.window("dialog") is None), f"the window of {target} stayed")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
