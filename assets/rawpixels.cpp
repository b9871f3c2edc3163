// SPDX-License-Identifier: GPL-3.0-or-later
// cetvel_raw_pixels IN.png OUT
//
// Run by the build: writes the pixels of a PNG as the program keeps them in a
// pixmap, so that the program shows the picture straight from its resources
// without decoding it and without a copy. OUT holds the width, the height and
// the QImage::Format as three 32-bit numbers in the machine's byte order,
// then the rows, 4 bytes a pixel, top to bottom (read by app/uygulama.cpp).
// An opaque picture is written as Format_RGB32, one with transparent pixels
// as Format_ARGB32_Premultiplied: the formats a pixmap of each has on a
// 24-bit display.
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <array>
#include <cstdio>

namespace {

bool isOpaque(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

int fail(const char *path, const QString &what)
{
    std::fprintf(stderr, "cetvel_raw_pixels: %s: %s\n", path, qPrintable(what));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: cetvel_raw_pixels IN.png OUT\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    QImage image = reader.read();
    if (image.isNull())
        return fail(argv[1], reader.errorString());
    image = image.convertToFormat(isOpaque(image) ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(argv[2], out.errorString());
    const std::array<quint32, 3> header = {quint32(image.width()), quint32(image.height()), quint32(image.format())};
    bool written = out.write(reinterpret_cast<const char *>(header.data()), sizeof header) == qint64(sizeof header);
    const qint64 row = qint64(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y)
        written = out.write(reinterpret_cast<const char *>(image.constScanLine(y)), row) == row;
    if (!written || !out.flush())
        return fail(argv[2], out.errorString());
    return 0;
}
