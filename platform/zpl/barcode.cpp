/*
 * Sends a bar code field to the drawing function for its command, matched without regard to case
 * through one shared table, and then checks the result. A symbol that reports an error loses its
 * image. A symbol with no error but a null image gets an error naming maximumSymbolDots.
 * isBarcodeCommand and drawBarcode read the same table, so a command counts as a bar code exactly
 * when it can be drawn. failedField builds the symbol with an error and no image that drawing
 * functions return.
 */
#include "barcode.h"
#include "barcodefamilies.h"
#include "barcodepainter.h"

#include <QCoreApplication>
#include <QHash>

namespace zpl {

namespace {

using DrawFunction = BarcodeSymbol (*)(const BarcodeField &);

const QHash<QString, DrawFunction> &drawFunctions()
{
    // The function-local static is built once, on the first call, and C++ makes that
    // initialisation thread-safe. Adding a symbology takes one entry here plus its declaration in
    // barcodefamilies.h.
    static const QHash<QString, DrawFunction> functions{
        {QStringLiteral("BC"), drawCode128},
        {QStringLiteral("BE"), drawEan13},
        {QStringLiteral("B8"), drawEan8},
        {QStringLiteral("BU"), drawUpcA},
        {QStringLiteral("B9"), drawUpcE},
        {QStringLiteral("BS"), drawUpcEanExtension},
        {QStringLiteral("B3"), drawCode39},
        {QStringLiteral("BA"), drawCode93},
        {QStringLiteral("B2"), drawInterleaved2of5},
        {QStringLiteral("BK"), drawCodabar},
        {QStringLiteral("BI"), drawIndustrial2of5},
        {QStringLiteral("BJ"), drawStandard2of5},
        {QStringLiteral("BM"), drawMsi},
        {QStringLiteral("B1"), drawCode11},
        {QStringLiteral("BP"), drawPlessey},
        {QStringLiteral("BZ"), drawPostal},
        {QStringLiteral("BR"), drawDataBar},
        {QStringLiteral("BT"), drawTlc39},
        {QStringLiteral("BQ"), drawQrCode},
        {QStringLiteral("BX"), drawDataMatrix},
        {QStringLiteral("B7"), drawPdf417},
        {QStringLiteral("BF"), drawMicroPdf417},
        {QStringLiteral("BB"), drawCodablock},
        {QStringLiteral("BO"), drawAztec},
        {QStringLiteral("BD"), drawMaxiCode},
    };
    return functions;
}

} // namespace

BarcodeSymbol failedField(const QString &error, const QStringList &warnings)
{
    BarcodeSymbol symbol;
    symbol.error = error;
    symbol.warnings = warnings;
    return symbol;
}

bool isBarcodeCommand(const QString &command)
{
    // The key is upper-cased here and in drawBarcode, so "bq" and "BQ" give the same answer.
    return drawFunctions().contains(command.toUpper());
}

BarcodeSymbol drawBarcode(const BarcodeField &field)
{
    const DrawFunction draw = drawFunctions().value(field.command.toUpper());
    // value() gives a null pointer for a missing key, so a command such as "FO" ends up here
    // rather than being called.
    if (!draw)
        return failedField(QCoreApplication::translate("ZPL", "^%1 não é um comando de código de barras").arg(field.command), {});
    BarcodeSymbol symbol = draw(field);
    // After these two branches exactly one of image and error is set, whatever the drawing
    // function returned.
    if (!symbol.error.isEmpty())
        symbol.image = QImage();
    else if (symbol.image.isNull())
        symbol.error = QCoreApplication::translate("ZPL", "o código de barras seria maior que qualquer etiqueta (mais de %1 pontos)").arg(maximumSymbolDots);
    return symbol;
}

} // namespace zpl
