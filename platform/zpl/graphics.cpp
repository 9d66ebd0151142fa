/*
 * Draws ZPL's boxes, ellipses and diagonal lines on a Canvas. Each shape first clamps the
 * thickness to at least one dot, and the width and height to at least the thickness. Rings are one
 * path holding an outer and an inner outline, so the path's default odd-even fill leaves the
 * inside unpainted. Square-cornered boxes use whole-dot rectangles; rounded corners, ellipses and
 * slants use smooth edges.
 */
#include "graphics.h"

#include <QTransform>

namespace zpl {

void drawBox(Canvas &canvas, QPoint at, int width, int height, int thickness, int rounding, Ink ink)
{
    thickness = qMax(1, thickness);
    // A side shorter than the border is as long as the border is thick.
    width = qMax(width, thickness);
    height = qMax(height, thickness);
    const QRect outer(at, QSize(width, height));
    if (rounding <= 0) {
        // Borders that would meet or overlap make a solid box, e.g. width 10 with thickness 5.
        if (2 * thickness >= width || 2 * thickness >= height) {
            canvas.fillRect(outer, ink);
            return;
        }
        // The top and bottom bands span the full width and the sides fit between them, so no dot
        // is covered twice; reversed ink would otherwise flip those dots back.
        canvas.fillRect(QRect(at.x(), at.y(), width, thickness), ink);
        canvas.fillRect(QRect(at.x(), at.y() + height - thickness, width, thickness), ink);
        canvas.fillRect(QRect(at.x(), at.y() + thickness, thickness, height - 2 * thickness), ink);
        canvas.fillRect(QRect(at.x() + width - thickness, at.y() + thickness, thickness, height - 2 * thickness),
                        ink);
        return;
    }
    // Rounding counts eighths of half the shorter side, clamped at 8: a 100 x 60 box with rounding
    // 4 gets 30 * 4 / 8 = 15.
    const double radius = qMin(width, height) / 2.0 * qMin(rounding, 8) / 8.0;
    QPainterPath path;
    path.addRoundedRect(QRectF(outer), radius, radius);
    const QRectF inner = QRectF(outer).adjusted(thickness, thickness, -thickness, -thickness);
    if (inner.width() > 0 && inner.height() > 0) {
        // Shrinking the inner radius by the thickness keeps the curved border about as thick as
        // the straight sides.
        const double innerRadius = qMax(0.0, radius - thickness);
        path.addRoundedRect(inner, innerRadius, innerRadius);
    }
    canvas.fillPath(path, QTransform(), ink, Canvas::Edges::Smooth);
}

void drawEllipse(Canvas &canvas, QPoint at, int width, int height, int thickness, Ink ink)
{
    thickness = qMax(1, thickness);
    width = qMax(width, thickness);
    height = qMax(height, thickness);
    const QRectF outer(at, QSizeF(width, height));
    QPainterPath path;
    path.addEllipse(outer);
    const QRectF inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
    if (inner.width() > 0 && inner.height() > 0)
        path.addEllipse(inner);
    canvas.fillPath(path, QTransform(), ink, Canvas::Edges::Smooth);
}

void drawDiagonal(Canvas &canvas, QPoint at, int width, int height, int thickness, bool leansRight, Ink ink)
{
    thickness = qMax(1, thickness);
    width = qMax(width, thickness);
    height = qMax(height, thickness);
    const double x = at.x();
    const double y = at.y();
    QPolygonF polygon;
    // The band is `thickness` wide horizontally. Leaning right, it runs from the bottom-left
    // corner up to the top, ending at x + width + thickness.
    if (leansRight) {
        polygon << QPointF(x, y + height) << QPointF(x + thickness, y + height)
                << QPointF(x + width + thickness, y) << QPointF(x + width, y);
    } else {
        polygon << QPointF(x, y) << QPointF(x + thickness, y) << QPointF(x + width + thickness, y + height)
                << QPointF(x + width, y + height);
    }
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    canvas.fillPath(path, QTransform(), ink, Canvas::Edges::Smooth);
}

} // namespace zpl
