// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include <vector>

// A property plotted against the atomic number: a line through the elements
// with a figure (broken where one has none), the marked elements drawn as
// dots of their group's colour with their symbols, and the axes' names.
// Assistive technology sees a chart whose description says where its peaks
// and dips are (set by the window).
class TrendPlot : public QWidget {
    Q_OBJECT

public:
    struct Nokta {
        int atomNo;
        bool var; // the element has a figure
        double deger;
    };
    struct Isaret {
        int atomNo;
        QString sembol;
        QColor renk;
        QString grupAdi; // told once in the key, in the colour of its marks
    };

    explicit TrendPlot(QWidget *parent = nullptr);

    void verileriVer(std::vector<Nokta> noktalar, std::vector<Isaret> isaretler, const QString &dikeyEksen);
    // Where element atomNo's figure is drawn; null where it has none.
    QPointF noktaYeri(int atomNo) const;

    static inline const QString yatayEksenSozu = QStringLiteral("Atom numarası");

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRectF cizimAlani() const;

    std::vector<Nokta> liste;
    std::vector<Isaret> isaretListesi;
    QString dikey;
    double enKucuk = 0;
    double enBuyuk = 1;
    int sonAtomNo = 1;
};
