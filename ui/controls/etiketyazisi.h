// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>

class QLabel;

// The text a one-line label shows, as assistive technology reads it through
// its text interface: a braille display shows it, and tools that read the
// screen find it, whatever spoken form the label's accessible name gives a
// voice. A label has no caret and no selection.
class EtiketYazisiErisimi : public QAccessibleTextInterface {
public:
    explicit EtiketYazisiErisimi(const QLabel *etiket)
        : yaziEtiketi(etiket)
    {
    }

    QString text(int bas, int son) const override;
    int characterCount() const override;
    QRect characterRect(int konum) const override;
    int offsetAtPoint(const QPoint &nokta) const override;

    void selection(int, int *bas, int *son) const override { *bas = *son = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override { }
    void scrollToSubstring(int, int) override { }
    QString attributes(int, int *bas, int *son) const override;

private:
    QString yazi() const;
    // Where the line starts inside the label, as its alignment puts it.
    int satirBasi() const;

    const QLabel *yaziEtiketi;
};
