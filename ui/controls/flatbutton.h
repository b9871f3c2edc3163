// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QIcon>

// A flat push button with a 16 x 16 picture left of its caption, the two
// centred as a block with 4 px between them. At rest it has no frame; under
// the pointer a thin raised one; held down a thin sunken one, with picture and
// caption one pixel right and down. Disabled, it shows its grey picture.
// Hand pointer. Releasing the left button over it is a click.
//
// Tab reaches it, never the mouse; while it has the keyboard focus it shows
// the focus mark inside its edge, and Return, Enter or Space click it.
class FlatButton : public QAbstractButton {
    Q_OBJECT

public:
    FlatButton(const QString &metin, const QIcon &simge, const QIcon &pasifSimge, QWidget *parent = nullptr);

    bool uzerinde() const { return imlecUzerinde; }

    static constexpr QSize resimBoyu{16, 16};
    static constexpr int aralik = 4;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void imlecUzerindeOlsun(bool uzerinde);

    QIcon resim;
    QIcon pasifResim;
    bool imlecUzerinde = false;
};
