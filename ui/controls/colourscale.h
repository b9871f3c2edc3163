// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

#include <functional>

// The legend of a coloured view: a bar of the colour scale between the
// smallest and the largest figure (each with its element), a line that says
// the trend, the look of an element without a figure, and "Neden?", which a
// click on the legend answers. Assistive technology sees a button named for
// the legend, its texts as description, whose Press clicks it.
class ColourScale : public QAbstractButton {
    Q_OBJECT

public:
    struct Icerik {
        QString enKucuk; // "He 28 pm"
        QString enBuyuk;
        QString egilim; // "Periyotta soldan sağa azalır →; ..."
        QColor bilinmeyenZemini;
        QColor bilinmeyenTarasi;
    };

    explicit ColourScale(std::function<QColor(double)> renk, QWidget *parent = nullptr);

    void icerikVer(const Icerik &yeni);
    const Icerik &icerik() const { return yazilar; }

    static inline const QString nedenSozu = QStringLiteral("Neden?");
    static inline const QString degerYokSozu = QStringLiteral("Değer yok");
    // Marks an estimated figure on a tile; the legend explains it.
    static inline const QString tahminiIsareti = QStringLiteral("≈");
    static inline const QString tahminiSozu = QStringLiteral("≈ tahmini");

    // Where each part is drawn, in the control's coordinates.
    QRect cubukAlani() const;
    QRect enKucukAlani() const;
    QRect enBuyukAlani() const;
    QRect egilimAlani() const;
    QRect degerYokAlani() const;
    QRect tahminiAlani() const;
    QRect nedenAlani() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<QColor(double)> olcekRengiAl;
    Icerik yazilar;
};
