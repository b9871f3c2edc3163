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

namespace {

const char *const imlecHedefi = "imlecHedefi";
const char *const imlecUzerinde = "imlecUzerinde";
const char *const imlecSozu = "imlecSozu";

} // namespace

void imlecHedefiYap(QWidget *kontrol)
{
    kontrol->setProperty(imlecHedefi, true);
}

void imlecGeldi(QWidget *kontrol, const QString &soz)
{
    kontrol->setProperty(imlecUzerinde, true);
    kontrol->setProperty(imlecSozu, soz);
    odakDurumunuBildir(kontrol);
}

void imlecGitti(QWidget *kontrol)
{
    if (!kontrol->property(imlecUzerinde).toBool())
        return;
    kontrol->setProperty(imlecUzerinde, false);
    kontrol->setProperty(imlecSozu, QString());
    odakDurumunuBildir(kontrol);
}

void imlecDurumunuEkle(QAccessible::State &durum, const QWidget *kontrol)
{
    if (!kontrol->property(imlecHedefi).toBool())
        return;
    durum.focusable = true;
    durum.focused = kontrol->property(imlecUzerinde).toBool() && kontrol->isActiveWindow();
}

QString imlecSozuyle(const QWidget *kontrol, const QString &aciklama)
{
    const QString soz = kontrol->property(imlecSozu).toString();
    if (soz.isEmpty())
        return aciklama;
    return aciklama.isEmpty() ? soz : soz + QStringLiteral(". ") + aciklama;
}

void odakDurumunuBildir(QWidget *kontrol)
{
    QAccessible::State degisen;
    degisen.focused = true;
    QAccessibleStateChangeEvent olay(kontrol, degisen);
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
    if (tur == QAccessible::Description)
        return imlecSozuyle(widget(), QAccessibleWidget::text(tur));
    return QAccessibleWidget::text(tur);
}

QAccessible::State DugmeErisimi::state() const
{
    QAccessible::State durum = QAccessibleWidget::state();
    durum.pressed = dugme()->isDown();
    durum.linked = role() == QAccessible::Link;
    imlecDurumunuEkle(durum, widget());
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
        sonraTikla(dugme());
}
