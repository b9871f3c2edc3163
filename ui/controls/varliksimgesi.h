#pragma once

#include <QIconEngine>
#include <QPixmap>
#include <QString>

#include <optional>

// A picture of the assets as an icon: the 1x file is read at once, its
// double-size variant only when a high-density screen first asks for it.
// With `zeminiSaydamYap`, each variant's background colour (that of its
// bottom-left pixel) is masked out. Sizes are chosen as QIcon chooses them
// among added pixmaps; other modes than Normal are made by the style.
class VarlikSimgesi : public QIconEngine {
public:
    // `ikiKatYolu` may be empty: then the 1x picture serves every scale.
    VarlikSimgesi(const QString &birKatYolu, const QString &ikiKatYolu, bool zeminiSaydamYap);

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

private:
    VarlikSimgesi(const VarlikSimgesi &) = default;

    QPixmap oku(const QString &dosya) const;
    // Whether a request of `boyut` device pixels takes the double-size variant.
    bool ikiKatIcin(const QSize &boyut) const;
    const QPixmap &ikiKat();

    QString ikiKatDosyasi;
    bool zeminSaydam;
    QPixmap birKat;
    std::optional<QPixmap> ikiKatResmi;
};
