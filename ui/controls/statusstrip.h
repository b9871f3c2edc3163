// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QWidget>

// A status bar along the bottom of a window: optional panels with sunken
// edges, text left-aligned, no size grip. The last panel reaches to the right
// edge. Its texts are set once and never change.
class StatusStrip : public QWidget {
    Q_OBJECT

public:
    struct Bolme {
        QString metin;
        int genislik; // ignored for the last panel
    };

    explicit StatusStrip(QWidget *parent = nullptr);

    void bolmeleriKur(const QList<Bolme> &bolmeler);
    const QList<Bolme> &bolmeler() const { return liste; }
    // Rectangle of panel i in the bar's coordinates.
    QRect bolmeAlani(int i) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<Bolme> liste;
};
