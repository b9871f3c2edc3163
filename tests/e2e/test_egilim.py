# SPDX-License-Identifier: GPL-3.0-or-later
"""The table coloured by a trend, heard through the Orca screen reader: the
view choice says the new view with its range, and a cell its figure and where
it stands in its period, so that walking along a period the trend is heard;
a change of temperature says which elements changed state, and a year how
many elements were known."""

import unittest

from orcayla import OrcaTestCase


class TrendsHeard(OrcaTestCase):
    def test_a_view_is_heard_with_its_range_and_each_cell_with_its_rank(self):
        self.type("11")
        self.hear("11 Na düğme.")
        self.press("alt+r")
        self.hear("Hal işaretli.")  # the list opens on the current view
        self.press("Down", "Return")
        # Back on its cell, the cursor says the view's range before the cell's new description.
        self.hear("11 Na düğme.", timeout=10)
        self.hear(lambda s: s.startswith("Atom yarıçapı: en küçük helyum, en büyük fransiyum. "
                                         "Sodyum, atom yarıçapı 166 pikometre, üçüncü periyodun en büyüğü"))
        self.press("Right")
        self.hear("12 Mg düğme.")
        self.hear(lambda s: s.startswith("Magnezyum, atom yarıçapı 141 pikometre, üçüncü periyotta büyüklükte ikinci"))

    def test_the_choice_is_a_cursor_target_and_the_legend_opens_the_explanation(self):
        self.type("22")
        self.hear("22 Ti düğme.")
        self.press("Up")
        self.hear("Renkler: çoklu kutu.")
        self.hear("Hal.")
        self.hear("Renkler (Alt+R)")
        self.press("Return")
        self.hear("Hal işaretli.")
        self.press("Down")
        self.hear(lambda s: s.startswith("Atom yarıçapı"))
        self.press("Down")
        self.hear(lambda s: s.startswith("İyonlaşma enerjisi"))
        self.press("Return")
        self.hear("Renkler: çoklu kutu.", timeout=10)
        self.hear("İyonlaşma enerjisi.")
        self.hear("İyonlaşma enerjisi: en küçük sezyum, en büyük helyum. Renkler (Alt+R)")
        self.press("alt+n")
        self.hear("İyonlaşma enerjisi açıklaması iletişim kutusu İyonlaşma enerjisi.", timeout=10)
        self.hear("Açıklama salt okunur metin.")
        self.hear(lambda s: s.startswith("Birinci iyonlaşma enerjisi, gaz hâlindeki bir atomdan"))

    def test_a_change_of_temperature_says_which_elements_changed_state(self):
        self.type("31")
        self.hear("31 Ga düğme.")
        self.press("alt+s")
        self.hear("25 °C, oda sıcaklığı işaretli.")
        self.press("Down")
        self.hear(lambda s: s.startswith("37 °C, vücut sıcaklığı"))
        self.press("Return")
        self.hear("31 Ga düğme.", timeout=10)
        self.hear(lambda s: s.startswith("37 derece Celsius: galyum") and "sezyum" in s
                  and "sıvı. Galyum, Metal, 37 derece Celsius'ta sıvı, " in s)

    def test_the_year_view_says_how_many_were_known(self):
        self.type("31")
        self.hear("31 Ga düğme.")
        self.press("alt+r")
        self.hear("Hal işaretli.")
        self.press("Up", "Return")  # the list's last view
        self.hear("31 Ga düğme.", timeout=10)
        self.hear("Bulunuş yılı: 1869: 63 element biliniyordu. Galyum, 1869 yılında henüz bilinmiyordu, "
                  "dördüncü periyot, 3A grubu.")
        self.press("alt+y")
        self.hear("1869, Mendeleyev'in tablosu işaretli.")
        self.press("Down", "Return")
        self.hear("31 Ga düğme.", timeout=10)
        self.hear(lambda s: s.startswith("1900: 83 element biliniyordu") and "Galyum, 1875 yılında tanındı" in s)


if __name__ == "__main__":
    unittest.main(verbosity=2)
