#include "canvas.h"

#include <QPainter>

namespace zpl {

Canvas::Canvas(int width, int height) : m_image(width, height, QImage::Format_Grayscale8)
{
    m_image.fill(255);
}

void Canvas::fillRect(const QRect &area, Ink ink)
{
    const QRect r = area.intersected(m_image.rect());
    if (r.isEmpty())
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *row = m_image.scanLine(y);
        if (ink == Ink::Reverse) {
            for (int x = r.left(); x <= r.right(); ++x)
                row[x] = uchar(255 - row[x]);
        } else {
            memset(row + r.left(), ink == Ink::Black ? 0 : 255, size_t(r.width()));
        }
    }
}

void Canvas::drawMask(const QImage &mask, const QPoint &at, Ink ink)
{
    const QRect r = QRect(at, mask.size()).intersected(m_image.rect());
    if (r.isEmpty())
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *src = mask.constScanLine(y - at.y());
        uchar *dst = m_image.scanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            if (src[x - at.x()] >= 128)
                applyDot(dst[x], ink);
        }
    }
}

void Canvas::fillPath(const QPainterPath &path, const QTransform &transform, Ink ink)
{
    const QPainterPath mapped = transform.map(path);
    const QRect bounds = mapped.boundingRect().toAlignedRect().intersected(m_image.rect());
    if (bounds.isEmpty())
        return;
    QImage mask(bounds.size(), QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-bounds.topLeft());
        painter.fillPath(mapped, Qt::black);
    }
    drawMask(mask, bounds.topLeft(), ink);
}

void Canvas::drawBitmap(const QByteArray &bits, int bytesPerRow, int rows, const QPoint &at, int scaleX, int scaleY,
                        Ink ink)
{
    const QRect area = m_image.rect();
    const uchar *data = reinterpret_cast<const uchar *>(bits.constData());
    for (int row = 0; row < rows; ++row) {
        const int y0 = at.y() + row * scaleY;
        if (y0 > area.bottom())
            break;
        if (y0 + scaleY <= 0)
            continue;
        const uchar *src = data + qsizetype(row) * bytesPerRow;
        for (int dy = 0; dy < scaleY; ++dy) {
            const int y = y0 + dy;
            if (y < 0 || y > area.bottom())
                continue;
            uchar *dst = m_image.scanLine(y);
            for (int byte = 0; byte < bytesPerRow; ++byte) {
                const uchar value = src[byte];
                if (!value)
                    continue;
                for (int bit = 0; bit < 8; ++bit) {
                    if (!(value & (0x80 >> bit)))
                        continue;
                    const int x0 = at.x() + (byte * 8 + bit) * scaleX;
                    for (int dx = 0; dx < scaleX; ++dx) {
                        const int x = x0 + dx;
                        if (x >= 0 && x <= area.right())
                            applyDot(dst[x], ink);
                    }
                }
            }
        }
    }
}

void Canvas::rotateHalfTurn()
{
    const int h = m_image.height();
    const int w = m_image.width();
    for (int y = 0; y < (h + 1) / 2; ++y) {
        uchar *top = m_image.scanLine(y);
        uchar *bottom = m_image.scanLine(h - 1 - y);
        if (top == bottom) {
            std::reverse(top, top + w);
            break;
        }
        for (int x = 0; x < w; ++x)
            std::swap(top[x], bottom[w - 1 - x]);
    }
}

} // namespace zpl
