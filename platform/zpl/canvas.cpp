/*
 * Keeps an 8-bit grayscale label picture, white at creation. It draws on it with filled
 * rectangles, masks, vector paths and packed 1-bit bitmaps, and can turn a region by a half turn.
 * The drawing methods clip to the picture and change dots through applyDot or blendDot with an
 * Ink, so black, white and reverse follow one rule per dot. fillPath scan-converts outlines
 * itself, setting whole dots or weighting each dot by sampled coverage.
 */
#include "canvas.h"


#include <algorithm>
#include <vector>

#include <cmath>

namespace zpl {

Canvas::Canvas(int width, int height) : m_image(width, height, QImage::Format_Grayscale8)
{
    m_image.fill(255);
}

void Canvas::fillRect(const QRect &area, Ink ink)
{
    // Clipped first; an area wholly outside the picture draws nothing.
    const QRect r = area.intersected(m_image.rect());
    if (r.isEmpty())
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        uchar *row = m_image.scanLine(y);
        // Reverse inverts each dot, so reversing twice restores it. Black and white set the row's
        // whole span with one memset.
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
    // Only the overlap of the mask's placement and the picture is visited; source indices are
    // shifted back by at.
    const QRect r = QRect(at, mask.size()).intersected(m_image.rect());
    if (r.isEmpty())
        return;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const uchar *src = mask.constScanLine(y - at.y());
        uchar *dst = m_image.scanLine(y);
        for (int x = r.left(); x <= r.right(); ++x) {
            // A mask dot counts as set from 128 up; other dots are left as they are.
            if (src[x - at.x()] >= 128)
                applyDot(dst[x], ink);
        }
    }
}

