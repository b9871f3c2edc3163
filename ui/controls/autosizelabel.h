// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A single-line label that is always as wide and as high as its text: it
// resizes itself whenever its text or font changes and never wraps. Its
// container cuts off whatever runs past its edge. The background is left
// transparent. A hidden label measures its text only when it is shown, so
// the windows built at start-up load no font before they need it.
class AutoSizeLabel : public QLabel {
    Q_OBJECT

public:
    AutoSizeLabel(const QFont &yazi, QColor yaziRengi, QWidget *parent = nullptr);

    // Hides QLabel::setText so that every caller's text resizes the label.
    void setText(const QString &metin);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void boyutla();

    bool olculecek = true;
};
