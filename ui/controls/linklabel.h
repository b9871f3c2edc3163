// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>

// A link: shadowed text (as ShadowLabel draws it) in the window font and
// window-text colour, never underlined and the same under the pointer, with
// the hand pointer. Its size follows its text. Releasing the left button over
// it is a click; a double-click counts as one click.
//
// Tab reaches it, never the mouse; while it has the keyboard focus it shows
// the focus mark, and Return, Enter or Space click it. Assistive technology
// sees a link named by its text.
class LinkLabel : public QAbstractButton {
    Q_OBJECT

public:
    explicit LinkLabel(const QString &metin, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
