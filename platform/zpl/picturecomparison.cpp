/*
 * Measures and shows how a rendered label differs from a reference picture. Both pictures first go
 * through greyOnWhite, so transparency counts as white paper and each pixel is one grey byte.
 * differingShare counts the near-equal pixels inside the overlap of the two sizes and divides by
 * the larger width times the larger height. differenceImage colours each pixel of that larger area
 * by which picture is dark there.
 */
#include "picturecomparison.h"

#include <cstdlib>

namespace zpl {

namespace {

// Transparent reference pixels are paper: a picture flattened on white.
QImage greyOnWhite(const QImage &image)
{
    // A picture without alpha is only converted to grey.
    if (!image.hasAlphaChannel())
        return image.convertToFormat(QImage::Format_Grayscale8);
    QImage flat(image.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // ARGB32 is not premultiplied, so qRed, qGreen and qBlue below give the unblended colour.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(flat.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const int a = qAlpha(src[x]);
            // Alpha blend over white: a of 0 gives 255, a of 255 keeps c, and c 0 with a 128 gives
            // (0 + 255 * 127) / 255 = 127.
            auto mix = [a](int c) { return (c * a + 255 * (255 - a)) / 255; };
            dst[x] = qRgb(mix(qRed(src[x])), mix(qGreen(src[x])), mix(qBlue(src[x])));
        }
    }
    return flat.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace

double differingShare(const QImage &picture, const QImage &reference)
{
    const QImage a = greyOnWhite(picture);
    const QImage b = greyOnWhite(reference);
    const qint64 width = qMax(a.width(), b.width());
    const qint64 height = qMax(a.height(), b.height());
    // Both pictures empty: no differing pixels.
    if (width == 0 || height == 0)
        return 0;
    const int overlapW = qMin(a.width(), b.width());
    const int overlapH = qMin(a.height(), b.height());
    qint64 same = 0;
    for (int y = 0; y < overlapH; ++y) {
        const uchar *pa = a.constScanLine(y);
        const uchar *pb = b.constScanLine(y);
        for (int x = 0; x < overlapW; ++x)
            same += std::abs(int(pa[x]) - int(pb[x])) <= 32;
    }
    // Example: a 10 x 10 picture against a 10 x 12 reference, all 100 overlapping pixels matching,
    // gives 1 - 100 / 120, about 0.167.
    return 1.0 - double(same) / double(width * height);
}

QImage differenceImage(const QImage &picture, const QImage &reference)
{
    const QImage a = greyOnWhite(picture);
    const QImage b = greyOnWhite(reference);
    QImage out(qMax(a.width(), b.width()), qMax(a.height(), b.height()), QImage::Format_RGB32);
    out.fill(Qt::white);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            // Dark means grey below 128; a pixel outside a picture counts as light for it.
            const bool da = x < a.width() && y < a.height() && a.constScanLine(y)[x] < 128;
            const bool db = x < b.width() && y < b.height() && b.constScanLine(y)[x] < 128;
            if (da && db)
                out.setPixel(x, y, qRgb(0, 0, 0));
            else if (db)
                out.setPixel(x, y, qRgb(255, 0, 0));
            else if (da)
                out.setPixel(x, y, qRgb(0, 0, 255));
        }
    }
    return out;
}

} // namespace zpl
