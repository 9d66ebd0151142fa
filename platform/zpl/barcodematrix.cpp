#include "barcodematrix.h"
#include "barcodepainter.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace zpl {

BarcodeSymbol drawStacked(const ModuleGrid &grid, int moduleDots, int rowDots, Orientation orientation,
                          const QStringList &warnings)
{
    SymbolDrawing drawing;
    drawing.grid = grid;
    drawing.moduleDots = moduleDots;
    drawing.rowDots.assign(grid.rows.size(), rowDots);
    BarcodeSymbol symbol = orientSymbol(paintSymbol(drawing), orientation);
    symbol.warnings = warnings;
    return symbol;
}

BarcodeSymbol drawMatrix(const ModuleGrid &grid, int moduleDots, Orientation orientation, const QStringList &warnings)
{
    return drawStacked(grid, moduleDots, moduleDots, orientation, warnings);
}

BarcodeSymbol drawMaxiCodeGrid(const ModuleGrid &grid, int dotsPerMm, const QStringList &warnings)
{
    // 33 rows of 30 hexagons, odd rows shifted right by half a hexagon, the
    // finder's rings in the middle.
    const int width = int(std::lround(25.0 * dotsPerMm));
    const int height = int(std::lround(width * 0.965));
    const double pitch = width / 30.5;
    const double radius = pitch / std::sqrt(3.0); // corner distance of a hexagon pitch wide
    const double rowPitch = (height - 2 * radius) / 32;
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const double top = radius;
    for (size_t row = 0; row < grid.rows.size(); ++row) {
        for (int column = 0; column < grid.width; ++column) {
            if (!grid.rows[row][size_t(column)])
                continue;
            const QPointF centre((column + 0.5 + (row & 1 ? 0.5 : 0.0)) * pitch, top + double(row) * rowPitch);
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                const double angle = M_PI / 6 + corner * M_PI / 3;
                hexagon << centre + QPointF(std::cos(angle) * radius * 0.9, std::sin(angle) * radius * 0.9);
            }
            painter.drawPolygon(hexagon);
        }
    }
    // The finder sits around the centre of row 16.
    const QPointF centre(15.0 * pitch, top + 16 * rowPitch);
    const double rings[] = {3.77, 3.11, 2.47, 1.81, 1.15, 0.50};
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(i % 2 ? Qt::white : Qt::black);
        painter.drawEllipse(centre, rings[i] * pitch, rings[i] * pitch);
    }
    painter.end();
    BarcodeSymbol symbol;
    symbol.image = image;
    symbol.typesetAnchor = QPoint(0, height);
    symbol.warnings = warnings;
    return symbol;
}

} // namespace zpl
