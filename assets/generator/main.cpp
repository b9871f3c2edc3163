// SPDX-License-Identifier: GPL-3.0-or-later
// cetvel_asset_generator ASSETS_DIR
//
// Regenerates the generated pictures in ASSETS_DIR (the repository's assets/
// folder; see assets/README.md and assets/generate.sh):
//   logo.gif, logo@2x.gif              the animated logo (93 × 80, 186 × 160)
//   logo_kucuk.png, logo_kucuk@2x.png  the about window's logo (50 × 39, 100 × 78)
//   MAINICON.png                       the application icon, from MAINICON.xpm
//   simge/<N>x<N>.png, simge/scalable.svg   the application icon at the
//                                      desktop's other sizes, and scalable
//   kitap@2x.png, kapi_yesil@2x.png, kapi_mavi@2x.png, atom@2x.png, tamam@2x.png,
//   tamam_pasif@2x.png, panel_resmi@2x.png   high-density redrawings
// The hand-made XPM files are read, never written.
#include "generator.h"

#include <QDir>
#include <QFile>
#include <QImageWriter>

#include <cstdio>

namespace {

QString g_dir;
int g_failures = 0;

void fail(const QString &what)
{
    std::fprintf(stderr, "cetvel_asset_generator: %s\n", qPrintable(what));
    ++g_failures;
}

void save(const QImage &image, const QString &name)
{
    QImageWriter writer(QDir(g_dir).filePath(name), "png");
    if (!writer.write(image))
        fail(name + QStringLiteral(": ") + writer.errorString());
    else
        std::printf("wrote %s (%d x %d)\n", qPrintable(name), image.width(), image.height());
}

QImage load(const QString &name)
{
    QImage image(QDir(g_dir).filePath(name));
    if (image.isNull())
        fail(name + QStringLiteral(": cannot read"));
    return image;
}

// The animated logo at `factor` times the 93 × 80 design size.
void logoAnimation(int factor, const QString &name)
{
    const QSize size(gen::kLogoWidth * factor, gen::kLogoHeight * factor);
    const gen::Placement placement = gen::fitEmblem(size, 4.0 * factor);
    const QRect globe = gen::globeRect(size, placement);
    std::vector<QImage> frames;
    for (int k = 0; k < gen::kLogoFrames; ++k)
        frames.push_back(gen::drawEmblem(size, placement, gen::kFirstLongitude - gen::kDegreesPerFrame * k));
    // Only the globe may change from frame to frame.
    for (int k = 1; k < gen::kLogoFrames; ++k)
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (!globe.contains(x, y) && frames[size_t(k)].pixel(x, y) != frames[0].pixel(x, y)) {
                    fail(name + QStringLiteral(": a frame changes outside the globe"));
                    return;
                }
    QString error;
    if (!gen::writeAnimatedGif(QDir(g_dir).filePath(name), frames, globe, 10, &error))
        fail(name + QStringLiteral(": ") + error);
    else
        std::printf("wrote %s (%d x %d, %d frames, globe %d,%d %dx%d)\n", qPrintable(name), size.width(), size.height(),
                    gen::kLogoFrames, globe.x(), globe.y(), globe.width(), globe.height());
}

// The about window's logo: the emblem's first frame, fitted into 50 × 39
// (times `factor`), 24-bit colour on white.
void smallLogo(int factor, const QString &name)
{
    const QSize size(50 * factor, 39 * factor);
    const QImage image = gen::drawEmblem(size, gen::fitEmblem(size, 1.0 * factor), gen::kFirstLongitude)
                             .convertToFormat(QImage::Format_RGB888);
    if (image.pixel(0, image.height() - 1) != qRgb(255, 255, 255))
        fail(name + QStringLiteral(": the bottom-left pixel is not white"));
    save(image, name);
}

// The application icon as PNG, with the XPM's pixels.
void mainIcon()
{
    const QImage icon = load(QStringLiteral("MAINICON.xpm"));
    if (icon.isNull())
        return;
    if (icon.size() != QSize(32, 32) || icon.hasAlphaChannel())
        fail(QStringLiteral("MAINICON.xpm: expected 32 x 32 without transparency"));
    const QImage rgb = icon.convertToFormat(QImage::Format_RGB888);
    save(rgb, QStringLiteral("MAINICON.png"));
}

// The icon drawn at each size a desktop asks for; at 32 × 32 the desktop
// takes MAINICON.png itself.
void desktopIcons()
{
    if (!QDir(g_dir).mkpath(QStringLiteral("simge")))
        fail(QStringLiteral("simge/: cannot create"));
    for (int size : {16, 22, 24, 48, 64, 128, 256})
        save(gen::drawAppIcon(size).convertToFormat(QImage::Format_RGB888),
             QStringLiteral("simge/%1x%1.png").arg(size));
    QFile svg(QDir(g_dir).filePath(QStringLiteral("simge/scalable.svg")));
    if (!svg.open(QIODevice::WriteOnly) || svg.write(gen::appIconSvg().toUtf8()) < 0)
        fail(QStringLiteral("simge/scalable.svg: ") + svg.errorString());
    else
        std::printf("wrote simge/scalable.svg\n");
}

// The panel picture at twice its size; its bottom-left pixel must be the
// silver of the hand-made 1x picture, which the program treats as transparent.
void panelPicture()
{
    const QImage small = load(QStringLiteral("panel_resmi.xpm"));
    const QImage image = gen::drawPanelPicture2x();
    if (!small.isNull() && image.pixel(0, image.height() - 1) != small.pixel(0, small.height() - 1))
        fail(QStringLiteral("panel_resmi@2x.png: the bottom-left pixel differs from panel_resmi.xpm's"));
    save(image.convertToFormat(QImage::Format_RGB888), QStringLiteral("panel_resmi@2x.png"));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: cetvel_asset_generator ASSETS_DIR\n");
        return 2;
    }
    g_dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir(g_dir).exists(QStringLiteral("MAINICON.xpm"))) {
        std::fprintf(stderr, "cetvel_asset_generator: %s is not the assets folder\n", argv[1]);
        return 2;
    }

    logoAnimation(1, QStringLiteral("logo.gif"));
    logoAnimation(2, QStringLiteral("logo@2x.gif"));
    smallLogo(1, QStringLiteral("logo_kucuk.png"));
    smallLogo(2, QStringLiteral("logo_kucuk@2x.png"));
    mainIcon();
    desktopIcons();
    save(gen::drawBook2x(), QStringLiteral("kitap@2x.png"));
    save(gen::drawDoor2x(gen::Door::Teal), QStringLiteral("kapi_yesil@2x.png"));
    save(gen::drawDoor2x(gen::Door::Blue), QStringLiteral("kapi_mavi@2x.png"));
    save(gen::drawAtom2x(), QStringLiteral("atom@2x.png"));
    save(gen::drawCheck2x(true), QStringLiteral("tamam@2x.png"));
    save(gen::drawCheck2x(false), QStringLiteral("tamam_pasif@2x.png"));
    panelPicture();
    return g_failures == 0 ? 0 : 1;
}
