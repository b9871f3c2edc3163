# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's keys as the Orca screen reader meets them: the window keys
(Esc, F5, F1) come to Orca first, so that its learn mode holds them back; a
held Esc closes one window; the class window reads its first paragraph whole
and says where its text ends; F1 opens a help Orca reads; the windows say
what they are."""

import os
import sys
import time
import unittest

from orcayla import OrcaTestCase
from pencereler import TITLE

DIALOG = " iletişim kutusu"  # Orca's word for a dialog, after its name


class OrcaKeys(OrcaTestCase):
    def setUp(self):
        super().setUp()
        if os.environ.get("CETVEL_ORCA_DOKUM"):
            self.addCleanup(lambda: print("\nOrca said:", self.orca.said()[self.first:], file=sys.stderr))
        self.first = self.mark

    def said_since_mark(self, quiet=1.5):
        """What Orca says until it has been quiet for `quiet` seconds."""
        heard, since = len(self.orca.said()), time.monotonic()
        while time.monotonic() - since < quiet:
            time.sleep(0.2)
            if len(self.orca.said()) != heard:
                heard, since = len(self.orca.said()), time.monotonic()
        said = self.orca.said()[self.mark:]
        self.mark += len(said)
        return said

    def open_card(self, number, name):
        self.type(number)
        self.press("Return")
        self.hear(f"{name} etiket.", timeout=10)

    def open_the_halogens(self):
        """From fluorine's cell up to its header, 7A, which opens the halogens' class window."""
        self.type("9")
        self.press("Up")
        self.hear("7A düğme.")
        self.press("Return")
        self.hear("Halojenler sınıfı" + DIALOG)

    def learn_mode(self):
        self.press("Insert+h")
        self.hear(lambda s: "Esc" in s)

    def test_learn_mode_holds_back_the_window_keys(self):
        # In the main window, Esc ends learn mode, not the program.
        self.learn_mode()
        self.press("Escape")
        time.sleep(1)
        self.assertIsNone(self.d.proc.poll(), "Esc in learn mode ended the program")
        self.assertTrue(self.d.windows(TITLE), "the main window went")
        # On a card, F5 is explained, not worked; Esc leaves learn mode, not the card.
        self.open_card("26", "Demir")
        self.learn_mode()
        self.press("F5")
        self.press("Escape")
        said = self.said_since_mark()
        self.assertFalse([s for s in said if DIALOG in s], f"a window opened or came back; Orca said {said}")
        self.press("F5")  # out of learn mode, the program's again
        self.hear("Geçiş Elementleri sınıfı" + DIALOG)
        self.press("Escape")
        self.hear(lambda s: s.endswith(DIALOG) or s.endswith(DIALOG + "."))  # the card again
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_a_held_esc_closes_one_window(self):
        self.open_card("26", "Demir")
        self.d.x("xdotool", "keydown", "Escape")
        time.sleep(1.5)  # the keyboard repeats the key meanwhile
        self.d.x("xdotool", "keyup", "Escape")
        self.hear("26 Fe düğme.")
        time.sleep(0.5)
        self.assertIsNone(self.d.proc.poll(), "a held Esc ended the program")

    def test_the_class_window_reads_its_first_paragraph_whole_and_its_end(self):
        first = "Periyodik tablonun 7A grubunda yer alan flor, klor, brom, iyot ve astatin elementlerine halojenler denir."
        self.open_the_halogens()
        self.hear(first)
        self.hear("Devamını okumak için Kontrol ile Aşağı ok tuşlarına basın.")
        for _ in range(7):  # the other seven paragraphs
            self.press("ctrl+Down")
            time.sleep(0.3)
        self.press("ctrl+Down")
        self.hear("Metnin sonu")
        self.press("ctrl+Down")
        self.hear("Metnin sonu")  # however often
        said = self.said_since_mark()
        self.assertNotIn("Devamını okumak için Kontrol ile Aşağı ok tuşlarına basın.", said, "the hint came twice")
        self.press("Escape")
        self.hear("7A düğme.")

    def test_f1_opens_the_help_of_each_window(self):
        self.press("F1")
        self.hear("Ana pencere için yardım" + DIALOG)
        self.hear("Ok tuşları: imleci tabloda hücreden hücreye, grup ve periyot başlıklarına, Kapat düğmesine ve "
                  "logoya götürür.")  # its first paragraph, whole
        self.hear("Devamını okumak için Kontrol ile Aşağı ok tuşlarına basın.")
        self.press("Escape")
        self.hear("1 H düğme.")  # back where the student was
        self.open_card("26", "Demir")
        self.press("F1")
        self.hear("Element kartı için yardım" + DIALOG)
        self.hear("Tab ve Shift ile Tab: kartın değerlerini sırayla okur, sonra Kapat, Ayrıntı ve Atom düğmelerine gelir.")
        for paragraph in ("Aşağı ok ve Yukarı ok: ", "Boşluk: ", "Enter: "):
            self.press("ctrl+Down")
            self.hear(lambda s, p=paragraph: s.startswith(p))
        self.press("ctrl+Down")
        self.hear("F5: elementin sınıfını anlatan pencereyi açar.")
        self.press("Escape")
        self.hear(lambda s: s.endswith(DIALOG) or s.endswith(DIALOG + "."))  # the card again
        self.press("Escape")
        self.hear("26 Fe düğme.")

    def test_the_about_window_says_what_it_is_and_its_keys_wait_for_orca(self):
        self.type("87")
        self.press("Down")
        self.hear("Logo düğme.")
        self.press("Return")
        self.hear(lambda s: s.startswith("Program hakkında" + DIALOG))
        # Its own keys are held back in learn mode too.
        self.learn_mode()
        self.press("ctrl+alt+t")
        self.press("Escape")
        self.hear("Öğrenme kipinden çıkıyor.")
        said = self.said_since_mark()
        self.assertFalse([s for s in said if "Programlama Grubu" in s], f"the credits came; Orca said {said}")
        self.press("ctrl+alt+t")
        self.hear(lambda s: "Programlama Grubu" in s)
        self.press("Escape")
        self.hear("Logo düğme.")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
