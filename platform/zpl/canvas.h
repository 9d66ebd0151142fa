#pragma once
// The label's picture while it is drawn: 8-bit grey, white paper, black dots;
// diagonals and curves get grey edges as the reference pictures have them.
// Every element is laid on the picture as
// black, white, or reversed (^FR, ^LR: each of its dots flips once).
#include <QImage>
#include <QPainterPath>
#include <QRect>

namespace zpl {

enum class Ink { Black, White, Reverse };

class Canvas
{
public:
    Canvas(int width, int height);

    void fillRect(const QRect &area, Ink ink);
    // Lays the dots of `mask` (Format_Alpha8; a dot where coverage is at least
    // half) with its top-left corner at `at`.
    void drawMask(const QImage &mask, const QPoint &at, Ink ink);
    // Whole dots (a dot is inside when its centre is), or smooth: black and
    // white ink cover a dot by the share of its 8 x 8 sample points inside
    // (reversed ink still flips whole dots).
    enum class Edges { Whole, Smooth };
    // Fills `path` after `transform` with its fill rule.
    void fillPath(const QPainterPath &path, const QTransform &transform, Ink ink, Edges edges = Edges::Whole);
    // A 1-bit bitmap (MSB first, `bytesPerRow` per row, set bits are black),
    // each dot magnified to `scaleX` x `scaleY` dots.
    void drawBitmap(const QByteArray &bits, int bytesPerRow, int rows, const QPoint &at, int scaleX, int scaleY,
                    Ink ink);
    // ^PO I: the `area` (from the top-left corner) turned half a turn.
    void rotateHalfTurn(QSize area);

    QImage takeImage() { return std::move(m_image); }

private:
    static constexpr int SmoothSamples = 8;

    void applyDot(uchar &pixel, Ink ink) const
    {
        pixel = ink == Ink::Black ? 0 : ink == Ink::White ? 255 : uchar(255 - pixel);
    }
    // Black or white ink covering `coverage` of `full` of the dot.
    static void blendDot(uchar &pixel, Ink ink, int coverage, int full)
    {
        const int delta = ((ink == Ink::Black ? 0 : 255) - pixel) * coverage;
        pixel = uchar(pixel + (delta >= 0 ? (delta + full / 2) / full : -((full / 2 - delta) / full)));
    }

    QImage m_image;
};

} // namespace zpl
