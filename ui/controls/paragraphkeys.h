// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QWidget>

#include <array>

class QPlainTextEdit;

// An invisible stand-in for a paragraph of a text area, over the paragraph's
// place and named with its text: what a screen reader reads, and a magnifier
// that follows the focus shows, when the caret reaches that paragraph.
class ParagraphStandIn : public QWidget {
    Q_OBJECT

public:
    explicit ParagraphStandIn(QWidget *parent);
};

// Reads a text area by paragraphs, as text editors do: Ctrl+Down moves the
// caret to the start of the next paragraph (in the last one, to its end),
// Ctrl+Up to the start of the paragraph or, from there, of the one before;
// with Shift they select as far. A screen reader reads the paragraph reached,
// and hears "Metnin sonu" for Ctrl+Down in the last one.
// Everything else the area does with its keys stays as it is.
class ParagraphKeys : public QObject {
    Q_OBJECT

public:
    explicit ParagraphKeys(QPlainTextEdit *alan);

    // When the area next takes the focus (its window shown), a screen reader
    // reads the paragraph under the caret whole, not just its first line,
    // and, where more follow, hears once how to read on; not once a key has
    // moved on.
    void odaktaOkut();

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    bool paragrafaGit(bool ileri, bool secerek);
    void paragrafiBildir(const QString &ad, const QString &aciklama = QString());
    bool vekilleriBirak();

    QPlainTextEdit *metinAlani;
    // A screen reader reads an object that takes the focus, but says nothing
    // when the object it is on takes it again, and may pass over one that
    // held it only a moment (a key pressed twice quickly): three stand-ins
    // take turns.
    std::array<ParagraphStandIn *, 3> vekiller;
    int siradaki = 0;
    bool vekildeOkuyucu = false;
    bool odaktaOkunacak = false; // at the next focus-in
    bool acilisOkunacak = false; // a moment after it
};
