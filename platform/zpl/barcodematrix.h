#pragma once
// Drawing of module grids that have no human-readable line: square modules of
// the matrix symbologies, rows of the stacked ones, MaxiCode's hexagons.
#include "barcode.h"
#include "barcodezint.h"

namespace zpl {

BarcodeSymbol drawMatrix(const ModuleGrid &grid, int moduleDots, Orientation orientation, const QStringList &warnings);
BarcodeSymbol drawStacked(const ModuleGrid &grid, int moduleDots, int rowDots, Orientation orientation,
                          const QStringList &warnings);
// MaxiCode at its fixed physical size (about 25 x 24 mm), upright.
BarcodeSymbol drawMaxiCodeGrid(const ModuleGrid &grid, int dotsPerMm, const QStringList &warnings);

} // namespace zpl
