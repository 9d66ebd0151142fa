#pragma once
// One drawing function per bar code command: each reads its command's
// parameters and field data and hands the encoder and painters what they need.
#include "barcode.h"

namespace zpl {

// A field that could not be drawn: no picture, the reason and the notes so far.
BarcodeSymbol failedField(const QString &error, const QStringList &warnings);

// Linear symbologies.
BarcodeSymbol drawCode128(const BarcodeField &field);
BarcodeSymbol drawEan13(const BarcodeField &field);
BarcodeSymbol drawEan8(const BarcodeField &field);
BarcodeSymbol drawUpcA(const BarcodeField &field);
BarcodeSymbol drawUpcE(const BarcodeField &field);
BarcodeSymbol drawUpcEanExtension(const BarcodeField &field);
BarcodeSymbol drawCode39(const BarcodeField &field);
BarcodeSymbol drawCode93(const BarcodeField &field);
BarcodeSymbol drawInterleaved2of5(const BarcodeField &field);
BarcodeSymbol drawCodabar(const BarcodeField &field);
BarcodeSymbol drawIndustrial2of5(const BarcodeField &field);
BarcodeSymbol drawStandard2of5(const BarcodeField &field);
BarcodeSymbol drawMsi(const BarcodeField &field);
BarcodeSymbol drawCode11(const BarcodeField &field);
BarcodeSymbol drawPlessey(const BarcodeField &field);
BarcodeSymbol drawPostal(const BarcodeField &field);
BarcodeSymbol drawDataBar(const BarcodeField &field);
BarcodeSymbol drawTlc39(const BarcodeField &field);

// Two-dimensional and stacked symbologies.
BarcodeSymbol drawQrCode(const BarcodeField &field);
BarcodeSymbol drawDataMatrix(const BarcodeField &field);
BarcodeSymbol drawPdf417(const BarcodeField &field);
BarcodeSymbol drawMicroPdf417(const BarcodeField &field);
BarcodeSymbol drawCodablock(const BarcodeField &field);
BarcodeSymbol drawAztec(const BarcodeField &field);
BarcodeSymbol drawMaxiCode(const BarcodeField &field);

} // namespace zpl
