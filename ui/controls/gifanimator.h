#pragma once

#include <QAbstractButton>
#include <QBasicTimer>
#include <QImage>
#include <QList>

#include <memory>
#include <optional>
#include <vector>

// Plays an animated GIF endlessly from its first showing on, each frame for
// its own delay (held between 50 ms and 10 s). Each frame is decoded once,
// when the animation first reaches it, and the frames are composed one after
// the other as the animation runs, the first frame on an empty picture at
// every loop start; where no frame has painted, the parent shows through. A
// file damaged part-way plays the frames before the damage. A double-size
// variant, when there is one, is used on high-density screens and drawn into
// the same logical area. Releasing the left mouse button over it is a click.
class GifAnimator : public QAbstractButton {
    Q_OBJECT

public:
    explicit GifAnimator(QWidget *parent = nullptr);
    // Plays the GIF file or resource `dosya`, with "<name>@2x.gif" beside it if there is one.
    explicit GifAnimator(const QString &dosya, QWidget *parent = nullptr);
    ~GifAnimator() override;

    // Replaces the animation and starts again at the first frame. False, and
    // nothing to play, if `veri` holds no readable GIF frame. A double-size
    // variant that cannot be read or has another number of frames is left unused.
    bool yukle(const QByteArray &veri, const QByteArray &ikiKatVeri = {});

    // The number of frames (reads them all).
    int kareSayisi() const;
    int kare() const { return gecerliKare; }
    // How long frame i (0 <= i < kareSayisi()) stays up, in ms.
    int gecikme(int i) const;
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
    class Cozucu;
    struct Akis {
        QSize boyut;
        std::vector<Kare> kareler;          // the frames read so far
        std::unique_ptr<Cozucu> cozucu;     // while more frames may follow

        // Reads up to frame i; false if the stream has no frame i.
        bool kareHazir(size_t i);
        // Reads every frame; their number.
        size_t tumKareler();
    };

    // Opens a stream and reads its first frame.
    static Akis ac(const QByteArray &veri);
    const Akis &kullanilacakAkis() const;
    // The double-size stream, decoded the first time a high-density screen asks for it.
    const Akis &ikiKatAkisi() const;
    void kareyeGetir(int hedef);
    void kareCiz(const Akis &akis, int i);
    void zamanlayiciyiKur();

    mutable Akis birKat;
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
