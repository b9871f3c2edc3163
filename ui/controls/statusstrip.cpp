// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/statusstrip.h"
#include "ui/controls/bevelpanel.h"
#include "ui/controls/erisim.h"

#include "ui/gorunum.h"

#include <QPainter>

namespace {
constexpr int ustBosluk = 2;    // gap between the window above and the panels
constexpr int bolmeAraligi = 2; // gap between two panels
constexpr int yaziBoslugu = 2;  // text inset inside a panel
} // namespace

StatusStrip::StatusStrip(QWidget *parent)
    : QWidget(parent)
{
    erisimTanit<StatusStrip, QAccessibleWidget, QAccessible::StatusBar>();
    setAutoFillBackground(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StatusStrip::bolmeleriKur(const QList<Bolme> &bolmeler)
{
    liste = bolmeler;
    QStringList metinler;
    for (const Bolme &b : liste)
        metinler << b.metin;
    setAccessibleName(metinler.join(QLatin1Char(' ')).trimmed());
    update();
}

QRect StatusStrip::bolmeAlani(int i) const
{
    int sol = 0;
    for (int j = 0; j < i; ++j)
        sol += liste[j].genislik + bolmeAraligi;
    const int sag = i == liste.size() - 1 ? width() : sol + liste[i].genislik;
    return QRect(sol, ustBosluk, sag - sol, height() - ustBosluk);
}

void StatusStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    for (int i = 0; i < liste.size(); ++i) {
        const QRect alan = bolmeAlani(i);
        panelKenariCiz(painter, alan, KenarTuru::Cukur, palette());
        if (liste[i].metin.isEmpty())
            continue;
        const QRect yaziAlani = alan.adjusted(yaziBoslugu, 0, -yaziBoslugu, 0);
        painter.setPen(palette().color(QPalette::WindowText));
        // The text stays inside the panel's sunken edge.
        painter.setFont(sigenYaziTipi(font(), liste[i].metin, yaziAlani.adjusted(0, 1, 0, -1).size()));
        painter.drawText(yaziAlani, Qt::AlignLeft | Qt::AlignVCenter, liste[i].metin);
    }
}
