/*
 * Paints module grids that carry no text. drawStacked gives every row the same dot height and
 * sends the grid through paintSymbol and orientSymbol. drawMatrix calls it with rows as tall as
 * modules are wide, so the modules come out square. drawMaxiCodeGrid instead draws the hexagons
 * and finder rings itself with QPainter on a grayscale image. Its size is set only by dots per
 * millimetre, and it does no rotation.
 */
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
    // finder's rings centred on row 16, column 14. Sizes measured on the
    // reference renderer's MaxiCode: hexagons 0.8375 mm apart, rings in pitches.
    const double pitch = 0.8375 * dotsPerMm;
    // At 8 dots/mm the pitch is 6.7, the row pitch about 5.80 and the radius about 3.48 dots,
    // giving a 202 x 195 image.
    const double rowPitch = pitch * std::sqrt(3.0) / 2.0;
    const double radius = pitch / std::sqrt(3.0) * 0.9; // corner distance, a little under touching
    // The reference places the symbol 1/8 mm right and 1/4 mm down from the field origin.
    const double left = pitch * 0.45 + dotsPerMm / 8.0;
    const double top = radius + dotsPerMm / 4.0;
    const int width = int(std::lround(left + pitch * 29.55));
    const int height = int(std::lround(top + radius + rowPitch * 32));
    BarcodeSymbol symbol;
    symbol.warnings = warnings;
    // The product is computed in 64 bits so it cannot overflow. An oversized symbol comes back
    // with its warnings and no image.
    if (qint64(width) * height > maximumSymbolDots)
        return symbol;
    QImage image(width, height, QImage::Format_Grayscale8);
    image.fill(255);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const auto centreOf = [&](int row, int column) {
        // row & 1 shifts odd rows right by half a pitch.
        return QPointF(left + (column + (row & 1 ? 0.5 : 0.0)) * pitch, top + row * rowPitch);
    };
    for (size_t row = 0; row < grid.rows.size(); ++row) {
        for (int column = 0; column < grid.width; ++column) {
            if (!grid.rows[row][size_t(column)])
                continue;
            const QPointF centre = centreOf(int(row), column);
            QPolygonF hexagon;
            for (int corner = 0; corner < 6; ++corner) {
                // Corners start at 30° and step by 60°, so two corners point straight up and down.
                const double angle = M_PI / 6 + corner * M_PI / 3;
                hexagon << centre + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
            }
            painter.drawPolygon(hexagon);
        }
    }
    const QPointF centre = centreOf(16, 14);
    const double rings[] = {4.40, 3.69, 2.84, 2.16, 1.27, 0.63};
    // Discs go from the largest inwards, alternating black and white, each painted over the last.
    // They form rings and cover any modules in the finder area.
    for (int i = 0; i < 6; ++i) {
        painter.setBrush(i % 2 ? Qt::white : Qt::black);
        painter.drawEllipse(centre, rings[i] * pitch, rings[i] * pitch);
    }
    painter.end();
    symbol.image = image;
    symbol.typesetAnchor = QPoint(0, height);
    return symbol;
}

} // namespace zpl
