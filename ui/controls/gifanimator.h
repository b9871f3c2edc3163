#pragma once

#include <QAbstractButton>
#include <QBasicTimer>
#include <QImage>
#include <QList>

#include <optional>
#include <vector>

// Plays an animated GIF endlessly from its first showing on, each frame for
// its own delay (held between 50 ms and 10 s). The frames are decoded once
// and composed one after the other as the animation runs, the first frame on
// an empty picture at every loop start; where no frame has painted, the parent
// shows through. A double-size variant, when there is one, is used on
// high-density screens and drawn into the same logical area. Releasing the
// left mouse button over it is a click.
class GifAnimator : public QAbstractButton {
    Q_OBJECT

public:
    explicit GifAnimator(QWidget *parent = nullptr);
    // Plays the GIF file or resource `dosya`, with "<name>@2x.gif" beside it if there is one.
    explicit GifAnimator(const QString &dosya, QWidget *parent = nullptr);

    // Replaces the animation and starts again at the first frame. False, and
    // nothing to play, if `veri` is no readable GIF. A double-size variant
    // that cannot be read or has another number of frames is left unused.
    bool yukle(const QByteArray &veri, const QByteArray &ikiKatVeri = {});

    int kareSayisi() const { return int(birKat.kareler.size()); }
    int kare() const { return gecerliKare; }
    // How long frame i stays up, in ms.
    int gecikme(int i) const { return birKat.kareler[i].gecikme; }
    // The animation's size in logical pixels.
    QSize resimBoyu() const { return birKat.boyut; }
    bool ikiKatVar() const { return !ikiKatAkisi().kareler.empty(); }
    // The picture of the current frame, at double size while that is in use.
    QImage resim() const { return tuval; }

    // Shows the next frame now (a running timer goes on as before).
    void sonrakiKare();

signals:
    void kareDegisti(int kare);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // One frame as decoded: palette indices inside its rectangle.
    struct Kare {
        QRect alan;
        QByteArray pikseller; // alan.width() indices a row
        QList<QRgb> renkler;
        int saydamRenk = -1;  // index left unpainted, or -1
        int gecikme = 0;      // ms, already held to the allowed range
        int birakma = 0;      // GIF disposal method
    };
    struct Akis {
        QSize boyut;
        std::vector<Kare> kareler;
    };

    static Akis coz(const QByteArray &veri);
    const Akis &kullanilacakAkis() const;
    // The double-size stream, decoded the first time a high-density screen asks for it.
    const Akis &ikiKatAkisi() const;
    void kareyeGetir(int hedef);
    void kareCiz(const Akis &akis, int i);
    void zamanlayiciyiKur();

    Akis birKat;
    QByteArray ikiKatVerisi;
    mutable std::optional<Akis> ikiKat;
    int gecerliKare = 0;
    // The picture composed up to gecerliKare from tuvalinAkisi, and the area
    // that a "restore to previous" frame covered before it was drawn.
    QImage tuval;
    const Akis *tuvalinAkisi = nullptr;
    QImage oncekiAlan;
    QBasicTimer zamanlayici;
    bool gosterildi = false;
};
