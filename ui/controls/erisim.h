// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/controls/modalengeli.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

class QAbstractButton;
class QKeyEvent;
class QPainter;
class QPalette;
class QRect;

// What keyboard users and assistive technology get from our own controls.

// Return or Enter with no modifier works a focused button: clicks it once,
// however long the key is held. Says whether the key was one of them.
bool calistirmaTusuylaTikla(QAbstractButton *dugme, const QKeyEvent *olay);

// Tells assistive technology that `kontrol` has the focus, while the keyboard
// focus stays where it is: a screen reader reads it out.
void odakBildir(QWidget *kontrol);

// The keyboard cursor of a window that keeps the keyboard focus itself
// (KlavyeImleci) and what assistive technology sees of it: each of its targets
// is focusable, and the one under it is focused while its window is active. A
// move may leave a word on the target it comes to ("Lantanitler satırı"),
// said before the target's description until the cursor leaves it.
void imlecHedefiYap(QWidget *kontrol);
void imlecGeldi(QWidget *kontrol, const QString &soz);
void imlecGitti(QWidget *kontrol);
void imlecDurumunuEkle(QAccessible::State &durum, const QWidget *kontrol);
QString imlecSozuyle(const QWidget *kontrol, const QString &aciklama);
// Tells assistive technology that the focused state of `kontrol` may have changed.
void odakDurumunuBildir(QWidget *kontrol);

// The keyboard focus mark: a dotted frame on the inner edge of `alan`, in the
// window-text colour. Controls draw it only while they have the focus.
void odakIsaretiCiz(QPainter &painter, const QRect &alan, const QPalette &renkler);

// Works a control's Press action for assistive technology: clicks it from the
// event loop, once the action has returned, as Qt's own buttons do, so the
// tool gets its answer at once while what the click opens (a modal window with
// its own loop) runs afterwards. Nothing happens if by then the control is
// disabled or a modal window is over it.
template<typename Kontrol>
void sonraTikla(Kontrol *kontrol)
{
    QTimer::singleShot(0, kontrol, [kontrol] {
        if (kontrol->isEnabled() && !modalAltinda(kontrol))
            kontrol->click();
    });
}

// One of our buttons as assistive technology sees it: its caption as name,
// its tool tip as description, the given role and a Press action that clicks
// it, unless it is disabled or a modal window is over it.
class DugmeErisimi : public QAccessibleWidget {
public:
    DugmeErisimi(QWidget *dugme, QAccessible::Role rol);

    QString text(QAccessible::Text tur) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &eylem) override;

private:
    QAbstractButton *dugme() const;
};

// Makes assistive technology see every widget of class W through the
// interface Erisim, built from the widget and the role `rol`. Called from W's
// constructor; the first call registers it.
template<typename W, typename Erisim, QAccessible::Role rol>
void erisimTanit()
{
    static const bool kayitli = [] {
        QAccessible::installFactory([](const QString &sinif, QObject *nesne) -> QAccessibleInterface * {
            if (sinif != QLatin1String(W::staticMetaObject.className()) || !nesne || !nesne->isWidgetType())
                return nullptr;
            return new Erisim(static_cast<W *>(nesne), rol);
        });
        return true;
    }();
    Q_UNUSED(kayitli)
}
