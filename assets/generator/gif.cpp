// SPDX-License-Identifier: GPL-3.0-or-later
// Writes an animation as GIF89a with giflib: one global colour table of at
// most 255 colours (a deterministic median cut; the most frequent colours are
// kept exactly) plus one transparent index, the first frame whole, the later
// frames as a fixed rectangle in which unchanged pixels are transparent.
#include "generator.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_map>

namespace gen {
namespace {

constexpr int kTransparent = 255; // palette index of "no change"
constexpr int kColours = 255;     // real colours, indices 0..254
constexpr int kExactColours = 16; // the most frequent colours, kept as they are

struct Entry {
    QRgb rgb;
    uint64_t count;
};

int channel(QRgb c, int ch)
{
    return ch == 0 ? qRed(c) : ch == 1 ? qGreen(c) : qBlue(c);
}

// Median cut of `entries` into at most `boxes` colours.
std::vector<QRgb> medianCut(std::vector<Entry> entries, int boxes)
{
    std::vector<QRgb> palette;
    if (entries.empty() || boxes <= 0)
        return palette;
    struct Box {
        size_t begin, end;
    };
    std::vector<Box> list{{0, entries.size()}};
    auto widest = [&](const Box &b, int *which) {
        int best = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 255, hi = 0;
            for (size_t i = b.begin; i < b.end; ++i) {
                lo = std::min(lo, channel(entries[i].rgb, ch));
                hi = std::max(hi, channel(entries[i].rgb, ch));
            }
            if (hi - lo > best) {
                best = hi - lo;
                *which = ch;
            }
        }
        return best;
    };
    while (int(list.size()) < boxes) {
        int pick = -1, pickChannel = 0, pickRange = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].end - list[i].begin < 2)
                continue;
            int ch = 0;
            const int range = widest(list[i], &ch);
            if (range > pickRange) {
                pickRange = range;
                pick = int(i);
                pickChannel = ch;
            }
        }
        if (pick < 0)
            break;
        Box &b = list[size_t(pick)];
        std::sort(entries.begin() + long(b.begin), entries.begin() + long(b.end), [&](const Entry &x, const Entry &y) {
            const int cx = channel(x.rgb, pickChannel), cy = channel(y.rgb, pickChannel);
            return cx != cy ? cx < cy : x.rgb < y.rgb;
        });
        uint64_t total = 0;
        for (size_t i = b.begin; i < b.end; ++i)
            total += entries[i].count;
        uint64_t run = 0;
        size_t cut = b.begin + 1;
        for (size_t i = b.begin; i < b.end - 1; ++i) {
            run += entries[i].count;
            cut = i + 1;
            if (2 * run >= total)
                break;
        }
        const Box second{cut, b.end};
        b.end = cut;
        list.push_back(second);
    }
    for (const Box &b : list) {
        double r = 0, g = 0, bl = 0, n = 0;
        for (size_t i = b.begin; i < b.end; ++i) {
            const double w = double(entries[i].count);
            r += qRed(entries[i].rgb) * w;
            g += qGreen(entries[i].rgb) * w;
            bl += qBlue(entries[i].rgb) * w;
            n += w;
        }
        palette.push_back(qRgb(int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(bl / n))));
    }
    return palette;
}

int nearest(const std::vector<QRgb> &palette, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = qRed(c) - qRed(palette[i]);
        const long dg = qGreen(c) - qGreen(palette[i]);
        const long db = qBlue(c) - qBlue(palette[i]);
        const long d = 2 * dr * dr + 4 * dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

} // namespace

