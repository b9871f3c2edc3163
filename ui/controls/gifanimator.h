// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QBasicTimer>
#include <QBuffer>
#include <QImage>

#include <memory>
#include <optional>
#include <vector>

class QImageReader;

// Plays an animated GIF endlessly from its first showing on, each frame for
// its own delay (held between 50 ms and 10 s). Qt's GIF reader decodes and
// composes the first frame when the file is loaded, and the others in one go
// once the first frame has been painted; what each frame changes is kept, and
// every pass is composed from that. Every pass
// starts with the first frame on an empty picture; where no frame has
// painted, the parent shows through. Only the frames the file holds whole are played,
// so a file damaged part-way plays the frames before the damage. A
// double-size variant, when there is one, is used on high-density screens and
// drawn into the same logical area. Releasing the left mouse button over it
// is a click.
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

    // The number of frames the file holds whole.
    int kareSayisi() const { return birKat ? birKat->kareSayisi() : 0; }
    int kare() const { return gecerliKare; }
    // How long frame i (0 <= i < kareSayisi()) stays up, in ms.
    int gecikme(int i) const { return birKat ? birKat->gecikme(i) : 0; }
    // The animation's size in logical pixels.
    QSize resimBoyu() const { return birKat ? birKat->boyut() : QSize(); }
    bool ikiKatVar() const { return ikiKatAkisi() != nullptr; }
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
    void resizeEvent(QResizeEvent *event) override;

private:
    // One GIF file: its frames' delays and areas, read from its block
    // structure, and Qt's reader while a frame has not yet been decoded.
    class Akis {
    public:
        explicit Akis(const QByteArray &dosya);
        ~Akis();

        QSize boyut() const { return ekran; }
        int kareSayisi() const { return int(gecikmeler.size()); }
        int gecikme(int i) const { return i >= 0 && i < kareSayisi() ? gecikmeler[size_t(i)] : 0; }
        // Frame i composed over the frames before it. Null if Qt cannot
        // decode it: the animation then ends before it.
        QImage kare(int i);
        // Whether frame i, as kare(i) gives it, covers every pixel (known once it was composed).
        bool opak(int i) const { return i >= 0 && size_t(i) < opaklar.size() && opaklar[size_t(i)]; }
        // Decodes every frame not yet decoded; the frame kare() last gave stays the current one.
        void hepsiniCoz();

    private:
        void bastan();
        void yamaIle(int i);
        bool cozerek(int i);

        QByteArray veri;
        QSize ekran;
        std::vector<int> gecikmeler;       // ms, already held to the allowed range
        std::vector<QRect> degisenAlanlar; // where each frame differs from the one before
        std::vector<QImage> yamalar;       // frame 0, then each later frame's area, once decoded
        std::vector<bool> opaklar;         // each decoded frame: whether no pixel of it lets the parent through
        QBuffer aygit;
        std::unique_ptr<QImageReader> okuyucu;
        int okunan = -1;     // the frame Qt's reader decoded last
        int gosterilen = -1; // the frame in sonKare
        QImage sonKare;
    };

    Akis *kullanilacakAkis() const;
    // The double-size stream, opened the first time a high-density screen
    // asks for it; null where there is none fit to use.
    Akis *ikiKatAkisi() const;
    void kareyiAl();
    void opaklikAyarla();
    void zamanlayiciyiKur();

    std::unique_ptr<Akis> birKat;
    QByteArray ikiKatVerisi;
    mutable std::optional<std::unique_ptr<Akis>> ikiKat;
    int gecerliKare = 0;
    // The current frame's picture, and the stream it came from.
    QImage tuval;
    const Akis *tuvalinAkisi = nullptr;
    QBasicTimer zamanlayici;
    bool gosterildi = false;
    bool hepsiCozulecek = true; // the frames after the first are still to be decoded
};
