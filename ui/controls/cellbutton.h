// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QBrush>
#include <QColor>
#include <QGlyphRun>
#include <QRawFont>
#include <QStaticText>

#include <optional>

// An element cell: an opaque push button with a raised edge and a bold,
// two-line caption centred both ways. Pressed, it is drawn sunken with the
// caption moved one pixel right and down. Only the left button clicks it.
class CellButton : public QAbstractButton {
    Q_OBJECT

public:
    CellButton(const QString &ustSatir, const QString &altSatir, QColor yaziRengi, QWidget *parent = nullptr);

    QString ustSatir() const { return ust; }
    QString altSatir() const { return alt; }
    QColor yaziRengi() const { return renk; }

    // A view of the table other than the states: the face filled with
    // `zemin`, hatched in `tarama` where that is valid, and the first line
    // replaced by `deger`, the caption outlined so that its colour reads on
    // any fill. An empty `deger` brings the plain cell back.
    void degerGoster(const QString &deger, QColor zemin, QColor tarama);
    QString degerSatiri() const { return deger; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The cell's font as the caption lines use it.
    struct YaziOlculeri {
        QRawFont yazi;
        qreal ascent = 0;
        qreal satirBoyu = 0;
        int ikinciSatir = 0; // top of the second line below the first's
    };
    // The two caption lines as glyphs of the cell's font.
    struct Dizilis {
        YaziOlculeri olculer;
        QGlyphRun satirGlifleri[2];
        qreal genislikler[2] = {};
        bool tam = true; // the font has every glyph
    };

    YaziOlculeri yaziOlculeri() const;
    const Dizilis &satirlariDiz();
    bool ikiSatirCiz(QPainter &painter, const QRect &alan);
    void degerliCiz(QPainter &painter, const QRect &alan);

    QString ust;
    QString alt;
    QColor renk;
    QString deger;
    QColor degerZemini;
    QColor degerTarasi;
    // The two lines of a figure's look, laid out on its first paint.
    struct DegerDizisi {
        QFont yazi;
        QStaticText satirlar[2];
        qreal genislikler[2] = {};
        qreal satirBoyu = 0;
    };
    std::optional<DegerDizisi> degerDizisi;
    // Laid out on the first paint that needs it and again after a change of font.
    std::optional<Dizilis> dizi;
};
