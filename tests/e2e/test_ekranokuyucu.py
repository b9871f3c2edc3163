# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader meets it over AT-SPI: what the cells and
headers say, the focus following the keyboard cursor, the card and the class
window announcing what they show, and no action of a window under a modal
window taking effect."""

import sys
import time
import unittest

import erisim
from erisim import ErisimCase, pump, wait
from pencereler import cell

# Said once, after the first cell heard.
HINT = "Oklarla gezinin, Enter ile açın, bir elementi adını yazarak bulun. Tüm tuşlar için F1"


def pyatspi():
    return erisim.pyatspi


class EkranOkuyucu(ErisimCase):
    def frame(self):
        w = wait(lambda: self.r.window("frame"))
        self.assertTrue(w, "the main window is not on the accessibility bus")
        return w

    def wait_focus_named(self, name, timeout=5):
        found = self.r.wait_focus(lambda n: n.heard == name, timeout)
        self.assertTrue(found, f"no focus event for {name!r}; heard {[n.heard for n in self.r.focused[-6:]]}")
        return found

    def test_cells_and_headers_say_what_they_are(self):
        main = self.frame()
        for name, description in (("26 Fe", "Demir, Metal, Katı, dördüncü periyot, 8B grubu"),
                                  ("35 Br", "Brom, Ametal, Sıvı, dördüncü periyot, 7A grubu"),
                                  ("43 Tc", "Teknesyum, Metal, Yapay, beşinci periyot, 7B grubu"),
                                  ("1 H", "Hidrojen, Ametal, Gaz, birinci periyot, 1A grubu. " + HINT),
                                  ("58 Ce", "Seryum, Metal, Katı, altıncı periyot, lantanitler")):
            cell = main.find(name=name)
            self.assertTrue(cell, name)
            self.assertEqual(cell.role, "push button")
            self.assertEqual(cell.description, description)
        for name, description in (("1A", "Alkali metaller. IUPAC numarasıyla birinci grup"),
                                  ("2A", "Toprak alkali metaller. IUPAC numarasıyla ikinci grup"),
                                  ("7A", "Halojenler. IUPAC numarasıyla on yedinci grup"),
                                  ("8A", "Soygazlar(Asal gazlar). IUPAC numarasıyla on sekizinci grup")):
            header = main.find(name=name)
            self.assertEqual(header.role, "push button")
            self.assertEqual(header.description, description)
            self.assertIn("Press", header.actions())
        header = main.find(name="3B")
        self.assertEqual(header.role, "table column header")
        self.assertEqual(header.description, "IUPAC numarasıyla üçüncü grup. Bu başlık bir pencere açmaz")
        period = main.find(name="Dördüncü periyot")
        self.assertEqual(period.role, "table row header")
        self.assertEqual(period.text(), "4.Periyot ")  # what it shows, for braille

    def test_the_cursor_s_target_is_focused_for_every_assistive_tool(self):
        main = self.frame()
        self.wait_focus_named("1 H")
        hydrogen, lithium = main.find(name="1 H"), main.find(name="3 Li")
        self.assertTrue(wait(lambda: hydrogen.states().contains(pyatspi().STATE_FOCUSED)))
        self.assertTrue(lithium.focusable())
        changes = []

        def on_change(event):
            if event.source is not None and event.source.name in ("1 H", "3 Li"):
                changes.append((event.source.name, event.detail1))

        pyatspi().Registry.registerEventListener(on_change, "object:state-changed:focused")
        self.addCleanup(pyatspi().Registry.deregisterEventListener, on_change, "object:state-changed:focused")
        self.d.key("Down")
        self.wait_focus_named("3 Li")
        self.assertTrue(wait(lambda: ("1 H", 0) in changes and ("3 Li", 1) in changes), changes)
        self.assertTrue(lithium.states().contains(pyatspi().STATE_FOCUSED))
        self.assertTrue(lithium.focusable())
        self.assertFalse(hydrogen.states().contains(pyatspi().STATE_FOCUSED))

    def test_focus_follows_the_keyboard_cursor(self):
        # On start the cursor's first target, hydrogen, is heard.
        self.wait_focus_named("1 H")
        for keys, heard in ((["Right"], "2 He"), (["Up"], "8A"), (["Left"], "7A"), (["Down"], "9 F"),
                            (["2", "6"], "26 Fe"), (["t", "l"], "81 Tl"), (["Down", "Down"], "113 Nh")):
            self.r.focused.clear()
            if keys[0].isalnum() and len(keys[0]) == 1:
                time.sleep(1.2)  # a new search
            self.d.key(*keys)
            self.wait_focus_named(heard)
        self.assertIsNone(self.d.proc.poll())

    def test_card_and_class_window_announce_what_they_show(self):
        self.wait_focus_named("1 H")
        self.d.key("f", "e")
        self.wait_focus_named("26 Fe")
        self.r.focused.clear()
        self.d.key("Return")
        card = self.dialog()
        self.assertEqual(self.wait_focus_named("Demir").role, "label")
        for name, description in (("Kapat", "Kapat (Esc)"), ("Ayrıntı", "Sınıflar hakkında ayrıntılı bilgi (F5)"),
                                  ("Atom", "Elektronlar: katmanlar ve orbitaller (F6)")):
            button = card.find(name=name, role="push button")
            self.assertEqual(button.description, description)
            self.assertIn("Press", button.actions())
            self.assertTrue(button.focusable(), name)
        self.d.key("shift+Tab")
        self.wait_focus_named("Atom")
        self.d.key("shift+Tab")
        self.wait_focus_named("Ayrıntı")
        self.d.key("Tab", "Tab")
        self.wait_focus_named("Demir")
        for heard in ("Atom Numarası 26", "Sembol Fe", "Atomik Yığın 55,845 atomik kütle birimi"):
            self.d.key("Tab")
            self.wait_focus_named(heard)
        self.assertTrue(any(n.heard == "Sınıfı Geçiş Elementleri" for n in card.descendants()))

        self.r.focused.clear()
        self.d.key("F5")
        text = self.wait_focus_named("Özellikleri")
        self.assertIn("geçiş metalleri (geçiş elementleri)", text.text())
        grupf = self.dialog()
        self.assertTrue(any(n.heard == "Adı Geçiş Elementleri" for n in grupf.descendants()))
        close = grupf.find(name="Kapat", role="push button")
        self.assertIn("Press", close.actions())
        self.assertTrue(close.focusable())

        self.r.focused.clear()
        self.d.key("Escape")
        self.wait_focus_named("Atomik Yığın 55,845 atomik kütle birimi")  # back where the student was on the card
        self.r.focused.clear()
        self.d.key("Escape")
        self.wait_focus_named("26 Fe")  # and on the main window, where the cursor is

    def test_the_new_and_the_renamed_cells_open_their_cards(self):
        main = self.frame()
        for (column, row), name, symbol, mass in (((18, 7), "Oganesson", "Og", 294),
                                                  ((13, 7), "Nihonyum", "Nh", 286),
                                                  ((15, 7), "Moskovyum", "Mc", 290)):
            self.r.focused.clear()
            self.d.click_in(self.main, *cell(column, row))
            self.wait_focus_named(name)
            card = self.dialog()
            spoken = f"kütle numarası {mass}, en uzun ömürlü izotopu"
            for heard in (f"Sembol {symbol}", f"Atomik Yığın {spoken}"):
                self.assertTrue(any(n.heard == heard for n in card.descendants()), heard)
            # heard in words, read as shown
            self.assertEqual(card.find(name=spoken).text(), f"({mass}) akb")
            self.d.key("Escape")
            wait(lambda: self.r.window("dialog") is None)
        self.assertEqual(main.find(name="118 Og").description.split(", ")[:3], ["Oganesson", "Soygaz", "Yapay"])

    def test_each_window_has_a_status_bar(self):
        # A reader's status-bar command finds it by its role, not as a plain area.
        main = self.frame()
        bar = main.find(role="status bar")
        self.assertTrue(bar, "the main window has no status bar")
        self.assertEqual(bar.name, "ZENTORA")
        self.wait_focus_named("1 H")
        self.d.key("Return")
        card = self.dialog()
        self.wait_focus_named("Hidrojen")
        self.assertTrue(card.find(role="status bar"), "the card has no status bar")
        self.d.key("F5")
        self.wait_focus_named("Özellikleri")
        class_window = self.dialog()
        self.assertNotEqual(class_window, card)
        self.assertTrue(class_window.find(role="status bar"), "the class window has no status bar")

    def test_nothing_under_a_modal_window_acts(self):
        main = self.frame()
        targets = {name: main.find(name=name) for name in ("1 H", "26 Fe", "1A", "8A", "Logo", "Kapat")}
        self.wait_focus_named("1 H")
        self.d.key("Return")
        card = self.dialog()
        self.wait_focus_named("Hidrojen")
        card_buttons = {name: card.find(name=name, role="push button") for name in ("Kapat", "Ayrıntı")}

        def shown():
            return sorted(w.role for w in self.r.windows())

        for name, target in targets.items():
            target.do("Press")
            pump(0.4)
            self.assertEqual(shown(), ["dialog", "frame"], f"after {name}")
            self.assertIsNone(self.d.proc.poll(), f"the program ended after {name}")
        self.assertTrue(card.find(name="Hidrojen"), "the card shows another element")

        self.d.key("F5")
        self.wait_focus_named("Özellikleri")
        for name, button in card_buttons.items():
            button.do("Press")
            pump(0.4)
            self.assertEqual(shown(), ["dialog", "dialog", "frame"], f"after the card's {name}")
        targets["Kapat"].do("Press")
        pump(0.4)
        self.assertIsNone(self.d.proc.poll())
        self.d.log.flush()
        with open(self.d.log.name) as f:
            self.assertNotIn("Recursive", f.read())

        # The top window itself still works by the same path.
        wait(lambda: self.r.window("dialog")).find(name="Kapat", role="push button").do("Press")
        wait(lambda: shown() == ["dialog", "frame"])
        self.assertEqual(shown(), ["dialog", "frame"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
