# SPDX-License-Identifier: GPL-3.0-or-later
"""The program heard through the Orca screen reader, as a blind student hears
it: the keyboard cursor's targets by name, the card naming its element before
anything else and its electron configuration in words, the class window naming
its class, the about window by what it is, its links, button and credits, all in Turkish."""

import sys
import time
import unittest

from orcayla import OrcaTestCase, sans_stop
from pencereler import TITLE

WINDOW = TITLE + " iletişim kutusu"  # how Orca announces each of the program's dialogs
CARD = "Demir kartı iletişim kutusu"  # and the card, by the element it shows


def _label_starting(lines):
    """Accepts what Orca says for a label whose text starts with `lines`."""
    return lambda s: s.startswith(lines) and sans_stop(s).endswith(" etiket")


class Orca43(OrcaTestCase):
    def wait_quiet(self, quiet=1.5, timeout=30):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        end = time.monotonic() + timeout
        heard, since = len(self.orca.said()), time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.2)
            now = len(self.orca.said())
            if now != heard:
                heard, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def open_the_halogens(self):
        """From fluorine's cell up to its header, 7A, which opens the halogens' class window."""
        # One word: too short for Orca to read as a text of the window.
        self.type("9")
        self.press("Up")
        self.hear("7A düğme.")
        self.press("Return")
        self.hear("Halojenler sınıfı iletişim kutusu.")
        self.hear("Özellikleri salt okunur metin.")

    def test_the_cursor_is_heard_target_by_target(self):
        self.hear("Hidrojen, Ametal, Gaz, birinci periyot, 1A grubu. Oklarla gezinin, Enter ile açın, bir elementi "
                  "adını yazarak bulun. Tüm tuşlar için F1.")
        for keys, heard in ((["Down"], ["3 Li düğme.", "Lityum, Metal, Katı, ikinci periyot, 1A grubu."]),
                            (["Right"], ["4 Be düğme.", "Berilyum, Metal, Katı, ikinci periyot, 2A grubu."]),
                            (["Left", "Left"], ["İkinci periyot tablo satır başlığı."]),
                            (["Right", "Up", "Up"], ["1A düğme.", "Alkali metaller. IUPAC numarasıyla birinci grup."]),
                            (["Left"], ["Kapat düğme.", "Kapat (Esc)"]),
                            (["Down"], ["Birinci periyot tablo satır başlığı."])):
            self.press(*keys)
            for utterance in heard:
                self.hear(utterance)
        for typed in ("26", "fe"):
            self.type(typed)
            self.hear("26 Fe düğme.")
            self.hear("Demir, Metal, Katı, dördüncü periyot, 8B grubu.")
            self.press("Right")  # away, so that the next search has somewhere to go
            self.hear("27 Co düğme.")

    def test_the_table_s_shape_is_heard(self):
        self.type("fe")
        self.hear("26 Fe düğme.")
        self.hear("Demir, Metal, Katı, dördüncü periyot, 8B grubu.")
        self.press("Up")  # the top cell of its column: the header comes next
        self.hear("8B tablo sütun başlığı.")
        self.hear("3 boş yer atlandı. IUPAC numarasıyla sekizinci grup. Bu başlık bir pencere açmaz.")
        self.press("Up")
        self.hear("Bu yönde başka yer yok.")
        self.press("Up")  # heard again, however often the edge is met
        self.hear("Bu yönde başka yer yok.")
        self.type("4")
        self.hear("4 Be düğme.")
        self.press("Right")
        self.hear("5 B düğme.")
        self.hear("10 boş yer atlandı. Bor, Yarımetal, Katı, ikinci periyot, 3A grubu.")
        self.type("105")
        self.hear("105 Db düğme.")
        self.press("Down")
        self.hear("58 Ce düğme.")
        self.hear("Lantanitler satırı. Seryum, Metal, Katı, altıncı periyot, lantanitler.")
        self.press("Right")
        self.hear("Praseodim, Metal, Katı, altıncı periyot, lantanitler.")  # said once
        self.type("q")
        self.hear("Bulunamadı.")

    def test_orca_s_own_keypad_enter_opens_nothing(self):
        # Insert+KP_Enter is Orca's; pressed twice quickly, Orca once answered
        # late and the program opened the card under the cursor as well.
        self.type("fe")
        self.hear("26 Fe düğme.")
        for _ in range(4):
            self.press("Insert+KP_Enter", "Insert+KP_Enter")
            time.sleep(0.6)
        self.wait_quiet()  # Orca has read the status bar each time, however slow the machine
        said = self.orca.said()[self.mark:]
        self.assertFalse([s for s in said if s.startswith((WINDOW, CARD))], f"a window opened; Orca said {said}")
        self.mark = len(self.orca.said())
        self.press("Return")  # still the program's
        self.hear(CARD + ".", timeout=15)
        self.hear("Demir etiket.")
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_the_card_names_its_element_first_then_tab_reads_the_rows(self):
        self.type("fe")
        self.hear("26 Fe düğme.")
        self.press("Return")
        opened = self.hear(CARD + ".")
        named = self.hear("Demir etiket.")
        self.assertEqual(self.orca.said()[opened + 1:named], [], "something was read before the element's name")
        self.press("shift+Tab", "shift+Tab")  # the tool bar, and how to reach the class without it
        self.hear("Ayrıntı düğme.")
        self.hear("Sınıflar hakkında ayrıntılı bilgi (F5)")
        self.press("Tab", "Tab")
        self.hear("Demir etiket.")
        for row in ("Atom Numarası 26", "Sembol Fe", "Atomik Yığın 55,845 atomik kütle birimi", "Sınıfı Geçiş Elementleri"):
            self.press("Tab")
            self.hear(row + " etiket.")

        self.press("F5")
        self.hear("Geçiş Elementleri sınıfı iletişim kutusu.")
        self.hear("Özellikleri salt okunur metin.")
        self.hear("Periyodik tabloda, 2A ve 3A grupları arasında kalan elementler.")
        self.press("Escape")
        self.hear(CARD + ".")
        self.hear("Sınıfı Geçiş Elementleri etiket.")  # back on the row the student left
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_the_card_says_the_electron_configuration_in_words(self):
        # A synthesiser drops raised counts of two digits and reads "[Ar]" as
        # a word: the configuration is heard with its core named and its
        # counts in plain digits.
        self.type("fe")
        self.hear("26 Fe düğme.")
        self.press("Return")
        self.hear("Demir etiket.")
        for _ in range(9):  # the left column's eight rows, then the right column's first
            self.press("Tab")
            self.hear("sekme ")
        self.hear("Elektron Dizilişi Argon dizilişi, 4s 2, 3d 6 etiket.")
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_a_header_opens_its_class_by_name(self):
        self.open_the_halogens()
        self.press("Escape")
        self.hear("7A düğme.")

    def test_the_class_text_is_read_by_paragraph(self):
        # The halogens' text: its second and third paragraphs, the second longer than a line of the area.
        second = ("Astatin oldukça az bulunan doğal radyoaktif bir elementtir. Halojenler doğada serbest hâlde "
                  "değil, halojenür ve oksihalojenür içeren minerallerin yapısında bulunur.")
        third = "Hepimizin çok yakından tanıdığımız NaCl (yemek tuzu) bu minerallerin en iyi bilinenidir."
        self.open_the_halogens()
        for key, paragraph in (("ctrl+Down", second), ("ctrl+Down", third), ("ctrl+Up", second)):
            self.press(key)
            self.hear(paragraph)
        # Down goes on by lines: the second line of that paragraph, not all of it.
        self.press("Down")
        self.hear(lambda s: sans_stop(s) in second and not second.startswith(sans_stop(s)))
        self.press("Escape")
        self.hear("7A düğme.")

    def test_the_about_window_its_links_button_and_credits(self):
        self.type("87")
        self.press("Down")
        self.hear("Logo düğme.")
        self.press("Return")
        self.hear(lambda s: s.startswith("Program hakkında iletişim kutusu ZENTORA\nArdelio Periyodik Cetvel\n"))
        for heard in (["www.zentora.example bağ.", "Program hakkındaki gelişmeleri sitemizden takip edebilirsiniz..."],
                      ["bilgi@zentora.example bağ.", "Program hakkındaki istek ve önerileriniz için..."],
                      ["Tamam düğme.", "Kapat."]):
            self.press("Tab")
            for utterance in heard:
                self.hear(utterance)
        self.press("ctrl+alt+t")
        self.hear(_label_starting("ZENTORA\nProgramlama Grubu\nEce Denemeci\n"))
        self.press("shift+Escape")  # back to the information
        self.hear(_label_starting("ZENTORA\nArdelio Periyodik Cetvel\n"))
        self.press("Escape")
        self.hear("Logo düğme.")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
