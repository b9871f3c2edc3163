# SPDX-License-Identifier: GPL-3.0-or-later
"""The main window heard through the Orca screen reader, as a blind student
meets it: the word on the keys at start, searches by number, symbol and name
that always answer, the table's shape in words, a whole period or group read
out, and Tab between the parts of the window."""

import sys
import time
import unittest

from orcayla import OrcaTestCase

HINT = "Oklarla gezinin, Enter ile açın, bir elementi adını yazarak bulun. Tüm tuşlar için F1"


class OrcaCetvel(OrcaTestCase):
    def test_the_first_words_name_the_keys(self):
        self.hear("Hidrojen, Ametal, Gaz, birinci periyot, 1A grubu. " + HINT + ".")
        self.press("Right")
        self.hear("16 boş yer atlandı. Helyum, Soygaz, Gaz, birinci periyot, 8A grubu.")
        self.press("Left")
        self.hear("16 boş yer atlandı. Hidrojen, Ametal, Gaz, birinci periyot, 1A grubu.")  # the hint said once

    def test_every_search_answers(self):
        self.type("1")
        self.hear("Zaten hidrojendesiniz.")
        self.type("h")
        self.hear("Zaten hidrojendesiniz.")
        for typed, name, description in (("kl", "17 Cl", "Klor"), ("sod", "11 Na", "Sodyum"),
                                         ("demir", "26 Fe", "Demir")):
            self.type(typed)
            self.hear(name + " düğme.")
            self.hear(lambda s, d=description: s.startswith(d + ", "))
        # Typed again: heard, and still on iron; Return opens iron.
        self.type("demir")
        self.hear("Zaten demirdesiniz.")
        self.press("Return")
        self.hear("Demir etiket.", timeout=15)
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_not_found_and_where_am_i(self):
        self.type("sod")
        self.hear("11 Na düğme.")
        self.type("klorx")  # potassium, chlorine, then nothing: back on sodium
        self.hear("Bulunamadı.")
        time.sleep(2.5)  # the word has been heard
        self.press("KP_Enter")  # Orca's where-am-I
        self.hear(lambda s: s.startswith("11 Na"))
        self.press("Return")
        self.hear("Sodyum etiket.", timeout=15)
        self.press("Escape")
        self.hear("11 Na düğme.")

    def test_the_table_s_shape_in_words(self):
        self.type("21")
        self.hear("21 Sc düğme.")
        self.press("Up")
        self.hear("3B tablo sütun başlığı.")
        self.hear("3 boş yer atlandı. IUPAC numarasıyla üçüncü grup. Bu başlık bir pencere açmaz.")
        for ordinal in ("dördüncü", "beşinci", "altıncı", "yedinci", "sekizinci", "dokuzuncu", "onuncu"):
            self.press("Right")
            self.hear(f"IUPAC numarasıyla {ordinal} grup. Bu başlık bir pencere açmaz.")
        self.type("14")  # typed past phosphorus: no empty places
        self.hear("14 Si düğme.")
        self.hear("Silisyum, Yarımetal, Katı, üçüncü periyot, 4A grubu.")
        self.type("58")
        self.hear("Lantanitler satırı. Seryum, Metal, Katı, altıncı periyot, lantanitler.")
        self.press("Up")
        self.hear("105 Db düğme.")
        self.hear("Lantanitler satırından çıkıldı. Dubniyum, Metal, Yapay, yedinci periyot, 5B grubu.")

    def test_a_whole_group_and_a_whole_period(self):
        self.type("2")
        self.hear("2 He düğme.")
        self.press("alt+g")
        self.hear("8A grubu. Helyum, neon, argon, kripton, ksenon, radon, oganesson.")
        self.press("alt+p")
        self.hear("Birinci periyot. Hidrojen, helyum.")
        self.press("Left")  # the cursor stayed on helium
        self.hear("1 H düğme.")

    def test_tab_goes_from_part_to_part(self):
        for heard in ("Renkler: çoklu kutu.", "1A düğme.", "Birinci periyot tablo satır başlığı.", "Logo düğme.",
                      "Kapat düğme.", "1 H düğme."):
            self.press("Tab")
            self.hear("sekme ")
            self.hear(heard)
        self.press("shift+Tab")
        self.hear("Kapat düğme.")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
