/*
 * Turns a linear bar code command's shared parameters into a LinearField, has zint encode the
 * data, and paints the module grid with an optional interpretation line before rotating it.
 * drawPlainLinear reads the parameters and asks the caller's callback for a ZintRequest. It hands
 * both to drawLinear, which encodes the data and passes the result to drawEncodedLinear. One
 * warnings list gathers notes from parameter reading, the callback and zint, and it ends up on the
 * finished symbol.
 */
#include "barcodelinear.h"
#include "barcodefamilies.h"

#include <QCoreApplication>

#include <cmath>

namespace zpl {

// Starts from the ^BY defaults and forces module width and height to at least 1 dot. A height
// parameter, when the command has one, is clamped to 1..32000.
LinearField readLinearField(const BarcodeField &field, const BarcodeParameters &parameters, int heightIndex,
                            int printIndex, int aboveIndex, bool printByDefault)
{
    LinearField linear;
    linear.orientation = parameters.orientation(0, field.fieldOrientation);
    linear.moduleDots = std::max(1, field.defaults.moduleWidth);
    linear.ratio = field.defaults.ratio;
    linear.height = std::max(1, field.defaults.height);
    if (heightIndex >= 0)
        linear.height = parameters.integer(heightIndex, linear.height, 1, 32000);
    linear.printInterpretation = printIndex >= 0 ? parameters.flag(printIndex, printByDefault) : printByDefault;
    // The && leaves the parameter unread when the command has no such index, so the line then goes
    // below the bars.
    linear.interpretationAbove = aboveIndex >= 0 && parameters.flag(aboveIndex, false);
    linear.dotsPerMm = field.dotsPerMm;
    return linear;
}

BarcodeSymbol drawLinear(const LinearField &linear, const ZintRequest &request, bool twoWidths,
                         const LinearText &text, QStringList warnings)
{
    return drawEncodedLinear(linear, encodeWithZint(request), twoWidths, text, std::move(warnings));
}

BarcodeSymbol drawEncodedLinear(const LinearField &linear, ZintResult encoded, bool twoWidths,
                                const LinearText &text, QStringList warnings)
{
    // A zint error ends the field with the warnings gathered so far, while a zint warning is only
    // noted.
    if (!encoded.error.isEmpty())
        return failedField(encoded.error, warnings);
    if (!encoded.warning.isEmpty())
        warnings.append(encoded.warning);

    SymbolDrawing drawing;
    drawing.grid = std::move(encoded.grid);
    drawing.moduleDots = linear.moduleDots;
    drawing.wideRatio = twoWidths ? linear.ratio : 0;
    // Rows of postal codes share the height in zint's proportions.
    float total = 0;
    for (float h : drawing.grid.rowHeights)
        total += h;
    const size_t rows = drawing.grid.rows.size();
    int used = 0;
    // Each row but the last gets its rounded share, and the last row takes the remainder so the
    // rows add up to the height. With no row heights from zint the rows split evenly. Example:
    // height 2 over four equal rows gives 1, 1, 1 and then 2 − 3 = −1, which the clamp turns into
    // 0.
    for (size_t row = 0; row < rows; ++row) {
        const float share = total > 0 ? drawing.grid.rowHeights[row] / total : 1.0f / float(rows);
        const int dots = row + 1 == rows ? linear.height - used : int(std::lround(linear.height * share));
        drawing.rowDots.push_back(std::max(0, dots));
        used += dots;
    }
    drawing.guardColumns = text.guardColumns;
    // Integer arithmetic: 2-dot modules give 13 dots and 3-dot modules give 19.
    drawing.guardDots = 13 * linear.moduleDots / 2;
    if (linear.printInterpretation) {
        drawing.placement = linear.interpretationAbove ? TextPlacement::Above : TextPlacement::Below;
        drawing.line = text.line.isEmpty() ? drawing.grid.text : text.line;
        // The digit-group pieces are used only below the bars; above, the whole line is drawn.
        if (!linear.interpretationAbove)
            drawing.text = text.pieces;
        drawing.textPixelSize = interpretationPixelSize(linear.moduleDots);
        // Without a gap in modules the gap is 0.75 mm: lround(6.0) = 6 dots at 8 dots/mm, and 9
        // dots at 12.
        const int gapBelow = text.gapBelowModules ? *text.gapBelowModules * linear.moduleDots
                                                  : int(std::lround(0.75 * linear.dotsPerMm));
        drawing.textGap = linear.interpretationAbove ? 6 * linear.moduleDots : gapBelow;
    }
    // Painting comes before rotation, so the interpretation line turns with the bars.
    BarcodeSymbol symbol = orientSymbol(paintSymbol(drawing), linear.orientation);
    symbol.warnings = warnings;
    return symbol;
}

ZintRequest linearRequest(int symbology, const QString &data, int option2)
{
    ZintRequest request;
    request.symbology = symbology;
    request.data = data.toLatin1();
    request.option2 = option2;
    return request;
}

BarcodeSymbol drawPlainLinear(const BarcodeField &field, int heightIndex, bool twoWidths, const LinearRequestFor &requestFor)
{
    QStringList warnings;
    const BarcodeParameters parameters(field.parameters, &warnings);
    // The print and above flags are taken as the two parameters right after the height.
    const LinearField linear = readLinearField(field, parameters, heightIndex, heightIndex + 1, heightIndex + 2);
    // The callback writes into the same list the parameters report to. The list is copied into
    // drawLinear only after the callback runs, so its notes reach the symbol.
    const ZintRequest request = requestFor(parameters, warnings);
    return drawLinear(linear, request, twoWidths, LinearText(), warnings);
}

QString digitsOnly(const QString &data, QStringList &warnings)
{
    QString digits;
    for (QChar c : data) {
        // The ASCII check drops digits of other scripts that isDigit accepts. Example: "12-34"
        // gives "1234" and a warning, and empty data gives an empty result with no warning.
        if (c.isDigit() && c.unicode() < 128)
            digits.append(c);
    }
    if (digits.size() != data.size())
        warnings.append(QCoreApplication::translate("ZPL", "caracteres que não são dígitos retirados de \"%1\"").arg(data));
    return digits;
}

} // namespace zpl
