#pragma once
// Draws an encoded symbol at exact dot sizes: every module is a whole number
// of dots, wide elements of the two-width symbologies are the module width
// times the ratio, the human-readable line is set in the interpretation font.
#include "barcode.h"
#include "barcodezint.h"

#include <QRect>
#include <vector>

namespace zpl {

enum class TextPlacement { None, Below, Above };

// Part of the human-readable line, centred on a point given in dots from the
// bars' left edge (EAN and UPC print their digits in groups).
struct TextPiece
{
    QString text;
    double center = 0;
};

struct SymbolDrawing
{
    ModuleGrid grid;
    int moduleDots = 2;
    double wideRatio = 0;     // above 0: runs of more than one module are wide elements of moduleDots * ratio
    std::vector<int> rowDots; // height of each grid row in dots
    std::vector<std::pair<int, int>> guardColumns; // module ranges [first, last] of bars descending below the others
    int guardDots = 0;
    TextPlacement placement = TextPlacement::None;
    std::vector<TextPiece> text; // empty: the whole line centred under (or above) the bars
    QString line;
    int textPixelSize = 0;
    int textGap = 0;          // dots between the bars (or guards) and the digits
};

// The drawn symbol before rotation and the rectangle of its bars in it.
struct DrawnSymbol
{
    QImage image;
    QRect bars;
};

// Symbols above this many dots (a square of about 6300 dots, larger than any
// label's bar code) are not drawn: the picture stays null.
constexpr qint64 maximumSymbolDots = 40'000'000;

DrawnSymbol paintSymbol(const SymbolDrawing &drawing);

// Rotates a drawn symbol and places the anchors: ^FO at the top-left corner of
// the rotated bars, ^FT at the bars' bottom-left corner carried by the rotation.
BarcodeSymbol orientSymbol(const DrawnSymbol &drawn, Orientation orientation);

// The interpretation line's pixel size for a module width, as the printer scales it.
int interpretationPixelSize(int moduleDots);

} // namespace zpl