void Canvas::fillPath(const QPainterPath &path, const QTransform &transform, Ink ink, Edges edgeMode)
{
    // A scanline fill of the flattened outline: whole dots (a dot is inside
    // when its centre is), or, for smooth edges in black or white ink, each dot
    // covered by the share of its 8 x 8 sample points inside the outline.
    struct Edge
    {
        double top, bottom, xTop, slope;
        int direction;
    };
    std::vector<Edge> edges;
    // The transform is applied while flattening, so every edge is in dot coordinates.
    const QList<QPolygonF> polygons = path.toSubpathPolygons(transform);
    for (const QPolygonF &polygon : polygons) {
        const int n = int(polygon.size());
        for (int i = 0; i < n; ++i) {
            const QPointF a = polygon[i];
            const QPointF b = polygon[(i + 1) % n];
            // Horizontal edges never cross a sample height, and non-finite points would give no
            // usable slope, so both are dropped. The modulo closes each polygon from its last
            // point to its first.
            if (a.y() == b.y() || !std::isfinite(a.x()) || !std::isfinite(b.x()) || !std::isfinite(a.y())
                || !std::isfinite(b.y()))
                continue;
            const bool down = b.y() > a.y();
            const QPointF &top = down ? a : b;
            const QPointF &bottom = down ? b : a;
            // Stored top-down with x at the top and dx per dy; direction is +1 when the edge ran
            // downwards, for the winding count.
            edges.push_back({top.y(), bottom.y(), top.x(), (bottom.x() - top.x()) / (bottom.y() - top.y()),
                             down ? 1 : -1});
        }
    }
    if (edges.empty())
        return;
    // Sorted by top so that the next index takes edges into the active list in order as the sample
    // heights rise.
    std::sort(edges.begin(), edges.end(), [](const Edge &a, const Edge &b) { return a.top < b.top; });
    double bottomMost = edges.front().bottom;
    for (const Edge &e : edges)
        bottomMost = std::max(bottomMost, e.bottom);
    const bool smooth = edgeMode == Edges::Smooth && ink != Ink::Reverse;
    // Reverse ink always uses whole dots, even when smooth edges are asked for.
    const int samples = smooth ? SmoothSamples : 1;
    const int firstRow = std::max(0, int(std::floor(edges.front().top)));
    const int lastRow = std::min(m_image.height() - 1, int(std::floor(bottomMost)));
    const bool winding = path.fillRule() == Qt::WindingFill;
    const int width = m_image.width();

    std::vector<const Edge *> active;
    std::vector<std::pair<double, int>> crossings;
    // Per dot of the row, how many of its sample points are inside.
    std::vector<int> coverage(smooth ? size_t(width) : 0, 0);
    size_t next = 0;
    for (int y = firstRow; y <= lastRow; ++y) {
        int touchedFrom = width;
        int touchedTo = -1;
        for (int sample = 0; sample < samples; ++sample) {
            // Sample heights sit at sub-row centres; with one sample this is y+0.5, which makes a
            // dot inside when its centre is.
            const double centre = y + (sample + 0.5) / samples;
            while (next < edges.size() && edges[next].top <= centre)
                active.push_back(&edges[next++]);
            crossings.clear();
            for (size_t i = 0; i < active.size();) {
                const Edge *e = active[i];
                // Finished edges are swapped with the last one and dropped, so the active list
                // loses its order; the crossings are sorted instead.
                if (e->bottom <= centre) {
                    active[i] = active.back();
                    active.pop_back();
                    continue;
                }
                if (e->top <= centre)
                    crossings.emplace_back(e->xTop + (centre - e->top) * e->slope, e->direction);
                ++i;
            }
            if (crossings.size() < 2)
                continue;
            std::sort(crossings.begin(), crossings.end());
            int count = 0;
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                count += crossings[i].second;
                // The count sums the directions of the crossings up to this one: winding fills
                // where it is nonzero, even-odd where it is odd.
                const bool inside = winding ? count != 0 : (count & 1) != 0;
                if (!inside)
                    continue;
                // Sample points (at the centres of 1/samples steps) between the two crossings.
                const double from = std::max(-1.0, std::ceil(crossings[i].first * samples - 0.5));
                const double to = std::min(double(width) * samples, std::ceil(crossings[i + 1].first * samples - 0.5));
                const int first = std::max(0, int(from));
                const int end = int(to);
                if (first >= end)
                    continue;
                if (!smooth) {
                    uchar *row = m_image.scanLine(y);
                    for (int x = first; x < end; ++x)
                        applyDot(row[x], ink);
                    continue;
                }
                // Sample columns group into dots by samples; touchedFrom and touchedTo bound the
                // dots to flush after the row.
                const int firstDot = first / samples;
                const int lastDot = (end - 1) / samples;
                touchedFrom = std::min(touchedFrom, firstDot);
                touchedTo = std::max(touchedTo, lastDot);
                // A span inside one dot adds its sample count. A longer one adds partial counts at
                // both ends and a full row of samples to each dot between.
                if (firstDot == lastDot) {
                    coverage[size_t(firstDot)] += end - first;
                    continue;
                }
                coverage[size_t(firstDot)] += (firstDot + 1) * samples - first;
                for (int x = firstDot + 1; x < lastDot; ++x)
                    coverage[size_t(x)] += samples;
                coverage[size_t(lastDot)] += end - lastDot * samples;
            }
        }
        if (!smooth || touchedTo < 0)
            continue;
        uchar *row = m_image.scanLine(y);
        const int full = samples * samples;
        for (int x = touchedFrom; x <= touchedTo; ++x) {
            // Capped at samples squared and reset for the next row; with 8 samples, 16 covered
            // points give a quarter share.
            const int c = std::min(coverage[size_t(x)], full);
            coverage[size_t(x)] = 0;
            if (c == 0)
                continue;
            blendDot(row[x], ink, c, full);
        }
    }
}

// Draws a packed 1-bit bitmap, most significant bit leftmost, each set bit as a scaleX by scaleY
// block clipped to the picture. Rows starting below the picture end the loop, and rows wholly
// above it are skipped.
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
        // Source rows start bytesPerRow bytes apart, so bits is read over rows * bytesPerRow
        // bytes.
        const uchar *src = data + qsizetype(row) * bytesPerRow;
        for (int dy = 0; dy < scaleY; ++dy) {
            const int y = y0 + dy;
            if (y < 0 || y > area.bottom())
                continue;
            uchar *dst = m_image.scanLine(y);
            for (int byte = 0; byte < bytesPerRow; ++byte) {
                const uchar value = src[byte];
                // Zero bytes skip the bit loop entirely.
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

// Turns the top-left w by h region by a half turn in place, swapping each dot with its mirror
// across the region's centre; the size is clamped to the picture.
void Canvas::rotateHalfTurn(QSize area)
{
    const int h = qBound(0, area.height(), m_image.height());
    const int w = qBound(0, area.width(), m_image.width());
    for (int y = 0; y < (h + 1) / 2; ++y) {
        uchar *top = m_image.scanLine(y);
        uchar *bottom = m_image.scanLine(h - 1 - y);
        // With an odd height the middle row meets itself and is only reversed: for h = 5, row 2
        // pairs with row 2.
        if (top == bottom) {
            std::reverse(top, top + w);
            break;
        }
        for (int x = 0; x < w; ++x)
            std::swap(top[x], bottom[w - 1 - x]);
    }
}

} // namespace zpl
