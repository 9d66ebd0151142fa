#pragma once
// What the linear bar code commands share: orientation, module width, ratio
// and height from the command or the ^BY defaults, the interpretation line
// flags, and the drawing of the encoded bars with that line.
#include "barcodepainter.h"
#include "barcodeparameters.h"

#include <functional>
#include <optional>

namespace zpl {

struct LinearField
{
    Orientation orientation = Orientation::Normal;
    int moduleDots = 2;
    double ratio = 3.0;
    int height = 10;
    bool printInterpretation = true;
    bool interpretationAbove = false;
    int dotsPerMm = 8;
};

// Reads orientation (always the first parameter) and the height and
// interpretation line flags at the given indexes (-1: the command has none).
LinearField readLinearField(const BarcodeField &field, const BarcodeParameters &parameters, int heightIndex,
                            int printIndex, int aboveIndex, bool printByDefault = true);

// How the line's text is laid out around the bars.
struct LinearText
{
    QString line;                // empty: zint's human-readable text
    std::vector<TextPiece> pieces; // set: the line in pieces (EAN and UPC digit groups)
    std::vector<std::pair<int, int>> guardColumns;
    // Between bars and digits below them, in modules; unset: 0.75 mm whatever the module width.
    std::optional<int> gapBelowModules;
};

// Encodes and draws a linear symbol. twoWidths: the symbology's elements are
// narrow or wide, the wide ones the module width times the ratio.
BarcodeSymbol drawLinear(const LinearField &linear, const ZintRequest &request, bool twoWidths,
                         const LinearText &text, QStringList warnings);
// The same for a symbol already encoded.
BarcodeSymbol drawEncodedLinear(const LinearField &linear, ZintResult encoded, bool twoWidths,
                                const LinearText &text, QStringList warnings);

// The request for a symbology of zint, with its option 2.
ZintRequest linearRequest(int symbology, const QString &data, int option2 = 0);

// The commands written o,h,f,g (height at index 1) or o,e,h,f,g (height at 2):
// reads those and draws what the request built from the parameters encodes.
using LinearRequestFor = std::function<ZintRequest(const BarcodeParameters &, QStringList &warnings)>;
BarcodeSymbol drawPlainLinear(const BarcodeField &field, int heightIndex, bool twoWidths, const LinearRequestFor &requestFor);

// Keeps only digits; notes what was dropped.
QString digitsOnly(const QString &data, QStringList &warnings);

} // namespace zpl
