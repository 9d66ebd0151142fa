#pragma once
// The label's picture while it is drawn: 8-bit grey, white paper, black dots
// (a thermal printer has no grey). Every element is laid on the picture as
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
    // Fills `path` after `transform` with its fill rule: a dot is inside when
    // its centre is.
    void fillPath(const QPainterPath &path, const QTransform &transform, Ink ink);
    // A 1-bit bitmap (MSB first, `bytesPerRow` per row, set bits are black),
    // each dot magnified to `scaleX` x `scaleY` dots.
    void drawBitmap(const QByteArray &bits, int bytesPerRow, int rows, const QPoint &at, int scaleX, int scaleY,
                    Ink ink);
    // ^PO I: the `area` (from the top-left corner) turned half a turn.
    void rotateHalfTurn(QSize area);

    QImage takeImage() { return std::move(m_image); }

private:
    void applyDot(uchar &pixel, Ink ink) const
    {
        pixel = ink == Ink::Black ? 0 : ink == Ink::White ? 255 : uchar(255 - pixel);
    }

    QImage m_image;
};

} // namespace zpl
