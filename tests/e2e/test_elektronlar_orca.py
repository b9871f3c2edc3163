# SPDX-License-Identifier: GPL-3.0-or-later
"""The electrons window heard through the Orca screen reader, as a blind
student hears it: the card's shell row, then F6, the shells, the orbital boxes
and the block said in words, and Esc back to the row the student left."""

import sys
import time
import unittest

from orcayla import OrcaTestCase
from pencereler import TITLE

WINDOW = TITLE + " iletişim kutusu"  # how Orca announces each of the program's dialogs


class Elektronlar(OrcaTestCase):
    def open_iron(self):
        self.d.key("f", "e")
        self.hear("26 Fe düğme.")
        self.d.key("Return")
        self.hear("Demir kartı iletişim kutusu.", timeout=15)
        self.hear("Demir etiket.")

    def test_the_shell_row_then_the_pictures_in_words(self):
        self.open_iron()
        for _ in range(8):  # the left column's rows, the shells the last of them
            self.d.key("Tab")
            self.hear("sekme ")
        self.hear("Katman Dizilimi 2, 8, 14, 2 etiket.")

        self.d.key("F6")
        self.hear("Demir atomunun elektronları iletişim kutusu.", timeout=15)
        self.hear("Katmanlar resim.")
        self.hear("Çekirdekte 26 proton ve 30 nötron. Birinci katmanda 2, ikinci katmanda 8, "
                  "üçüncü katmanda 14, dördüncü katmanda 2 elektron.")
        self.d.key("Tab")
        self.hear("Orbitaller resim.")
        self.hear(lambda s: s.endswith("3d alt katmanında 6 elektron: 4 orbitalde tek, 1 orbitalde çift."))
        self.d.key("Tab")
        self.hear(lambda s: s.startswith("Blok ve Grup Son alt katmanı 3d: d bloğu. Son katmanı dördüncü katman: "
                                         "dördüncü periyot;") and "sekiz B grubu" in s)

        self.d.key("Escape")
        self.hear("Katman Dizilimi 2, 8, 14, 2 etiket.")  # back on the row the student left
        self.d.key("Escape")
        self.hear("26 Fe düğme.")

    def test_an_exception_and_a_lewis_symbol_are_heard(self):
        self.d.key("2", "4")
        self.hear("24 Cr düğme.")
        self.d.key("Return")
        self.hear("Krom etiket.", timeout=15)
        self.d.key("F6")
        self.hear("Katmanlar resim.", timeout=15)
        self.d.key("Tab", "Tab")
        self.hear("Krom: yarı dolu d orbitali daha kararlı olduğu için 4s 1, 3d 5 etiket.")
        self.d.key("Escape", "Escape")
        self.hear("24 Cr düğme.")

        time.sleep(1.2)  # a pause starts a new search
        self.d.key("1", "1")
        self.hear("11 Na düğme.")
        self.d.key("Return")
        self.hear("Sodyum etiket.", timeout=15)
        self.d.key("F6")
        self.hear("Katmanlar resim.", timeout=15)
        self.d.key("Tab", "Tab", "Tab")
        self.hear("Lewis Simgesi resim.")
        self.hear("Na simgesinin çevresinde 1 nokta: 1 değerlik elektronu.")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
