# SPDX-License-Identifier: GPL-3.0-or-later
"""The element card heard through the Orca screen reader: announced by its
element, its captions and values in words a Turkish voice reads right, the
arrow keys going from value to value, and Space reading the whole card."""

import sys
import time
import unittest

from erisim import erisim_veriyolu
from masaustu import Masaustu
from orcayla import ORCA, Orca, baska_orca_var
from pencereler import TITLE


def _sans_stop(utterance):
    return utterance[:-1] if utterance.endswith(".") else utterance


@unittest.skipUnless(ORCA, "Orca is not installed (Debian package orca): the program is not listened to")
class OrcaKart(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if baska_orca_var():
            raise unittest.SkipTest("another Orca of this user is running, and only one can run at a time")
        cls.d = Masaustu()
        try:
            cls.orca = Orca(cls.d, erisim_veriyolu(cls.d))
        except Exception:
            cls.d.close()
            raise
        if cls.orca.wait_said(lambda s: s == "Ekran okuyucusu açık.", timeout=30) is None:
            cls.tearDownClass()
            raise AssertionError("Orca did not start")

    @classmethod
    def tearDownClass(cls):
        cls.orca.close()
        cls.d.close()

    def setUp(self):
        self.mark = len(self.orca.said())
        self.d.start()
        self.addCleanup(self.d.stop)
        main = self.d.wait_window(TITLE)
        self.d.x("xdotool", "windowactivate", "--sync", str(main))
        self.hear("1 H düğme.", timeout=10)

    def hear(self, utterance, timeout=5):
        """Waits until Orca says `utterance` (after what was heard last), or an
        utterance that `utterance` accepts, and returns it."""
        accepts = utterance if callable(utterance) else lambda s: _sans_stop(s) == _sans_stop(utterance)
        found = self.orca.wait_said(accepts, self.mark, timeout)
        self.assertIsNotNone(found, f"Orca did not say {utterance!r}; it said {self.orca.said()[self.mark:]}")
        self.mark = found + 1
        return self.orca.said()[found]

    def press(self, *keys):
        for key in keys:
            self.d.key(key)

    def open_card(self, typed, cell, card):
        time.sleep(1.2)  # a pause starts a new search
        self.press(*typed)
        self.hear(cell)
        self.press("Return")
        self.hear(card + " iletişim kutusu.", timeout=15)

    def test_the_arrow_keys_go_from_value_to_value(self):
        self.open_card("fe", "26 Fe düğme.", "Demir kartı")
        self.hear("Demir etiket.")
        for key, heard in (("Down", "Atom Numarası 26 etiket."),
                           ("Down", "Sembol Fe etiket."),
                           ("Down", "Atomik Yığın 55,845 atomik kütle birimi etiket."),
                           ("Up", "Sembol Fe etiket."),
                           ("Down", "Atomik Yığın 55,845 atomik kütle birimi etiket."),
                           ("Down", "Sınıfı Geçiş Elementleri etiket."),
                           ("Down", "Proton ve elektron sayısı 26 etiket."),
                           ("End", lambda s: s.startswith("Kullanım Alanı ") and _sans_stop(s).endswith(" etiket")),
                           ("Home", "Demir etiket."),
                           ("Up", "Atom düğme.")):
            self.press(key)
            self.hear(heard)
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_space_reads_the_whole_card_in_words(self):
        self.open_card("fe", "26 Fe düğme.", "Demir kartı")
        self.hear("Demir etiket.")
        start = ("Demir kartı. Atom Numarası 26. Sembol Fe. Atomik Yığın 55,845 atomik kütle birimi. "
                 "Sınıfı Geçiş Elementleri. Proton ve elektron sayısı 26. ")
        for _ in range(2):  # heard again when asked again
            self.press("space")
            card = self.hear(lambda s: s.startswith(start), timeout=10)
        print("Orca:", repr(card), file=sys.stderr)
        for words in ("Yoğunluk 7,874 gram bölü santimetre küp.",
                      "Elektron Dizilişi Argon dizilişi, 4s 2, 3d 6.",
                      "derece Celsius, ", " kelvin, ", " derece Fahrenheit."):
            self.assertIn(words, card)
        for symbol in ("(", ")", ";", "°", "/", "³", "akb"):
            self.assertNotIn(symbol, card)
        self.press("Down")  # and on from where the student was
        self.hear("Atom Numarası 26 etiket.")
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_a_synthetic_element_s_mass_number(self):
        self.open_card("114", "114 Fl düğme.", "Flerovyum kartı")
        self.hear("Flerovyum etiket.")
        self.press("Down", "Down", "Down")
        self.hear("Atomik Yığın kütle numarası 289, en uzun ömürlü izotopu etiket.")
        self.press("Escape")
        self.hear("114 Fl düğme.")


if __name__ == "__main__":
    unittest.main(verbosity=2, argv=sys.argv[:1])
