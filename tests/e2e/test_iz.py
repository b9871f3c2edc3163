# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole session leaves no trace: the program reads and writes no files and keeps no settings."""

import os
import sys
import unittest

from pencereler import HEADER_1A, IRON, LOGO, ProgramCase


def tree(folder):
    found = []
    for root, dirs, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(root, n), folder) for n in dirs + files]
    return sorted(found)


class IzBirakmaz(ProgramCase):
    def test_session_leaves_home_and_xdg_folders_empty(self):
        for opener, name in ((IRON, "sabitf"), (HEADER_1A, "grupf"), (LOGO, "AboutF")):
            self.d.click_in(self.main, *opener)
            self.top(name)
            if name == "sabitf":
                self.d.key("F5")
                self.top("grupf")
                self.d.key("Escape")
                self.top("sabitf")
            if name == "AboutF":
                self.d.key("ctrl+alt+t")
            self.d.key("Escape")
            self.top("cetvelf")
        self.d.key("Escape")
        self.assertEqual(self.d.wait_exit(), 0)
        self.assertEqual(tree(self.d.home), [])
        self.assertEqual(tree(self.d.env["XDG_RUNTIME_DIR"]), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
