// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/erisim.h"
#include "ui/controls/modalengeli.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>

bool calistirmaTusuylaTikla(QAbstractButton *dugme, const QKeyEvent *olay)
{
    const bool tus = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
    if (!tus || (olay->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (!olay->isAutoRepeat())
        dugme->click();
    return true;
}

void odakBildir(QWidget *kontrol)
{
    QAccessibleEvent olay(kontrol, QAccessible::Focus);
    QAccessible::updateAccessibility(&olay);
}

void odakIsaretiCiz(QPainter &painter, const QRect &alan, const QPalette &renkler)
{
    QPen kalem(renkler.color(QPalette::WindowText), 1);
    kalem.setDashPattern({1, 1});
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(kalem);
    painter.setBrush(Qt::NoBrush);
    // Through the middle of the edge pixels, so the dots fill whole pixels.
    painter.drawRect(QRectF(alan).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

DugmeErisimi::DugmeErisimi(QWidget *dugme, QAccessible::Role rol)
    : QAccessibleWidget(dugme, rol)
{
}

QAbstractButton *DugmeErisimi::dugme() const
{
    return static_cast<QAbstractButton *>(widget());
}

QString DugmeErisimi::text(QAccessible::Text tur) const
{
    if (tur == QAccessible::Name && widget()->accessibleName().isEmpty())
        return dugme()->text();
    return QAccessibleWidget::text(tur);
}

QAccessible::State DugmeErisimi::state() const
{
    QAccessible::State durum = QAccessibleWidget::state();
    durum.pressed = dugme()->isDown();
    durum.linked = role() == QAccessible::Link;
    return durum;
}

QStringList DugmeErisimi::actionNames() const
{
    return QStringList(pressAction()) + QAccessibleWidget::actionNames();
}

void DugmeErisimi::doAction(const QString &eylem)
{
    if (eylem != pressAction()) {
        QAccessibleWidget::doAction(eylem);
        return;
    }
    if (dugme()->isEnabled() && !modalAltinda(dugme()))
        dugme()->click();
}