bool writeAnimatedGif(const QString &path, const std::vector<QImage> &frames, const QRect &changeRect, int delayCs,
                      QString *error)
{
    if (frames.empty()) {
        *error = QStringLiteral("no frames");
        return false;
    }
    const QSize size = frames.front().size();
    const int width = size.width(), height = size.height();

    // Histogram of every pixel that will be encoded.
    std::map<QRgb, uint64_t> histogram;
    for (size_t f = 0; f < frames.size(); ++f) {
        const QRect area = f == 0 ? QRect(QPoint(0, 0), size) : changeRect;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                ++histogram[frames[f].pixel(x, y) & 0xFFFFFF];
    }
    std::vector<Entry> entries;
    for (const auto &[c, n] : histogram)
        entries.push_back({c, n});
    std::vector<QRgb> palette;
    if (int(entries.size()) <= kColours) {
        for (const Entry &e : entries)
            palette.push_back(e.rgb);
    } else {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry &a, const Entry &b) { return a.count > b.count; });
        for (int i = 0; i < kExactColours; ++i)
            palette.push_back(entries[size_t(i)].rgb);
        const std::vector<Entry> rest(entries.begin() + kExactColours, entries.end());
        const std::vector<QRgb> cut = medianCut(rest, kColours - kExactColours);
        for (QRgb c : cut)
            if (std::find(palette.begin(), palette.end(), c) == palette.end())
                palette.push_back(c);
    }

    // Every frame as palette indices.
    std::unordered_map<QRgb, int> lookup;
    std::vector<std::vector<GifPixelType>> indexed(frames.size(), std::vector<GifPixelType>(size_t(width * height)));
    for (size_t f = 0; f < frames.size(); ++f) {
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const QRgb c = frames[f].pixel(x, y) & 0xFFFFFF;
                auto it = lookup.find(c);
                if (it == lookup.end())
                    it = lookup.emplace(c, nearest(palette, c)).first;
                indexed[f][size_t(y * width + x)] = GifPixelType(it->second);
            }
        }
    }

    std::vector<GifColorType> colours(256, GifColorType{255, 255, 255});
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                  GifByteType(qBlue(palette[i]))};
    const int background = nearest(palette, qRgb(255, 255, 255));

    int code = 0;
    GifFileType *gif = EGifOpenFileName(path.toLocal8Bit().constData(), false, &code);
    if (!gif) {
        *error = QString::fromLatin1(GifErrorString(code));
        return false;
    }
    auto fail = [&](GifFileType *g) {
        *error = QString::fromLatin1(GifErrorString(g->Error));
        EGifCloseFile(g, &code);
        return false;
    };
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, colours.data());
    const int put = EGifPutScreenDesc(gif, width, height, 8, background, map);
    GifFreeMapObject(map);
    if (put != GIF_OK)
        return fail(gif);

    // Loop for ever: NETSCAPE2.0 application extension, loop count 0.
    static const char netscape[] = "NETSCAPE2.0";
    const unsigned char loop[3] = {1, 0, 0};
    if (EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK
        || EGifPutExtensionBlock(gif, 11, netscape) != GIF_OK || EGifPutExtensionBlock(gif, 3, loop) != GIF_OK
        || EGifPutExtensionTrailer(gif) != GIF_OK)
        return fail(gif);

    for (size_t f = 0; f < frames.size(); ++f) {
        const QRect area = f == 0 ? QRect(QPoint(0, 0), size) : changeRect;
        GraphicsControlBlock gcb;
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.UserInputFlag = false;
        gcb.DelayTime = delayCs;
        gcb.TransparentColor = f == 0 ? NO_TRANSPARENT_COLOR : kTransparent;
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&gcb, extension);
        if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(length), extension) != GIF_OK)
            return fail(gif);
        if (EGifPutImageDesc(gif, area.left(), area.top(), area.width(), area.height(), false, nullptr) != GIF_OK)
            return fail(gif);
        std::vector<GifPixelType> row(size_t(area.width()));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const GifPixelType now = indexed[f][size_t(y * width + x)];
                const bool same = f > 0 && indexed[f - 1][size_t(y * width + x)] == now;
                row[size_t(x - area.left())] = same ? GifPixelType(kTransparent) : now;
            }
            if (EGifPutLine(gif, row.data(), area.width()) != GIF_OK)
                return fail(gif);
        }
    }
    if (EGifCloseFile(gif, &code) != GIF_OK) {
        *error = QString::fromLatin1(GifErrorString(code));
        return false;
    }
    // giflib creates the file readable by its owner only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    return true;
}

} // namespace gen
