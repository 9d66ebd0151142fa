#pragma once

#include <QIcon>
#include <QPainter>

#include <initializer_list>

namespace widgets {

// An icon drawn by code: `draw` paints on a `grid` by `grid` square, which is
// scaled to each of `sides` (pixels) with antialiasing.
template <typename Draw>
QIcon drawnIcon(Draw draw, qreal grid, std::initializer_list<int> sides)
{
    QIcon icon;
    for (int side : sides) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(side / grid, side / grid);
        draw(painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace widgets
