// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/flatbutton.h"

#include "ui/controls/bevelpanel.h"
#include "ui/controls/erisim.h"
#include "ui/gorunum.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
constexpr int odakBoslugu = 2; // between the edge and the focus mark
}

FlatButton::FlatButton(const QString &metin, const QIcon &simge, const QIcon &pasifSimge, QWidget *parent)
    : QAbstractButton(parent)
    , resim(simge)
    , pasifResim(pasifSimge)
{
    erisimTanit<FlatButton, DugmeErisimi, QAccessible::Button>();
    setText(metin);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void FlatButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect cerceve = rect();
    if (isDown())
        inceKenarCiz(painter, cerceve, KenarTuru::Cukur, palette());
    else if (imlecUzerinde && isEnabled())
        inceKenarCiz(painter, cerceve, KenarTuru::Kabarik, palette());

    painter.setFont(sigenYaziTipi(font(), text(), size() - QSize(resimBoyu.width() + aralik, 0)));
    const int yaziGenisligi = painter.fontMetrics().horizontalAdvance(text());
    const int yaziYuksekligi = painter.fontMetrics().height();
    const int blokGenisligi = resimBoyu.width() + aralik + yaziGenisligi;
    QPoint kayma((width() - blokGenisligi) / 2, 0);
    if (isDown())
        kayma += QPoint(1, 1);

    const QRect resimAlani(kayma + QPoint(0, (height() - resimBoyu.height()) / 2), resimBoyu);
    (isEnabled() ? resim : pasifResim).paint(&painter, resimAlani);

    const QRect yaziAlani(kayma + QPoint(resimBoyu.width() + aralik, (height() - yaziYuksekligi) / 2),
                          QSize(yaziGenisligi, yaziYuksekligi));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(yaziAlani, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, text());

    if (hasFocus())
        odakIsaretiCiz(painter, rect().adjusted(odakBoslugu, odakBoslugu, -odakBoslugu, -odakBoslugu), palette());
}

// Space is the button's own key; Return and Enter work it as well.
void FlatButton::keyPressEvent(QKeyEvent *event)
{
    if (!calistirmaTusuylaTikla(this, event))
        QAbstractButton::keyPressEvent(event);
}

void FlatButton::enterEvent(QEnterEvent *event)
{
    imlecUzerindeOlsun(true);
    QAbstractButton::enterEvent(event);
}

void FlatButton::leaveEvent(QEvent *event)
{
    imlecUzerindeOlsun(false);
    QAbstractButton::leaveEvent(event);
}

// A button hidden under the pointer gets no leave event; it is shown again
// at rest and learns of the pointer from the next enter event.
void FlatButton::hideEvent(QHideEvent *event)
{
    imlecUzerindeOlsun(false);
    QAbstractButton::hideEvent(event);
}

void FlatButton::imlecUzerindeOlsun(bool uzerinde)
{
    if (imlecUzerinde == uzerinde)
        return;
    imlecUzerinde = uzerinde;
    update();
}
