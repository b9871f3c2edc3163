# SPDX-License-Identifier: GPL-3.0-or-later
"""The element card heard through the Orca screen reader: announced by its
element, its captions and values in words a Turkish voice reads right, the
arrow keys going from value to value, and Space reading the whole card."""

import sys
import time
import unittest

from orcayla import OrcaTestCase, sans_stop


class OrcaKart(OrcaTestCase):
    def hear(self, utterance, timeout=5):
        """As OrcaTestCase.hear, but returns what was heard."""
        found = super().hear(utterance, timeout)
        return self.orca.said()[found]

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
                           ("End", lambda s: s.startswith("Kullanım Alanı ") and sans_stop(s).endswith(" etiket")),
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
